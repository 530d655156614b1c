/*
 * Draws one costume card and carries out its clicks: level up, wear or take off, try on, and open
 * the place a costume comes from. redraw binds the card to a record and picks the buttons to show;
 * index 0 stands for the hero's default look throughout. Clicks send requests through
 * PacketManager, and the reply handlers redraw the popup's costume tab, which can come back into
 * redraw on this same card. A try-on takes two requests, joined by tryOnPending: first the try-on
 * itself, then an ordinary wear.
 */
#include "features/heroes/unit_popup_costume_cell.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/e_reward_type.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/event/event_detail_popup.h"
#include "features/event_games/event_reward_popups.h"
#include "features/heroes/costume_wear.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "features/passes/pass_buy_popups.h"
#include "features/team_editing/unit_deck_popup.h"
#include "features/town/premium_costume_popup.h"
#include "hero_generated.h"
#include "net/skeleton_sound_events.h"
#include "net/messages/packet_manager_costume.h"
#include "net/messages/packet_manager_hero.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

using platform::Vec2;
namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr const char* kCostumeCellScreen = "UnitPopupCostumeCell";
constexpr float kCostumeCellButtonWidth = 172.0f;
constexpr float kCostumeCellButtonHeight = 90.0f;
constexpr int kCostumeCellTrack = 1;
// Event kinds that open a costume's source, and the premium pass package that may give one.
constexpr int kCostumeCellPremiumPassEvent = 56;
constexpr int kCostumeCellPremiumPassPackage = 6156;
constexpr int kCostumeCellTearPaperEvent = 22;
constexpr int kCostumeCellMirrorMapEvent = 59;
constexpr int kCostumeCellHalloweenEvent = 57;
constexpr int kCostumeCellTearPaperDetail = 15;
constexpr int kCostumeCellWornPortrait = 1012;
const platform::Color3B kCostumeCellBonusColor(94, 72, 50);

std::string costumeCellAlertTitle() { return Language::Lang("common_994"); }

void costumeCellAlert(const char* key) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, costumeCellAlertTitle(), Language::Lang(key),
                                                nullptr, nullptr);
}

// Takes a fraction, so 0.125 becomes "+12.50%".
std::string costumeCellPercent(float fraction) { return ZubUtils::format("+%.2f%%", fraction * 100.0f); }

// Accepts null, so callers can pass the result of create() straight in.
void addCostumeCellPopup(PopupBase* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
}

bool costumeCellEventRunning(int kind) { return UserInfo::getInstance().isEvent(kind); }

// Type and index must match in the same one of the three reward slots, which count from 1. An
// index alone would not do, since a reward of another type may carry the same number.
template <class Rewards>
bool costumeCellReward(const Rewards& reward, int costumeIdx) {
    for (int n = 1; n <= 3; ++n) {
        if (reward.getRewardType(n) == static_cast<int>(E_REWARDTYPE::COSTUME) && reward.getRewardIdx(n) == costumeIdx)
            return true;
    }
    return false;
}

// Returns null when the button can't be created; initUI tests for that. The anchor is at the
// bottom centre, so x positions given to these buttons are their centres.
TextButton* costumeCellButton(const char* key, const TextButton::Listener& listener) {
    TextButton* button =
        TextButton::create(TextButton::TYPE_GREEN, platform::Size(kCostumeCellButtonWidth, kCostumeCellButtonHeight), listener);
    if (button == nullptr) return nullptr;
    button->setText(Language::Lang(key), 0.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(157);
    button->setAnchorPoint(Vec2(0.5f, 0.0f));
    return button;
}

}  // namespace

UnitPopupCostumeCell* UnitPopupCostumeCell::create(platform::ScrollView* strip) {
    auto* cell = new UnitPopupCostumeCell;
    // Must be set before initUI, which hands the strip to each button.
    cell->scrollView = strip;
    if (!cell->init() || !cell->initUI()) {
        // The card has not been autoreleased yet, so a failed one is deleted directly.
        delete cell;
        return nullptr;
    }
    // From here the card lives on only if someone retains it, as addCell does by putting it in the
    // list and the container.
    cell->autorelease();
    return cell;
}

bool UnitPopupCostumeCell::initUI() {
    constexpr const char* kPaper = "res/ui/unit/unit_popup_paper_0.png";
    // When the paper frame is not in the cache the card goes on without a background instead of
    // failing.
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(kPaper) != nullptr) setSpriteFrame(kPaper);
    // Set after the frame, so the card measures kWidth by kHeight whatever the size of the paper
    // image.
    setContentSize(platform::Size(kWidth, kHeight));

    nameLabel = hero_window::label("", 26, hero_window::kNormalColor);
    nameLabel->setPosition(kWidth / 2, kHeight - 45);
    addChild(nameLabel);

    platform::Scale9Sprite* box = hero_window::scale9("res/ui/common/common_text_bg_9.png");
    box->setContentSize(platform::Size(380, 148));
    box->setAnchorPoint(Vec2(0.5f, 0.0f));
    box->setPosition(kWidth / 2, 130);
    addChild(box);
    const platform::Size boxSize = box->getContentSize();
    for (int slot = 0; slot < 3; ++slot) {
        // In the box 148 high the three rows stand at y 118, 74 and 30.
        const float y = boxSize.height - 30 - 44 * static_cast<float>(slot);
        ZubNode::ZubLabel* name = hero_window::label("", 22, kCostumeCellBonusColor);
        name->setAnchorPoint(Vec2(0.0f, 0.5f));
        // Of the box's 380, the name may take 240 and the margins take 40, which leaves 100 for
        // the value on the right.
        name->setMaxScaleWidth(240);
        name->setPosition(20, y);
        box->addChild(name);
        bonusNameLabels[static_cast<std::size_t>(slot)] = name;
        ZubNode::ZubLabel* value = hero_window::label("", 22, kCostumeCellBonusColor);
        value->setAnchorPoint(Vec2(1.0f, 0.5f));
        value->setPosition(boxSize.width - 20, y);
        box->addChild(value);
        bonusValueLabels[static_cast<std::size_t>(slot)] = value;
    }
    noBonusLabel = hero_window::label(Language::Lang("common_474"), 22, kCostumeCellBonusColor);
    noBonusLabel->setPosition(boxSize.width / 2, boxSize.height / 2);
    box->addChild(noBonusLabel);

    // The button is a child of the card, so its listener captures a plain this; the alert and
    // request callbacks further down also hold a reference.
    levelUpButton = GameButton::create(GameButton::TYPE_PRICE, GameButton::COLOR_PURPLE,
                                       platform::Size(kCostumeCellButtonWidth, kCostumeCellButtonHeight),
                                       [this](ZubNode::ZubButtonItem*) { onClick_LevelUp(); });
    // Returning false makes create delete the half-built card and hand back null.
    if (levelUpButton == nullptr) return false;
    levelUpButton->setText(Language::Lang("common_311"), 0.0f);
    // Shows the same item that onClick_LevelUp counts against the cost.
    levelUpButton->setPriceIcon(GameManager::GetItemIconPath(PacketManager::Costume::kLevelItem, false));
    levelUpButton->setPriceText("0", 0.0f);
    levelUpButton->setAnchorPoint(Vec2(0.5f, 0.0f));
    levelUpButton->setPosition(kCostumeCellButtonWidth / 2 + 30, 30);
    levelUpButton->setScrollView(scrollView);
    addChild(levelUpButton);

    wearButton = costumeCellButton("common_1286", [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        sendCostumeEquip();
    });
    tryOnButton = costumeCellButton("common_1464", [this](ZubNode::ZubButtonItem*) { onClick_TryOn(); });
    goBuyButton = costumeCellButton("common_414", [this](ZubNode::ZubButtonItem*) { onClick_CostumeGoBuyBtn(); });
    if (wearButton == nullptr || tryOnButton == nullptr || goBuyButton == nullptr) return false;
    wearButton->setPosition(kWidth - kCostumeCellButtonWidth / 2 - 30, 30);
    // Try-on shares the place of wear, and go-buy that of level-up. redraw must therefore never
    // show both buttons of a pair.
    tryOnButton->setPosition(wearButton->getPosition());
    goBuyButton->setPosition(levelUpButton->getPosition());
    for (TextButton* button : {wearButton, tryOnButton, goBuyButton}) {
        button->setScrollView(scrollView);
        addChild(button);
    }

    premiumMark = hero_window::sprite("res/ui/unit/unit_premium.png");
    premiumMark->setScale(2.0f);
    // Nearest-pixel sampling keeps the small image sharp at double size.
    if (premiumMark->getTexture() != nullptr) premiumMark->getTexture()->setAliasTexParameters();
    premiumMark->setAnchorPoint(Vec2(0.0f, 1.0f));
    premiumMark->setPosition(16, kHeight);
    premiumMark->setVisible(false);
    // The higher z-order keeps the mark in front of the figure, which redraw adds later at the
    // default order.
    addChild(premiumMark, 1);
    return true;
}

// Makes up a record for the look without a costume, so that redraw and the wear button can handle
// it like the others.
void UnitPopupCostumeCell::redrawDefault(InfoUnit* hero) {
    if (hero == nullptr) return;
    defaultLook = new InfoCostume;
    // defaultLook holds its own reference after the assignment, so the one that came with new is
    // given up here.
    defaultLook->release();
    // Counting as owned sends redraw down the branch that shows the wear button.
    defaultLook->setIsExist(true);
    // The default look keeps the hero's name itself, where a costume keeps its name's key.
    defaultLook->setNameKey(ZubUtils::format("%s", hero->getName()));
    defaultLook->setCharacterId(hero->getRid());
    // Level 1 of 1 makes redraw treat the look as fully levelled, so its level-up button is
    // disabled and reads "MAX".
    defaultLook->setLevel(1);
    defaultLook->setMaxLv(1);
    // Index 0 is what sendCostumeEquip reads as a request to take the worn costume off.
    defaultLook->setIdx(0);
    redraw(defaultLook.get());
}

void UnitPopupCostumeCell::redraw(InfoCostume* shown) {
    costume = shown;
    // Stops a countdown left from the record shown before; only the try-on branch at the end
    // starts one again.
    unscheduleUpdate();
    if (skeleton != nullptr) {
        skeleton->removeFromParent();
        // The removed figure may be destroyed at once, so the pointer must not outlive it. With a
        // null record the card stays without a figure.
        skeleton = nullptr;
    }
    if (costume == nullptr) return;
    // True for a real costume with a skin of its own, false for the hero's default look.
    const bool ownLook = costume->getIdx() != 0;

    platform::SkeletonData* data = GameManager::GetCostumeSpineData(costume);
    skeleton = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (skeleton != nullptr) {
        skeleton->setAnchorPoint(Vec2(0.5f, 0.0f));
        skeleton->setPosition(kWidth / 2, kHeight / 2 + 20);
        skeleton->setScale(4.0f);
        skeleton->setSkin(ownLook ? costume->getRidx() : "basic");
        skeleton_sounds::listen(skeleton);
        skeleton->setAnimation(kCostumeCellTrack, "idle", true);
        addChild(skeleton);
    } else {
        // A missing figure is only logged; the name, bonuses and buttons below are still drawn.
        platform::Log::warning(std::string(kCostumeCellScreen) + ": no figure of hero " +
                               std::to_string(costume->getCharacterId()));
    }

    // The default look holds plain text in its name key, so that is shown directly. For a costume
    // with more than one level the number shown is one below the stored level: level 1 reads "LV0"
    // and level 4 reads "LV3". A costume with a single level gets no prefix.
    std::string name = !ownLook ? costume->getNameKey()
                       : costume->getMaxLv() > 1
                           ? ZubUtils::format("LV%d %s", costume->getLevel() - 1, costume->getName())
                           : costume->getName();
    // Line breaks become spaces, so the name stays on one line.
    for (char& c : name) {
        if (c == '\n') c = ' ';
    }
    nameLabel->setString(name);

    noBonusLabel->setVisible(!ownLook);
    for (int slot = 1; slot <= InfoCostume::kBonuses; ++slot) {
        // Bonus slots count from 1 and the label arrays from 0. Kind 0 means an empty slot, and
        // the default look is given 0 for each, which hides all rows.
        const int kind = ownLook ? costume->getPassive(slot) : 0;
        ZubNode::ZubLabel* bonusName = bonusNameLabels[static_cast<std::size_t>(slot - 1)];
        ZubNode::ZubLabel* bonusValue = bonusValueLabels[static_cast<std::size_t>(slot - 1)];
        // Set in both directions, because the card may still show or hide rows for its previous
        // record.
        bonusName->setVisible(kind != 0);
        bonusValue->setVisible(kind != 0);
        if (kind == 0) continue;
        bonusName->setString(GameManager::GetCharacterPassiveName(kind, false));
        bonusValue->setString(costumeCellPercent(costume->getSlotValue(slot)));
    }

    const bool maxed = costume->getLevel() >= costume->getMaxLv();
    levelUpButton->setEnabled(!maxed);
    levelUpButton->setPriceText(maxed ? std::string("MAX") : ZubUtils::format("%d", costume->getLevelUpCost()), 0.0f);

    // An earlier redraw may have moved go-buy to the middle of the card, so both shared places are
    // restored before the buttons are chosen.
    goBuyButton->setPosition(levelUpButton->getPosition());
    tryOnButton->setPosition(wearButton->getPosition());
    const int group = getPremiumCostumeGroupIdx(costume->getIdx());
    premiumMark->setVisible(group != -1);

    // An owned look, the default one included, gets level-up and wear. Their text and state as
    // worn or not come from equip and unequip, which the popup calls after redraw.
    if (costume->isExist()) {
        levelUpButton->setVisible(true);
        wearButton->setVisible(true);
        goBuyButton->setVisible(false);
        tryOnButton->setVisible(false);
        return;
    }
    levelUpButton->setVisible(false);
    // A costume in neither the pass nor a costume package can't be tried on. It gets one centred
    // button, enabled only while its source is open.
    if (!offeredByPremiumPass() && group == -1) {
        wearButton->setVisible(false);
        tryOnButton->setVisible(false);
        goBuyButton->setVisible(true);
        goBuyButton->setPositionX(kWidth / 2);
        goBuyButton->setEnabled(obtainableNow());
        return;
    }
    goBuyButton->setVisible(true);
    goBuyButton->setEnabled(true);
    wearButton->setVisible(false);
    tryOnButton->setVisible(true);
    // The sign picks the state: negative leaves the try-on open, 0 shows it as over, and a
    // positive value is time still running.
    const int seconds = costume->getRemainTime();
    if (seconds < 0) {
        tryOnButton->setEnabled(true);
        tryOnButton->setText(Language::Lang("common_1464"), 0.0f);
    } else if (seconds == 0) {
        tryOnButton->setEnabled(false);
        tryOnButton->setText(Language::Lang("common_2261"), 0.0f);
    } else {
        tryOnButton->setEnabled(false);
        const InfoUnit* hero = UserInfo::getInstance().getCharacter(costume->getCharacterId());
        // While time runs, the disabled try-on button serves as a countdown if the hero wears this
        // costume. If the hero wears something else, the wear button takes its place so the
        // costume can be put back on. Without a hero record the countdown is shown.
        if (hero == nullptr || hero->getCostumeIdx() == costume->getIdx()) {
            scheduleUpdate();
        } else {
            wearButton->setVisible(true);
            tryOnButton->setVisible(false);
        }
    }
}

// Both must hold: the pass event is running, and one of the package's five items is this very
// costume.
bool UnitPopupCostumeCell::offeredByPremiumPass() const {
    if (costume == nullptr || !costumeCellEventRunning(kCostumeCellPremiumPassEvent)) return false;
    const InfoWeekPackage* package = GameManager::getInstance().packages().GetPackageOther(kCostumeCellPremiumPassPackage);
    if (package == nullptr) return false;
    for (int n = 1; n <= 5; ++n) {
        if (package->getItemType(n) == static_cast<int>(E_REWARDTYPE::COSTUME) && package->getItemIdx(n) == costume->getIdx())
            return true;
    }
    return false;
}

// Needs a bound record, which redraw has tested before it calls this. The cases mirror the switch
// in onClick_CostumeGoBuyBtn; change them together, or an enabled button may open nothing.
bool UnitPopupCostumeCell::obtainableNow() const {
    const int idx = costume->getIdx();
    EventBattleTables& events = GameManager::getInstance().eventBattles();
    switch (costume->getEventType()) {
    case 3:
        // The event alone is not enough: its success reward must be set to a costume, and to this
        // one.
        return costumeCellEventRunning(kCostumeCellTearPaperEvent) &&
               GameManager::GetSettingInt(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_TYPE) ==
                   static_cast<int>(E_REWARDTYPE::COSTUME) &&
               GameManager::GetSettingInt(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_IDX) == idx;
    case 2:
        if (!costumeCellEventRunning(kCostumeCellMirrorMapEvent)) return false;
        // Every level from MIRROR_LEVEL_0 to MIRROR_LEVEL_3 is searched, and one matching reward
        // is enough.
        for (int level = MIRROR_LEVEL_0; level <= MIRROR_LEVEL_3; ++level) {
            for (const InfoMirrorMapReward* reward : events.GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(level)).records()) {
                if (costumeCellReward(*reward, idx)) return true;
            }
        }
        return false;
    case 1:
        if (!costumeCellEventRunning(kCostumeCellHalloweenEvent)) return false;
        for (const InfoHalloweenDungeonReward* reward : events.GetInfoHalloweenDungeonReward()) {
            if (costumeCellReward(*reward, idx)) return true;
        }
        return false;
    default: {
        // The price is read from the costume table, not from the bound record. No row, or a price
        // of 0, means the costume is not for sale.
        const InfoCostume* row = GameManager::getInstance().characters().GetCharacterCostume(idx);
        return row != nullptr && row->getPrice() > 0;
    }
    }
}

// Compares only the first item of each package. The group is the package's getSellConditionLv
// value, which PremiumCostumePopup::create takes; -1 means no package offers the costume.
int UnitPopupCostumeCell::getPremiumCostumeGroupIdx(int costumeIdx) {
    for (const InfoWeekPackage* package : GameManager::getInstance().packages().GetPackageCostume().records()) {
        if (package->getItemIdx(1) == costumeIdx) return package->getSellConditionLv();
    }
    return -1;
}

// Marks the look as worn and disables the button, so it can't be sent again. redrawCostumeTab
// calls either this or unequip on each card, since redraw sets neither the text nor the enabled
// state.
void UnitPopupCostumeCell::equip() {
    wearButton->setText(Language::Lang("common_1289"), 0.0f);
    wearButton->setEnabled(false);
}

void UnitPopupCostumeCell::unequip() {
    wearButton->setText(Language::Lang("common_1286"), 0.0f);
    wearButton->setEnabled(true);
}

// Runs only between scheduleUpdate and the next redraw of the card. At 0 it writes the same text
// redraw uses for a try-on that is over.
void UnitPopupCostumeCell::update(float) {
    if (costume == nullptr) return;
    const int seconds = costume->getRemainTime();
    tryOnButton->setText(seconds != 0 ? ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_HH_MM_SS)
                                      : Language::Lang("common_2261"),
                         0.0f);
}

void UnitPopupCostumeCell::onClick_CostumeGoBuyBtn() {
    hero_window::playButtonSound();
    if (costume == nullptr) return;
    // The pass is asked before the packages, so a costume found in both opens the pass popup.
    // Event sources come last.
    if (offeredByPremiumPass()) return addCostumeCellPopup(PremiumPassBuyPopup::create());
    const int group = getPremiumCostumeGroupIdx(costume->getIdx());
    if (group != -1) return addCostumeCellPopup(PremiumCostumePopup::create(group));
    switch (costume->getEventType()) {
    case 3:
        // The event is tested again at the click, as it may have ended since redraw enabled the
        // button.
        if (costumeCellEventRunning(kCostumeCellTearPaperEvent)) {
            EventDetailPopup* detail = EventDetailPopup::create();
            addCostumeCellPopup(detail);
            // Tested apart from the call above, which accepts null while this one would go through
            // the pointer.
            if (detail != nullptr) detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(kCostumeCellTearPaperDetail));
        }
        return;
    case 2:
        if (costumeCellEventRunning(kCostumeCellMirrorMapEvent)) addCostumeCellPopup(MirrorMapRewardPopup::create());
        return;
    case 1:
        if (costumeCellEventRunning(kCostumeCellHalloweenEvent)) addCostumeCellPopup(HalloweenDungeonRewardPopup::create());
        return;
    default: {
        const InfoCostume* row = GameManager::getInstance().characters().GetCharacterCostume(costume->getIdx());
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (row != nullptr && row->getPrice() > 0 && hud != nullptr) hud->showTownCostumePopup();
        return;
    }
    }
}

void UnitPopupCostumeCell::onClick_LevelUp() {
    hero_window::playButtonSound();
    if (costume == nullptr) return;
    const int cost = costume->getLevelUpCost();
    const auto held = static_cast<long long>(UserInfo::getInstance().getItemCount(PacketManager::Costume::kLevelItem));
    // Holding exactly the cost is enough: with a cost of 10, 9 items raise the alert and 10 go on.
    if (held < cost) return costumeCellAlert("common_773");
    std::string text = Language::Lang("common_573");
    if (costume->getIdx() != 0) {
        std::string entries;
        for (int slot = 1; slot <= InfoCostume::kBonuses; ++slot) {
            const int kind = costume->getPassive(slot);
            if (kind == 0) continue;
            // The separator is added only before a second or later entry, so empty slots leave no
            // stray slashes. Two bonuses read like "A+1.50% / B+2.00%", with the gains from
            // getValueAdd, not the totals shown on the card.
            if (!entries.empty()) entries += " / ";
            entries += GameManager::GetCharacterPassiveName(kind, false) + costumeCellPercent(costume->getValueAdd(slot));
        }
        text += "\n(" + entries + ")";
    }
    // Nothing is sent until the player confirms. The callback holds a reference, so the card
    // outlives the alert even if the strip drops it meanwhile.
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, costumeCellAlertTitle(), text,
        [this, keep = platform::RefPtr<UnitPopupCostumeCell>(this)] { sendLevelUp(); }, {});
}

void UnitPopupCostumeCell::sendLevelUp() {
    if (costume == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // The reply may come after the popup has let go of this card; the captured copy keeps it alive
    // until then.
    const platform::RefPtr<UnitPopupCostumeCell> keep(this);
    PacketManager::Costume::levelUp(costume->getIdx(), [this, keep](const char* reply) {
        // Comes before the reply is looked at, so a missing or refused reply also takes the
        // loading popup down.
        PopupManager::getInstance()->hideLoadingPopup(false);
        const auto* result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateCostumeLevelResult>(reply) : nullptr;
        // A refusal is reported and leaves the card as it was; a missing reply does neither and
        // just ends.
        if (result != nullptr && result->result() != PacketManager::Costume::kDone) {
            costume_wear::refused(result->result());
        } else if (result != nullptr) {
            // Looked up when the reply arrives, since the window may have closed in between. This
            // handler writes no level itself; it only has the window draw the current records
            // again.
            UnitPopup* window = UnitPopup::getInstance();
            if (window != nullptr && window->isVisible()) {
                window->redrawTopInfo(false);
                window->redrawCostumeTab();
            }
        }
    });
}

void UnitPopupCostumeCell::onClick_TryOn() {
    hero_window::playButtonSound();
    if (costume == nullptr) return;
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(costume->getCharacterId());
    // A try-on needs a hero the user has at level 1 or higher; otherwise the request is never
    // offered.
    if (hero == nullptr || hero->getLevel() < 1) return costumeCellAlert("common_2259");
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, costumeCellAlertTitle(), Language::Lang("common_1695"),
        [this, keep = platform::RefPtr<UnitPopupCostumeCell>(this)] { sendCostumeTest(); }, {});
}

void UnitPopupCostumeCell::sendCostumeTest() {
    if (costume == nullptr) return;
    // Tells recvCostumeEquip that the wear reply to come belongs to a try-on. It has to be set
    // before sendCostumeEquip runs.
    tryOnPending = true;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    const platform::RefPtr<UnitPopupCostumeCell> keep(this);
    PacketManager::Costume::tryOn(costume->getIdx(), [this, keep](const char* reply) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        const auto* result =
            reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateCostumeExperienceResult>(reply) : nullptr;
        const int code = result != nullptr ? result->result() : 0;
        if (code == PacketManager::Costume::kDone) {
            // The costume goes on at once; the wear reply finishes the try-on.
            sendCostumeEquip();
        } else {
            // A refused try-on must not turn the card's next ordinary wear into one.
            tryOnPending = false;
            // A missing reply raises no alert. A try-on already used has a message of its own, and
            // other refusals share the general one.
            if (result != nullptr) costumeCellAlert(code == PacketManager::Costume::kTryOnUsed ? "common_2260" : "common_1007");
        }
    });
}

void UnitPopupCostumeCell::sendCostumeEquip() {
    if (costume == nullptr) return;
    const int heroId = costume->getCharacterId();
    InfoUnit* hero = UserInfo::getInstance().getCharacter(heroId);
    const bool takeOff = costume->getIdx() == 0;
    // Taking off means naming the costume the hero has on, which only the hero's record tells.
    // Putting one on can go ahead without that record.
    if (takeOff && hero == nullptr) {
        platform::Log::warning(std::string(kCostumeCellScreen) + ": no record of hero " + std::to_string(heroId) +
                               ", so the worn costume is unknown");
        return;
    }
    // With costume 7 worn, the default card sends 7 with kTakeOff, while the card of costume 7
    // would send 7 with kWear.
    const int costumeIdx = takeOff ? hero->getCostumeIdx() : costume->getIdx();
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Both the card and the hero's record are held until the reply. The raw hero pointer is
    // captured beside its reference because keptHero is typed only as a platform::Ref.
    PacketManager::Hero::setCostumeWearState(
        heroId, costumeIdx, takeOff ? PacketManager::Hero::kTakeOff : PacketManager::Hero::kWear,
        [this, keep = platform::RefPtr<UnitPopupCostumeCell>(this), hero,
         keptHero = platform::RefPtr<platform::Ref>(hero)](const char* reply) {
            recvCostumeEquip(reply, hero);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void UnitPopupCostumeCell::recvCostumeEquip(const char* reply, InfoUnit* hero) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!costume_wear::accepted(reply) || costume == nullptr) return;
    // Copied now, because the redraws below can bind the card to another record. It is 0 after
    // taking a costume off, which is just what the hero must then store.
    const int worn = costume->getIdx();
    if (hero != nullptr) {
        // Must come before the redraws, as redrawCostumeTab compares the hero's costume index with
        // each card to mark the worn one.
        hero->setCostumeIdx(worn);
    } else {
        platform::Log::warning(std::string(kCostumeCellScreen) + ": no record of hero " +
                               std::to_string(costume->getCharacterId()) + " to put costume " + std::to_string(worn) + " on");
    }
    hero_window::refreshBattleSnapshots();
    UnitPopup* window = UnitPopup::getInstance();
    // The redraws below may redraw this card with another record; keep what is needed.
    retain();
    if (window != nullptr && window->isVisible()) {
        window->redrawTopInfo(false);
        window->redrawCostumeTab();
    }
    UnitDeckPopup* deck = UnitDeckPopup::shared();
    if (deck != nullptr && deck->isVisible()) deck->redrawUI(true);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setSupportTeamUI();
    // The team type comes from the popup, so without one this step is skipped.
    if (window != nullptr) UserInfo::getInstance().initDeckPassiveVal(window->getCurrentTeamType(), true);
    if (tryOnPending) {
        tryOnPending = false;
        // The hero is looked up afresh, and costume is tested again because the redraws may have
        // cleared it. The saved index in worn is used, not the card's present record.
        if (InfoUnit* now = UserInfo::getInstance().getCharacter(costume != nullptr ? costume->getCharacterId() : 0))
            now->setCostumeIdx(worn);
        // An ordinary wear doesn't add to this list; only a finished try-on does.
        UserInfo::getInstance().costumes.push_back(worn);
        if (window != nullptr) window->redrawTab();
        // Comes after the redraws, since a redraw of this card stops its updates and would end the
        // countdown.
        scheduleUpdate();
    } else if (GameScene* scene = GameScene::getInstance()) {
        // Only an ordinary wear or take-off checks the portrait condition; a try-on doesn't.
        scene->checkPortraitCondition(kCostumeCellWornPortrait, 0, 0);
    }
    // Pairs with the retain above, so an early return added in between would have to release too.
    // The card must not be used after this.
    release();
}
