/*
 * Shows one pass with its banner, mission rows, countdown and the buttons for skipping, buying and
 * claiming. showPopup first reads the pass state from the server and appears only when the reply
 * comes; recvPassData then redraws from the shared tables, and the skip flow ends in the same
 * redraw. The popup keeps no mission data of its own: it asks the tables and the user state each
 * time. Requests carry a counted reference to the popup, because it can be closed before they are
 * answered. At program start the file also registers the hooks through which pass messages open
 * this popup.
 */
#include "features/passes/pass_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/mission_pass_item.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_claims.h"
#include "features/passes/pass_offer_parts.h"
#include "features/passes/pass_skip.h"
#include "features/passes/pass_time_box.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager.h"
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
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kSeasonPassScreen = "PassPopup";
constexpr const char* kSeasonPassFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kSeasonPassSound = "sound/ui/ui_button.mp3";
constexpr float kSeasonPanelWidth = 724.0f;
constexpr float kSeasonPanelHeight = 1280.0f;
constexpr float kSeasonBarHeight = 130.0f;
constexpr float kSeasonButtonHeight = 110.0f;
constexpr int kGemsGoods = 2;
constexpr int kCurrencyReward = 1;
constexpr int kPowerMission = 1027;
// The kind drawn with a level gauge and two reward columns; it gets no skip button. Every other
// kind takes the mission table layout.
constexpr int kGaugePassKind = 1;
constexpr int kJumpingKind = 2;
constexpr int kSeasonGuide = 8;
constexpr const char* kSkipLook = "res/ui/common/common_btn_price_2.png";
constexpr const char* kSkipOffLook = "res/ui/common/common_btn_price_off.png";

// Holds language keys, not finished texts; textOf turns them into what is shown.
struct PassKindLook {
    const char* title;
    const char* banner;
    const char* bannerBottom;
};

PassKindLook lookOf(int kind) {
    switch (kind) {
        case 0:
            return {"common_2025", "common_2025", "common_2025"};
        case 1:
            return {"str_pass_season", "piru_pass_01", "piru_pass_01_bottom"};
        case 2:
            return {"str_pass_jumping", "piru_pass_02", "piru_pass_02_bottom"};
        case 3:
            return {"str_pass_revive", "piru_pass_03", "piru_pass_03_bottom"};
        // An unknown kind gets empty keys, which textOf turns into empty labels, so the popup can
        // still be laid out.
        default:
            return {"", "", ""};
    }
}

// The empty key is answered here without asking the language table. The key must not be null,
// since its first character is read at once.
std::string textOf(const char* key) { return *key == '\0' ? std::string() : Language::Lang(key); }

PassTables& seasonPasses() { return GameManager::getInstance().passes(); }
// The missions belong to the pass index in the user state, not to the popup's passKind. That index
// can change with a new read, so callers fetch the list again instead of keeping it.
platform::RefVector<InfoPass> seasonMissions() { return seasonPasses().GetInfoPass(UserInfo::getInstance().getPassIdx()); }
// Can be null; callers test the result before reading the mission.
const InfoPass* currentMission() { return seasonPasses().GetCurrentInfoPass(UserInfo::getInstance().getPassIdx()); }

// Progress over target, 0 to 1; 0 for a target of 0 or below.
float shareOf(int progress, int target) {
    if (target <= 0) return 0.0f;
    // The cast to float comes before the division: 3 of 4 gives 0.75, where integers would give 0.
    // Progress beyond the target, such as 7 of 5, stops at 1.
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

// Sizes and centres one button of the bottom bar. A null button is accepted, so callers can pass
// the skip button of a kind that has none. The height works out as 130 / 2 - 10 = 55, and the cast
// keeps it on a whole unit.
void placeButton(ZubNode::ZubSpriteButton* button, float width, float x) {
    if (button == nullptr) return;
    button->setTextureSize(platform::Size(width, kSeasonButtonHeight));
    button->setContentSize(platform::Size(width, kSeasonButtonHeight));
    button->setPosition(x, static_cast<float>(static_cast<int>(kSeasonBarHeight / 2.0f - 10.0f)));
}

// Returns the label without a position, because the caller may need the text's measured width
// before it can place it.
ZubNode::ZubLabel* headerLabel(platform::Node* header, const char* key) {
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(key), kSeasonPassFont, 24.0f, platform::Color3B::WHITE);
    text->enableOutline(platform::Color4B::BLACK, 2);
    header->addChild(text, 1);
    return text;
}

}  // namespace

PassPopup* PassPopup::create(int passKind) {
    auto* popup = new (std::nothrow) PassPopup;
    if (!popup) return nullptr;
    // init runs before passKind is stored below, so nothing inside init may depend on the kind. A
    // failed init deletes the object directly, as it has not been handed to the autorelease pool
    // yet.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->passKind = passKind;
    popup->setName(kName);
    // From here the pool owns the popup; the caller has to add it to a parent or retain it before
    // the pool is drained.
    popup->autorelease();
    return popup;
}

PassPopup::~PassPopup() {
    // Gives back the reference that initUI took on each row.
    for (MissionPassItem* row : rows) row->release();
}

// For callbacks that may run after the popup has left the screen: the object stays valid while one
// of them holds this pointer. Being alive does not mean being shown, so callbacks that open or
// show something also check getParent.
platform::RefPtr<PassPopup> PassPopup::keepAlive() { return platform::RefPtr<PassPopup>(this); }

// Does not show anything itself except the loading cover. The base class's showPopup is called
// from the reply, so the popup appears with fresh pass state.
void PassPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const InfoPass* current = currentMission();
    // Only a current mission of this quest type triggers the score update. It and the tile reward
    // request below are issued ahead of the pass read, and that order should be kept.
    if (current != nullptr && current->getQuestType() == kPowerMission) PacketManager::BattleScore::updateBattleScore(0, {});
    if (Battle* battle = Battle::getInstance()) battle->sendAcquireTileRewardList();
    const platform::RefPtr<PassPopup> held = keepAlive();
    PacketManager::Pass::readPassInfo([held](const char* reply) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // A popup already gone only keeps the pass state the read stored.
        if (held->getParent() == nullptr) return;
        held->PopupBase::showPopup();
        const UserInfo& user = UserInfo::getInstance();
        // One entry per pass kind. For kind 2 the key is 2_pass_no_show, and its value is built
        // from the year, month and day, so it stops matching when the day changes.
        const std::string key = ZubUtils::format("%d_pass_no_show", held->passKind);
        const std::string today = ZubUtils::format("%d_%d_%d_pass_no_show", ZubUtils::GetTimeData(ZubUtils::YEAR),
                                                   ZubUtils::GetTimeData(ZubUtils::MONTH),
                                                   ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH));
        platform::UserDefault& store = platform::UserDefault::getInstance();
        // The offer opens by itself at most once a day for each kind, and not at all once the pass
        // is bought.
        if (store.getStringForKey(key) != today && !user.getIsBuyPass()) {
            held->openOffer();
            store.setStringForKey(key, today);
            store.flush();
        }
        // Drawn last, after the base class has shown the popup, because the redraw works on rows
        // and labels that initUI must have built.
        held->recvPassData(reply);
    }, [held] {
        pass_claims::lowerCover();
        // Never shown: it leaves the HUD's list without the closing re-read.
        if (held->getParent() != nullptr) held->PopupBase::hidePopup();
    });
}

// The timer is stopped by the name it was scheduled under. Kinds 2 and 3 ask for the pass state
// once more on closing, and that request goes out before the base class takes the popup away.
void PassPopup::hidePopup() {
    unschedule("leftTime");
    if (passKind == 2 || passKind == 3) PacketManager::Pass::readPassInfoFromPassPopup(passKind);
    PopupBase::hidePopup();
}

// Reached from the buy button, from the daily offer in showPopup and after claiming the free
// rewards. Without a HUD or an offer popup it returns before touching the user state.
void PassPopup::openOffer() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PassBuyPopup* offer = passKind == kJumpingKind ? NewPassBuyPopup::create() : PassBuyPopup::create();
    if (hud == nullptr || offer == nullptr) return;
    // Stored before the offer is added, so code that runs while it is being added already finds
    // this kind in the user state.
    UserInfo::getInstance().setCurrentByPassType(static_cast<std::uint8_t>(passKind));
    hud->addPopup(offer, true);
}

// Builds the screen from the top down, and the order matters: the panel and divider come first,
// the header functions measure from them and set listTop, and the list then fills the space
// between listTop and the bottom bar. Rows, countdown and button states follow once their
// containers exist.
void PassPopup::initUI() {
    setName(kName);
    UserInfo::getInstance().setCurrentByPassType(static_cast<std::uint8_t>(passKind));
    const PassKindLook look = lookOf(passKind);
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kSeasonPanelWidth, kSeasonPanelHeight),
                            kSeasonPassScreen);
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(panel);
    std::string title = textOf(look.title);
    // The same key may hold a text broken over lines; the title bar has room for one, so breaks
    // become spaces.
    ZubUtils::ReplaceString(title, "\n", " ");
    ZubNode::ZubLabel* titleLabel = ui_nodes::label(title, kSeasonPassFont, 32.0f, platform::Color3B(85, 81, 75));
    titleLabel->setPosition(kSeasonPanelWidth / 2.0f, kSeasonPanelHeight - 40.0f);
    panel->addChild(titleLabel, 2);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(kSeasonPanelWidth - 40.0f, kSeasonPanelHeight - 40.0f);
        panel->addChild(close, 255);
    }
    // The kind picks the picture with two digits, so kind 1 loads piru_pass_01.png.
    platform::Scale9Sprite* bannerPanel =
        ui_nodes::panel(ZubUtils::format("res/ui/pass/piru_pass_%02d.png", passKind), kSeasonPassScreen);
    // The size is doubled instead of the scale, so children placed on the banner use panel units
    // and are not enlarged with it.
    bannerPanel->setContentSize(bannerPanel->getContentSize() * 2.0f);
    bannerPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    bannerPanel->setPosition(kSeasonPanelWidth / 2.0f, kSeasonPanelHeight - 88.0f);
    panel->addChild(bannerPanel, 1);
    banner = bannerPanel;
    const platform::Size bannerSize = bannerPanel->getContentSize();
    ZubNode::ZubLabel* bannerText = ui_nodes::label(textOf(look.banner), kSeasonPassFont, 40.0f, platform::Color3B(247, 245, 235));
    bannerText->enableOutline(platform::Color4B::BLACK, 2);
    bannerText->setAlignment(platform::TextHAlignment::RIGHT);
    bannerText->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    bannerText->setPosition(675.0f, 200.0f);
    bannerPanel->addChild(bannerText, 1);
    ZubNode::ZubLabel* bannerBottom =
        ui_nodes::label(textOf(look.bannerBottom), kSeasonPassFont, 60.0f, platform::Color3B(246, 206, 44));
    bannerBottom->enableOutline(platform::Color4B::BLACK, 2);
    bannerBottom->setAlignment(platform::TextHAlignment::RIGHT);
    bannerBottom->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    bannerBottom->setPosition(675.0f, 150.0f);
    // The lower limit of 1 keeps the allowed width positive when the banner is 100 wide or less.
    bannerBottom->setMaxScaleWidth(std::max(bannerSize.width - 100.0f, 1.0f));
    bannerPanel->addChild(bannerBottom, 1);
    platform::Sprite* line = ui_nodes::sprite("res/ui/event/event_line.png", kSeasonPassScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Hangs 5 below the banner. With a banner 250 high the top of the line is at 1280 - 88 - 250 -
    // 5 = 937.
    line->setPosition(kSeasonPanelWidth / 2.0f, kSeasonPanelHeight - 88.0f - bannerSize.height - 5.0f);
    panel->addChild(line, 1);
    // Kept because both header functions start from the lower edge of this line.
    divider = line;

    if (passKind == kGaugePassKind) {
        initPiruPass();
    } else {
        initMissionPass();
    }
    initBottomButtons();
    updateReceiveAllBtn();
    const UserInfo& user = UserInfo::getInstance();
    if (offerButton != nullptr) {
        // A bought pass leaves the button in place but disabled, and without the badge.
        offerButton->setEnabled(!user.getIsBuyPass());
        if (!user.getIsBuyPass()) {
            auto* badge = ui_nodes::panel("res/ui/event/event_text_1.png", platform::Size(200.0f, 62.0f), kSeasonPassScreen);
            badge->setCapInsets(platform::Rect(144.0f, 22.0f, 4.0f, 4.0f));
            badge->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            badge->setPosition(offerButton->getContentSize().width / 2.0f, offerButton->getContentSize().height);
            // Up 10 in one second and down 10 in the next; the two moves cancel out, so the badge
            // does not drift however long it repeats.
            badge->runAction(platform::RepeatForever::create(
                platform::Sequence::create(platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 10.0f)),
                                           platform::MoveBy::create(1.0f, platform::Vec2(0.0f, -10.0f)))));
            ZubNode::ZubLabel* text =
                ui_nodes::label(Language::Lang("common_2026"), kSeasonPassFont, 24.0f, platform::Color3B(250, 237, 124));
            text->enableOutline(platform::Color4B(124, 72, 46, 255), 1);
            text->enableShadow(platform::Color4B(116, 50, 35, 255), platform::Size(0.0f, -2.0f));
            text->setPosition(100.0f, 40.0f);
            badge->addChild(text);
            offerButton->addChild(badge, 5);
            offerBadge = badge;
        }
    }

    // 33 + 130 = 163, the upper edge of the bottom bar and the lower edge of the list. The bar's
    // own position uses the same 33, so both have to move together.
    const float barTop = 33.0f + kSeasonBarHeight;
    const float listHeight = std::max(listTop - barTop, 1.0f);
    list = platform::ScrollView::create(platform::Size(kBarWidth, listHeight));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition((kSeasonPanelWidth - kBarWidth) / 2.0f, barTop);
    panel->addChild(list, 1);
    // The rows below and above the view still stand there; these take their taps.
    for (const auto& [bottom, top] : {std::pair{barTop - kSeasonPanelHeight, barTop},
                                      std::pair{listTop, listTop + kSeasonPanelHeight}}) {
        // The handler is empty on purpose: the cover exists to receive the tap, not to act on it.
        ZubNode::ZubSpriteButton* cover =
            ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {});
        if (cover == nullptr) continue;
        // Both spans are 1280 high. The lower one runs from -1117 to 163 and is centred at -477;
        // the upper one starts at listTop.
        cover->setTextureSize(platform::Size(kSeasonPanelWidth, top - bottom));
        cover->setContentSize(platform::Size(kSeasonPanelWidth, top - bottom));
        cover->setOpacity(0);
        cover->setPosition(kSeasonPanelWidth / 2.0f, (bottom + top) / 2.0f);
        // Level 2 lies over the list at 1 but under the bottom bar at 3 and the close button at
        // 255, which therefore stay reachable.
        panel->addChild(cover, 2);
    }
    // If initUI runs again, the rows of the earlier run are released first; otherwise their
    // references would leak and the list would hold them twice.
    for (MissionPassItem* row : rows) row->release();
    rows.clear();
    // No current mission or no rows: nothing to draw.
    const platform::RefVector<InfoPass> shown = currentMission() != nullptr ? seasonMissions() : platform::RefVector<InfoPass>{};
    // Never lower than the view, so a short list still starts at the top. If rows were 100 high
    // and the view 700, three rows would give 700, with the first row's centre at 650.
    const float rowsHeight = std::max(MissionPassItem::kHeight * static_cast<float>(shown.size()), listHeight);
    list->setContainerSize(platform::Size(kBarWidth, rowsHeight));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        MissionPassItem* row = MissionPassItem::create(passKind);
        if (row == nullptr) continue;
        // The vertical axis points up, so the first mission gets the largest y and later ones go
        // down by one row height each.
        row->setPosition(kBarWidth / 2.0f,
                         rowsHeight - MissionPassItem::kHeight / 2.0f - MissionPassItem::kHeight * static_cast<float>(i));
        list->getContainer()->addChild(row);
        row->setIdx(static_cast<int>(i));
        // `rows` holds this reference until it is cleared; a list member, not a request hold.
        row->retain();
        rows.push_back(row);
    }
    scrollToLastComplete();

    // Built in a lambda so that the box and its label come back as one finished pair, and the
    // helper names stay out of the function.
    const PassTimeBox time = [&] {
        platform::Scale9Sprite* box = ui_nodes::panel("res/ui/event/event_time_bg.png", kSeasonPassScreen);
        box->setContentSize(platform::Size(320.0f, box->getContentSize().height));
        box->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        box->setPosition(bannerSize.width - 25.0f, 17.0f);
        ZubNode::ZubLabel* label = ui_nodes::label("", kSeasonPassFont, 18.0f, platform::Color3B(247, 245, 235));
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setAlignment(platform::TextHAlignment::RIGHT);
        label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        label->setPosition(box->getContentSize().width - 8.0f, box->getContentSize().height / 2.0f);
        label->setMaxScaleWidth(310.0f);
        box->addChild(label);
        return PassTimeBox{box, label};
    }();
    timeBox = time.box;
    timeLabel = time.label;
    bannerPanel->addChild(timeBox, 2);
    // Drawn once by hand, since the first timer call comes only after 0.1 seconds and the label
    // would be blank until then.
    drawLeftTime();
    schedule([this](float) { drawLeftTime(); }, 0.1f, "leftTime");
    drawBottomButtons();
}

// Lays out the gauge kind below the divider: description box, gauge with level icon, then the free
// and pass column headers. It has to leave listTop set, which ends up 5 + 48 + 5 + 80 = 138 below
// the description box.
void PassPopup::initPiruPass() {
    // The divider is anchored at its top edge, so its lower edge is its y minus its height.
    const float top = divider->getPositionY() - divider->getContentSize().height;
    platform::Sprite* box = ui_nodes::sprite("res/ui/event/event_text_bg_1.png", kSeasonPassScreen);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(kSeasonPanelWidth / 2.0f, top);
    panel->addChild(box, 1);
    const platform::Size boxSize = box->getContentSize();
    ZubNode::ZubLabel* description =
        ui_nodes::label(Language::Lang("str_pass_season_desc"), kSeasonPassFont, 20.0f, platform::Color3B(208, 216, 230));
    description->setPosition(boxSize.width * 0.47f, boxSize.height * 0.565f);
    description->setMaxScaleWidth(std::max(boxSize.width - 60.0f, 1.0f));
    box->addChild(description, 1);
    if (ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (GuidePopup* guide = hud != nullptr ? GuidePopup::create(kSeasonGuide) : nullptr) hud->addPopup(guide, true);
        })) {
        info->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        info->setPosition(boxSize.width, boxSize.height / 2.0f);
        // Set on a button of the description box that opens the guide; the guide is created only
        // when a HUD exists to hold it.
        info->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        box->addChild(info, 2);
    }
    const float boxBottom = top - boxSize.height;
    platform::Scale9Sprite* gaugeBack =
        ui_nodes::panel("res/ui/common/common_gauge_bg_sell_3.png", platform::Size(668.0f, 48.0f), kSeasonPassScreen);
    gaugeBack->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    gaugeBack->setPosition(kSeasonPanelWidth / 2.0f + 15.0f, boxBottom - 5.0f);
    panel->addChild(gaugeBack, 1);
    gaugeBar = ui_nodes::panel("res/ui/common/common_gauge_3.png", platform::Size(655.0f, 30.0f), kSeasonPassScreen);
    // Anchored on the left, so the horizontal scale set in drawGauge shrinks the bar towards its
    // start and not towards its middle.
    gaugeBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBar->setPosition(7.5f, 48.0f / 2.0f + 2.25f);
    gaugeBack->addChild(gaugeBar, 1);
    gaugeLabel = ui_nodes::label("", kSeasonPassFont, 24.0f, platform::Color3B::WHITE);
    gaugeLabel->enableOutline(platform::Color4B::BLACK, 1);
    gaugeLabel->setPosition(668.0f / 2.0f, 48.0f / 2.0f);
    gaugeBack->addChild(gaugeLabel, 2);
    platform::Scale9Sprite* level = ui_nodes::panel("res/ui/pass/pass_icon_1.png", kSeasonPassScreen);
    level->setContentSize(level->getContentSize() * 1.4f);
    level->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The gauge is anchored at its top and is 48 high, so 24 below its y is its middle; the icon
    // is centred on that line and covers the left end.
    level->setPosition(12.5f, gaugeBack->getPositionY() - 24.0f);
    panel->addChild(level, 2);
    levelLabel = ui_nodes::label("", kSeasonPassFont, 24.0f, platform::Color3B::WHITE);
    levelLabel->enableOutline(platform::Color4B::BLACK, 1);
    levelLabel->setPosition(level->getContentSize().width * 0.475f, level->getContentSize().height * 0.6f);
    level->addChild(levelLabel, 1);
    const float headerTop = boxBottom - 5.0f - 48.0f - 5.0f;
    platform::Scale9Sprite* freeHeader =
        ui_nodes::panel("res/ui/common/common_tap_off.png", platform::Size(348.0f, 80.0f), kSeasonPassScreen);
    freeHeader->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The two headers are centred at 186 and 538. At 348 wide they cover 12 to 360 and 364 to 712,
    // equally far from both panel edges.
    freeHeader->setPosition(kSeasonPanelWidth * 0.25f + 5.0f, headerTop);
    panel->addChild(freeHeader, 1);
    headerLabel(freeHeader, "common_1183")->setPosition(174.0f, 40.0f);
    platform::Scale9Sprite* passHeader = ui_nodes::panel("res/ui/pass/pass_tap_1.png", platform::Size(348.0f, 80.0f), kSeasonPassScreen);
    passHeader->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    passHeader->setPosition(kSeasonPanelWidth * 0.75f - 5.0f, headerTop);
    panel->addChild(passHeader, 1);
    platform::Sprite* ticket = ui_nodes::sprite("res/ui/pass/pass_ticket_01s.png", kSeasonPassScreen);
    ticket->setScale(2.0f);
    passHeader->addChild(ticket, 1);
    ZubNode::ZubLabel* passText = headerLabel(passHeader, "common_2027");
    // The content size ignores the scale of 2, so the drawn width is worked out by hand.
    const float ticketWidth = ticket->getContentSize().width * 2.0f;
    // Ticket, a gap of 5 and the text are centred as one group on 174, half the header. With a
    // drawn ticket of 80 and a text of 100 the group is 185 wide: the ticket's centre falls at
    // 121.5 and the text's at 216.5.
    const float pairWidth = ticketWidth + 5.0f + passText->getContentSize().width;
    ticket->setPosition(174.0f - pairWidth / 2.0f + ticketWidth / 2.0f, 40.0f);
    passText->setPosition(174.0f - pairWidth / 2.0f + ticketWidth + 5.0f + passText->getContentSize().width / 2.0f, 40.0f);
    listTop = headerTop - 80.0f;
}

// The counterpart of initPiruPass for the other kinds: a single line of three column headers for
// the mission, the free reward and the pass reward. It too must set listTop, here 80 below the
// divider.
void PassPopup::initMissionPass() {
    const float top = divider->getPositionY() - divider->getContentSize().height;
    float x = 12.0f;
    const struct {
        std::string picture;
        float width;
        const char* key;
    } headers[] = {{"res/ui/common/common_tap_off.png", 360.0f, "common_690"},
                   {"res/ui/common/common_tap_off.png", 168.0f, "common_1183"},
                   {ZubUtils::format("res/ui/pass/pass_tap_%d.png", passKind), 168.0f, "common_2027"}};
    for (std::size_t i = 0; i < 3; ++i) {
        platform::Scale9Sprite* header =
            ui_nodes::panel(headers[i].picture, platform::Size(headers[i].width, 80.0f), kSeasonPassScreen);
        header->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        header->setPosition(x, top);
        panel->addChild(header, 1);
        ZubNode::ZubLabel* text = headerLabel(header, headers[i].key);
        text->setPosition(headers[i].width / 2.0f, 40.0f);
        if (i == 2) {
            platform::Sprite* ticket =
                ui_nodes::sprite(ZubUtils::format("res/ui/pass/pass_ticket_%02ds.png", passKind), kSeasonPassScreen);
            ticket->setScale(2.0f);
            ticket->setPosition(30.0f, 40.0f);
            header->addChild(ticket, 1);
        }
        // Starting at 12, the headers begin at 12, 373.5 and 543, and the last one ends at 711.
        x += headers[i].width + 1.5f;
    }
    listTop = top - 80.0f;
}

// Creates the bar and its buttons in their three-button layout. Whether all three, two or none are
// seen is decided later by drawBottomButtons, which also moves them.
void PassPopup::initBottomButtons() {
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(kBarWidth, kSeasonBarHeight), kSeasonPassScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(kSeasonPanelWidth / 2.0f, 33.0f);
    panel->addChild(bar, 3);
    bottomBar = bar;
    // Three buttons share 80 percent of the bar. Centred at 0.2, 0.5 and 0.8 of its width, they
    // leave equal gaps between them.
    const float third = kBarWidth * 0.8f / 3.0f;
    if (passKind != kGaugePassKind) {
        skipButton = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, platform::Size(third, kSeasonButtonHeight),
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_MissionSkip(sender); });
        if (skipButton != nullptr) {
            skipButton->setName("SKIP");
            skipButton->setTitleText(Language::Lang("pass_mission_skip_btn"), 0.0f);
            skipButton->setPriceData(kCurrencyReward, kGemsGoods, pass_skip::price());
            placeButton(skipButton, third, kBarWidth * 0.2f);
            bar->addChild(skipButton, 255);
        }
    }
    offerButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(third, kSeasonButtonHeight),
                                     [this](ZubNode::ZubButtonItem*) { openOffer(); });
    if (offerButton != nullptr) {
        offerButton->setName("PASS");
        offerButton->setText(Language::Lang("common_407"), 30.0f);
        // Leaves some margin inside the button, so a long translation is narrowed and does not run
        // over the edge.
        if (offerButton->label != nullptr) offerButton->label->setMaxScaleWidth(185.0f);
        placeButton(offerButton, third, kBarWidth * 0.5f);
        bar->addChild(offerButton, 255);
    }
    receiveAllButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(third, kSeasonButtonHeight),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_ReceiveAll(sender); });
    if (receiveAllButton != nullptr) {
        receiveAllButton->setName("RECEIVE_ALL");
        receiveAllButton->setText(Language::Lang("common_2447"), 30.0f);
        if (receiveAllButton->label != nullptr) receiveAllButton->label->setMaxScaleWidth(185.0f);
        placeButton(receiveAllButton, third, kBarWidth * 0.8f);
        bar->addChild(receiveAllButton, 255);
    }
}

// Picks the layout from the current missions: two buttons for the gauge kind or a finished pass,
// three while missions remain, none without missions. It runs after each read, so every branch
// must undo what an earlier one left behind.
void PassPopup::drawBottomButtons() {
    updateReceiveAllBtn();
    const float third = kBarWidth * 0.8f / 3.0f;
    const auto twoButtons = [this] {
        // Only hidden, not removed; the loop further down makes it visible again when a later read
        // brings an unfinished list.
        if (skipButton != nullptr) skipButton->setVisible(false);
        placeButton(offerButton, 200.0f, kBarWidth * 0.35f);
        placeButton(receiveAllButton, 200.0f, kBarWidth * 0.65f);
    };
    if (passKind == kGaugePassKind) {
        twoButtons();
        return;
    }
    const platform::RefVector<InfoPass> shown = seasonMissions();
    for (ZubNode::ZubSpriteButton* button : {static_cast<ZubNode::ZubSpriteButton*>(skipButton),
                                             static_cast<ZubNode::ZubSpriteButton*>(offerButton),
                                             static_cast<ZubNode::ZubSpriteButton*>(receiveAllButton)}) {
        // An empty list hides everything. Otherwise all are shown first, and twoButtons may then
        // hide the skip button again.
        if (button != nullptr) button->setVisible(!shown.empty());
    }
    if (shown.empty()) return;
    // Judges the whole pass by its last mission, which relies on the tables giving missions in the
    // order they are completed.
    if (pass_claims::isComplete(*shown.back())) {
        twoButtons();
        return;
    }
    // Widths and positions are set again because an earlier call may have left the narrow layout
    // of two buttons.
    placeButton(skipButton, third, kBarWidth * 0.2f);
    placeButton(offerButton, third, kBarWidth * 0.5f);
    placeButton(receiveAllButton, third, kBarWidth * 0.8f);
    // A main-quest mission cannot be skipped: the button wears its off look in every state.
    if (skipButton == nullptr) return;
    const InfoPass* current = currentMission();
    if (current != nullptr && current->getQuestType() == MissionPassItem::kMainQuestMission) {
        skipButton->setTexture(kSkipOffLook, kSkipOffLook, kSkipOffLook);
    } else {
        // Restores the normal look, which matters when the previous current mission was a
        // main-quest one and the button still wears the off picture.
        skipButton->setTexture(kSkipLook, kSkipLook, kSkipOffLook);
    }
}

// Runs ten times a second while the popup is open and reads the remaining time afresh on each
// call, so nothing is counted down here.
void PassPopup::drawLeftTime() {
    if (timeLabel == nullptr) return;
    timeLabel->setString(pass_offer::leftTimeText(UserInfo::getInstance().getPassSeasonLeftTime()));
}

void PassPopup::drawGauge() {
    // The bar is created only by initPiruPass. For the other kinds this returns at once, which
    // lets recvPassData call it without asking for the kind.
    if (gaugeBar == nullptr) return;
    const InfoPass* current = currentMission();
    const int progress = current != nullptr ? current->getQuestCurrent() : 0;
    const int target = current != nullptr ? current->getQuestCount() : 0;
    // Without a current mission the target is 0, so the bar shrinks to nothing, the text reads 0/0
    // and the level stays blank.
    gaugeBar->setScaleX(shareOf(progress, target));
    gaugeLabel->setString(ZubUtils::format("%d/%d", progress, target));
    if (levelLabel != nullptr) levelLabel->setString(current != nullptr ? std::to_string(current->getOrder()) : std::string());
}

void PassPopup::scrollToLastComplete() {
    if (list == nullptr || rows.empty()) return;
    // Row 0 is the answer when nothing is complete, which brings the list to its top.
    int lastComplete = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoPass* mission = rows[i]->getMission();
        // Does not stop at the first match: the highest complete row wins, even if an earlier one
        // is still open.
        if (mission != nullptr && pass_claims::isComplete(*mission)) lastComplete = static_cast<int>(i);
    }
    // The top edge of that row at the middle of the view, as far as the list goes.
    const float rowsHeight = list->getContainer()->getContentSize().height;
    const float rowTop = rowsHeight - MissionPassItem::kHeight * static_cast<float>(lastComplete);
    // If rows were 100 high, with 20 of them and a view of 700, row 10 would have its top at 1000
    // and need an offset of 350 - 1000 = -650.
    const float wanted = list->getViewSize().height / 2.0f - rowTop;
    const float lowest = list->getMinContainerOffset().y;
    // In the same example row 0 asks for -1650 and is held at the lowest offset, -1300. The clamp
    // needs that lowest offset to be no greater than 0, which holds because initUI makes the
    // container at least as high as the view.
    list->setContentOffset(platform::Vec2(0.0f, std::clamp(wanted, lowest, 0.0f)), false);
}

// The reply itself is not read: the tables already hold the new state when this runs. It is the
// common end of the opening read and of the read after a skip, and it refreshes rows, gauge,
// scroll position and buttons together so that they agree.
void PassPopup::recvPassData(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    for (MissionPassItem* row : rows) row->redraw();
    drawGauge();
    scrollToLastComplete();
    drawBottomButtons();
}

void PassPopup::onClick_MissionSkip(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kSeasonPassSound);
    const InfoPass* current = currentMission();
    // Nothing to skip without a current mission.
    if (current == nullptr) return;
    if (current->getQuestType() == MissionPassItem::kMainQuestMission) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_3331"));
        return;
    }
    const platform::RefPtr<PassPopup> held = keepAlive();
    // The mission is used only for the text of the question. The answer calls onClick_SkipYes, and
    // the counted reference keeps the popup valid while the question is open.
    pass_skip::ask(MissionPassItem::missionText(*current), [held] { held->onClick_SkipYes(); });
}

void PassPopup::onClick_SkipYes() {
    SoundManager::SoundEffectStart(kSeasonPassSound);
    const UserInfo& user = UserInfo::getInstance();
    // Asked for again, because the current mission may have changed since the question was put; if
    // there is none left, nothing is sent.
    const InfoPass* current = currentMission();
    if (current == nullptr) return;
    const platform::RefPtr<PassPopup> held = keepAlive();
    // The season stands before the pass index here, while the Claim built in track takes them the
    // other way round, so the two lists cannot be copied from one another.
    pass_skip::send({passKind, user.getPassSeason(), user.getPassIdx(), current->getOrder()},
                    [held](const char* reply) { held->recvMissionSkip(reply); });
}

// Passes on the reply together with the read function and the redraw, so refreshing after a skip
// uses the same request and the same final step as opening the popup.
void PassPopup::recvMissionSkip(const char* reply) {
    const platform::RefPtr<PassPopup> held = keepAlive();
    pass_skip::afterSkip(reply, PacketManager::Pass::readPassInfo, [held](const char* next) { held->recvPassData(next); });
}

// Describes this pass to the shared claim code as three functions: the missions, whether the pass
// is bought, and how to form a claim. They read the tables and user state when called, so answers
// are current. The last one captures this without a reference, so a Track must not be used after
// the popup is gone.
pass_claims::Track PassPopup::track() const {
    return {seasonMissions, [] { return UserInfo::getInstance().getIsBuyPass(); },
            [this](int order, bool passTrack, bool) {
                const UserInfo& user = UserInfo::getInstance();
                return pass_claims::Claim{passKind, user.getPassIdx(), user.getPassSeason(), order, passTrack};
            }};
}

void PassPopup::updateReceiveAllBtn() {
    if (receiveAllButton == nullptr) return;
    // Needs a current mission as well as something to claim; the chain's end and each redraw can
    // change the answer, so the state is worked out anew on every call.
    receiveAllButton->setEnabled(currentMission() != nullptr && pass_claims::hasClaimable(track()));
}

void PassPopup::onClick_ReceiveAll(ZubNode::ZubButtonItem*) {
    // The chain works across several replies, so it is given a counted reference to the popup
    // along with the start.
    chain.start(platform::RefPtr<platform::Ref>(this));
}

void PassPopup::receiveAll() { chain.run(platform::RefPtr<platform::Ref>(this)); }

// Redraws just the reward part of the rows, without the gauge, scroll position or buttons that
// recvPassData would also refresh.
void PassPopup::redrawRewards() {
    for (MissionPassItem* row : rows) row->redrawReward();
}

void PassPopup::finishClaims() {
    // Disabled before the check below starts, so the button cannot begin another round meanwhile.
    // The next call of updateReceiveAllBtn decides its state again.
    if (receiveAllButton != nullptr) receiveAllButton->setEnabled(false);
    checkReceiveAllFreeReward();
}

// Hands the track, the read function and a callback to the shared check. The callback that opens
// the offer does so only if the popup is still on screen.
void PassPopup::checkReceiveAllFreeReward() {
    const platform::RefPtr<PassPopup> held = keepAlive();
    pass_claims::checkFreeRewards(track(), PacketManager::Pass::readPassInfo,
                                  platform::RefPtr<platform::Ref>(held.get()), [popup = held.get()] {
                                      if (popup->getParent() != nullptr) popup->openOffer();
                                  });
}

namespace {

// The pass replies reopen the pass popup and rebuild the HUD's event buttons.
const bool passMessageHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.checkEventButton = [] {
        // The HUD is looked up when the hook is called, since none exists yet when it is
        // registered.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkEventButton();
    };
    screens.openPassPopup = [](int passKind) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        // Creates a new popup for the given kind each time; the check for the HUD comes first, so
        // no popup is made without a place to put it.
        if (PassPopup* popup = PassPopup::create(passKind)) hud->addPopup(popup, true);
    };
    return true;
}();

}  // namespace
