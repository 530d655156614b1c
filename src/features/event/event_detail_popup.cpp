/*
 * Runs one shared frame of banner, titles, time box and description for several event types, and
 * the type given to showPopup decides what goes inside. Most types are built at once by createMode
 * and then filled by drawUI; types 17, 18 and 19 first send a read, whose reply handler takes
 * over. While the screen is open, update redraws the remaining time about once a second. The
 * closing paths meet in closeSteps, which shuts an open inner panel before the screen itself, and
 * removePopup ends the timer and the HUD registration.
 */
#include "features/event/event_detail_popup.h"

#include <new>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_screen_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kDetailScreen = "event detail";
constexpr const char* kDetailFont = "fonts/NotoSansCJKkr-Medium.otf";
// Fixed panel size; the frame's parts are placed from it, not from the screen.
const platform::Size kDetailPanel(724.0f, 1220.0f);
// Cool-time slot shared by types 3, 4, 5 and 20.
constexpr int kDetailWeekMissionTimer = 13;
// These are E_EVENTPOPUPTYPE values as plain numbers, since eventType keeps the type as an int.
constexpr int kNewbeeAttendance = 6;
constexpr int kMonsterKill = 8;
constexpr int kDraw = 15;
constexpr int kSantaShop = 10;
constexpr int kBoardGame = 14;
constexpr int kRaid = 17;
constexpr int kAnniversaryPull = 20;
constexpr int kPortraitTrigger = 1037;
const platform::Color3B kTimeText(247, 245, 235);

// Types 3, 4 and 5 share one mission mode; the type number then selects which weekly missions are
// looked up.
bool isMissionType(int type) { return type >= 3 && type <= 5; }

// The seconds left the type's time box shows; false for a type without one.
bool secondsLeft(int type, long long& seconds) {
    // Event-time slots are not the type numbers: type 8 reads slot 2 and type 15 reads slot 22,
    // while type 10 happens to read slot 10. A new type needs its own case here.
    const UserInfo& info = UserInfo::getInstance();
    switch (type) {
        case 3: case 4: case 5: case 20:
            seconds = info.getCoolTime(kDetailWeekMissionTimer);
            return true;
        case 8: seconds = info.getEventTime(2); return true;
        case 10: seconds = info.getEventTime(10); return true;
        case 15: seconds = info.getEventTime(22); return true;
        case 16: seconds = info.getEventTime(21); return true;
        case 18: seconds = info.getEventTime(29); return true;
        case 19: seconds = info.getEventTime(30); return true;
        // Leaves the caller's value untouched. Types 6, 14 and 17 end here, so their time box is
        // not drawn from this function.
        default: return false;
    }
}

// The HUD's hide by name closes the screen by its own close steps.
const bool eventDetailPopupCloser = [] {
    // Registered during static initialisation. The bool overload goes straight to closeSteps,
    // without the gift and portrait steps of hidePopup(); a popup of another class is ignored.
    GameSceneUI::SetNamedPopupCloser(EventDetailPopup::kName, [](PopupBase* popup) {
        if (auto* detail = dynamic_cast<EventDetailPopup*>(popup)) detail->hidePopup(false);
    });
    return true;
}();

void pressScale(ZubNode::ZubSpriteButton* button) { button->actionScale(0.1f, 1.0f, 0.9f, 1.0f); }

}  // namespace

EventDetailPopup* EventDetailPopup::create() {
    auto* popup = new (std::nothrow) EventDetailPopup;
    if (popup == nullptr) return nullptr;
    // Until autorelease() the popup has no other owner, so it can be deleted at once.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setRemove(true);
    return popup;
}

void EventDetailPopup::initUI() {
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kDetailPanel, kDetailScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const float w = kDetailPanel.width;
    const float h = kDetailPanel.height;

    titleLabel = ui_nodes::label(Language::Lang("common_1149"), kDetailFont, 32, platform::Color3B(85, 81, 75));
    titleLabel->setPosition(w * 0.5f, h - 40.0f);
    background->addChild(titleLabel);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("close");
    pressScale(closeButton);
    const platform::Size closeSize = closeButton->getContentSize();
    // Half the button's size inward from the corner, which puts it flush with the panel's top
    // right.
    closeButton->setPosition(w - closeSize.width * 0.5f, h - closeSize.height * 0.5f);
    background->addChild(closeButton);

    banner = ui_nodes::sprite("res/ui/event/event_black.png", kDetailScreen);
    banner->setName("banner");
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setScale(2.0f);
    banner->setPosition(w * 0.5f, h - 94.0f);
    background->addChild(banner);
    // Taken after scale and position are set, because the box includes the doubling and is in the
    // panel's coordinates. The time box and text box are placed from it once, so a banner loaded
    // later does not move them.
    const platform::Rect bannerBox = banner->getBoundingBox();

    eventTitleLabel = ui_nodes::label("", kDetailFont, 30, platform::Color3B::WHITE);
    eventTitleLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    eventTitleLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    eventTitleLabel->enableOutline(platform::Color4B::BLACK, 2);
    eventTitleLabel->setMaxScaleWidth(w - 60.0f);
    // With the panel 1220 high this is y 1106, 20 below the banner's top; the larger second line
    // starts at 1070.
    eventTitleLabel->setPosition(w - 40.0f, h - 114.0f);
    background->addChild(eventTitleLabel);
    eventSubLabel = ui_nodes::label("", kDetailFont, 60, platform::Color3B(246, 206, 44));
    eventSubLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    eventSubLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    eventSubLabel->enableOutline(platform::Color4B::BLACK, 2);
    eventSubLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -4.0f));
    eventSubLabel->setMaxScaleWidth(w - 60.0f);
    eventSubLabel->setPosition(w - 40.0f, h - 150.0f);
    background->addChild(eventSubLabel);

    timeBox = ui_nodes::panel("res/ui/event/event_time_bg.png", kDetailScreen);
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Mid x plus half the width is the banner's right edge, so the box's lower right corner sits
    // 22.5 inside that edge and 15 above the bottom.
    timeBox->setPosition(bannerBox.getMidX() + bannerBox.size.width * 0.5f - 22.5f, bannerBox.getMinY() + 15.0f);
    background->addChild(timeBox, 1);
    timeLabel = ui_nodes::label("", kDetailFont, 20, kTimeText);
    timeLabel->setName("time");
    timeLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    // Anchored at its right end, so longer times grow to the left and stay clear of the box's
    // edge.
    timeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    const platform::Size box = timeBox->getContentSize();
    timeLabel->setPosition(box.width - 5.0f, box.height * 0.5f);
    timeBox->addChild(timeLabel);

    textBox = ui_nodes::sprite("res/ui/event/event_text_bg_1.png", kDetailScreen);
    textBox->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    textBox->setPosition(w * 0.5f, bannerBox.getMinY() - 12.5f);
    background->addChild(textBox);
    const platform::Size text = textBox->getContentSize();
    descLabel = ui_nodes::label("", kDetailFont, 22, platform::Color3B(208, 216, 230));
    descLabel->setPosition(text.width * 0.5f, text.height * 0.565f);
    textBox->addChild(descLabel);
    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Detail(sender); });
    infoButton->setName("info");
    pressScale(infoButton);
    infoButton->setPosition(text.width - infoButton->getContentSize().width * 0.5f, text.height * 0.55f);
    // drawUI turns it on for the mission types and the monster event.
    infoButton->setVisible(false);
    textBox->addChild(infoButton);

    bottomLabel = ui_nodes::label(Language::Lang("event_6_bottom"), kDetailFont, 20, platform::Color3B::WHITE);
    bottomLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    bottomLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    bottomLabel->enableOutline(platform::Color4B::BLACK, 1);
    bottomLabel->setMaxScaleWidth(w - 200.0f);
    bottomLabel->setPosition(w - 50.0f, 100.0f);
    background->addChild(bottomLabel);

    // Registers this screen as the HUD's current one. A finished banner download is applied only
    // while that holds, and removePopup clears it.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setEventDetailPopup(this);
}

void EventDetailPopup::showPopup(E_EVENTPOPUPTYPE type) {
    eventType = static_cast<int>(type);
    PopupBase::showPopup();
    // Without a background initUI has not run, and the labels used next do not exist either.
    if (background == nullptr) return;
    // The three texts start hidden at each opening, so nothing from a former type stays; the type
    // 6 mode shows two of them again.
    eventTitleLabel->setVisible(false);
    eventSubLabel->setVisible(false);
    bottomLabel->setVisible(false);
    // A second opening starts without the heroes of the last raid read.
    raid.heroIdx = {};
    raid.costumeIdx = {};
    raid.names = {};
    raid.heroCount = 0;
    raidHeroSpines = {};
    // Captured by the reply handlers below, so the screen stays alive until its answer arrives.
    const platform::RefPtr<EventDetailPopup> held(this);
    if (eventType == kRaid) {
        // The raid does not use the frame's banner, time box or description.
        banner->setVisible(false);
        timeBox->setVisible(false);
        textBox->setVisible(false);
        // The message raises the loading cover and lowers it on every outcome.
        PacketManager::EventGames::readEventRaid([held](const char* reply) { held->afterRaidRead(reply); });
    } else if (eventType == 18 || eventType == 19) {
        // The message raises the loading cover and lowers it on every outcome.
        PacketManager::Event::readEventAttendance([held](const char* reply) { held->afterAttendanceRead(reply); });
    } else {
        // Has to precede drawUI, which fills a mode only if that mode's nodes exist.
        createMode();
        drawUI();
        // Type 6 hides the time box and has no entry in secondsLeft, so no timer is started.
        if (eventType == kNewbeeAttendance) return;
    }
    // Also reached while a read for types 17 to 19 is still pending. The direct drawUpdate shows
    // the time now instead of after the first second.
    refreshing = true;
    scheduleUpdate();
    drawUpdate();
}

// Builds at most one mode. Types 17, 18 and 19 have no branch here, as their reply handlers take
// that part.
void EventDetailPopup::createMode() {
    if (isMissionType(eventType)) {
        createMissionUI();
        return;
    }
    if (eventType == kMonsterKill) {
        createEventMonsterKillUI();
        return;
    }
    if (eventType == kDraw) {
        createEventDraw();
        return;
    }
    if (eventType == kSantaShop) {
        createEventSantaclausShop();
        return;
    }
    if (eventType == kBoardGame) {
        createEventMarble();
        return;
    }
    if (eventType == kAnniversaryPull) {
        createEventAnniversaryPull();
        return;
    }
    if (eventType == kNewbeeAttendance) {
        const GameScene* scene = GameScene::getInstance();
        // The attendance index comes from the main scene and is 0 without one; isReward tells the
        // board whether a reward was just granted.
        createNewbeeAttendUI(scene != nullptr ? scene->getNewAttendIndex() : 0, isReward);
        return;
    }
    // Types without a mode show the frame alone.
}

void EventDetailPopup::update(float dt) {
    // Adds up frame times until a second has passed. Frames of 0.3 give a redraw at 1.2, and the
    // extra 0.2 is dropped; this does not make the shown time drift, because drawUpdate reads it
    // afresh.
    timerElapsed += dt;
    if (timerElapsed < 1.0f) return;
    timerElapsed = 0.0f;
    drawUpdate();
}

void EventDetailPopup::drawUpdate() {
    // The pull shows its day's time beside the frame's week timer.
    if (eventType == kAnniversaryPull && annivTimeLabel != nullptr) drawAnnivTime();
    long long seconds = 0;
    // secondsLeft is asked last and fills seconds; for a type without a time the label and box are
    // left as they are.
    if (timeLabel == nullptr || !secondsLeft(eventType, seconds)) return;
    event_screens::drawTimeLeft(timeLabel, timeBox, seconds);
}

void EventDetailPopup::drawUI() {
    // Cleared first so that a redraw for another type does not keep the button.
    infoButton->setVisible(false);
    drawCDNTitle();
    if (isMissionType(eventType) || eventType == kMonsterKill) {
        descLabel->setString(Language::Lang("common_1152"));
        infoButton->setVisible(true);
    }
    // From here each draw is tied to a node of its mode, so a mode that was not built is skipped.
    if (eventType == kDraw && drawBoard != nullptr) drawEventDraw();
    if (eventType == kSantaShop && santaShopView != nullptr) drawSantaclausShop();
    if (eventType == kBoardGame && marblePiece != nullptr) drawEventMarble();
    if ((eventType == 18 || eventType == 19) && claimButton != nullptr) drawEventAttend();
    if (eventType == kRaid && raidSky != nullptr) drawEventRaid();
    if (eventType == kAnniversaryPull && annivOnePullButton != nullptr) drawEventAnniversaryPull();
}

// Picks a cache key and an address by type, then either sets a packed picture or loads one. The
// picture already on the banner, at first the black one, stays until a load ends.
void EventDetailPopup::drawCDNTitle() {
    const EventTables& events = GameManager::getInstance().events();
    const auto urlOf = [](const InfoEventData* row) { return row != nullptr ? row->getUrl2() : std::string(); };
    // Popup types and event table types are numbered separately, and this maps one to the other.
    const E_Event_Type eventOfType = GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(eventType));
    std::string key;
    std::string address;
    if (isMissionType(eventType)) {
        // Type 4 gives "week_popup_banner_4". The first mission's address stands for the whole
        // list; with no mission the address stays empty.
        key = ZubUtils::format("week_popup_banner_%d", eventType);
        const auto missions = GameManager::getInstance().quests().GetWeekMission(static_cast<std::uint8_t>(eventType));
        if (!missions.empty()) address = missions.front()->getUrl2();
    } else if (eventType == 10 || eventType == 18 || eventType == 19) {
        // Type 18 gives "event_detail_banner_18".
        key = ZubUtils::format("event_detail_banner_%d", eventType);
        address = urlOf(events.GetEventData(eventOfType));
    } else {
        // No key: the picture is kept under the address's last part.
        const InfoEventData* row = events.GetEventData(static_cast<E_Event_Type>(eventType));
        // The popup number is tried directly as a table type, and the mapped type is used when
        // that has no row. If both fail, urlOf returns an empty string.
        address = urlOf(row != nullptr ? row : events.GetEventData(eventOfType));
    }
    if (!event_screens::namesPicture(address)) {
        // Type 15, for example, uses "res/ui/event/event_15.png".
        setBanner(ZubUtils::format("res/ui/event/event_%d.png", eventType));
        return;
    }
    // Keeps the screen alive through the load, so the comparison with the HUD's pointer is made on
    // a live object.
    const platform::RefPtr<EventDetailPopup> held(this);
    DataLoadingManager::getInstance()->resourceLoading(key, address, [held](const std::string& path) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // A screen the HUD no longer holds takes nothing.
        if (hud == nullptr || hud->getEventDetailPopup() != held.get() || path.empty()) return;
        held->setBanner(path);
    });
}

void EventDetailPopup::createNewbeeAttendUI(int attended, bool granted) {
    eventSubLabel->setString(Language::Lang("event_6_bottom"));
    eventSubLabel->setVisible(true);
    bottomLabel->setVisible(true);
    descLabel->setString(Language::Lang("common_285"));
    timeBox->setVisible(false);
    // A repeated call replaces the old board. The tile list is reset with it, so no entry refers
    // to a removed node.
    if (newbeeBoard != nullptr) newbeeBoard->removeFromParent();
    newbeeTiles = {};
    newbeeBoard = platform::Node::create();
    newbeeBoard->setName("newbeeBoard");
    // Same size and origin as the panel, so positions on the board are panel positions.
    newbeeBoard->setContentSize(background->getContentSize());
    background->addChild(newbeeBoard);
    const EventTables& events = GameManager::getInstance().events();
    // Tiles are built from a lookup by day, and the board closes the screen through closeSteps.
    // Marking comes after, since it works on the tiles made here.
    attendance_board::build(
        newbeeBoard, newbeeTiles, [&events](int day) { return events.GetNewbeeAttendInfo(day); },
        [this] { closeSteps(); });
    attendance_board::mark(newbeeTiles, attended, granted);
}

void EventDetailPopup::setBanner(const std::string& file) {
    if (banner == nullptr) return;
    banner->setTexture(file);
    bannerImage = file;
    // Repeated for each new texture, because filter and wrap settings belong to the texture and
    // not to the sprite.
    ui_nodes::nearestClamped(banner);
}

// Goes to closeSteps directly, so the gift and portrait steps of hidePopup() do not run for this
// button.
void EventDetailPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    closeSteps();
}

void EventDetailPopup::onClick_Detail(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // The same types for which drawUI shows the button; a type added there needs a branch here.
    if (isMissionType(eventType)) createMissionUIDetail();
    if (eventType == kMonsterKill) createEventKillMonsterInfo();
}

void EventDetailPopup::hidePopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Drops the callback the gift popup would run when it hides. A missing HUD or a prebuilt node
    // of another class gives null and is skipped.
    if (auto* gifts = hud != nullptr ? dynamic_cast<PopupBase*>(hud->getPrebuilt("GiftPopup")) : nullptr)
        gifts->setHideCallback({});
    // Runs before closeSteps, so it also happens when that call closes just an inner panel.
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitTrigger, 0, 0);
    closeSteps();
}

// The argument is ignored; this overload differs from hidePopup() by leaving out the gift and
// portrait steps.
void EventDetailPopup::hidePopup(bool) { closeSteps(); }

void EventDetailPopup::closeSteps() {
    unschedule(kShopDayTimeKey);
    // One layer closes per call: slot info first, then the draw's result panel, then the screen. A
    // caller cannot take a single call as proof that the screen has gone.
    if (marbleSlotInfo != nullptr && marbleSlotInfo->isVisible()) {
        marbleSlotInfo->setVisible(false);
        return;
    }
    // An open result panel of the draw closes first; the screen stays.
    if (drawResultPanel != nullptr && drawResultPanel->isVisible()) {
        drawResultPanel->setVisible(false);
        return;
    }
    PopupBase::hidePopup();
}

void EventDetailPopup::removePopup() {
    // A newer detail screen keeps its registration.
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getEventDetailPopup() == this) hud->setEventDetailPopup(nullptr);
    // The update is stopped before the base removal, so no further time redraw reaches a screen
    // being taken down.
    refreshing = false;
    unscheduleUpdate();
    PopupBase::removePopup();
}

void EventDetailPopup::drawEventShopDayTiem(float) {
    const double seconds = UserInfo::getInstance().getEventShopDayTime();
    // At zero or below the last text stays on the label.
    if (seconds <= 0 || santaDailyTimeLabel == nullptr) return;
    // A visible cover means the daily item is taken; the time then goes on a second line instead
    // of after a space.
    const bool taken = santaDailyCover != nullptr && santaDailyCover->isVisible();
    santaDailyTimeLabel->setString(Language::Lang("common_582") + (taken ? "\n" : " ") +
                                   ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_HH_MM_SS));
}
