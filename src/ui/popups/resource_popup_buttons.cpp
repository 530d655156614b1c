/*
 * Handles the buttons of the resource popup: close, recommend, map, use, sell and swap. The
 * handlers read the shown reward, and several of them the sender's name, then open another popup
 * or start a request. Other screens are reached through the openers, one shared set of callbacks
 * that may be empty and are tested before a call. For boxes, onClick_Use sets quickOpen and clears
 * openCount before it hands over to checkBoxOpen.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/recommend_popup.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr const char* kItemButtonSound = "sound/ui/ui_button.mp3";
constexpr int kItemKindSpecial = 1;
constexpr int kItemKindBuff = 2;
constexpr int kItemKindBox = 4;
constexpr int kButtonsNicknameTicket = 1101;
constexpr int kButtonsShopDaysTwo = 1102;
constexpr int kButtonsShopDaysThirty = 1109;
constexpr int kTodoListItem = 503;
constexpr int kNoMapItem = 504;
constexpr int kWorldMapItem = 3;
constexpr int kWorldMapHero = 5;
constexpr int kUseAskTrigger = 72;
constexpr int kNicknameLength = 10;
constexpr int kSwapMaximum = 100000000;
constexpr float kCountSubLabelWidth = 230.0f;

// A null sender gives an empty name, which matches no button, so the handlers that compare names
// treat it as none of theirs.
std::string senderName(ZubNode::ZubButtonItem* sender) { return sender ? sender->getName() : std::string(); }

// Title, message and sub-label of a count popup, added to the HUD's list.
// Added to the HUD, shown, which builds its widgets; then its texts. False without a HUD.
bool addItemCountPopup(CountPopup* popup, const char* title, const char* message, const char* sub) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    hud->addPopup(popup, true);
    popup->getTitleLabel()->setString(Language::Lang(title));
    popup->getMessageLabel()->setString(Language::Lang(message));
    popup->setNameText(Language::Lang(sub), kCountSubLabelWidth);
    return true;
}

// The popup must already have been added to the HUD, which builds the widgets used here. The value
// starts at 0 and the maximum is set last.
void setItemCountRange(CountPopup* popup, int maximum) {
    popup->setSliderValue(0);
    popup->drawSliderCount();
    popup->drawExtraCount();
    popup->setSliderMaximum(maximum);
}

}  // namespace

ResourcePopup::Openers& ResourcePopup::openers() {
    // Built on first use, so the openers can be installed or listed at any point of start-up.
    static Openers installed;
    return installed;
}

void ResourcePopup::SetOpeners(Openers set) { openers() = std::move(set); }

void ResourcePopup::ListHooks(HookSlots& into) {
    Openers& held = openers();
    // The slots are passed by reference, so the list is given the shared openers themselves and
    // not copies.
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "ResourcePopup", entry, slot); };
    add("worldMap", held.worldMap);
    add("todoList", held.todoList);
    add("heroPicker", held.heroPicker);
    add("hideHeroPicker", held.hideHeroPicker);
    add("boxOpening", held.boxOpening);
    // A new member changes the size and stops the build until the 5 is raised, a reminder to add
    // it to the list too. This relies on the openers being std::function objects of one size.
    static_assert(sizeof(Openers) == 5 * sizeof(std::function<void()>), "an opener is missing above");
}

void ResourcePopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kItemButtonSound);
    const std::string name = senderName(sender);
    if (name == "CLOSE" || name == "CONFIRM") {
        hidePopup();
    } else if (name == "RECOMMEND") {
        RecommendPopup* popup = RecommendPopup::create(reward.index);
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (popup && hud) hud->addPopup(popup, true);
    }
}

void ResourcePopup::onClick_Map(ZubNode::ZubButtonItem*) {
    if (reward.type == reward_kind::kNone) return;
    SoundManager::SoundEffectStart(kItemButtonSound);
    const Openers& open = openers();
    // A hero piece is looked up among the characters and an item among the equipment records; an
    // unknown index ends quietly. The world map call fills either the item or the hero and passes
    // null for the other.
    if (reward.type == reward_kind::kHeroPiece) {
        InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(reward.index);
        if (!hero) return;
        if (open.worldMap) open.worldMap(kWorldMapHero, nullptr, hero);
    } else if (reward.type == reward_kind::kItem) {
        InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(reward.index);
        // Item 504 stops here even with a valid record, while 503 goes to the to-do list instead
        // of the map.
        if (!item || reward.index == kNoMapItem) return;
        if (reward.index == kTodoListItem) {
            if (open.todoList) open.todoList();
        } else if (open.worldMap) {
            open.worldMap(kWorldMapItem, item, nullptr);
        }
    }
}

void ResourcePopup::onClick_Use(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kItemButtonSound);
    if (reward.type != reward_kind::kItem) return;
    // checkBoxOpen and recvBoxOpen read this flag later, so each use of an item sets it afresh; a
    // plain press clears what a fast one left behind.
    quickOpen = senderName(sender) == "USE_FAST";
    openCount = 0;
    const int index = reward.index;
    switch (reward.getItemType()) {
        case kItemKindBox:
            checkBoxOpen();
            return;
        case kItemKindBuff:
            sendBuffItem(index);
            return;
        // Special items leave the switch for the index checks below; boxes, buffs and other kinds
        // have returned by then.
        case kItemKindSpecial:
            break;
        default:
            return;
    }
    PopupManager* popups = PopupManager::getInstance();
    if (index == kButtonsNicknameTicket) {
        popups->showEditPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_476"), Language::Lang("common_730"),
            Language::Lang("common_477"), kNicknameLength, [this](const std::string& name) { sendChangeNickname(name); },
            [](const std::string&) { PopupManager::getInstance()->hideEditPopup(); }, true);
    } else if (index == kButtonsShopDaysTwo || index == kButtonsShopDaysThirty) {
        // The index is captured by value, so confirming uses the item the question was about even
        // if reward has changed meanwhile.
        popups->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_984"),
            [this, index] {
                if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kUseAskTrigger, 0, 0);
                sendUseItem(index);
            },
            {});
    }
}

// The smallest of three limits wins: a sale total of 2147483647, the number held, and the gold
// that still fits in 32 bits. At price 1000 with 5000000 held and 4294000000 gold they give
// 2147483, 5000000 and 967295 / 1000 = 967, so the result is 967. Price 0 returns early, ahead of
// the divisions.
std::uint32_t ResourcePopup::sellMaximum(std::uint32_t price, std::uint32_t held, std::uint32_t gold) {
    if (price == 0) return 0;
    constexpr std::uint64_t kTotalLimit = 2147483647;
    constexpr std::uint64_t kGoldLimit = 4294967295;
    const std::uint64_t room = kGoldLimit - std::min<std::uint64_t>(gold, kGoldLimit);
    return static_cast<std::uint32_t>(std::min({kTotalLimit / price, static_cast<std::uint64_t>(held), room / price}));
}

void ResourcePopup::onClick_Sell(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kItemButtonSound);
    if (reward.type != reward_kind::kItem) return;
    const std::string name = senderName(sender);
    const InfoItem* record = UserInfo::getInstance().getItem(reward.index);
    // Without a bag record both count and price are 0, so the popup opens with a maximum of 0.
    const std::uint32_t held = record ? record->getCount() : 0;
    if (name == "SELL") {
        // A negative price becomes 0 instead of a huge unsigned number, and sellMaximum then
        // returns 0.
        const std::uint32_t price = record ? static_cast<std::uint32_t>(std::max(0, record->getPrice())) : 0;
        // The cast to int cannot overflow, because a price of at least 1 keeps the result at or
        // below 2147483647.
        const auto maximum = static_cast<int>(sellMaximum(price, held, UserInfo::getInstance().getGoods(1)));
        CountPopup* popup = CountPopup::create([this](int count) { sendItemSell(count); });
        if (!popup || !addItemCountPopup(popup, "common_1629", "common_1628", "common_1627")) return;
        popup->setUnitValue(price);
        popup->setIcon(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false), 0.5f);
        // The limit is captured by value because this callback runs after the handler has
        // returned.
        popup->setPlusCallback([maximum](int wanted) {
            if (wanted > maximum) PopupManager::getInstance()->showToastPopup(Language::Lang("common_3039"));
        });
        setItemCountRange(popup, maximum);
    } else if (name == "CHANGE") {
        CountPopup* popup = CountPopup::create([this](int count) { sendItemSwap(count); });
        if (!popup || !addItemCountPopup(popup, "common_399", "common_816", "common_400")) return;
        popup->setUnitValue(reward.price);
        const int targetType = reward.gainItemType;
        const std::string icon = GameManager::GetRewardIconPath(targetType, reward.gainItemIdx, false);
        if (targetType == reward_kind::kHeroPiece || targetType == 6 || targetType == 12) {
            popup->setIconFrame(icon, 0.5f);
        } else {
            popup->setIcon(icon, 0.5f);
        }
        // A swap is capped however many are held: 250000000 gives 100000000, which also keeps the
        // value inside an int.
        setItemCountRange(popup, static_cast<int>(std::min<std::uint32_t>(held, kSwapMaximum)));
    }
}
