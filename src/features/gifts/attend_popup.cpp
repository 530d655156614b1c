/*
 * Builds the calendar's nodes and keeps them in step with the attendance held in UserInfo. initUI
 * lays out the day boxes, the marker and two bottom areas that share one place; showPopup redraws
 * the boxes and shows the area that fits, and a visible takeArea is also what makes hidePopup
 * refuse. A take must have raised attendDay before playCheckingAnimation runs, since the box to
 * stamp is worked out from it. setRestTime then starts a tagged one-second tick that counts
 * restTime down and ends in loadAttendInfo, whose reply comes back through setRestTime.
 */
#include "features/gifts/attend_popup.h"

#include <new>
#include <string>

#include "data/events/event_tables.h"
#include "data/events/info_attend.h"
#include "data/game_manager.h"
#include "features/gifts/attend_item.h"
#include "net/messages/packet_manager_offer.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

// Nothing reads this constant; initialising it hands GameScene the factory and the rest time
// setter, so the scene can open the calendar through PopupBase alone.
const bool attendPopupForMainScene = [] {
    GameScene::SetAttendPopupFactory([]() -> PopupBase* { return AttendPopup::create(); },
                                     [](PopupBase* popup, unsigned int seconds) {
                                         if (auto* attend = dynamic_cast<AttendPopup*>(popup)) attend->setRestTime(seconds);
                                     });
    return true;
}();

constexpr const char* kAttendScreen = "AttendPopup";
const platform::Size kAttendBackground(704.0f, 1150.0f);
const platform::Size kAttendButton(210.0f, 100.0f);
constexpr int kAttendCycleDays = 20;
constexpr int kAttendBoxesPerRow = 5;
// setRestTime starts the tick under this tag, and stopCountdown and isCounting find it by the same
// tag, so no separate flag has to be kept in step.
constexpr int kAttendCountdownTag = 1;
constexpr float kAttendMarkerRaise = 4.0f;
// The limited-offer trigger of a drawn calendar.
constexpr int kAttendCalendarDrawnTrigger = 4;
const platform::Color3B kAttendTitle(63, 52, 41);
const platform::Color3B kAttendWhite(255, 255, 255);
const platform::Color3B kAttendNoticeText(169, 178, 193);
const platform::Color4B kAttendBlack(0, 0, 0, 255);

// The box that shows a day number: day 20 and its multiples on the last box.
int attendBoxDayOf(int day) { return day == kAttendCycleDays ? kAttendCycleDays : day % kAttendCycleDays; }

// Makes a button of the common size for either bottom area, or returns null when it cannot be
// created, which callers must check before placing it. maxWidth is a share of the button's width:
// 0.8 of 210 lets the label take 168 before it is scaled down.
ZubNode::ZubSpriteButton* attendAreaButton(const char* image, const char* textKey, float maxWidth, const char* name,
                                     const std::function<void()>& click) {
    auto* button = ZubNode::ZubSpriteButton::create(image, [click](ZubNode::ZubButtonItem*) { click(); });
    if (button == nullptr) return nullptr;
    button->setName(name);
    button->setTextureSize(kAttendButton);
    button->createLabel(Language::Lang(textKey), Language::CommonFont(), 30.0f, kAttendWhite);
    if (button->label != nullptr) {
        button->label->enableOutline(kAttendBlack, 1);
        button->label->setMaxScaleWidth(kAttendButton.width * maxWidth);
    }
    return button;
}

}  // namespace

AttendPopup* AttendPopup::create() { return initSharedPopup(new (std::nothrow) AttendPopup); }

// Defined here rather than in the header because destroying dayBoxes needs the complete
// AttendItem, which the header only declares.
AttendPopup::~AttendPopup() = default;

// Searches by the box's day, not by place in the list, because initUI leaves out boxes it could
// not create. Null means that the day has no box.
AttendItem* AttendPopup::getDayBox(int day) const {
    for (const platform::RefPtr<AttendItem>& box : dayBoxes)
        if (box->getDay() == day) return box.get();
    return nullptr;
}

void AttendPopup::initUI() {
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kAttendBackground, kAttendScreen);
    background->setName("background");
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.475f);
    addChild(background);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1503"), Language::CommonFont(), 32.0f, kAttendTitle);
    title->setPosition(kAttendBackground.width / 2.0f, kAttendBackground.height - 40.0f);
    background->addChild(title);

    const auto& records = GameManager::getInstance().events().GetAttend().records();
    for (std::size_t n = 0; n < records.size(); ++n) {
        InfoAttend* record = GameManager::getInstance().events().GetAttend(static_cast<int>(n) + 1);
        AttendItem* box = record != nullptr ? AttendItem::create(record) : nullptr;
        if (box == nullptr) continue;
        const int column = static_cast<int>(n) % kAttendBoxesPerRow;
        const int row = static_cast<int>(n) / kAttendBoxesPerRow;
        // The place follows n and not the number of boxes made, so a skipped record leaves a gap
        // and the later boxes keep theirs. With n = 7 the column is 2 and the row 1, which puts
        // the box at 352, 732.
        box->setPosition(80.0f + 136.0f * static_cast<float>(column), 936.0f - 204.0f * static_cast<float>(row));
        box->setName("day_" + std::to_string(record->getDay()));
        background->addChild(box);
        dayBoxes.emplace_back(box);
    }
    todayMarker = ui_nodes::sprite("res/ui/daily_reward/daily_reward_today_effect.png", kAttendScreen);
    todayMarker->setName("today");
    todayMarker->setVisible(false);
    background->addChild(todayMarker, 1);

    platform::Scale9Sprite* bottomBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", kAttendScreen);
    const platform::Size barSize(bottomBar->getContentSize().width, 182.0f);
    bottomBar->setContentSize(barSize);
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(kAttendBackground.width / 2.0f, 34.0f);
    background->addChild(bottomBar);

    for (platform::Node** area : {&takeArea, &doneArea}) {
        *area = platform::Node::create();
        (*area)->setContentSize(barSize);
        (*area)->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        (*area)->setPosition(kAttendBackground.width / 2.0f, 34.0f);
        (*area)->setVisible(false);
        background->addChild(*area, 2);
    }
    takeArea->setName("take");
    doneArea->setName("done");
    takeButton = attendAreaButton("res/ui/common/common_btn_1.png", "common_742", 0.8f, "takeButton", [this] { onClick_Take(); });
    if (takeButton != nullptr) {
        takeButton->setPosition(barSize.width * 0.3f, barSize.height * 0.55f);
        takeArea->addChild(takeButton);
    }
    adsButton = attendAreaButton("res/ui/common/common_btn_ads.png", "common_3058", 0.7f, "adsButton", [this] { onClick_ADS(); });
    if (adsButton != nullptr) {
        if (adsButton->label != nullptr) adsButton->label->setPosition(kAttendButton.width * 0.55f, kAttendButton.height / 2.0f);
        adsButton->createIcon("res/ui/common/common_ad_icon.png", false);
        adsButton->setPosition(barSize.width * 0.7f, barSize.height * 0.55f);
        takeArea->addChild(adsButton);
    }
    ZubNode::ZubLabel* notice = ui_nodes::label(Language::Lang("common_1504"), Language::CommonFont(), 22.0f, kAttendNoticeText);
    notice->setMaxScaleWidth(barSize.width * 0.8f);
    notice->setPosition(barSize.width / 2.0f, 20.0f);
    takeArea->addChild(notice);

    closeButton = attendAreaButton("res/ui/common/common_btn_1.png", "common_2118", 0.6f, "closeButton", [this] { onClick_Close(); });
    if (closeButton != nullptr) {
        closeButton->setPosition(barSize.width / 2.0f, barSize.height / 2.0f);
        doneArea->addChild(closeButton);
    }
    countdownLabel = ui_nodes::label("", Language::CommonFont(), 22.0f, kAttendNoticeText);
    countdownLabel->setName("countdown");
    countdownLabel->setMaxScaleWidth(barSize.width * 0.8f);
    countdownLabel->setPosition(barSize.width / 2.0f, 20.0f);
    doneArea->addChild(countdownLabel);
}

// The base opens the popup first, then the boxes and areas are redrawn from UserInfo, because both
// the attendance and the advert pass may have changed since the last opening.
void AttendPopup::showPopup() {
    PopupBase::showPopup();
    if (background == nullptr) return;
    ZubAction::ShowPopup(background, true);
    drawUI();
    const bool taken = UserInfo::getInstance().attendTaken;
    showTakeArea(!taken);
    if (taken || adsButton == nullptr) return;
    const bool pass = GameScene::isAdvertPassActive();
    const platform::Size area = takeArea->getContentSize();
    // With the pass the advert button alone remains, moved from 0.7 to the middle of the area and
    // given another icon, since onClick_ADS then takes the day without a video.
    if (takeButton != nullptr) takeButton->setVisible(!pass);
    adsButton->setPositionX(area.width * (pass ? 0.5f : 0.7f));
    if (adsButton->icon != nullptr)
        adsButton->icon->setTexture(pass ? "res/ui/common/common_ad_icon_1.png" : "res/ui/common/common_ad_icon.png");
    if (adsButton->icon != nullptr) {
        adsButton->icon->setScale(2.0f);
        adsButton->icon->setPosition(10.0f, kAttendButton.height * 0.55f);
    }
}

void AttendPopup::hidePopup() {
    // Today's reward is taken before the calendar may go.
    if (takeArea != nullptr && takeArea->isVisible()) return;
    stopCountdown();
    if (todayMarker != nullptr) todayMarker->stopAllActions();
    PopupBase::hidePopup();
}

void AttendPopup::removePopup() { PopupBase::removePopup(); }

void AttendPopup::drawUI() {
    const UserInfo& user = UserInfo::getInstance();
    const int count = user.attendDay;
    // attendDay counts the days taken. Once today is taken it is today's own number; before that
    // today is the next one, and a full count of 20 starts again at 1. With 7 taken and today
    // still open, today is 8: boxes 1 to 7 are drawn taken, 8 and later open.
    const int today = user.attendTaken ? count : (count >= kAttendCycleDays ? 1 : count + 1);
    const int boxDay = attendBoxDayOf(today);
    // Hidden first so that it stays away when no box carries today's number.
    todayMarker->setVisible(false);
    for (const platform::RefPtr<AttendItem>& box : dayBoxes) {
        if (box->getDay() == boxDay) {
            box->redraw(user.attendTaken ? AttendItem::kLookTaken : AttendItem::kLookOpen);
            todayMarker->setPosition(box->getPositionX(), box->getPositionY() + kAttendMarkerRaise);
            todayMarker->setVisible(true);
        } else {
            box->redraw(box->getDay() < boxDay ? AttendItem::kLookTaken : AttendItem::kLookOpen);
        }
    }
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kAttendCalendarDrawnTrigger), {});
}

// Runs after applyTake has raised attendDay, so the count already names the day just taken. A take
// at 20 makes it 21, which attendBoxDayOf turns into box 1. The areas change over even when that
// day has no box.
void AttendPopup::playCheckingAnimation() {
    AttendItem* box = getDayBox(attendBoxDayOf(UserInfo::getInstance().attendDay));
    if (box != nullptr) {
        box->redraw(AttendItem::kLookStamping);
        todayMarker->stopAllActions();
        // Stopping a running fade can leave the marker half transparent, so full opacity is set
        // before the new blink.
        todayMarker->setOpacity(255);
        todayMarker->setPosition(box->getPositionX(), box->getPositionY() + kAttendMarkerRaise);
        todayMarker->setVisible(true);
        todayMarker->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeOut::create(0.5f), platform::FadeIn::create(0.5f))));
    }
    showTakeArea(false);
}

void AttendPopup::showTakeArea(bool take) {
    if (takeArea != nullptr) takeArea->setVisible(take);
    if (doneArea != nullptr) doneArea->setVisible(!take);
}

void AttendPopup::setRestTime(unsigned int seconds) {
    if (seconds == 0) {
        stopCountdown();
        showTakeArea(true);
        return;
    }
    // The new time is stored before the check, so a countdown already running goes on from it and
    // no second tick is started, which would count two seconds at a time.
    restTime = seconds;
    drawRestTime();
    if (isCounting()) return;
    platform::Action* tick = platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { restTimeCounting(); })));
    tick->setTag(kAttendCountdownTag);
    runAction(tick);
}

void AttendPopup::drawRestTime() {
    if (countdownLabel == nullptr) return;
    countdownLabel->setString(ZubUtils::format(
        Language::Lang("common_3059").c_str(),
        ZubUtils::convertNumberToTime(static_cast<double>(restTime), ZubUtils::FORM_HH_MM_SS).c_str()));
}

// Called by the tick once a second. From 3 it shows 2, then 1; the third call finds 1 and reads
// the attendance instead of drawing.
void AttendPopup::restTimeCounting() {
    // A hidden calendar reads nothing; its next opening brings the time anew.
    if (!isVisible()) {
        stopCountdown();
        return;
    }
    const unsigned int before = restTime;
    if (restTime > 0) --restTime;
    // The next attendance is read rather than shown as 00:00:00.
    if (before <= 1) {
        stopCountdown();
        loadAttendInfo();
        return;
    }
    drawRestTime();
}

void AttendPopup::stopCountdown() { stopActionByTag(kAttendCountdownTag); }

bool AttendPopup::isCounting() const { return getActionByTag(kAttendCountdownTag) != nullptr; }
