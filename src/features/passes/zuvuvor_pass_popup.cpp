/*
 * Builds and drives the popup for pass type 5: a scrolling mission list, a season countdown and a
 * bar with the skip, offer and claim-all buttons. Opening is split in two: showPopup only sends
 * the pass read, and showRead, run from its reply, puts the popup on screen and draws it.
 * Missions, ownership and season are looked up in UserInfo and the pass tables when drawing or
 * claiming needs them, so a skip or a claim-all run is followed by a fresh pass read. initUI has
 * to build the rows and buttons before drawInfo can redraw them.
 */
#include "features/passes/zuvuvor_pass_popup.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_skip.h"
#include "features/passes/pass_time_box.h"
#include "features/passes/pass_title.h"
#include "features/passes/zuvuvor_mission_pass_item.h"
#include "net/messages/packet_manager_battle_score.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kPassScreen = "ZuvuvorPassPopup";
constexpr const char* kPassFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPassSound = "sound/ui/ui_button.mp3";
constexpr float kPopupWidth = 724.0f;
constexpr float kPopupHeight = 1298.0f;
constexpr float kBarHeight = 130.0f;
constexpr float kButtonHeight = 110.0f;
constexpr int kRubies = 2;
constexpr int kRubyReward = 1;
constexpr int kBattleScoreMission = 1027;

// The flag's value carries nothing. Initialising it at load time runs the lambda, which stores the
// opener in Battle's content screens, so the battle code can open this popup without including its
// header.
const bool zuvuvorPassScreen = [] {
    Battle::contentScreens().openZuvuvorPass = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ZuvuvorPassPopup* popup = ZuvuvorPassPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        hud->addPopup(popup, false);
        popup->showPopup();
    };
    return true;
}();

PassTables& passTables() { return GameManager::getInstance().passes(); }
// Looks the list up again on each call, under the pass index UserInfo holds at that moment.
// Callers keep the returned vector in a local while they use its entries.
platform::RefVector<InfoPass> missions() { return passTables().GetInfoPass(UserInfo::getInstance().getZuvuvorPassIdx()); }

// Sets the picture size and the node's own size together so that both stay equal. A null button is
// ignored, which lets drawBottomButtons pass members whose creation failed. The vertical place is
// the middle of the bar, 130 / 2 = 65.
void sizeButton(ZubNode::ZubSpriteButton* button, float width, float x) {
    if (button == nullptr) return;
    button->setTextureSize(platform::Size(width, kButtonHeight));
    button->setContentSize(platform::Size(width, kButtonHeight));
    button->setPosition(x, kBarHeight / 2.0f);
}

}  // namespace

ZuvuvorPassPopup* ZuvuvorPassPopup::create() { return initSharedPopup(new ZuvuvorPassPopup); }

platform::RefPtr<ZuvuvorPassPopup> ZuvuvorPassPopup::keepAlive() {
    return platform::RefPtr<ZuvuvorPassPopup>(this);
}

// Sends the requests that belong to an opening and returns before anything of the pass is visible.
// The score update and the tile reward request go out ahead of the pass read.
void ZuvuvorPassPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Null when there is no current mission. Only a current mission of the battle score type
    // causes the score to be sent.
    const InfoPass* current = passTables().GetCurrentInfoPass(UserInfo::getInstance().getZuvuvorPassIdx());
    if (current != nullptr && current->getQuestType() == kBattleScoreMission)
        PacketManager::BattleScore::updateBattleScore(0, {});
    if (Battle* battle = Battle::getInstance()) battle->sendAcquireTileRewardList();
    // Shown only by its read: a refused or lost one takes it off the HUD's list again.
    const OpeningRead<ZuvuvorPassPopup> opening(this);
    // Both callbacks carry a copy of the opening and both must hide the loading popup and end the
    // opening, or the loading popup raised above would stay. The popup is asked for again in the
    // reply because it may be gone by then.
    PacketManager::Pass::readZuvuvorPassInfo(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (ZuvuvorPassPopup* popup = opening.popup()) popup->showRead();
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
    // Runs right after the request is sent, without waiting for the reply.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showPurchaseRewardEventPopup(1);
}

// Calls the base showPopup on purpose: the override in this class would send another read instead
// of showing anything.
void ZuvuvorPassPopup::showRead() {
    PopupBase::showPopup();
    drawInfo();
    const UserInfo& user = UserInfo::getInstance();
    // The key is fixed per pass type, here "5_pass_no_show", and its value is the date text of the
    // last offer. The dates are only compared for equality, so the missing zero padding does no
    // harm.
    const std::string key = ZubUtils::format("%d_pass_no_show", kPassType);
    const std::string today = ZubUtils::format("%d_%d_%d_pass_no_show", ZubUtils::GetTimeData(ZubUtils::YEAR),
                                               ZubUtils::GetTimeData(ZubUtils::MONTH),
                                               ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH));
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // An owner of the pass skips the whole branch, so the stored date stays as it was. For others
    // a second showing on the same day finds its own date and opens no offer.
    if (store.getStringForKey(key) != today && !user.getIsBuyZuvuvorPass()) {
        openOffer();
        store.setStringForKey(key, today);
        store.flush();
    }
}

void ZuvuvorPassPopup::hidePopup() {
    // The timer is found by this name, so it has to stay the same as the one initUI schedules it
    // under.
    unschedule("leftTime");
    PopupBase::hidePopup();
}

// Shared by the daily offer, the offer button and the check after claiming all. It doesn't test
// whether the pass is already bought; that is left to its callers.
void ZuvuvorPassPopup::openOffer() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ZuvuvorPassBuyPopup* offer = ZuvuvorPassBuyPopup::create();
    if (hud == nullptr || offer == nullptr) return;
    hud->addPopup(offer, false);
    offer->showPopup();
}

// Lays everything out on one background panel with its origin at the bottom left. The z values
// matter: list 1, touch covers 2, bottom bar 3, close button 5, so the controls lie above the
// covers that span their area.
void ZuvuvorPassPopup::initUI() {
    UserInfo& user = UserInfo::getInstance();
    user.setCurrentByPassType(static_cast<std::uint8_t>(kPassType));
    const platform::Size screen = getContentSize();
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                                                         platform::Size(kPopupWidth, kPopupHeight), kPassScreen);
    background->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(background);
    ZubNode::ZubLabel* title = ui_nodes::label(zuvuvorPassTitle(), kPassFont, 32.0f, platform::Color3B::WHITE);
    title->setPosition(kPopupWidth / 2.0f, kPopupHeight - 40.0f);
    background->addChild(title, 2);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (close != nullptr) {
        close->setPosition(kPopupWidth - 40.0f, kPopupHeight - 40.0f);
        background->addChild(close, 5);
    }

    platform::Scale9Sprite* banner = ui_nodes::panel("res/ui/pass/piru_pass_05.png", kPassScreen);
    // The banner is doubled before bannerSize is read below. The texts, the separator, the headers
    // and the list height all follow from that doubled size.
    banner->setContentSize(banner->getContentSize() * 2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(kPopupWidth / 2.0f, kPopupHeight - 88.0f);
    background->addChild(banner, 1);
    const platform::Size bannerSize = banner->getContentSize();
    ZubNode::ZubLabel* bannerText = ui_nodes::label(Language::Lang("piru_pass_05"), kPassFont, 30.0f, platform::Color3B::WHITE);
    bannerText->enableOutline(platform::Color4B::BLACK, 2);
    bannerText->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    bannerText->setPosition(bannerSize.width * 0.85f, bannerSize.height * 0.8f);
    banner->addChild(bannerText, 1);
    ZubNode::ZubLabel* bannerBottom =
        ui_nodes::label(Language::Lang("piru_pass_05_bottom"), kPassFont, 50.0f, platform::Color3B::WHITE);
    bannerBottom->enableOutline(platform::Color4B::BLACK, 2);
    bannerBottom->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    bannerBottom->setPosition(bannerSize.width * 0.95f, bannerSize.height * 0.65f);
    // The lower limit of 1 keeps the width positive should the banner be 100 wide or less.
    bannerBottom->setMaxScaleWidth(std::max(bannerSize.width - 100.0f, 1.0f));
    banner->addChild(bannerBottom, 1);
    platform::Sprite* separator = ui_nodes::sprite("res/ui/event/event_line.png", kPassScreen);
    separator->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    separator->setPosition(kPopupWidth / 2.0f, kPopupHeight - 88.0f - bannerSize.height);
    background->addChild(separator, 1);
    const PassTimeBox time = makePassTimeBox(kPassScreen);
    timeBox = time.box;
    timeLabel = time.label;
    timeBox->setPosition(bannerSize.width - 25.0f, 17.0f);
    banner->addChild(timeBox, 1);

    // Works out as 1200 minus the banner height: a banner 300 high puts the headers' top edge at
    // 900.
    const float headerTop = kPopupHeight - 88.0f - bannerSize.height - 10.0f;
    // Three columns side by side from a left margin of 12. Their edges are 12 to 372, 372 to 540
    // and 540 to 708, which gives the centres 192, 456 and 624. Changing one width means moving
    // the centres after it.
    const struct {
        const char* picture;
        float width;
        float x;
        const char* key;
    } headers[] = {{"res/ui/common/common_tap_off.png", 360.0f, 12.0f + 180.0f, "common_690"},
                   {"res/ui/common/common_tap_off.png", 168.0f, 12.0f + 360.0f + 84.0f, "common_1183"},
                   {"res/ui/pass/pass_tap_5.png", 168.0f, 12.0f + 528.0f + 84.0f, "common_2027"}};
    for (const auto& header : headers) {
        platform::Scale9Sprite* tab = ui_nodes::panel(header.picture, platform::Size(header.width, 80.0f), kPassScreen);
        tab->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        tab->setPosition(header.x, headerTop);
        background->addChild(tab, 1);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(header.key), kPassFont, 24.0f, platform::Color3B::WHITE);
        text->setPosition(header.width / 2.0f, 40.0f);
        tab->addChild(text, 1);
    }
    platform::Sprite* ticket = ui_nodes::sprite("res/ui/pass/pass_ticket_05s.png", kPassScreen);
    // x is 570, 30 in from the left edge of the third column, and y is the middle of the 80 high
    // headers.
    ticket->setPosition(12.0f + 528.0f + 30.0f, headerTop - 40.0f);
    background->addChild(ticket, 2);

    // The list runs from the headers' bottom down to the bottom bar.
    const float listBottom = 33.0f + kBarHeight / 2.0f;
    // With the headers' top at 900 this is 900 - 80 - 98 = 722, where 98 is the upper edge of the
    // bar centred at 33. The limit of 1 keeps the view from getting a zero or negative height
    // under a very tall banner.
    const float listHeight = std::max(headerTop - 80.0f - listBottom, 1.0f);
    list = platform::ScrollView::create(platform::Size(kBarWidth, listHeight));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition((kPopupWidth - kBarWidth) / 2.0f, listBottom);
    background->addChild(list, 1);
    const platform::RefVector<InfoPass> shown = missions();
    // The container is never lower than the view, so a short list still starts at the top. If rows
    // were 100 high, three of them in a view of 722 would give 722 rather than 300, with row
    // centres at 672, 572 and 472.
    const float rowsHeight = std::max(ZuvuvorMissionPassItem::kHeight * static_cast<float>(shown.size()), listHeight);
    list->setContainerSize(platform::Size(kBarWidth, rowsHeight));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ZuvuvorMissionPassItem* row = ZuvuvorMissionPassItem::create();
        // A row that can't be created leaves its slot empty. The others keep their places, because
        // the position comes from i and not from the number of rows made.
        if (row == nullptr) continue;
        row->setPassType(kPassType);
        row->setPosition(kBarWidth / 2.0f,
                         rowsHeight - ZuvuvorMissionPassItem::kHeight / 2.0f - ZuvuvorMissionPassItem::kHeight * static_cast<float>(i));
        list->getContainer()->addChild(row);
        // The row is tied to its mission by the mission's own order number, not by its place in
        // this list. The pass type is set before it.
        row->setIdx(shown.at(i)->getOrder());
        rows.push_back(row);
    }

    // Rows scrolled out of the view still stand above and below it; these take their taps.
    const float listTop = listBottom + listHeight;
    // Each cover is one popup height tall and starts at an edge of the view. With a view from 98
    // to 820 they span -1200 to 98 and 820 to 2118.
    for (const auto& [bottom, top] :
         {std::pair{listBottom - kPopupHeight, listBottom}, std::pair{listTop, listTop + kPopupHeight}}) {
        ZubNode::ZubSpriteButton* cover =
            ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {});
        if (cover == nullptr) continue;
        cover->setTextureSize(platform::Size(kPopupWidth, top - bottom));
        cover->setContentSize(platform::Size(kPopupWidth, top - bottom));
        // Fully transparent, yet still a button with a callback that does nothing, so a tap
        // landing here has no effect.
        cover->setOpacity(0);
        cover->setPosition(kPopupWidth / 2.0f, (bottom + top) / 2.0f);
        background->addChild(cover, 2);
        touchCovers.push_back(cover);
    }

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                  platform::Size(kBarWidth, kBarHeight), kPassScreen);
    bar->setPosition(kPopupWidth / 2.0f, 33.0f);
    background->addChild(bar, 3);
    // A third of 80 percent of the bar is about 186.7. With centres at 140, 350 and 560 this
    // leaves a gap of about 23 between neighbours.
    const float third = 0.8f * kBarWidth / 3.0f;
    skipButton = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, platform::Size(third, kButtonHeight),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_MissionSkip(sender); });
    if (skipButton != nullptr) {
        skipButton->setTitleText(Language::Lang("pass_mission_skip_btn"), 0.0f);
        skipButton->setPriceData(kRubyReward, kRubies, pass_skip::price());
        sizeButton(skipButton, third, kBarWidth * 0.2f);
        bar->addChild(skipButton, 1);
    }
    offerButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(third, kButtonHeight),
                                     [this](ZubNode::ZubButtonItem*) { openOffer(); });
    if (offerButton != nullptr) {
        offerButton->setText(Language::Lang("common_407"), 30.0f);
        if (offerButton->label != nullptr) offerButton->label->setMaxScaleWidth(third * 0.8f);
        sizeButton(offerButton, third, kBarWidth * 0.5f);
        // An owner of the pass gets a disabled button and, by the test below, no bubble over it.
        offerButton->setEnabled(!user.getIsBuyZuvuvorPass());
        bar->addChild(offerButton, 1);
        if (!user.getIsBuyZuvuvorPass()) {
            auto* bubble = ui_nodes::panel("res/ui/event/event_text_1.png", platform::Size(200.0f, 62.0f), kPassScreen);
            bubble->setCapInsets(platform::Rect(144.0f, 22.0f, 4.0f, 4.0f));
            bubble->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            bubble->setPosition(third / 2.0f, kButtonHeight);
            // The two moves cancel out, 10 up and 10 down in two seconds, so the endless loop
            // doesn't let the bubble drift.
            bubble->runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 10.0f)),
                platform::MoveBy::create(1.0f, platform::Vec2(0.0f, -10.0f)))));
            ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2026"), kPassFont, 24.0f, platform::Color3B(250, 237, 124));
            text->enableOutline(platform::Color4B(124, 72, 46, 255), 1);
            text->enableShadow(platform::Color4B(116, 50, 35, 255), platform::Size(0.0f, -2.0f));
            text->setPosition(100.0f, 40.0f);
            bubble->addChild(text);
            // As a child of the button the bubble moves with it and disappears with it when
            // drawBottomButtons hides the button.
            offerButton->addChild(bubble, 5);
            offerBubble = bubble;
        }
    }
    receiveAllButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(third, kButtonHeight),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_ReceiveAll(sender); });
    if (receiveAllButton != nullptr) {
        receiveAllButton->setText(Language::Lang("common_2447"), 0.0f);
        sizeButton(receiveAllButton, third, kBarWidth * 0.8f);
        bar->addChild(receiveAllButton, 1);
    }
    updateReceiveAllBtn();
    // Drawn once by hand so that the label has its text before the first tick of the timer.
    drawLeftTime();
    schedule([this](float) { drawLeftTime(); }, 0.1f, "leftTime");
}

void ZuvuvorPassPopup::drawLeftTime() {
    if (timeLabel == nullptr) return;
    const std::string left = ZubUtils::convertNumberToTime(UserInfo::getInstance().getZuvuvorPassSeasonLeftTime(),
                                                           ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    // The translated text serves as the format string, so each language's version must take
    // exactly one text argument, the remaining time.
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(), left.c_str()));
}

// Redraws the rows from the current state, scrolls to the player's progress and lays out the
// buttons. Runs when the popup is shown and again after a skip.
void ZuvuvorPassPopup::drawInfo() {
    int lastComplete = 0;
    const platform::RefVector<InfoPass> shown = missions();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // No break here: a later complete mission overwrites an earlier one, so the last one wins.
        // With none complete the index stays 0 and the list shows its top.
        if (pass_claims::isComplete(*shown.at(i))) lastComplete = static_cast<int>(i);
    }
    for (ZuvuvorMissionPassItem* row : rows) row->redraw();
    if (list != nullptr && !rows.empty()) {
        // The last complete mission at the top of the view, as far as the list goes.
        const float rowsHeight = list->getContainer()->getContentSize().height;
        // Offset 0 shows the bottom of the list and negative values move up from there. With ten
        // rows of 100 and a view of 722, index 2 gives -(1000 - 722 - 200) = -78. Index 5 gives
        // +222, which the clamp below turns into 0.
        const float wanted = -(rowsHeight - list->getViewSize().height - ZuvuvorMissionPassItem::kHeight * static_cast<float>(lastComplete));
        const float lowest = list->getMinContainerOffset().y;
        list->setContentOffset(platform::Vec2(0.0f, std::min(std::max(wanted, lowest), 0.0f)), false);
    }
    drawBottomButtons();
}

// Describes this pass to the shared claim code as functions, which are run at claim time and so
// see the current season and ownership. None of them captures the popup, and no member is read
// here. That matters because the chain member's initialiser calls this while the popup is still
// being constructed.
pass_claims::Track ZuvuvorPassPopup::track() const {
    return {missions, [] { return UserInfo::getInstance().getIsBuyZuvuvorPass(); },
            [](int order, bool paid, bool alone) {
                const UserInfo& user = UserInfo::getInstance();
                // A paid reward alone is claimed under the pass type the last pass read gave.
                return pass_claims::Claim{alone ? static_cast<int>(user.getZuvuvorPassType()) : kPassType,
                                          user.getZuvuvorPassIdx(), user.getZuvuvorPassSeason(), order, paid};
            }};
}

void ZuvuvorPassPopup::updateReceiveAllBtn() {
    // Enabled exactly while something in the track can be claimed. This runs at build time and in
    // each drawBottomButtons.
    if (receiveAllButton != nullptr) receiveAllButton->setEnabled(pass_claims::hasClaimable(track()));
}

// Chooses between three layouts: no buttons without missions, three while the last mission is
// open, two once it is complete.
void ZuvuvorPassPopup::drawBottomButtons() {
    updateReceiveAllBtn();
    const platform::RefVector<InfoPass> shown = missions();
    // The casts give the three pointers one common type, which the braced list needs. All are made
    // visible first, so a skip button hidden by an earlier call comes back when missions are open
    // again.
    for (ZubNode::ZubSpriteButton* button :
         {static_cast<ZubNode::ZubSpriteButton*>(skipButton), static_cast<ZubNode::ZubSpriteButton*>(offerButton),
          static_cast<ZubNode::ZubSpriteButton*>(receiveAllButton)}) {
        if (button != nullptr) button->setVisible(!shown.empty());
    }
    // Has to come before shown.back(), which an empty list doesn't allow.
    if (shown.empty()) return;
    const float third = 0.8f * kBarWidth / 3.0f;
    if (!pass_claims::isComplete(*shown.back())) {
        sizeButton(skipButton, third, kBarWidth * 0.2f);
        sizeButton(offerButton, third, kBarWidth * 0.5f);
        sizeButton(receiveAllButton, third, kBarWidth * 0.8f);
        return;
    }
    // With the last mission complete there is nothing left to skip. The other two grow to 200 with
    // centres at 245 and 455, leaving 10 between them.
    if (skipButton != nullptr) skipButton->setVisible(false);
    sizeButton(offerButton, 200.0f, kBarWidth * 0.35f);
    sizeButton(receiveAllButton, 200.0f, kBarWidth * 0.65f);
}

void ZuvuvorPassPopup::onClick_ReceiveAll(ZubNode::ZubButtonItem*) {
    // The counted reference goes with the run, so the popup stays alive for as long as the chain
    // holds it. The chain reports back through redrawRewards and finishClaims.
    chain.start(platform::RefPtr<platform::Ref>(this));
}

void ZuvuvorPassPopup::receiveAll() { chain.run(platform::RefPtr<platform::Ref>(this)); }

void ZuvuvorPassPopup::redrawRewards() {
    for (ZuvuvorMissionPassItem* row : rows) row->redrawReward();
}

// The chain's closing step. The button is disabled first, so it can't start another run from here
// until a redraw finds something claimable.
void ZuvuvorPassPopup::finishClaims() {
    if (receiveAllButton != nullptr) receiveAllButton->setEnabled(false);
    checkReceiveAllFreeReward();
    // The reply handler touches only the HUD and captures nothing, so it works even if this popup
    // has gone by then.
    PacketManager::Pass::readZuvuvorPassInfo([](const char*) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkEventButton();
    });
}

void ZuvuvorPassPopup::checkReceiveAllFreeReward() {
    const platform::RefPtr<ZuvuvorPassPopup> held = keepAlive();
    // The offer callback holds a plain pointer and depends on the counted reference passed just
    // before it. Keep the two together when changing this call.
    pass_claims::checkFreeRewards(track(), PacketManager::Pass::readZuvuvorPassInfo,
                                  platform::RefPtr<platform::Ref>(held.get()),
                                  [popup = held.get()] { popup->openOffer(); }, pass_claims::freeClaimedFromSecond);
}

void ZuvuvorPassPopup::onClick_MissionSkip(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kPassSound);
    const InfoPass* current = passTables().GetCurrentInfoPass(UserInfo::getInstance().getZuvuvorPassIdx());
    // The quest title is a language key, and its translated text is a format that takes the quest
    // count. Without a current mission the name stays empty.
    const std::string name = current != nullptr ? ZubUtils::format(Language::Lang(current->getQuestTitle().c_str()).c_str(),
                                                                   current->getQuestCount())
                                                : std::string();
    const platform::RefPtr<ZuvuvorPassPopup> held = keepAlive();
    // The callback owns a reference, so the popup is still there when the player answers the
    // question.
    pass_skip::ask(name, [held] { held->onClick_SkipYes(); });
}

void ZuvuvorPassPopup::onClick_SkipYes() {
    SoundManager::SoundEffectStart(kPassSound);
    const UserInfo& user = UserInfo::getInstance();
    // Looked up again rather than carried over from the question, because the current mission may
    // have changed while it was open.
    const InfoPass* current = passTables().GetCurrentInfoPass(user.getZuvuvorPassIdx());
    const platform::RefPtr<ZuvuvorPassPopup> held = keepAlive();
    // -1 stands for no current mission. With 500 rubies and a price of 300 the test below then
    // returns at once, while with 100 rubies it goes on to send, which reports the shortage.
    const int order = current != nullptr ? current->getOrder() : -1;
    // Too few rubies say so before anything else; no current mission sends nothing.
    if (order < 0 && static_cast<long long>(user.getGoods(kRubies)) >= pass_skip::price()) return;
    pass_skip::send({kPassType, user.getZuvuvorPassSeason(), user.getZuvuvorPassIdx(), order},
                    [held](const char* reply) { held->recvMissionSkip(reply); });
}

// Second link of the skip: the reply is handed on together with the pass read to run next, and
// recvPassData ends the sequence. The reference is taken anew so that it also covers that second
// request.
void ZuvuvorPassPopup::recvMissionSkip(const char* reply) {
    const platform::RefPtr<ZuvuvorPassPopup> held = keepAlive();
    pass_skip::afterSkip(reply, PacketManager::Pass::readZuvuvorPassInfo,
                         [held](const char* next) { held->recvPassData(next); });
}

// The reply text isn't used. drawInfo takes the new state from UserInfo and the pass tables, and
// also scrolls the list to the newly completed mission.
void ZuvuvorPassPopup::recvPassData(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    drawInfo();
}
