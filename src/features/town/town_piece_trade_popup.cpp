/*
 * Runs the exchange window, which offers three kinds of trade behind tabs and picks the slot
 * drawing, the checks and the request by switching on `kind`. showPopup first asks for the day's
 * counters and draws the window once they arrive. A trade goes from onClick_TradeStart through
 * checkTrade, with a video in between for the advert button, to sendTrade; the reply then starts
 * an animation that leads to showTradeResult and drawResetUI. `busy` is set when a request goes
 * out and turns away taps and closing until the trade fails or is reset. A reply may come after
 * the window has gone, so callbacks hold a reference and ask stillShown first.
 */
#include "features/town/town_piece_trade_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

constexpr const char* kTradeScreen = "TownPieceTradePopup";
constexpr const char* kTradeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTradeButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kTradeCraftJson = "res/ui/effect/spine_craft.json";
constexpr const char* kTradeCraftAtlas = "res/ui/effect/spine_craft.atlas";
constexpr int kTradeNpcType = 7;
constexpr int kTradeSkeletonTrack = 1;
constexpr int kTradeIgnoredTrack = 999;
constexpr float kTradeSpeechEvery = 10.0f;
constexpr int kTradeAdvertPortrait = 1033;
constexpr int kTradeAdvertDailyQuest = 1036;
const platform::Color3B kTradeLightText(247, 245, 235);
const platform::Color3B kTradeDarkText(94, 72, 50);
const platform::Color3B kTradeGold(246, 206, 44);
const platform::Size kTradeTabSize(200.0f, 74.0f);
const platform::Size kTradeButtonSize(260.0f, 110.0f);

// What differs between the kinds in the shared parts of the window. `tag` marks the tab button,
// and a null `tabText` makes the tab show the item's name. `paidCap` is for a kind with a daily
// limit on paid trades, whose price button also goes off when gems are short. `cardFamily` chooses
// between the "card" and "item" animation names.
struct TradeKindLook {
    int tag;
    const char* tabText;
    const char* tabOff;
    const char* tabOn;
    int lock;
    const char* buttonText;
    const char* topText;
    E_SETTING freeTrades;
    E_SETTING gemStep;
    bool paidCap;
    bool cardFamily;
};

// Indexed by the Type value, so the rows stay in the order card, gold, zuvuvor. The tags 1, 2 and
// 3 are also tested in onClick_Tab and have to change together with it.
constexpr TradeKindLook kTradeKinds[3] = {
    {1, "common_1518", "res/ui/unit/unit_popup_tap_1_off.png", "res/ui/unit/unit_popup_tap_1_on.png", 18,
     "common_1519", "common_1521", E_SETTING::CARD_CHAGE_DAILY_LIMIT, E_SETTING::CARD_CHANGE_ADD_GEM, false, true},
    {2, nullptr, "res/ui/unit/unit_popup_tap_2_off.png", "res/ui/unit/unit_popup_tap_2_on.png", 19, "common_399",
     "common_1301", E_SETTING::GOLD_CHAGE_DAILY_LIMIT, E_SETTING::GOLD_CHANGE_ADD_GEM, true, false},
    {3, "common_2474", "res/ui/unit/unit_popup_tap_3_off.png", "res/ui/unit/unit_popup_tap_3_on.png", 20,
     "common_2275", "common_2478", E_SETTING::MONSTER_CHANGE_DAILY_LIMIT, E_SETTING::MONSTER_CHANGE_ADD_GEM, false,
     false},
};

// Clamped, so a value outside the enum picks the first or last row and does not read past the
// table.
const TradeKindLook& tradeLookOf(TownPieceTradePopup::Type kind) { return kTradeKinds[std::clamp(static_cast<int>(kind), 0, 2)]; }

// Trades made today, as last reported by a reply. drawTradeButtons subtracts this from the free
// trades to find the price.
int tradeCountToday(TownPieceTradePopup::Type kind) {
    const UserInfo& user = UserInfo::getInstance();
    switch (kind) {
        case TownPieceTradePopup::TYPE_GOLD:
            return user.goldTradeCount;
        case TownPieceTradePopup::TYPE_ZUVUVOR:
            return user.zuvuvorTradeCount;
        default:
            return user.pieceTradeCount;
    }
}

// drawTradeButtons treats a value below 1 as an advert trade still open and 1 or more as used up,
// whatever the getters' names suggest.
int tradeAdvertCounter(TownPieceTradePopup::Type kind) {
    const UserInfo& user = UserInfo::getInstance();
    switch (kind) {
        case TownPieceTradePopup::TYPE_GOLD:
            return user.getGoldTradeAdsLeft();
        case TownPieceTradePopup::TYPE_ZUVUVOR:
            return user.getZuvuvorTradeAdsLeft();
        default:
            return user.getPieceTradeAdsLeft();
    }
}

std::uint32_t tradeGemsHeld() { return UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)); }

// The price label's text as a whole number; anything else reads 0.
std::uint32_t tradePriceOf(const std::string& text) {
    std::uint32_t value = 0;
    for (char c : text) {
        // A label such as "2 / 3" stops at the space and gives 0. "120" builds up as 1, 12, 120.
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

// A watched video counts on the day's advert quest and the draw count, whether or not its window
// is still shown.
void countWatchedAdvert() {
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kTradeAdvertDailyQuest, 1, nullptr);
    UserInfo::getInstance().addDrawCount();
}

}  // namespace

TownPieceTradePopup* TownPieceTradePopup::create() { return initSharedPopup(new (std::nothrow) TownPieceTradePopup); }

// A counted reference for callbacks: the popup object stays alive until the callback is dropped,
// even if the HUD has let go of the window.
platform::RefPtr<TownPieceTradePopup> TownPieceTradePopup::held() { return platform::RefPtr<TownPieceTradePopup>(this); }

// Needs no window, so late replies can use it too. Without a scene nothing is counted.
void TownPieceTradePopup::countTrade(std::int32_t gems, int passMission, int dailyQuest) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Clamped before the conversion to unsigned, where -1 would become 4294967295.
    scene->setReward(1, 2, static_cast<unsigned int>(std::max(0, gems)));
    scene->addUserPassQuestCount(passMission, 1, nullptr);
    scene->addUserDailyQuestCount(dailyQuest, 1, nullptr);
}

TextButton* TownPieceTradePopup::getTabButton(Type tab) const { return tabs[std::clamp(static_cast<int>(tab), 0, 2)]; }
platform::Node* TownPieceTradePopup::getTabLock(Type tab) const { return tabLocks[std::clamp(static_cast<int>(tab), 0, 2)]; }
platform::Node* TownPieceTradePopup::getSlots(Type tab) const { return slots[std::clamp(static_cast<int>(tab), 0, 2)]; }

bool TownPieceTradePopup::kindLockOpen(Type tab) const { return ContentLocks::CheckContentLockIdx(tradeLookOf(tab).lock); }

// Notes what to show and asks for the day's counters; the window appears in the success callback.
// The choices of an earlier showing are cleared first, and the draw reads the saved ones back.
void TownPieceTradePopup::showPopup(int town, int npc, int shownKind) {
    townNumber = town;
    npcNumber = npc;
    kind = static_cast<Type>(std::clamp(shownKind, 0, 2));
    npcInfo = GameManager::getInstance().world().GetNpcInfo(static_cast<E_NPCTYPE>(kTradeNpcType), town, npc);
    busy = false;
    targetHero = nullptr;
    materialHero = nullptr;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    // Shown before the request; both callbacks take it down, so neither outcome leaves it on
    // screen.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::TownShops::readTrade(
        [self = held()](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            TownPieceTradePopup* open = stillShown(self);
            // The window may have been closed while the counters were loading.
            if (open == nullptr) return;
            open->PopupBase::showPopup();
            open->drawTabButton();
            open->drawTopUI();
            // Set before drawKind, because the gold trade hides the button again while it draws.
            if (open->guideButton != nullptr) open->guideButton->setVisible(true);
            open->drawKind();
            // Starts the update calls that time the keeper's speech.
            open->scheduleUpdate();
        },
        [self = held()] {
            // Without the day's counters the window is not shown.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (TownPieceTradePopup* open = stillShown(self)) open->hidePopup();
        });
}

// Repeats the keeper's speech about every 10 seconds. A town number of 0 means there is no keeper
// to speak.
void TownPieceTradePopup::update(float dt) {
    if (townNumber == 0) return;
    speechTime += dt;
    if (speechTime < kTradeSpeechEvery) return;
    // Starts again from 0 and drops the overshoot, so two speeches are at least 10 seconds apart.
    speechTime = 0.0f;
    if (npcInfo != nullptr) setSpeechAction();
}

void TownPieceTradePopup::setSpeechAction() {
    if (speechBubble == nullptr) return;
    // A tab change can start a speech while the last one is still running. Without this the two
    // scale sequences would pull at the bubble together.
    speechBubble->stopAllActions();
    speechBubble->setScale(0.0f);
    // Opens in 0.2 seconds, stays for 5 and closes in 0.2: 5.4 seconds in all, well within the 10
    // between timed speeches. The scale of 0.5 is the bubble's full size here, as set in initUI.
    speechBubble->runAction(platform::Sequence::create(platform::EaseBackOut::create(platform::ScaleTo::create(0.2f, 0.5f)),
                                                       platform::DelayTime::create(5.0f),
                                                       platform::ScaleTo::create(0.2f, 0.0f)));
    if (npcInfo == nullptr) return;
    npcName->setString(npcInfo->getNpcName());
    speechText->setString(GameManager::GetTownNpcSpeech(npcInfo->getNpcType(), 0));
}

// Builds the nodes once; `panel` marks that it has been done. The order matters, since the three
// init calls at the end need the slot containers.
void TownPieceTradePopup::initUI() {
    if (panel != nullptr) return;
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    // The double cast cuts the top bar's height to whole units: 96.7 counts as 96.
    const float H = visible.height - static_cast<float>(static_cast<int>(GameSceneUI::currentTopBarHeight()));
    setContentSize(platform::Size(W, H));

    backdrop = ui_nodes::sprite("res/ui/town/town_back_piecetrade.png", kTradeScreen);
    backdrop->setScale(2.0f);
    backdrop->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    backdrop->setPosition(W / 2.0f, H);
    addChild(backdrop);
    platform::Sprite* portrait = ui_nodes::sprite("res/ui/town/town_npc_piecetrade1.png", kTradeScreen);
    portrait->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    portrait->setPosition(4.0f, 0.0f);
    backdrop->addChild(portrait);
    const platform::Size face = portrait->getContentSize();
    speechBubble = ui_nodes::sprite("res/ui/town/town_text_bg.png", kTradeScreen);
    // The backdrop is drawn at double size and scales its children too, so 0.5 brings the bubble
    // back to the size of its picture.
    speechBubble->setScale(0.5f);
    speechBubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    speechBubble->setPosition(0.7f * face.width + 8.0f, 0.5f * face.height + 8.0f);
    backdrop->addChild(speechBubble, 1);
    const platform::Size bubble = speechBubble->getContentSize();
    npcName = ui_nodes::outlinedLabel("NpcName", 26, kTradeGold);
    npcName->setName("npcName");
    npcName->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    npcName->setPosition(40.0f, 0.8f * bubble.height);
    speechBubble->addChild(npcName);
    speechText = ui_nodes::label("NpcName", kTradeFont, 24, kTradeDarkText);
    speechText->setName("speech");
    speechText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Leaves 40 on either side of the text: a bubble 300 wide wraps at 220.
    speechText->setMaxLineWidth(std::max(0.0f, bubble.width - 80.0f));
    speechText->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::CENTER);
    speechText->setPosition(40.0f, 0.38f * bubble.height);
    speechBubble->addChild(speechText);
    topPlate = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(260.0f, 32.0f), kTradeScreen);
    topPlate->setScale(0.5f);
    topPlate->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    topPlate->setPosition(10.0f, 10.0f);
    backdrop->addChild(topPlate, 1);
    topText = ui_nodes::outlinedLabel(Language::Lang("common_1520"), 20, platform::Color3B::WHITE);
    topText->setName("topText");
    topText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    topText->setPosition(10.0f, 16.0f);
    topPlate->addChild(topText);

    panel = ui_nodes::panel("res/ui/town/town_bg.png", kTradeScreen);
    // getContentSize leaves the scale out, so the factor 2 repeats the backdrop's setScale and has
    // to change with it.
    const float backdropHeight = backdrop->getContentSize().height * 2.0f;
    // The panel takes what the backdrop leaves: with H at 1200 and a picture 250 high it is 1200 -
    // 500 = 700. On a very low screen it ends at 0 and not below.
    const float panelHeight = std::max(0.0f, H - backdropHeight);
    panel->setContentSize(platform::Size(W, panelHeight));
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(W / 2.0f, H - backdropHeight);
    addChild(panel);
    const platform::Size P = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1037"), kTradeFont, 36, kTradeLightText);
    title->setName("title");
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->setPosition(0.5f * P.width, 0.96f * P.height);
    panel->addChild(title);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    close->setPosition(0.94f * P.width, 0.955f * P.height);
    panel->addChild(close, 2);

    // The middle tab first: the two others stand against its edges.
    const Type order[3] = {TYPE_GOLD, TYPE_CARD, TYPE_ZUVUVOR};
    for (Type tab : order) {
        const TradeKindLook& look = tradeLookOf(tab);
        TextButton* button = TextButton::create(TextButton::TYPE_TAB, look.tabOff, look.tabOn, look.tabOn, kTradeTabSize,
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        button->setName("tab_" + std::to_string(look.tag));
        // onClick_Tab tells the tabs apart by this tag.
        button->setTag(look.tag);
        button->setText(look.tabText != nullptr ? Language::Lang(look.tabText)
                                                : Language::Lang(ZubUtils::format("str_itemname%d", kGoldItem).c_str()),
                        24);
        const float y = P.height - 190.0f;
        if (tab == TYPE_GOLD) {
            button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            button->setPosition(0.5f * P.width, y);
        } else if (tab == TYPE_CARD) {
            // Anchored by its right edge at the middle tab's left edge, 100 left of centre for
            // tabs 200 wide. The third tab mirrors this.
            button->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            button->setPosition(0.5f * P.width - kTradeTabSize.width / 2.0f, y);
        } else {
            button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            button->setPosition(0.5f * P.width + kTradeTabSize.width / 2.0f, y);
        }
        panel->addChild(button, 20);
        platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), kTradeTabSize.width, kTradeTabSize.height);
        cover->setName("lock");
        // Hidden until drawTabButton looks at the content lock. The lock does not disable the tab,
        // so a tap can still explain why it is closed.
        cover->setVisible(false);
        button->addChild(cover, 5);
        platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kTradeScreen);
        lock->setScale(0.8f);
        lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        lock->setPosition(kTradeTabSize.width - 2.5f, 0.5f * kTradeTabSize.height);
        cover->addChild(lock);
        // Stored by Type and not by the order of building, which starts with gold.
        tabs[tab] = button;
        tabLocks[tab] = cover;
    }

    // Both trade buttons share onClick_TradeStart, which knows the advert one by its kAdvertTag.
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kTradeButtonSize,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_TradeStart(sender); });
    priceButton->setName("price");
    priceButton->setTitleText(Language::Lang("common_1519"), 0);
    if (priceButton->label != nullptr) priceButton->label->setMaxScaleWidth(245.0f);
    priceButton->setPriceData(1, static_cast<int>(E_GOODS::GEM), 2);
    priceButton->setPriceText("2/2", 0);
    // The visibility of this icon carries meaning: shown, the label is a price in gems; hidden, it
    // is the free trades left. onClick_TradeStart relies on it. The texts set here stand until the
    // first drawTradeButtons.
    if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(false);
    priceButton->setPosition(0.32f * P.width - 7.5f, 80.0f);
    panel->addChild(priceButton, 5);
    advertButton = GameButton::create(GameButton::TYPE_ADS_STACKED, kTradeButtonSize,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_TradeStart(sender); });
    advertButton->setName("advert");
    advertButton->setTag(kAdvertTag);
    advertButton->setText(Language::Lang("common_1519"), 0);
    if (advertButton->label != nullptr) advertButton->label->setMaxScaleWidth(245.0f);
    advertButton->setPosition(0.68f * P.width + 7.5f, 80.0f);
    panel->addChild(advertButton, 5);

    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(674.0f, 706.0f), kTradeScreen);
    paper->setName("paper");
    // Common centre of the paper, the three slot containers and both skeletons, so they stay lined
    // up.
    const platform::Vec2 paperAt(0.5f * P.width, 0.51f * P.height);
    paper->setPosition(paperAt);
    panel->addChild(paper);
    guideButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_TradeGuide(sender); });
    guideButton->setName("guide");
    guideButton->setScale(0.8f);
    guideButton->actionScale(0.1f, 0.8f, 0.7f, 0.8f);
    guideButton->setPosition(paper->getContentSize().width - 50.0f, 48.0f);
    // The small button takes taps over twice its picture.
    const platform::Size guidePicture = guideButton->getContentSize();
    guideButton->setContentSize(platform::Size(guidePicture.width * 2.0f, guidePicture.height * 2.0f));
    paper->addChild(guideButton, 50);
    const char* slotNames[3] = {"cardSlots", "goldSlots", "zuvuvorSlots"};
    for (int i = 0; i < 3; ++i) {
        platform::Node* container = platform::Node::create();
        // The containers lie on top of one another, and drawTabButton leaves the one of the
        // current kind visible.
        container->setName(slotNames[i]);
        container->setContentSize(platform::Size(674.0f, 706.0f));
        container->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        container->setPosition(paperAt);
        panel->addChild(container, 5);
        slots[i] = container;
    }
    // The same skeleton is made twice so that the effect can surround the slots: this one is added
    // at depth 1 below them, the other at depth 10 above, with the slots at 5.
    lowerSkeleton = platform::SkeletonAnimation::createWithJsonFile(kTradeCraftJson, kTradeCraftAtlas, 1.0f);
    upperSkeleton = platform::SkeletonAnimation::createWithJsonFile(kTradeCraftJson, kTradeCraftAtlas, 1.0f);
    // Either skeleton may be null when its files do not load, so later uses check for it.
    if (lowerSkeleton != nullptr) {
        lowerSkeleton->setName("lowerSkeleton");
        lowerSkeleton->setPosition(paperAt);
        panel->addChild(lowerSkeleton, 1);
    }
    if (upperSkeleton != nullptr) {
        upperSkeleton->setName("upperSkeleton");
        upperSkeleton->setPosition(paperAt);
        upperSkeleton->setVisible(false);
        panel->addChild(upperSkeleton, 10);
        // Listeners go on the upper skeleton alone; with both reporting, the sounds would play
        // twice.
        upperSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        // A make animation that ends without its "popup" event still ends the trade.
        upperSkeleton->setCompleteListener([this](platform::TrackEntry* entry) {
            // When the "popup" event has already ended the trade, `busy` is false by now and the
            // result is not shown a second time.
            if (!busy || entry == nullptr) return;
            const std::string& name = entry->getAnimationName();
            // The looping ready animations complete as well, once per round, so the name has to be
            // checked.
            if (name == "animation_card_make_up" || name == "animation_item_make_up") showTradeResult();
        });
    } else {
        platform::Log::warning("TownPieceTradePopup: the craft skeleton is missing");
    }
    // These fill the containers made above and create the slots that the first draw uses.
    initCardTradeUI();
    initGoldTradeUI();
    initZuvuvorTradeUI();
}

// Brings locks, tabs and containers in line with `kind`. The current tab is disabled, since
// choosing it again would do nothing new.
void TownPieceTradePopup::drawTabButton() {
    for (int i = 0; i < 3; ++i) {
        const Type tab = static_cast<Type>(i);
        if (tabLocks[i] != nullptr) tabLocks[i]->setVisible(!kindLockOpen(tab));
        if (tabs[i] != nullptr) tabs[i]->setEnabled(tab != kind);
        if (slots[i] != nullptr) slots[i]->setVisible(tab == kind);
    }
}

void TownPieceTradePopup::drawTopUI() {
    if (npcInfo != nullptr) setSpeechAction();
    const TradeKindLook& look = tradeLookOf(kind);
    topText->setString(ZubUtils::format(Language::Lang(look.topText).c_str(),
                                        static_cast<double>(GameManager::GetSettingValue(look.freeTrades))));
    // The text starts 10 from the plate's left edge, so adding 20 leaves the same margin on the
    // right.
    topPlate->setContentSize(platform::Size(topText->getContentSize().width + 20.0f, topPlate->getContentSize().height));
}

// Draws the current kind's slots. The hero and gold versions end in drawTradeButtons, so a call
// here also refreshes prices and button states.
void TownPieceTradePopup::drawKind() {
    switch (kind) {
        case TYPE_GOLD:
            drawGoldTradeUI();
            break;
        case TYPE_ZUVUVOR:
            drawZuvuvorTradeUI();
            break;
        default:
            drawCardTradeUI();
            break;
    }
}

// Shows the guide button first and lets the kind's draw hide it again, as the gold trade does.
void TownPieceTradePopup::drawBotUI() {
    if (guideButton != nullptr) guideButton->setVisible(true);
    drawKind();
}

// Sets the texts, states and idle animation of both buttons. `ready` is the caller's word that the
// slots allow a trade; without it both buttons go off whatever the price or advert says.
void TownPieceTradePopup::drawTradeButtons(bool ready) {
    const TradeKindLook& look = tradeLookOf(kind);
    const float count = static_cast<float>(tradeCountToday(kind));
    const float free = GameManager::GetSettingValue(look.freeTrades);
    const float step = GameManager::GetSettingValue(look.gemStep);
    // With 3 free trades and 1 made, 2 are left and the label reads "2 / 3".
    const float left = std::max(free - count, 0.0f);
    bool priceAllowed = true;
    if (left > 0.0f) {
        if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(false);
        priceButton->setPriceText(ZubUtils::format("%.0f / %.0f", static_cast<double>(left), static_cast<double>(free)), 0);
    } else {
        // Trades made beyond the free ones. With 3 free, 5 made and a step of 10, `paid` is 2 and
        // the next trade costs 10 * (2 + 1) = 30.
        const int paid = std::max(truncatedInt(count - free), 0);
        // Multiplied in 64 bits, since a large step times a large count could overflow an int.
        const std::int64_t price = static_cast<std::int64_t>(truncatedInt(step)) * (static_cast<std::int64_t>(paid) + 1);
        if (priceButton->icon2 != nullptr) priceButton->icon2->setVisible(true);
        priceButton->setPriceText(std::to_string(price), 0);
        // At the daily limit of paid trades the price gives way to a text, and the button is
        // turned off below.
        if (look.paidCap && static_cast<float>(paid) >= GameManager::GetSettingValue(E_SETTING::GOLD_CHAGE_DAILY_GEM_LIMIT)) {
            priceAllowed = false;
            priceButton->setPriceText(Language::Lang("common_401"), 0);
        } else if (look.paidCap && price > 0 && tradeGemsHeld() < static_cast<std::uint64_t>(price)) {
            priceAllowed = false;
        }
    }
    priceButton->setTitleText(Language::Lang(look.buttonText), 0);
    const bool advertLeft = tradeAdvertCounter(kind) < 1;
    advertButton->setText(Language::Lang(advertLeft ? look.buttonText : "common_401"), 0);
    const char* family = look.cardFamily ? "card" : "item";
    // The price is worked out before this point, so the label is up to date even when the buttons
    // end up disabled.
    if (ready) {
        if (upperSkeleton != nullptr) {
            upperSkeleton->setVisible(true);
            upperSkeleton->setAnimation(kTradeSkeletonTrack, ZubUtils::format("animation_%s_ready_up", family), true);
        }
        if (lowerSkeleton != nullptr)
            lowerSkeleton->setAnimation(kTradeSkeletonTrack, ZubUtils::format("animation_%s_ready_down", family), true);
        // Kinds without `paidCap` keep the button on even when gems are short; the tap is then
        // answered with an alert in onClick_TradeStart.
        priceButton->setEnabled(look.paidCap ? priceAllowed : true);
        advertButton->setEnabled(advertLeft);
    } else {
        // An unfilled trade has an idle animation for the lower skeleton alone, so the upper one
        // is hidden.
        if (upperSkeleton != nullptr) upperSkeleton->setVisible(false);
        if (lowerSkeleton != nullptr)
            lowerSkeleton->setAnimation(kTradeSkeletonTrack, ZubUtils::format("animation_%s_basic_down", family), true);
        priceButton->setEnabled(false);
        advertButton->setEnabled(false);
    }
}

void TownPieceTradePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    // hidePopup refuses while busy too; stopping here also keeps the button sound from playing.
    if (busy) return;
    SoundManager::SoundEffectStart(kTradeButtonSound);
    hidePopup();
}

void TownPieceTradePopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    if (busy || sender == nullptr) return;
    SoundManager::SoundEffectStart(kTradeButtonSound);
    const int tag = sender->getTag();
    // Tags as given in kTradeKinds; a tag other than 1 or 2 falls to the third kind.
    const Type chosen = tag == 2 ? TYPE_GOLD : tag == 1 ? TYPE_CARD : TYPE_ZUVUVOR;
    // Asked again at the tap, so content that opened after the last draw can be entered at once.
    if (!kindLockOpen(chosen)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(tradeLookOf(chosen).lock));
        return;
    }
    if (tabLocks[chosen] != nullptr) tabLocks[chosen]->setVisible(false);
    kind = chosen;
    // Restored before drawBotUI, which shows the amount and judges it against the gold held.
    if (kind == TYPE_GOLD) goldAmount = UserInfo::getGoldTradeValue();
    drawTabButton();
    drawTopUI();
    drawBotUI();
}

// Start of a trade from either button. Gems are checked first, then the kind's own conditions, and
// after that the way parts: a paid or free trade is sent at once, an advert trade goes through the
// pass or a video.
void TownPieceTradePopup::onClick_TradeStart(ZubNode::ZubButtonItem* sender) {
    if (busy || sender == nullptr) return;
    const bool advert = sender->getTag() == kAdvertTag;
    // The price is read back from the label, so the player is judged by the figure on screen. A
    // label of "30" with 20 gems held ends in the alert. An advert trade skips the test, and so
    // does a free one, because its gem icon is hidden.
    if (!advert && priceButton->icon2 != nullptr && priceButton->icon2->isVisible() &&
        priceButton->label2 != nullptr && tradeGemsHeld() < tradePriceOf(priceButton->label2->getString())) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_611"), {}, {});
        return;
    }
    SoundManager::SoundEffectStart(kTradeButtonSound);
    // Checked before the video as well, so nobody watches one for a trade that would be refused
    // here.
    if (!checkTrade()) return;
    if (!advert) {
        sendTrade(false);
        return;
    }
    // With the pass no video is played; the advert quest is counted here and the request goes out
    // directly.
    if (hud_parts::hasAdSkipPass()) {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->checkPortraitCondition(kTradeAdvertPortrait, 0, 0);
            scene->addUserDailyQuestCount(kTradeAdvertDailyQuest, 1, nullptr);
        }
        sendTrade(true);
        return;
    }
    // The reference keeps the popup alive through the video, and the result is then handled with
    // or without the window.
    rewarded_video::show([self = held()](int result) {
        if (TownPieceTradePopup* open = stillShown(self)) {
            // A result of 0 is the one that counts as watched; with the window gone, other results
            // have nothing to put back.
            open->recvAdvert(result);
        } else if (self && result == 0) {
            // The window is gone: the watched video still counts, and the trade goes unless it
            // needs the window (the hero and creature trades stop on their own).
            countWatchedAdvert();
            self->sendTrade(true);
        }
    });
}

// Handles the video's result while the window is shown: 0 goes on to the trade, 2 and the
// remaining values each show their own message and turn the advert button back on.
void TownPieceTradePopup::recvAdvert(int result) {
    if (result == 2) {
        advertButton->setEnabled(true);
        PopupManager::getInstance()->showToastUntouchable(Language::Lang("common_393"));
        return;
    }
    if (result != 0) {
        advertButton->setEnabled(true);
        PopupManager::getInstance()->showToastUntouchable(Language::Lang("common_942"));
        return;
    }
    advertButton->setEnabled(false);
    // Counted before the request, so the video is credited even if the trade is then refused.
    countWatchedAdvert();
    sendTrade(true);
}

void TownPieceTradePopup::sendTrade(bool advert) {
    switch (kind) {
        case TYPE_GOLD:
            // The hero and gold senders leave the first argument unnamed and do not use it.
            sendGoldTrade(false, advert);
            break;
        case TYPE_ZUVUVOR:
            sendZuvuvorTrade(false, advert);
            break;
        default:
            sendPieceTrade(false, advert);
            break;
    }
}

void TownPieceTradePopup::beginSending() {
    // Set even for a window that has gone; the buttons are touched only while the HUD still lists
    // it.
    busy = true;
    if (!hudLists(this)) return;
    priceButton->setEnabled(false);
    advertButton->setEnabled(false);
}

// Lets go of `busy` and redraws the top bar. It uses no node of the window, so callbacks may call
// it after the window has closed.
void TownPieceTradePopup::failedTrade() {
    busy = false;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

// Plays the make animation of an accepted trade. It can call showTradeResult before it returns, so
// callers finish their own counting first.
void TownPieceTradePopup::startTradeAnimation() {
    const char* family = kind == TYPE_CARD ? "card" : "item";
    const std::string up = ZubUtils::format("animation_%s_make_up", family);
    // Checked beforehand, because the trade's end hangs on this animation's event or completion.
    const bool playable = upperSkeleton != nullptr && upperSkeleton->getSkeletonData() != nullptr &&
                          upperSkeleton->getSkeletonData()->findAnimation(up) != nullptr;
    if (lowerSkeleton != nullptr)
        lowerSkeleton->setAnimation(kTradeSkeletonTrack, ZubUtils::format("animation_%s_make_down", family), false);
    if (!playable) {
        // Without the animation nothing would end the trade.
        platform::Log::warning(std::string(kTradeScreen) + ": no " + up + " animation, the trade ends at once");
        showTradeResult();
        return;
    }
    upperSkeleton->setVisible(true);
    // Not looped: it has to complete once so that the completion listener can end a trade whose
    // "popup" event did not come.
    upperSkeleton->setAnimation(kTradeSkeletonTrack, up, false);
}

void TownPieceTradePopup::spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    // Events from this track are dropped before their names are looked at.
    if (entry != nullptr && entry->getTrackIndex() == kTradeIgnoredTrack) return;
    if (event.name == "sound") {
        const std::string& file = event.stringValue;
        // Only a plain file name under the interface sounds.
        if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos ||
            file.find('\\') != std::string::npos) {
            platform::Log::warning(std::string(kTradeScreen) + ": skipped the sound event \"" + file + "\"");
            return;
        }
        SoundManager::SoundEffectStart("sound/ui/" + file);
        return;
    }
    // The `busy` test lets one event end a trade; a repeated one finds it already cleared and does
    // nothing.
    if (event.name == "popup" && busy) showTradeResult();
}

// Shows the message of the kind just traded and then resets the window.
void TownPieceTradePopup::showTradeResult() {
    PopupManager* popups = PopupManager::getInstance();
    switch (kind) {
        case TYPE_GOLD:
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_401"),
                                   Language::Lang("common_199"), {}, {});
            break;
        case TYPE_ZUVUVOR:
            showZuvuvorResult();
            break;
        default: {
            // Reads the hero's name before drawResetUI clears the pointer; with no hero the name
            // is left empty.
            const std::string name = targetHero != nullptr ? targetHero->getName() : std::string();
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_401"),
                                   ZubUtils::format(Language::Lang("common_206").c_str(), name.c_str()), {}, {});
            break;
        }
    }
    // Comes last, because the messages above still need the chosen hero or creature.
    drawResetUI();
}

// Frees the window for the next trade. The saved hero slots in UserInfo are left alone, so
// drawCardTradeUI picks the same heroes again if they still qualify, and the player can repeat the
// trade at once. `goldAmount` is kept in the same way.
void TownPieceTradePopup::drawResetUI() {
    busy = false;
    targetHero = nullptr;
    materialHero = nullptr;
    chosenZuvuvor = nullptr;
    drawBotUI();
}

void TownPieceTradePopup::onClick_TradeGuide(ZubNode::ZubButtonItem*) {
    if (busy) return;
    SoundManager::SoundEffectStart(kTradeButtonSound);
    // The gold trade has no guide to open. The other two pass 0 for heroes and 1 for creatures.
    if (kind == TYPE_GOLD) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    GuidePopup* guide = GuidePopup::create(kind == TYPE_CARD ? 0 : 1);
    if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
}

// Refuses while a trade is under way, so the window stays for the reply and its animation. The
// failed load in showPopup can close through here, since `busy` was cleared at the start.
void TownPieceTradePopup::hidePopup() {
    if (busy) return;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::hidePopup();
}

// Unlike hidePopup this does not look at `busy`, so the window can go while a request is still
// open. The reply callbacks cover that case with their held reference and stillShown.
void TownPieceTradePopup::removePopup() { PopupBase::removePopup(); }
