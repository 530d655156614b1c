/*
 * Runs the popup in which pieces of one hero are traded for pieces of another within a class tab.
 * The nodes are built in initUI, then showPopup loads the exchange row for the pub level, sets the
 * lock covers and draws. Drawing goes from drawTapButton to drawCardTradeUI, which turns the
 * stored slot ids into targetHero and materialHero, and ends in setTradeBtns, which works out
 * price, advert count and countdown from them. The row must be loaded before drawing, since the
 * numbers come from rates(). The busy flag blocks closing and changing tabs while it is set.
 */
#include "features/pub/town_pub_card_popup.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_npc_screen.h"
#include "features/pub/pub_screens.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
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

constexpr const char* kCardFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kCardTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kCardTabOn = "res/ui/arena/arena_paper_tap_on.png";
constexpr const char* kCardSlotPicture = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kCardPlusPicture = "res/ui/craft/craft_material_plus_2.png";
constexpr const char* kCardJson = "res/ui/effect/spine_craft.json";
constexpr const char* kCardAtlas = "res/ui/effect/spine_craft.atlas";
// Both skeletons play on this track, and the complete listener compares against it, so an
// animation moved to another track would no longer be noticed when it ends.
constexpr int kCardTrack = 1;
constexpr int kCardIgnoredTrack = 999;
constexpr int kCardInfoLock = 74;
// Tab i is guarded by lock 75 + i, so the five tabs take 75 to 79. A sixth tab would run into the
// price button's lock, 80.
constexpr int kCardTabLock = 75;
constexpr int kCardPriceLock = 80;
constexpr int kCardAdvertLock = 81;
constexpr float kCardSpeechEvery = 10.0f;
const platform::Color3B kCardDarkBrown(94, 72, 50);
const platform::Color3B kCardCream(247, 245, 235);
// Indexed by the tab number, not by E_CHARACTER_CLASS, so the colours must stay in the order of
// the tabs.
const platform::Color3B kCardClassColours[TownPubCardPopup::kTabs] = {
    {255, 106, 73}, {246, 206, 44}, {172, 244, 88}, {73, 186, 251}, {245, 165, 254}};

void cardSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

bool cardLockOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

void cardLockToast(int lock) { PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(lock)); }

}  // namespace

TownPubCardPopup* TownPubCardPopup::create() { return initSharedPopup(new (std::nothrow) TownPubCardPopup); }

TownPubCardPopup::~TownPubCardPopup() {
    tabButtons.clear();
    tabCovers.clear();
}

// The mapping is spelled out so that neither enum has to follow the other's numbering. A value
// outside the five tabs falls back to TANKER instead of giving an invalid class.
E_CHARACTER_CLASS TownPubCardPopup::convertToE_CHARACTER_CLASS(Type tab) {
    switch (tab) {
        case TYPE_DEALER: return E_CHARACTER_CLASS::DEALER;
        case TYPE_TANKER: return E_CHARACTER_CLASS::TANKER;
        case TYPE_HEALER: return E_CHARACTER_CLASS::HEALER;
        case TYPE_RANGER: return E_CHARACTER_CLASS::RANGER;
        case TYPE_CASTER: return E_CHARACTER_CLASS::CASTER;
        default: return E_CHARACTER_CLASS::TANKER;
    }
}

// Without a row the result is an empty Rates, so callers can draw without testing exchangeRow
// themselves. The values are matched to the fields by position, so reordering either side would
// swap numbers without a compile error where the types agree.
TownPubCardPopup::Rates TownPubCardPopup::rates() const {
    if (exchangeRow == nullptr) return {};
    return {exchangeRow->getExchangeCount(), exchangeRow->getExchangeRatio(), exchangeRow->getFreeCount(),
            exchangeRow->getADSCount(), exchangeRow->getChangeCountByGem()};
}

void TownPubCardPopup::initUI() {
    const pub_npc_screen::Frame frame =
        pub_npc_screen::build(*this, "res/ui/pub/pub_card.png", "str_pirupub_npc_name_2", "str_pirupub_30", 0.955f,
                              [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    speechBubble = frame.bubble;
    speechLabel = frame.speech;
    platform::Scale9Sprite* panel = frame.panel;
    const platform::Size P = panel->getContentSize();

    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(674.0f, 646.0f), kName);
    paper->setName("paper");
    paper->setPosition(0.5f * P.width, 0.48f * P.height);
    panel->addChild(paper);
    const platform::Size paperSize = paper->getContentSize();
    infoButton = pub_npc_screen::infoButton([this](ZubNode::ZubButtonItem* button) { onClick_InfoBtn(button); });
    const platform::Size info = infoButton->getContentSize();
    infoButton->setPosition(paperSize.width - info.width / 2 - 30.0f, paperSize.height - info.height);
    paper->addChild(infoButton, 2);
    classIcon = platform::Sprite::create();
    classIcon->setName("classIcon");
    paper->addChild(classIcon);
    classNameLabel = ui_nodes::outlinedLabel("", 44, platform::Color3B::WHITE);
    classNameLabel->setName("className");
    classNameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    classNameLabel->setMaxScaleWidth(paperSize.width / 2);
    paper->addChild(classNameLabel);
    subtitleLabel = ui_nodes::outlinedLabel(Language::Lang("common_1519"), 40, platform::Color3B::WHITE);
    subtitleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    subtitleLabel->setMaxScaleWidth(0.8f * paperSize.width);
    subtitleLabel->setPosition(0.5f * paperSize.width, 0.8f * paperSize.height);
    paper->addChild(subtitleLabel);

    // The tabs are children of the panel, not of the paper, so they are placed by the paper's box
    // in panel coordinates and sit on its top edge.
    const platform::Rect paperBox = paper->getBoundingBox();
    // With a paper 674 wide and five tabs, w is 121.32. Each tab is drawn 117.32 wide and starts
    // 123.32 after the one before, which leaves a gap of 6 between neighbours.
    const float w = 0.9f * paperSize.width / kTabs;
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            kCardTabOff, kCardTabOn, kCardTabOff, [this](ZubNode::ZubButtonItem* button) { onClick_TapBtn(button); });
        tab->setName("tab" + std::to_string(i));
        // The tag carries the tab's index to onClick_TapBtn, which uses it for both the lock
        // number and the new selectedTab.
        tab->setTag(i);
        tab->setTextureSize(platform::Size(w - 4.0f, 74.0f));
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        tab->setPosition(paperBox.getMidX() - 0.45f * paperSize.width + static_cast<float>(i) * (w + 2.0f),
                         paperBox.getMaxY());
        const E_CHARACTER_CLASS heroClass = convertToE_CHARACTER_CLASS(static_cast<Type>(i));
        platform::Sprite* icon =
            ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(static_cast<int>(heroClass)), kName);
        icon->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(icon);
        panel->addChild(tab, 20);
        tabButtons.pushBack(tab);
        // Buttons and covers are added in the same pass, so one index finds both. drawTapButton
        // and showPopup rely on that pairing.
        tabCovers.pushBack(
            pub_npc_screen::lockCover(tab, (tab->getContentSize().width - 2.5f) / tab->getContentSize().width, 0.8f));
    }

    platform::Node* area = platform::Node::create();
    area->setName("tradeArea");
    area->setContentSize(platform::Size(674.0f, 706.0f));
    area->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    area->setPosition(0.5f * P.width, 0.51f * P.height);
    panel->addChild(area, 5);
    const float cx = area->getContentSize().width / 2;
    const float cy = area->getContentSize().height / 2;
    // Builds one of the two card slots, and both send their taps to onClick_TradeCard. A slot
    // starts in the state that showSlotEmpty restores later: portrait and count hidden, plus sign
    // showing.
    const auto slot = [&](const char* name, float x, const char* caption) {
        ZubNode::ZubSpriteButton* made = ZubNode::ZubSpriteButton::create(
            kCardSlotPicture, [this](ZubNode::ZubButtonItem* button) { onClick_TradeCard(button); });
        made->setName(name);
        made->setScale(0.8f);
        made->setPosition(x, cy - 10.0f);
        area->addChild(made, 5);
        const platform::Size box = made->getContentSize();
        made->createIcon("");
        if (made->icon != nullptr) made->icon->setVisible(false);
        made->createIcon2(kCardPlusPicture);
        if (made->icon2 != nullptr) {
            made->icon2->setPosition(box.width - 40.0f, 40.0f);
            // One blink takes 1.3 s: half a second out, half a second in and a 0.3 s rest. The
            // action runs on the plus sign itself, so the slot methods only switch its visibility.
            made->icon2->runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::FadeOut::create(0.5f), platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f))));
        }
        made->createLabel("", kCardFont, 30, platform::Color3B::WHITE);
        if (made->label != nullptr) {
            made->label->enableOutline(platform::Color4B::BLACK, 1);
            made->label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
            // Anchored at its lower right corner, the count grows to the left, so more digits do
            // not push it over the slot's right edge.
            made->label->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
            made->label->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
            made->label->setPosition(box.width - 25.0f, 25.0f);
            made->label->setVisible(false);
        }
        ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang(caption), 28, platform::Color3B::WHITE);
        text->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
        text->setPosition(box.width / 2, -25.0f);
        made->addChild(text);
        return made;
    };
    materialSlot = slot("DELCARD", cx - 160.0f, "common_67");
    targetSlot = slot("GETCARD", cx + 154.0f, "common_93");
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("str_pirupub_72"), kCardFont, 22, kCardDarkBrown);
    note->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    note->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    note->setMaxLineWidth(0.9f * area->getContentSize().width);
    note->setPosition(cx, 120.0f);
    area->addChild(note);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    divider->setPosition(cx, 80.0f);
    area->addChild(divider);
    ratioLabel = ui_nodes::label("", kCardFont, 20, kCardDarkBrown);
    ratioLabel->setName("ratio");
    ratioLabel->setMaxScaleWidth(0.9f * area->getContentSize().width);
    ratioLabel->setPosition(cx, 80.0f - 32.0f);
    area->addChild(ratioLabel);

    // Both skeletons share one position and differ in depth: the lower one goes in at the default
    // order, beneath the trade area at 5, and the upper one at 10, above it. The cards therefore
    // appear between the two layers.
    const platform::Vec2 skeletonAt(paper->getPositionX(), paper->getPositionY() + 30.0f);
    lowerSkeleton = platform::SkeletonAnimation::createWithJsonFile(kCardJson, kCardAtlas, 1.0f);
    upperSkeleton = platform::SkeletonAnimation::createWithJsonFile(kCardJson, kCardAtlas, 1.0f);
    if (lowerSkeleton != nullptr) {
        lowerSkeleton->setName("lowerSkeleton");
        lowerSkeleton->setPosition(skeletonAt);
        panel->addChild(lowerSkeleton);
    }
    if (upperSkeleton != nullptr) {
        upperSkeleton->setName("upperSkeleton");
        upperSkeleton->setPosition(skeletonAt);
        // Stays hidden until both slots hold a hero; drawCardTradeUI and setTradeBtns switch it
        // on.
        upperSkeleton->setVisible(false);
        panel->addChild(upperSkeleton, 10);
        upperSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        // An animation that ends without its "popup" event would leave the screen busy for good.
        upperSkeleton->setCompleteListener([this](platform::TrackEntry* entry) {
            // The looping ready animation plays on the same track, so the track index alone would
            // not tell the two apart. The name limits this to the making animation, and busy keeps
            // it from acting when no trade is under way.
            if (busy && entry != nullptr && entry->getTrackIndex() == kCardTrack &&
                entry->getAnimationName() == "animation_card_make_up")
                showTradeResult();
        });
    } else {
        platform::Log::warning("TownPubCardPopup: the craft skeleton is missing");
    }

    const platform::Size buttonSize(260.0f, 110.0f);
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, buttonSize,
                                      [this](ZubNode::ZubButtonItem* button) { onClick_TradeStart(button); });
    priceButton->setName("price");
    priceButton->setTitleText(Language::Lang("common_1519"), 0);
    if (priceButton->label != nullptr) priceButton->label->setMaxScaleWidth(245.0f);
    priceButton->setPriceData(1, 2, 0);
    // The first price state may be a free trade, which shows no currency icon. setTradeBtns brings
    // the icon back once the free trades are used up.
    if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(false);
    priceButton->setPosition(0.32f * P.width - 7.5f, 80.0f);
    panel->addChild(priceButton, 5);
    priceCover = pub_npc_screen::lockCover(priceButton, 0.96f);
    advertButton = GameButton::create(GameButton::TYPE_ADS_STACKED, buttonSize,
                                      [this](ZubNode::ZubButtonItem* button) { onClick_TradeStart(button); });
    advertButton->setName("advert");
    // Both trade buttons call onClick_TradeStart, and of the two only this one is given the advert
    // tag here.
    advertButton->setTag(kAdvertTag);
    advertButton->setText(Language::Lang("common_1519"), 0);
    if (advertButton->label != nullptr) advertButton->label->setMaxScaleWidth(245.0f);
    advertButton->setPosition(0.68f * P.width + 7.5f, 80.0f);
    panel->addChild(advertButton, 5);
    advertCover = pub_npc_screen::lockCover(advertButton, 0.96f);
}

// The order matters: the row comes first because the drawing reads its rates, and the covers come
// before drawTapButton because that method reads their visibility to decide which tab may look
// selected.
void TownPubCardPopup::showPopup() {
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    // Read again at each opening, so a pub level gained since the last one brings its own counts
    // and ratio.
    exchangeRow = GameManager::getInstance().pub().GetInfoPubHeroExchange(UserInfo::getInstance().getPubLV());
    if (exchangeRow == nullptr)
        platform::Log::warning(ZubUtils::format("TownPubCardPopup: no hero exchange row for pub level %d",
                                                UserInfo::getInstance().getPubLV()));
    for (int i = 0; i < static_cast<int>(tabCovers.size()); ++i)
        tabCovers.at(static_cast<std::size_t>(i))->setVisible(!cardLockOpen(kCardTabLock + i));
    if (priceCover != nullptr) priceCover->setVisible(!cardLockOpen(kCardPriceLock));
    if (advertCover != nullptr) advertCover->setVisible(!cardLockOpen(kCardAdvertLock));
    // Each opening starts on the dealer tab, whatever tab was shown before. If its cover is
    // visible, drawTapButton still leaves it in the unselected look.
    selectedTab = TYPE_DEALER;
    drawTapButton();
    drawCardTradeUI();
    if (infoButton != nullptr) infoButton->setVisible(cardLockOpen(kCardInfoLock));
    setSpeechAction();
    // The sequence begins with its delay, so the first line is spoken by the direct call above and
    // the next one 10 s later. It runs until hidePopup stops all actions; left running, it would
    // be doubled by the next opening.
    runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(kCardSpeechEvery), platform::CallFunc::create([this] { setSpeechAction(); }))));
    const Rates now = rates();
    // Both numbers are passed as double, so the translated text must use floating-point
    // placeholders such as %.0f; an integer placeholder would print garbage.
    if (ratioLabel != nullptr)
        ratioLabel->setString(ZubUtils::format(Language::Lang("common_1528").c_str(), static_cast<double>(now.ratio),
                                               static_cast<double>(now.materialNeeded())));
}

// A request to hide while busy is dropped, not kept for later, so a caller cannot assume that the
// popup is gone afterwards.
void TownPubCardPopup::hidePopup() {
    if (busy) return;
    // Must come before stopAllActions: it also clears countdownAction. Otherwise the pointer would
    // outlive its action, and the next setTradeBtns would try to stop something already released.
    stopCountdown();
    stopAllActions();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::hidePopup();
}

// Storing the seconds is not enough to start the clock. The redraw does that, and only when both
// heroes are chosen and the day's adverts are used up.
void TownPubCardPopup::setRestADSTime(unsigned int seconds) {
    restADSTime = seconds;
    setTradeBtns();
}

void TownPubCardPopup::drawTapButton() {
    if (tabButtons.empty()) return;
    // Taken before the textures change and set again after each swap, so the tabs keep the size
    // given in initUI and not that of the picture.
    const platform::Size tabSize = tabButtons.at(0)->getContentSize();
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        ZubNode::ZubSpriteButton* tab = tabButtons.at(i);
        const bool covered = i < tabCovers.size() && tabCovers.at(i)->isVisible();
        if (!covered && static_cast<int>(i) == selectedTab) {
            tab->setTexture(kCardTabOn, kCardTabOff, kCardTabOff);
        } else {
            tab->setTexture(kCardTabOff, kCardTabOn, kCardTabOff);
        }
        tab->setTextureSize(tabSize);
    }
    const int heroClass = static_cast<int>(shownClass());
    const platform::Color3B colour = kCardClassColours[selectedTab];
    classNameLabel->setColor(colour);
    subtitleLabel->setColor(colour);
    classNameLabel->setString(GameManager::GetCharacterClassName(heroClass));
    classIcon->setTexture(GameManager::GetCharacterClassRewardIconPath(heroClass));
    // Measured only after the new text and texture are set, since both widths depend on them. The
    // name's width is multiplied by its scale because a long name may have been shrunk to fit.
    const float iconWidth = classIcon->getContentSize().width;
    const float nameWidth = classNameLabel->getContentSize().width * classNameLabel->getScaleX();
    // Icon, a gap of 40 and name are centred as one group. With an icon of 60, a name of 200 and a
    // paper of 674, the group is 300 wide and starts at 187, which puts the icon's centre at 217
    // and the name's at 387.
    const float group = iconWidth + nameWidth + 40.0f;
    platform::Node* paper = classIcon->getParent();
    const float y = 0.9f * paper->getContentSize().height;
    const float left = paper->getContentSize().width / 2 - group / 2;
    classIcon->setPosition(left + iconWidth / 2, y);
    classNameLabel->setPosition(left + iconWidth + 40.0f + nameWidth / 2, y);
}

// The hero must not be null; drawCardTradeUI tests it before calling. The count is the number of
// pieces one trade gives or takes, not the number the player owns.
void TownPubCardPopup::showSlotHero(ZubNode::ZubSpriteButton* slot, const InfoUnit* hero, int count) {
    if (slot->icon2 != nullptr) slot->icon2->setVisible(false);
    if (slot->icon != nullptr) {
        slot->icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(hero->getRid(), hero->getSkinName(false)));
        slot->icon->setScale(2.0f);
        ui_nodes::nearestClamped(slot->icon);
        slot->icon->setVisible(true);
    }
    if (slot->label != nullptr) {
        slot->label->setString(std::to_string(count));
        slot->label->setVisible(true);
    }
}

void TownPubCardPopup::showSlotEmpty(ZubNode::ZubSpriteButton* slot) {
    if (slot->icon != nullptr) slot->icon->setVisible(false);
    if (slot->label != nullptr) slot->label->setVisible(false);
    if (slot->icon2 != nullptr) slot->icon2->setVisible(true);
}

// Redraws the trade for the shown class from the stored choices. Each class has its own pair of
// stored ids, where false selects the target and true the material, and 0 means nothing chosen.
void TownPubCardPopup::drawCardTradeUI() {
    if (targetSlot == nullptr) return;
    const E_CHARACTER_CLASS heroClass = shownClass();
    const Rates now = rates();
    UserInfo& user = UserInfo::getInstance();
    targetHero = nullptr;
    if (const int id = UserInfo::getPubCardTradeSlot(heroClass, false); id != 0) {
        InfoUnit* hero = user.getCharacter(id);
        // A hero found at level 0 cannot be a target, so the stored choice is erased. An id with
        // no hero behind it stays stored, and the slot is merely drawn empty.
        if (hero != nullptr && hero->getLevel() > 0) {
            targetHero = hero;
        } else if (hero != nullptr) {
            UserInfo::setPubCardTradeSlot(heroClass, false, 0);
        }
    }
    if (targetHero != nullptr) {
        showSlotHero(targetSlot, targetHero, now.perTrade);
    } else {
        showSlotEmpty(targetSlot);
    }
    materialHero = nullptr;
    if (const int id = UserInfo::getPubCardTradeSlot(heroClass, true); id != 0) {
        InfoUnit* hero = user.getCharacter(id);
        // The material must cover a whole trade. If 20 pieces are needed, a hero with 20 stays and
        // one with 19 is removed from storage, as can happen after a trade has used some up.
        if (hero != nullptr && hero->getPiece() < now.materialNeeded()) {
            UserInfo::setPubCardTradeSlot(heroClass, true, 0);
        } else {
            materialHero = hero;
        }
    }
    if (materialHero != nullptr) {
        showSlotHero(materialSlot, materialHero, now.materialNeeded());
    } else {
        showSlotEmpty(materialSlot);
    }
    if (upperSkeleton != nullptr && lowerSkeleton != nullptr) {
        if (targetHero != nullptr && materialHero != nullptr) {
            upperSkeleton->setVisible(true);
            upperSkeleton->setAnimation(kCardTrack, "animation_card_ready_up", true);
            lowerSkeleton->setAnimation(kCardTrack, "animation_card_ready_down", true);
        } else {
            upperSkeleton->setVisible(false);
            lowerSkeleton->setAnimation(kCardTrack, "animation_card_basic_down", true);
        }
    }
    // Comes last because the buttons are enabled according to targetHero and materialHero, which
    // were settled above.
    setTradeBtns();
}

void TownPubCardPopup::stopCountdown() {
    // Clearing the pointer makes a repeated call harmless, so callers need not know whether a
    // countdown is running.
    if (countdownAction == nullptr) return;
    stopAction(countdownAction);
    countdownAction = nullptr;
}

void TownPubCardPopup::setTradeBtns() {
    if (priceButton == nullptr || advertButton == nullptr) return;
    // Each redraw first ends the old countdown. Without this, a second repeating action would join
    // the first and the time would drop by two each second.
    stopCountdown();
    const E_CHARACTER_CLASS heroClass = shownClass();
    const UserInfo& user = UserInfo::getInstance();
    // The day's counts as the server sent them, worked out wide: one at an edge of its number
    // does not overflow.
    const std::int64_t used = user.getPubHeroExchangeCount(heroClass);
    const std::int64_t adverts = user.getPubADSHeroExchangeCount(heroClass);
    const Rates now = rates();
    const std::int64_t tradesOfDay = std::int64_t{now.free} + now.gems;
    // Shows what remains out of the day's allowance: with 5 allowed and 2 used it reads 3/5.
    const std::string advertsLeft = ZubUtils::format("%lld/%d", static_cast<long long>(now.adverts - adverts), now.adverts);
    const int step = GameManager::GetSettingInt(E_SETTING::PUB_CARD_CHANGE_ADD_GEM);
    priceButton->setTitleText(Language::Lang("common_1519"), 0);
    advertButton->setText(Language::Lang("common_1519"), 0);
    const std::int64_t left = std::max<std::int64_t>(now.free - used, 0);
    // Remains 0 for a free trade and when the day's trades are used up; only the gem branch below
    // sets a price.
    shownPrice = 0;
    if (left > 0) {
        if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(false);
        priceButton->setPriceText(
            ZubUtils::format("%.0f / %.0f", static_cast<double>(left), static_cast<double>(now.free)), 0);
    } else if (tradesOfDay - used > 0) {
        const std::int64_t paid = std::max<std::int64_t>(used - now.free, 0);
        // The price rises by one step with each paid trade. With 3 free trades, 5 for gems and a
        // step of 50, the fourth trade costs 50, the sixth 150, and after eight none is left. The
        // sum is made in 64 bits and clamped, so a large count cannot wrap the int.
        shownPrice = checked_number::clampedValue<int>(static_cast<long long>(step) + static_cast<long long>(step) * paid);
        if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(true);
        priceButton->setPriceText(std::to_string(shownPrice), 0);
    } else {
        if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(true);
        priceButton->setPriceText(Language::Lang("common_401"), 0);
    }
    // With a slot empty both buttons are disabled, but the price and the adverts left stay
    // readable. Returning here also means that no countdown starts.
    if (targetHero == nullptr || materialHero == nullptr) {
        priceButton->setEnabled(false);
        advertButton->setEnabled(false);
        advertButton->setText(adverts != now.adverts ? advertsLeft : Language::Lang("common_401"), 0);
        return;
    }
    // Repeated from drawCardTradeUI because setRestADSTime calls this method directly, without
    // passing through there.
    if (upperSkeleton != nullptr && lowerSkeleton != nullptr) {
        upperSkeleton->setVisible(true);
        upperSkeleton->setAnimation(kCardTrack, "animation_card_ready_up", true);
        lowerSkeleton->setAnimation(kCardTrack, "animation_card_ready_down", true);
    }
    // Free and gem trades share one counter, so the button stays enabled until their sum is
    // reached. Adverts have their own counter and do not use up these trades.
    priceButton->setEnabled(tradesOfDay - used > 0);
    if (adverts != now.adverts) {
        advertButton->setEnabled(true);
        advertButton->setText(advertsLeft, 0);
        return;
    }
    advertButton->setEnabled(false);
    if (restADSTime > 0) {
        advertButton->setText(ZubUtils::convertNumberToTime(restADSTime, ZubUtils::FORM_HH_MM_SS), 0);
        // The full time is already on the button, so the first tick comes a second later. The
        // action is kept so that stopCountdown can end this one without stopping the speech loop.
        countdownAction = runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { countingRestADSTime(); }))));
    } else {
        advertButton->setText(Language::Lang("common_401"), 0);
    }
}

void TownPubCardPopup::countingRestADSTime() {
    // The test keeps the unsigned counter from wrapping below 0. Starting from 2, the first tick
    // shows one second and the next reaches 0, swaps the text and ends the countdown. The button
    // stays disabled, since only setTradeBtns enables it.
    if (restADSTime > 0) --restADSTime;
    if (restADSTime == 0) {
        advertButton->setText(Language::Lang("common_401"), 0);
        stopCountdown();
        return;
    }
    advertButton->setText(ZubUtils::convertNumberToTime(restADSTime, ZubUtils::FORM_HH_MM_SS), 0);
}

void TownPubCardPopup::setSpeechAction() { pub_npc_screen::speak(speechBubble, speechLabel, "str_pirupub_npc2_desc_%d"); }

void TownPubCardPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    // Tested before the sound, so a tap during a trade gives no response at all. hidePopup repeats
    // the test for callers that do not come through this button.
    if (busy) return;
    cardSound();
    hidePopup();
}

void TownPubCardPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    cardSound();
    pub_screens::openDetailInfo();
}

void TownPubCardPopup::onClick_TapBtn(ZubNode::ZubButtonItem* button) {
    if (busy || button == nullptr) return;
    cardSound();
    const int tag = button->getTag();
    // The range is checked before the tag becomes a Type, because selectedTab later indexes the
    // colour table without a check of its own.
    if (tag < 0 || tag >= kTabs) return;
    // The lock is asked again at the tap instead of relying on the cover, which was last set when
    // the popup opened. Tab 2, for example, asks for lock 77.
    if (!cardLockOpen(kCardTabLock + tag)) {
        cardLockToast(kCardTabLock + tag);
        return;
    }
    // Tapping the open tab ends here, so its animations are not restarted and a running countdown
    // is left alone.
    if (tag == selectedTab) return;
    selectedTab = static_cast<Type>(tag);
    drawTapButton();
    drawCardTradeUI();
}
