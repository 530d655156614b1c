/*
 * Drives the event pass and premium pass popups, which share one class and differ by passKind and
 * a set of looks. showPopup opens hidden and requests the pass; recvData then shows and draws the
 * popup, or closes it with a notice when the event is over. drawUI reads the pass tables, rebuilds
 * the rows if their number changed and places the list, whose scroll callback hides rows outside
 * the view and picks the level of the pinned row. Callbacks waiting for a reply hold a counted
 * reference, so the popup outlives the request.
 */
#include "features/passes/event_pass_popups.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <new>
#include <string>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/event_pass_item.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_claims.h"
#include "features/passes/pass_offer_parts.h"
#include "features/passes/pass_time_box.h"
#include "features/passes/premium_pass_exp_buying_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kLevelPassFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kLevelPassSound = "sound/ui/ui_button.mp3";
constexpr float kLevelPassWidth = 724.0f;
// 24 less than the panel, which leaves a margin of 12 on each side of the list.
constexpr float kLevelListWidth = 700.0f;
constexpr float kLevelBarHeight = 120.0f;
constexpr int kLevelPassTop = 255;

// What the twins draw differently.
struct LevelPassLook {
    // Serves as the node's name, as the key for finding the popup in the HUD and as the screen
    // name given to the picture makers.
    const char* name;
    const char* title;
    const char* upper;
    platform::Color4B upperOutline;
    platform::Color3B mainColour;
    platform::Color4B mainOutline;
    const char* description;
    // The page that the help button opens.
    int guide;
    // Width of the gauge's background, while barWidth is that of the fill at full progress; gaugeX
    // is the centre of the background on the panel.
    float gaugeWidth;
    float gaugeX;
    float barWidth;
    // Handed to the resource loader together with the event's url1 to fetch the banner.
    const char* imageKey;
};

// The values are filled in by position, so they must keep the order of the struct's fields. The
// premium gauge is narrower and further left, ending at 342 + 304 = 646, to leave room for its
// plus button.
LevelPassLook levelLookOf(int kind) {
    if (kind == LevelPassPopup::kEventPass)
        return {"EventPassPopup", "common_3209", "common_3210", platform::Color4B::BLACK, platform::Color3B(227, 131, 35),
                platform::Color4B::BLACK, "str_pass_season_desc3", 23, 668.0f, kLevelPassWidth / 2.0f + 15.0f, 655.0f,
                "event_pass_1_1"};
    return {"PremiumPassPopup", "common_3130", "common_3129", platform::Color4B(199, 122, 21, 255),
            platform::Color3B(255, 61, 102), platform::Color4B(54, 1, 1, 255), "str_pass_season_desc2", 21, 608.0f,
            kLevelPassWidth / 2.0f - 20.0f, 594.0f, "event_pass_2_1"};
}

PassTables& levelTables() { return GameManager::getInstance().passes(); }

// Progress over target, 0 to 1. A target of 0 or below is met by any progress that reaches it,
// so the bar of such a complete level is full rather than divided by nothing.
float levelShareOf(int progress, int target) {
    if (target <= 0) return progress >= target ? 1.0f : 0.0f;
    // The cast comes before the division: 30 of 120 gives 0.25, where whole numbers would give 0.
    // Progress beyond the target stays at 1.
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

ZubNode::ZubLabel* levelOutlined(const std::string& text, float size, const platform::Color3B& colour, int outline) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kLevelPassFont, size, colour);
    label->enableOutline(platform::Color4B::BLACK, outline);
    return label;
}

// Can return null, so callers test the result before placing the button.
TextButton* levelBarButton(const char* key, const TextButton::Listener& pressed) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 84.0f), pressed);
    if (button == nullptr) return nullptr;
    button->setText(Language::Lang(key), 30.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(185.0f);
    return button;
}

}  // namespace

EventPassPopup* EventPassPopup::create() { return initSharedPopup(new (std::nothrow) EventPassPopup); }

PremiumPassPopup* PremiumPassPopup::create() { return initSharedPopup(new (std::nothrow) PremiumPassPopup); }

// Gives back the reference that buildRows took for each row. The list could outlive the popup if
// something else holds it, so its plain pointer back to the popup is cleared too.
LevelPassPopup::~LevelPassPopup() {
    for (EventPassItem* row : rows) row->release();
    if (list != nullptr) list->setDelegate(nullptr);
}

// A counted reference for callbacks that may run after the popup has left the screen; capturing
// `this` alone would not keep it alive.
platform::RefPtr<LevelPassPopup> LevelPassPopup::keepAlive() {
    return platform::RefPtr<LevelPassPopup>(this);
}

// Looked up at each call rather than stored, because the index may become known only after the
// popup has been built.
int LevelPassPopup::passIdx() const {
    const UserInfo& user = UserInfo::getInstance();
    return passKind == kEventPass ? user.getEventPassIdx() : user.getEventPass2Idx();
}

bool LevelPassPopup::held() const {
    const UserInfo& user = UserInfo::getInstance();
    return passKind == kEventPass ? user.getIsBuyEventPass() : user.getIsBuyEventPass2();
}

double LevelPassPopup::leftTime() const {
    const UserInfo& user = UserInfo::getInstance();
    return passKind == kEventPass ? user.getEventPassLeftTime() : user.getEventPass2LeftTime();
}

// The functions look up levels, ownership and season when they are called, not when track() runs,
// so a claim uses the current state. They capture `this` without a reference, so whoever keeps the
// track must also keep the popup alive.
pass_claims::Track LevelPassPopup::track() const {
    return {[this] { return levelTables().GetInfoPass(passIdx()); }, [this] { return held(); },
            [this](int order, bool passTrack, bool) {
                const UserInfo& user = UserInfo::getInstance();
                const int season = passKind == kEventPass ? user.getEventPassSeason() : user.getEventPass2Season();
                return pass_claims::Claim{passKind, passIdx(), season, order, passTrack};
            }};
}

// Joins the screen invisible, so no values are seen before the read; recvData makes it visible.
void LevelPassPopup::showPopup() {
    PopupBase::showPopup();
    setVisible(false);
    loadData();
}

// Stops the countdown that initUI schedules under this key before the base closes the popup.
void LevelPassPopup::hidePopup() {
    unschedule("leftTime");
    PopupBase::hidePopup();
}

void LevelPassPopup::loadData() {
    // Raised before the request; recvData takes the cover down on success and the second callback
    // on failure.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied into both callbacks, so the popup still exists when the answer arrives even if it was
    // closed meanwhile. Inside this method the name hides the member function held().
    const platform::RefPtr<LevelPassPopup> held = keepAlive();
    PacketManager::Pass::readEventPassInfo([held](const char* reply) { held->recvData(reply); },
                                           [held] {
                                               pass_claims::lowerCover();
                                               // Shown only by its read: it leaves the HUD's list.
                                               if (held->getParent() != nullptr) held->hidePopup();
                                           });
}

// Lays the panel out from top to bottom, each block taking its top from the bottom of the one
// above, so a changed height moves what follows. Texts and gauge hold placeholders until drawUI.
// passKind must be set beforehand, as it picks the look, the pictures and the buttons.
void LevelPassPopup::initUI() {
    const LevelPassLook look = levelLookOf(passKind);
    setName(look.name);
    UserInfo::getInstance().setCurrentByPassType(static_cast<std::uint8_t>(passKind));
    const pass_offer::TallFrame frame =
        pass_offer::tallFrame(this, look.name, {look.title, look.upper, look.upperOutline, look.mainColour, look.mainOutline});
    panel = frame.panel;
    banner = frame.banner;
    const float width = kLevelPassWidth;
    const float bannerTop = frame.bannerTop;
    divider = ui_nodes::sprite("res/ui/event/event_line.png", look.name);
    // Hung by its top edge, so subtracting the height from its position gives the line where the
    // next block begins.
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(width / 2.0f, bannerTop - 205.0f);
    panel->addChild(divider, 1);
    const float dividerBottom = divider->getPositionY() - divider->getContentSize().height;

    descriptionBox = ui_nodes::sprite("res/ui/event/event_text_bg_1.png", look.name);
    descriptionBox->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    descriptionBox->setPosition(width / 2.0f, dividerBottom);
    panel->addChild(descriptionBox, kLevelPassTop);
    const platform::Size box = descriptionBox->getContentSize();
    descriptionLabel = ui_nodes::label(Language::Lang(look.description), kLevelPassFont, 20.0f, platform::Color3B(208, 216, 230));
    descriptionLabel->setPosition(box.width * 0.47f, box.height * 0.565f);
    // The limit stays at 1 or more even if the box has no width.
    descriptionLabel->setMaxScaleWidth(std::max(box.width * 0.72f, 1.0f));
    descriptionBox->addChild(descriptionLabel, 1);
    // Copied out so that the button's callback holds a plain number; `look` ends with this method
    // while the button lives on.
    const int guide = look.guide;
    if (ZubNode::ZubSpriteButton* help = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                                          [guide](ZubNode::ZubButtonItem*) {
                                                                              GameSceneUI* hud = GameSceneUI::getInstance();
                                                                              if (GuidePopup* page = hud != nullptr ? GuidePopup::create(guide) : nullptr)
                                                                                  hud->addPopup(page, true);
                                                                          })) {
        help->setName("HELP");
        help->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        help->setPosition(box.width - 50.0f, box.height / 2.0f);
        help->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        descriptionBox->addChild(help, 2);
    }
    const float boxBottom = dividerBottom - box.height;

    gaugeBack = ui_nodes::panel("res/ui/common/common_gauge_bg_sell_3.png", platform::Size(look.gaugeWidth, 48.0f), look.name);
    gaugeBack->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    gaugeBack->setPosition(look.gaugeX, boxBottom - 5.0f);
    panel->addChild(gaugeBack, 2);
    gaugeBar = ui_nodes::panel("res/ui/common/common_gauge_3.png", platform::Size(look.barWidth, 30.0f), look.name);
    // Anchored at its left edge, so setScaleX in drawUI shortens the bar from the right.
    gaugeBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBar->setPosition(7.5f, 48.0f / 2.0f + 2.25f);
    gaugeBack->addChild(gaugeBar, 1);
    gaugeLabel = levelOutlined("0/0", 24.0f, platform::Color3B::WHITE, 1);
    gaugeLabel->setPosition(look.gaugeWidth / 2.0f, 24.0f);
    gaugeBack->addChild(gaugeLabel, 2);
    // The gauge hangs 5 below the box and is 48 high, so its middle lies 29 below the box. The
    // plus button and the level icon are aligned to this line.
    const float gaugeMiddle = boxBottom - 5.0f - 24.0f;
    // For the event pass the button stays null, which is why later uses test it first.
    if (passKind == kPremiumPass) {
        levelBuyButton = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_plus_1.png", "res/ui/common/common_btn_plus_1.png",
            "res/ui/common/common_btn_plus_1_off.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_ExpBtn(sender); });
        if (levelBuyButton != nullptr) {
            levelBuyButton->setName("LEVEL_BUY");
            levelBuyButton->setContentSize(platform::Size(64.0f, 68.0f));
            levelBuyButton->setScale(0.8f);
            levelBuyButton->actionScale(0.1f, 0.8f, 0.7f, 0.8f);
            // The centre lies at 342 + 304 + 32 = 678. Scaled to about 51 units, the button
            // reaches from 652 to 704, clear of the gauge's end at 646 and inside the panel's 724.
            levelBuyButton->setPosition(look.gaugeX + look.gaugeWidth / 2.0f + 32.0f, gaugeMiddle);
            panel->addChild(levelBuyButton, 3);
        }
    }
    platform::Scale9Sprite* icon = ui_nodes::panel(ZubUtils::format("res/ui/pass/pass_icon_%d.png", passKind), look.name);
    const platform::Size iconImage = icon->getContentSize();
    // The whole picture is the stretchable part, so the icon grows evenly to 1.4 times its size.
    icon->setCapInsets(platform::Rect(0.0f, 0.0f, iconImage.width, iconImage.height));
    icon->setContentSize(iconImage * 1.4f);
    icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    icon->setPosition(12.5f, gaugeMiddle);
    panel->addChild(icon, 3);
    levelLabel = levelOutlined("", 24.0f, platform::Color3B::WHITE, 1);
    levelLabel->setPosition(icon->getContentSize().width * 0.475f, icon->getContentSize().height * 0.6f);
    icon->addChild(levelLabel, 1);

    // 58 below the box: a gap of 5, the gauge's 48 and another gap of 5.
    const float headerTop = boxBottom - 5.0f - 48.0f - 5.0f;
    platform::Scale9Sprite* freeHeader = ui_nodes::panel("res/ui/common/common_tap_off.png", platform::Size(348.0f, 80.0f), look.name);
    freeHeader->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The two headers have their centres at 186 and 538. At 348 wide they span 12 to 360 and 364
    // to 712, so their outer edges match those of the list.
    freeHeader->setPosition(width * 0.25f + 5.0f, headerTop);
    panel->addChild(freeHeader, 1);
    ZubNode::ZubLabel* freeText = levelOutlined(Language::Lang("common_1183"), 30.0f, platform::Color3B::WHITE, 2);
    freeText->setPosition(174.0f, 40.0f);
    freeHeader->addChild(freeText, 1);
    platform::Scale9Sprite* passHeader = ui_nodes::panel(ZubUtils::format("res/ui/pass/pass_tap_%d.png", passKind),
                                                         platform::Size(348.0f, 80.0f), look.name);
    passHeader->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    passHeader->setPosition(width * 0.75f - 5.0f, headerTop);
    panel->addChild(passHeader, 1);
    platform::Sprite* ticket = ui_nodes::sprite(ZubUtils::format("res/ui/pass/pass_ticket_%ds.png", passKind), look.name);
    ticket->setScale(2.0f);
    passHeader->addChild(ticket, 1);
    ZubNode::ZubLabel* passText = levelOutlined(Language::Lang("common_2027"), 30.0f, platform::Color3B::WHITE, 2);
    passHeader->addChild(passText, 1);
    // The content size leaves out the sprite's scale of 2, so it is multiplied in here.
    const float ticketWidth = ticket->getContentSize().width * 2.0f;
    // Ticket and text are centred as one pair on the header's middle at 174. A ticket drawn 40
    // wide and a text of 100 make 145, so the pair runs from 101.5 to 246.5 with centres at 121.5
    // and 196.5.
    const float pairWidth = ticketWidth + 5.0f + passText->getContentSize().width;
    ticket->setPosition(174.0f - pairWidth / 2.0f + ticketWidth / 2.0f, 40.0f);
    passText->setPosition(174.0f - pairWidth / 2.0f + ticketWidth + 5.0f + passText->getContentSize().width / 2.0f, 40.0f);
    // The fraction is cut off, so 612.7 becomes 612 and the list gets a whole-number height.
    const float listTop = static_cast<float>(static_cast<int>(headerTop - 80.0f));

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(kLevelListWidth, kLevelBarHeight), look.name);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(width / 2.0f, 33.0f);
    panel->addChild(bar, kLevelPassTop);
    receiveAllButton = levelBarButton("common_2447", [this](ZubNode::ZubButtonItem* sender) { onClick_ReceiveAll(sender); });
    if (receiveAllButton != nullptr) {
        receiveAllButton->setName("RECEIVE_ALL");
        receiveAllButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // Starts 5 right of the bar's middle, while the offer button ends 5 left of it, which
        // leaves a gap of 10. For the event pass this button keeps its place in the right half and
        // the left stays empty.
        receiveAllButton->setPosition(kLevelListWidth / 2.0f + 5.0f, kLevelBarHeight / 2.0f - 5.0f);
        bar->addChild(receiveAllButton, kLevelPassTop);
    }
    if (passKind == kPremiumPass) {
        offerButton = levelBarButton("common_407", [this](ZubNode::ZubButtonItem*) { openOffer(); });
        if (offerButton != nullptr) {
            offerButton->setName("PASS");
            offerButton->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            offerButton->setPosition(kLevelListWidth / 2.0f - 5.0f, kLevelBarHeight / 2.0f - 5.0f);
            bar->addChild(offerButton, kLevelPassTop);
        }
    }

    // The bar's top is at 153, so the lowest 3 units of the list lie behind the bar, which has the
    // higher z.
    const float listBottom = 150.0f;
    const float barTop = 33.0f + kLevelBarHeight;
    list = platform::ScrollView::create(platform::Size(kLevelListWidth, std::max(listTop - barTop, 1.0f)));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    // Without bounce the offset stops at its limits, which suits the exact comparison with the
    // maximum in scrollViewDidScroll.
    list->setBounceable(false);
    list->setPosition(12.0f, listBottom);
    // The list keeps a way back to this popup, which the destructor has to clear.
    list->setDelegate(this);
    panel->addChild(list, 1);
    // A child of the panel, not of the list, so it stays at the list's lower edge while the rows
    // scroll behind it.
    bestRow = EventPassItem::create(passKind);
    if (bestRow != nullptr) {
        bestRow->setIdx(10);
        bestRow->setBestReward();
        bestRow->setPosition(12.0f, listBottom);
        panel->addChild(bestRow, 2);
    }
    buildRows();

    const PassTimeBox time = makeOutlinedTimeBox(look.name);
    timeBox = time.box;
    timeLabel = time.label;
    timeBox->setPosition(width - 35.0f, bannerTop - 200.0f);
    panel->addChild(timeBox, 3);
    // Drawn once by hand, since the timer first fires after 0.1 seconds and the label would be
    // stale until then.
    drawLeftTime();
    schedule([this](float) { drawLeftTime(); }, 0.1f, "leftTime");

    const UserInfo& user = UserInfo::getInstance();
    // Without event data no download starts and the banner stays as it was built.
    if (const InfoEvent* event = user.getEvent(passKind)) {
        // The download may finish long after this method, so its callback holds the popup too.
        const platform::RefPtr<LevelPassPopup> kept = keepAlive();
        DataLoadingManager::getInstance()->resourceLoading(look.imageKey, event->url1,
                                                           [kept](const std::string& path) { kept->drawCdn(path); });
    }
}

// Can run again at any time after the list exists: the old rows leave the list and lose the extra
// reference before new ones are made.
void LevelPassPopup::buildRows() {
    for (EventPassItem* row : rows) {
        row->removeFromParent();
        row->release();
    }
    rows.clear();
    // No level rows: nothing to list.
    const platform::RefVector<InfoPass> levels =
        levelTables().GetCurrentInfoPass(passIdx()) != nullptr ? levelTables().GetInfoPass(passIdx()) : platform::RefVector<InfoPass>{};
    const auto count = static_cast<float>(levels.size());
    // Three levels give a container 390 high with rows at 260, 130 and 0, so the first level is on
    // top.
    list->setContainerSize(platform::Size(kLevelListWidth, EventPassItem::kHeight * count));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EventPassItem* row = EventPassItem::create(passKind);
        if (row == nullptr) continue;
        // The row gets its index in the level list, not the order shown on its badge. Setting it
        // also draws the row.
        row->setIdx(static_cast<int>(i));
        row->setScrollView(list);
        row->setPosition(0.0f, EventPassItem::kHeight * (count - 1.0f - static_cast<float>(i)));
        list->getContainer()->addChild(row);
        // `rows` holds this reference until it is cleared; a list member, not a request hold.
        row->retain();
        rows.push_back(row);
    }
    // Starts at the top of the list. It has to follow the container size, from which the limit is
    // worked out.
    list->setContentOffset(list->getMinContainerOffset(), false);
}

// A download can end after the popup was closed or another one opened under the same name, so only
// the popup that the HUD lists under that name changes its banner. An empty path leaves the banner
// alone.
void LevelPassPopup::drawCdn(const std::string& path) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || hud->getPopup(levelLookOf(passKind).name) != this || path.empty() || banner == nullptr) return;
    banner->setTexture(path);
    banner->setScale(2.0f);
}

void LevelPassPopup::drawLeftTime() {
    if (timeLabel != nullptr) timeLabel->setString(pass_offer::leftTimeText(leftTime()));
}

// Takes nothing from the reply's text: the decision to show or close rests on UserInfo, and the
// drawing on the pass tables.
void LevelPassPopup::recvData(const char*) {
    PopupManager* popups = PopupManager::getInstance();
    // Comes before the first return, so the loading cover also goes when the popup is no longer
    // listed.
    popups->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // This very popup: another opened meanwhile under the same name has its own read.
    if (hud == nullptr || !hudLists(this)) return;
    UserInfo& user = UserInfo::getInstance();
    if (passKind == kEventPass) {
        // The event pass closes only when its event is over and no time is left; the premium pass
        // below needs its event to be running.
        if (!user.isEvent(kEventPass) && user.getEventPassLeftTime() <= 0.0) {
            popups->showToastPopup(Language::Lang("common_1161"));
            hidePopup();
            return;
        }
        setVisible(true);
        drawUI();
        return;
    }
    if (!user.isEvent(kPremiumPass)) {
        popups->showToastPopup(Language::Lang("common_1161"));
        hidePopup();
        return;
    }
    setVisible(true);
    // One stored entry per pass kind holds the day of the last automatic offer. The offer opens by
    // itself only while that text differs from today's, so at most once a day, and not for a user
    // who already holds the pass.
    const std::string key = ZubUtils::format("%d_premium_pass_event_no_show", passKind);
    const std::string today = ZubUtils::format("%d_%d_%d_premium_pass_event_no_show", ZubUtils::GetTimeData(ZubUtils::YEAR),
                                               ZubUtils::GetTimeData(ZubUtils::MONTH),
                                               ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH));
    platform::UserDefault& store = platform::UserDefault::getInstance();
    if (store.getStringForKey(key) != today && !user.getIsBuyEventPass2() && !user.getIsDeluxePassEvent()) {
        openOffer();
        store.setStringForKey(key, today);
        // Written out at once, so the mark is not lost if the program ends soon after.
        store.flush();
    }
    drawUI();
}

// Without a HUD there is nothing to add the offer to, so none is created.
void LevelPassPopup::openOffer() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PremiumPassBuyPopup* offer = hud != nullptr ? PremiumPassBuyPopup::create() : nullptr;
    if (offer != nullptr) hud->addPopup(offer, true);
}

// Uses the labels and the gauge without testing them, so initUI must have run. Rows are brought up
// to date before the list is placed, because placeList reads their positions.
void LevelPassPopup::drawUI() {
    PassTables& tables = levelTables();
    const InfoPass* current = tables.GetCurrentInfoPass(passIdx());
    const platform::RefVector<InfoPass> levels = tables.GetInfoPass(passIdx());
    if (current == nullptr || levels.empty()) {
        // With no current level the gauge is emptied and the buttons are disabled, so neither a
        // purchase nor a claim can start from here.
        levelLabel->setString("");
        gaugeBar->setScaleX(0.0f);
        gaugeLabel->setString("0/0");
        if (levelBuyButton != nullptr) levelBuyButton->setEnabled(false);
        if (receiveAllButton != nullptr) {
            receiveAllButton->setEnabled(false);
            receiveAllButton->setAlarm(false);
        }
        return;
    }
    // The first opening builds before the pass is known; the read's levels are listed now.
    if (rows.size() != levels.size()) buildRows();
    // The last entry is taken as the highest level, so the levels must come in ascending order.
    const int last = levels.back()->getOrder();
    levelLabel->setString(std::to_string(current->getOrder()));
    gaugeBar->setScaleX(levelShareOf(current->getQuestCurrent(), current->getQuestCount()));
    gaugeLabel->setString(ZubUtils::format("%d/%d", current->getQuestCurrent(), current->getQuestCount()));
    // Off only when nothing is left to buy: with 50 as the last level, 50 at 120/120 turns the
    // button off, while 50 at 60/120 keeps it on.
    if (levelBuyButton != nullptr)
        levelBuyButton->setEnabled(!(current->getOrder() == last && pass_claims::isComplete(*current)));
    // Worked out once, so the button and its alarm mark agree.
    const bool claimable = pass_claims::hasClaimable(track());
    if (receiveAllButton != nullptr) {
        receiveAllButton->setEnabled(claimable);
        receiveAllButton->setAlarm(claimable);
    }
    // Calls drawUI directly, because setIdx ignores a level that has not changed and would leave
    // old data on the row.
    for (EventPassItem* row : rows) row->drawUI();
    placeList(current->getOrder(), last);
}

// Low levels show the top of the list and the last ones its end; those between are scrolled into
// place.
void LevelPassPopup::placeList(int current, int last) {
    if (list == nullptr || rows.empty()) return;
    if (current < 3) {
        list->setContentOffset(list->getMinContainerOffset(), false);
    } else if (current < last - 1 && current < static_cast<int>(rows.size())) {
        // Brings the lower edge of row `current` to 130 above the view's bottom, directly over the
        // pinned row. With 20 rows and current 7 that row lies at 130 x 12 = 1560, so the offset
        // is -1430 and 1560 - 1430 = 130.
        const float y = EventPassItem::kHeight - rows[static_cast<std::size_t>(current)]->getPositionY();
        list->setContentOffset(platform::Vec2(list->getContentOffset().x, y), false);
    } else {
        list->setContentOffset(list->getMaxContainerOffset(), false);
    }
    // Called by hand so that row visibility and the pinned row fit the new place even if the
    // offset did not change.
    scrollViewDidScroll(list);
}

// Works on two things for the new offset: which rows are visible, and which milestone the pinned
// row announces.
void LevelPassPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (rows.empty() || view != list) return;
    const float offset = view->getContentOffset().y;
    const float height = view->getViewSize().height;
    for (EventPassItem* row : rows) {
        // The row's lower edge measured from the bottom of the view. A row cut by the lower edge
        // has a negative value and is hidden, but the pinned row covers that strip.
        const float bottom = row->getPositionY() + offset;
        row->setVisible(bottom >= 0.0f && bottom <= height);
    }
    const int ceiling = rows.back()->getIdx() + 10;
    int best = 0;
    if (ceiling >= 1 && rows.front()->getPositionY() + offset > 0.0f) {
        // The default when no milestone remains below: the ceiling rounded up to a full ten, so 37
        // gives 46 / 10 * 10 = 40 and 40 stays 40.
        best = (ceiling + 9) / 10 * 10;
        // Looks for the first multiple of ten whose row is still below the view or does not exist.
        // With rows down to 14 in view, row 10 has passed and row 20 has not, so the pinned row
        // announces 20.
        for (int k = 10; k < ceiling; k += 10) {
            if (k >= static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(k)]->getPositionY() + offset <= 0.0f) {
                best = k;
                break;
            }
        }
    }
    if (bestRow == nullptr) return;
    // At the end of the list the pinned row gives way, as it would cover the last level.
    if (view->getContentOffset() == view->getMaxContainerOffset()) {
        bestRow->setVisible(false);
        return;
    }
    bestRow->setVisible(true);
    // Costs little during scrolling, since the row redraws only when the milestone changes.
    bestRow->setIdx(best);
}

// Sets only whether the button can be pressed; its alarm mark is left to drawUI and finishClaims.
void LevelPassPopup::updateReceiveAllBtn() {
    if (receiveAllButton != nullptr) receiveAllButton->setEnabled(pass_claims::hasClaimable(track()));
}

// Hands the chain a counted reference, so the popup cannot be destroyed while the chain holds it.
void LevelPassPopup::onClick_ReceiveAll(ZubNode::ZubButtonItem*) {
    chain.start(platform::RefPtr<platform::Ref>(this));
}

void LevelPassPopup::receiveAll() { chain.run(platform::RefPtr<platform::Ref>(this)); }

// Redraws only the claim marks, so the list keeps its scroll position and the rows their effects.
void LevelPassPopup::redrawRewards() {
    for (EventPassItem* row : rows) row->drawReward();
}

// Switches the button and its mark off without asking for claimable rewards again, then goes on to
// the check of the free rewards.
void LevelPassPopup::finishClaims() {
    if (receiveAllButton != nullptr) {
        receiveAllButton->setAlarm(false);
        receiveAllButton->setEnabled(false);
    }
    checkReceiveAllFreeReward();
}

void LevelPassPopup::checkReceiveAllFreeReward() {
    const platform::RefPtr<LevelPassPopup> kept = keepAlive();
    // Stays empty for the event pass, which has no offer to open.
    std::function<void()> offer;
    // Captures a plain pointer; the counted reference passed in the same call is what keeps the
    // popup alive for it.
    if (passKind == kPremiumPass) offer = [popup = kept.get()] { popup->openOffer(); };
    pass_claims::checkFreeRewards(track(), PacketManager::Pass::readEventPassInfo,
                                  platform::RefPtr<platform::Ref>(kept.get()), std::move(offer));
}

void LevelPassPopup::onClick_ExpBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kLevelPassSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Made only when there is a HUD to take it, and added only if creation succeeded.
    PremiumPassExpBuyingPopup* popup = hud != nullptr ? PremiumPassExpBuyingPopup::create() : nullptr;
    if (popup != nullptr) hud->addPopup(popup, true);
}

namespace {

// Runs during start-up, before main, so both popups can be opened by name without other code
// creating them. The constant exists only to trigger the registration.
const bool eventPassScreensRegistered = [] {
    GameSceneUI::SetScreenFactory(EventPassPopup::kName, []() -> platform::Node* { return EventPassPopup::create(); });
    GameSceneUI::SetScreenFactory(PremiumPassPopup::kName,
                                  []() -> platform::Node* { return PremiumPassPopup::create(); });
    return true;
}();

}  // namespace
