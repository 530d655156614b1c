// The exchange's gold trade: a chosen amount of gold becomes item 10001.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/town/select_trade_gold_popup.h"
#include "features/town/town_piece_trade_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

constexpr int kGoldPassMission = 1014;
constexpr int kGoldDailyQuest = 1014;
constexpr const char* kGoldFont = "fonts/NotoSansCJKkr-Medium.otf";

// Read at the time of each call, so the checks and colours follow the current balance and not the
// one at opening.
std::uint32_t goldTradeHeld() { return UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)); }

// Items for an amount, in single precision and in this order, truncated; a ratio of 0 or below
// gives none.
std::uint32_t goldItemsFor(int amount) {
    const float ratio = GameManager::GetSettingValue(E_SETTING::GOLD_CHANGE_COUNT_RATIO);
    // Written as a negated comparison so that a ratio that is not a number also gives none.
    if (amount < 1 || !(ratio > 0.0f)) return 0;
    // With a ratio of 4 this is (100 / 4) / 100 = 0.25 items per gold, so 10 gold gives 2.5,
    // truncated to 2.
    const float perGold = (100.0f / ratio) / 100.0f;
    const float items = perGold * static_cast<float>(amount);
    if (!(items > 0.0f)) return 0;
    // Converting a float beyond the 32-bit range is undefined, so the result is capped first. As a
    // float this limit rounds up to 4294967296, and values below it fit.
    if (items >= 4294967295.0f) return 4294967295u;
    return static_cast<std::uint32_t>(items);
}

std::string goldShortNumber(std::uint64_t value) {
    std::string text = std::to_string(value);
    return ZubUtils::convertNumberToShort(text);
}

std::uint32_t goldItemHeld() {
    // A player who has no entry for the item holds 0 of it.
    const InfoItem* item = UserInfo::getInstance().getItem(TownPieceTradePopup::kGoldItem);
    return item != nullptr ? item->getCount() : 0;
}

std::string goldItemName() {
    // Falls back to the language text when the item table has no such entry.
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(TownPieceTradePopup::kGoldItem);
    return item != nullptr ? item->getName() : Language::Lang("str_itemname10001");
}

}  // namespace

// Needs slots[TYPE_GOLD] to exist. The gold slot is the tappable one and opens the amount picker.
// Both icons are set here once, and later draws change the counts alone.
void TownPieceTradePopup::initGoldTradeUI() {
    platform::Node* container = slots[TYPE_GOLD];
    getGold = makeSlot(container, "GETITEM", 154.0f, nullptr, false, false);
    delGold = makeSlot(container, "DELITEM", -160.0f, nullptr, false, true);
    showSlot(getGold, GameManager::GetItemIconPath(kGoldItem, false), false, "0");
    showSlot(delGold, "res/icon/goods/gold.png", false, "0");
    const platform::Size size = container->getContentSize();
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    line->setPosition(size.width / 2.0f, 80.0f);
    container->addChild(line);
    ZubNode::ZubLabel* rule = ui_nodes::label(Language::Lang("common_1411"), kGoldFont, 20, platform::Color3B(94, 72, 50));
    rule->setName("rule");
    rule->setMaxScaleWidth(size.width - 125.0f);
    rule->setPosition(size.width / 2.0f - 5.0f, 80.0f - 32.0f);
    container->addChild(rule);
}

// Redraws the two counts and the buttons from `goldAmount` and the gold held. It does not save or
// alter the amount.
void TownPieceTradePopup::drawGoldTradeUI() {
    // This kind has no guide. Callers make the button visible before they draw, so hiding it here
    // has the last word.
    if (guideButton != nullptr) guideButton->setVisible(false);
    const std::uint32_t amount = static_cast<std::uint32_t>(std::max(goldAmount, 0));
    // An amount of 0 counts as enough. The buttons can then stay on, and checkTrade answers the
    // tap with a message.
    const bool enough = amount <= goldTradeHeld();
    if (delGold->label != nullptr) {
        delGold->label->setColor(enough ? platform::Color3B(0, 255, 0) : platform::Color3B(255, 0, 0));
        delGold->label->setString(goldShortNumber(amount));
    }
    if (getGold->label != nullptr) getGold->label->setString(goldShortNumber(goldItemsFor(goldAmount)));
    drawTradeButtons(enough && GameManager::GetSettingValue(E_SETTING::GOLD_CHANGE_COUNT_RATIO) > 0.0f);
}

// The picker reports the amount through a callback that checks with listedAsker that this window
// is still open.
void TownPieceTradePopup::onClick_Gold(ZubNode::ZubButtonItem*) {
    if (busy) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    SelectTradeGoldPopup* picker = SelectTradeGoldPopup::create();
    if (hud == nullptr || picker == nullptr) return;
    hud->addPopup(picker, true);
    picker->showPopup([asker = this](int amount) {
        if (TownPieceTradePopup* open = listedAsker(asker)) open->selectGold(amount);
    });
}

void TownPieceTradePopup::selectGold(int amount) {
    goldAmount = amount;
    // Remembered outside the window too: onClick_Tab reads it back when the player returns to the
    // gold tab.
    UserInfo::setGoldTradeValue(amount);
    if (guideButton != nullptr) guideButton->setVisible(true);
    drawKind();
}

// The last local check before a request or a video; true lets the trade go on. A missing hero or
// creature gives false without a message, while the other refusals tell the player why.
bool TownPieceTradePopup::checkTrade() {
    PopupManager* popups = PopupManager::getInstance();
    switch (kind) {
        case TYPE_CARD:
            if (targetHero == nullptr || materialHero == nullptr) return false;
            // Checks the pieces again at the tap, since they may have changed after the slot was
            // drawn.
            if (static_cast<float>(materialHero->getPiece()) < GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE)) {
                popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                       Language::Lang("common_1304"), {}, {});
                return false;
            }
            return true;
        case TYPE_GOLD:
            if (goldAmount == 0) {
                popups->showToastPopup(Language::Lang("common_2305"));
                return false;
            }
            // The sign is tested first, because the cast would turn -1 into 4294967295.
            if (goldAmount < 0 || static_cast<std::uint32_t>(goldAmount) > goldTradeHeld()) {
                popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                       Language::Lang("common_376"), {}, {});
                return false;
            }
            // Added in 64 bits so the sum cannot wrap. Holding 4294967290 and gaining 10 makes
            // 4294967300 and is refused; in 32 bits it would read as 4.
            if (static_cast<std::uint64_t>(goldItemsFor(goldAmount)) + goldItemHeld() > 4294967295ull) {
                popups->showToastPopup(ZubUtils::format(Language::Lang("common_44").c_str(), goldItemName().c_str()));
                return false;
            }
            return true;
        default:
            return chosenZuvuvor != nullptr;
    }
}

// Depends on the amount and not on the window's heroes, so it does not ask whether the window is
// listed. A trade earned by a video can still go out after closing.
void TownPieceTradePopup::sendGoldTrade(bool, bool advert) {
    beginSending();
    PacketManager::TownTrades::goldTrade(
        static_cast<std::uint32_t>(std::max(goldAmount, 0)), advert, [self = held()](const PacketManager::TownTrades::GoldReply* reply) {
            // Gold and item count arrive as new totals and replace the held ones, before the
            // window is looked at.
            if (reply != nullptr) {
                UserInfo& user = UserInfo::getInstance();
                user.setGoods(static_cast<int>(E_GOODS::GOLD), reply->gold());
                user.setItem(kGoldItem, reply->item_count());
                user.goldTradeCount = reply->trades();
                user.setGoldTradeAdsLeft(clampedNumber<std::int32_t>(reply->ads(), {"goldTrade", "ads"}));
            }
            if (TownPieceTradePopup* open = stillShown(self)) {
                open->recvGoldTrade(reply);
            } else if (reply == nullptr) {
                // The window is gone: the top bar still shows the balances the refusal left.
                self->failedTrade();
            } else {
                // Does the counting that recvGoldTrade would have done, and leaves out the
                // animation.
                countTrade(reply->gems(), kGoldPassMission, kGoldDailyQuest);
            }
        });
}

void TownPieceTradePopup::recvGoldTrade(const PacketManager::TownTrades::GoldReply* reply) {
    if (reply == nullptr) {
        failedTrade();
        // Undoes what beginSending turned off; the chosen amount is still in place for another
        // try.
        priceButton->setEnabled(true);
        advertButton->setEnabled(true);
        return;
    }
    // Counted before the animation starts, since a missing animation ends the trade within that
    // call.
    countTrade(reply->gems(), kGoldPassMission, kGoldDailyQuest);
    startTradeAnimation();
}
