// The attendance calendar as the openers put it on the HUD: today's box, the take and its advert
// form, the countdown to the next day and the day boxes' reward notes, against the loopback server.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/gifts/attendance_fixture.h"
#include "platform/scene/sprite.h"
#include "shop_generated.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/json_row.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "support/daily_quest_rows.h"
#include "support/logged_lines.h"
#include "support/timing_offer_watch.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/resource_popup.h"

namespace gifts_test {
namespace {

// Tests here set the player's day count and taken flag before opening the calendar, since the
// board is drawn from them, and script a reply before the tap or step that asks for it. They then
// wait for the request to reach the loopback server, and after that for its reply, before reading
// the popup.
class AttendPopupTest : public AttendanceTest {
protected:
    // The looks come in the order of the day boxes, so one comparison with a vector of twenty
    // equal looks checks both the number of boxes and each box's state.
    static std::vector<int> looks(const AttendPopup* popup) {
        std::vector<int> shown;
        for (const auto& box : popup->getDayBoxes()) shown.push_back(box->getLook());
        return shown;
    }
    // The whole text is compared, so a remaining time of 3600 seconds has to read "next 01:00:00",
    // prefix and padded zeros included.
    static std::string countdown(const AttendPopup* popup) { return popup->getCountdownLabel()->getString(); }
};

TEST_F(AttendPopupTest, TodaysBoxFollowsTheDayCountAndTheTakenFlag) {
    struct Case {
        int days;
        bool taken;
        platform::Vec2 marker;
        int look;
    };
    // The server holds the attendance's offer open.
    const support::TimingOfferWatch offer(4, 9004);
    server.route("GET", kOfferReadPath, support::ScriptedReply{200, offer.openReply()});
    // The day count is the number of days already taken. A full count of 20 with today untaken
    // starts the board over: the marker stands where it does for a count of 0, and all boxes are
    // open. The same count with today taken leaves the marker on the twentieth box and all boxes
    // taken.
    for (const Case& c : {Case{20, false, {80.0f, 940.0f}, AttendItem::kLookOpen},
                          Case{20, true, {624.0f, 328.0f}, AttendItem::kLookTaken},
                          Case{0, false, {80.0f, 940.0f}, AttendItem::kLookOpen}}) {
        SCOPED_TRACE(c.days);
        user().attendDay = c.days;
        user().attendTaken = c.taken;
        AttendPopup* popup = openCalendar(0);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getDayBoxes().size(), 20u);
        EXPECT_TRUE(popup->getTodayMarker()->isVisible());
        EXPECT_EQ(popup->getTodayMarker()->getPosition(), c.marker);
        EXPECT_EQ(looks(popup), std::vector<int>(20, c.look));
        // The two marker places lie 544 apart across, four steps of 136 between five columns. Day
        // 8 is third in the second row, so its x is 80 + 2 * 136 = 352.
        EXPECT_EQ(popup->getDayBox(8)->getPosition(), platform::Vec2(352.0f, 732.0f));
        EXPECT_EQ(popup->getDayBox(8)->getDayLabel()->getString(), "day 8");
        EXPECT_EQ(popup->getTakeArea()->isVisible(), !c.taken);
        EXPECT_EQ(popup->getDoneArea()->isVisible(), c.taken);
        // The calendar is taken off the HUD before the next case opens its own, so no case meets
        // the board of the one before.
        popup->removePopup();
        settle();
    }
    // Boxes before today are taken, after it open.
    user().attendDay = 6;
    user().attendTaken = false;
    AttendPopup* popup = openCalendar(0);
    EXPECT_EQ(popup->getDayBox(6)->getLook(), AttendItem::kLookTaken);
    EXPECT_TRUE(popup->getDayBox(6)->getCheckMark()->isVisible());
    // With six days taken, today is day 7. Its box has the same open look as the later ones; a
    // taken look appears only once the day is taken.
    EXPECT_EQ(popup->getDayBox(7)->getLook(), AttendItem::kLookOpen);
    EXPECT_EQ(popup->getDayBox(8)->getLook(), AttendItem::kLookOpen);
    EXPECT_FALSE(popup->getDayBox(8)->getCheckMark()->isVisible());

    // Every drawing of the board reads the offers again, reporting nothing, and shows the open one.
    awaitRequests(kOfferReadPath, 4);
    EXPECT_TRUE(offer.shown());
    EXPECT_EQ(requestsTo("/v1/updateTimingData"), 0u);
}

TEST_F(AttendPopupTest, ATakeStampsTodayLightsTheMailAndCountsDownToTheNextDay) {
    // Four days are taken, so the take below is for day 5.
    user().attendDay = 4;
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both alarms start opposite to what the take should leave, so each has to change for the
    // checks below to pass.
    hud->setAttendAlarm(true);
    hud->setMailAlarm(false);
    const InfoQuestDaily* attendQuest = support::addFarDailyQuest(9);
    AttendPopup* popup = openCalendar(0);
    ASSERT_NE(popup, nullptr);
    // 127 is the result a take is accepted with; 3600 is the number of seconds left until the next
    // day.
    answerTake(127, 3600);
    // The log watch stands before the tap so that the lines written by the take fall within it.
    const support::LoggedLines logged;
    tapNode(popup->getTakeButton());
    awaitRequests(kTakePath, 1);
    awaitReply();
    // There is one flag for each take sent: false for the plain button, true for the advert form.
    EXPECT_EQ(takeFlags(), std::vector<bool>{false});
    // The day counts towards the attendance titles and the pass's attendance missions, once each.
    EXPECT_EQ(logged.count("portrait condition 60 re-tested with 0, 0"), 1);
    EXPECT_EQ(logged.count("pass missions of type 1028: +1"), 1);
    EXPECT_EQ(user().attendDay, 5);
    EXPECT_TRUE(user().attendTaken);
    EXPECT_FALSE(hud->getAttendAlarm());
    EXPECT_TRUE(hud->getMailAlarm());
    EXPECT_EQ(attendQuest->getCount(), 1);
    // The box just taken gets the stamping look, not the taken one that a freshly drawn board
    // gives to past days.
    EXPECT_EQ(popup->getDayBox(5)->getLook(), AttendItem::kLookStamping);
    EXPECT_FALSE(popup->getTakeArea()->isVisible());
    EXPECT_TRUE(popup->getDoneArea()->isVisible());
    EXPECT_EQ(countdown(popup), "next 01:00:00");
    // One second off 3600 leaves 3599, which reads 00:59:59.
    step(1.0f);
    EXPECT_EQ(countdown(popup), "next 00:59:59");
    // The stamp lands after a quarter second and settles at its size.
    EXPECT_TRUE(popup->getDayBox(5)->getCheckMark()->isVisible());
    step(0.5f);
    EXPECT_FLOAT_EQ(popup->getDayBox(5)->getCheckMark()->getScale(), 1.0f);
    // Taken, the calendar closes.
    tapNode(popup->getCloseButton());
    EXPECT_EQ(hudSharedPopup<AttendPopup>(), nullptr);
}

TEST_F(AttendPopupTest, TheCountdownReadsTheNextDayInsteadOfShowingZero) {
    user().attendTaken = true;
    AttendPopup* popup = openCalendar(0);
    // The reply for the read at the countdown's end is scripted before the time runs out, and says
    // that the next day can be taken.
    answerRead(true, 0);
    popup->setRestTime(2);
    EXPECT_EQ(countdown(popup), "next 00:00:02");
    step(1.0f);
    EXPECT_EQ(countdown(popup), "next 00:00:01");
    // At one second left the state has not been asked for yet; the read belongs to the moment the
    // time reaches zero.
    EXPECT_EQ(requestsTo(kAttendReadPath), 0u);
    step(1.0f);
    // This is checked before the test waits for the reply, so the zero must be kept off the label
    // by the popup itself and not by the answer.
    EXPECT_NE(countdown(popup), "next 00:00:00");
    awaitRequests(kAttendReadPath, 1);
    awaitReply();
    EXPECT_TRUE(popup->getTakeArea()->isVisible());
    EXPECT_FALSE(popup->getDoneArea()->isVisible());
    EXPECT_FALSE(popup->isCounting());
}

TEST_F(AttendPopupTest, ItStaysOpenUntilTakenAndARefusedTakeReadsTheStateAgain) {
    AttendPopup* popup = openCalendar(0);
    // While the day is untaken, neither hiding the popup nor the back key may close it.
    popup->hidePopup();
    pressBack();
    EXPECT_EQ(hudSharedPopup<AttendPopup>(), popup);
    EXPECT_TRUE(popup->isVisible());

    // Any result but 127 refuses the take; 5 stands for one here. The popup then reads the state
    // without another tap, and that reply, not available with 600 seconds left, is what brings the
    // done area and 00:10:00.
    answerTake(5, 0);
    answerRead(false, 600);
    tapNode(popup->getTakeButton());
    awaitRequests(kAttendReadPath, 1);
    awaitReply();
    EXPECT_EQ(toastText(), "str_pirupub_64");
    // A refused take must leave the day count as it was.
    EXPECT_EQ(user().attendDay, 0);
    EXPECT_TRUE(popup->getDoneArea()->isVisible());
    EXPECT_EQ(countdown(popup), "next 00:10:00");
    // The same key that was ignored above closes the calendar now that the day is no longer on
    // offer.
    pressBack();
    EXPECT_EQ(hudSharedPopup<AttendPopup>(), nullptr);
}

// Two calendars on the HUD at once: the start of play's on top (z-order 310) and a menu's opened
// after it beneath (201), so the later one leads the HUD's list. The take and the video answer
// the one that was pressed, not the first of the name.
TEST_F(AttendPopupTest, TheTakeAnswersTheCalendarThatSentIt) {
    for (const bool byVideo : {false, true}) {
        SCOPED_TRACE(byVideo);
        // The first round leaves the day taken and the count at 5, so both are set back for the
        // second.
        user().attendDay = 4;
        user().attendTaken = false;
        AttendPopup* pressed = openCalendar(0);
        pressed->setLocalZOrder(310);
        AttendPopup* first = openCalendar(0);
        first->setLocalZOrder(201);
        // This is what makes the test tell: a reply that looked up the calendar by its type would
        // find the other one, not the one pressed.
        ASSERT_EQ(hudSharedPopup<AttendPopup>(), first);
        answerTake(127, 3600);
        if (byVideo) {
            tapNode(pressed->getAdsButton());
            ASSERT_EQ(videoCallbacks().size(), 1u);
            // 0 is the kit's result for a video watched to its end, and it is the callback that
            // sends the take, not the tap.
            videoCallbacks().front()(0);
            // The list is emptied so that the next round again finds exactly one callback.
            videoCallbacks().clear();
            EXPECT_TRUE(first->getAdsButton()->isEnabled());
        } else {
            tapNode(pressed->getTakeButton());
        }
        // Requests add up over both rounds, so the second has to wait for two.
        awaitRequests(kTakePath, byVideo ? 2 : 1);
        awaitReply();
        EXPECT_EQ(user().attendDay, 5);
        EXPECT_EQ(pressed->getDayBox(5)->getLook(), AttendItem::kLookStamping);
        EXPECT_TRUE(pressed->getDoneArea()->isVisible());
        EXPECT_EQ(countdown(pressed), "next 01:00:00");
        // The player's day count is shared and already 5, yet the other calendar keeps its take
        // area and an open box 5: the answer redraws only the calendar that sent the take.
        EXPECT_TRUE(first->getTakeArea()->isVisible());
        EXPECT_EQ(first->getDayBox(5)->getLook(), AttendItem::kLookOpen);
        EXPECT_FALSE(first->isCounting());
        pressed->removePopup();
        first->removePopup();
        settle();
    }
    EXPECT_EQ(takeFlags(), (std::vector<bool>{false, true}));
}

// The countdown's read failing says nothing of the day: the take is offered again, while a read
// that says the day is not to be had leaves the close button.
TEST_F(AttendPopupTest, AFailedReadAtTheCountdownsEndOffersTheTake) {
    struct Case {
        int result;
        bool available;
        bool takeOffered;
    };
    // In the first case the result is not 127, so the available flag of false is ignored and the
    // take is offered. With 127 the flag decides.
    for (const Case& c : {Case{5, false, true}, Case{127, false, false}, Case{127, true, true}}) {
        SCOPED_TRACE(c.result);
        user().attendTaken = true;
        // The calendar opens with one second left, so a single step of one second brings on the
        // read.
        AttendPopup* popup = openCalendar(1);
        server.route("GET", kAttendReadPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                        return proto::Createproto_readAttendanceInfoReply(
                                                                            fbb, c.result, c.available, false, false, 0, false, false);
                                                                    })});
        // Reads of earlier cases are still counted by the server, so the wait is for one more than
        // before the step.
        const std::size_t reads = requestsTo(kAttendReadPath);
        step(1.0f);
        awaitRequests(kAttendReadPath, reads + 1);
        awaitReply();
        EXPECT_EQ(popup->getTakeArea()->isVisible(), c.takeOffered);
        EXPECT_EQ(popup->getDoneArea()->isVisible(), !c.takeOffered);
        EXPECT_FALSE(popup->isCounting());
        // A toast left by one case must not stand over the next.
        PopupManager::getInstance()->hideToastPopup();
        popup->removePopup();
        settle();
    }
}

// A calendar gone from the HUD before its answers: the take's reply still counts the day and
// lights the mail without touching the calendar; a watched video's result sends nothing.
TEST_F(AttendPopupTest, AnswersAfterTheCalendarWentTouchNoCalendar) {
    user().attendDay = 4;
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setAttendAlarm(true);
    hud->setMailAlarm(false);
    const InfoQuestDaily* attendQuest = support::addFarDailyQuest(9);
    // The reference keeps the popup alive after it leaves the HUD, so that its boxes and areas can
    // still be checked below.
    const platform::RefPtr<AttendPopup> gone(openCalendar(0));
    answerTake(127, 3600);
    tapNode(gone->getTakeButton());
    // The calendar goes after the tap and before the test waits for the reply, so the take is
    // already under way when its calendar disappears.
    gone->removePopup();
    awaitRequests(kTakePath, 1);
    awaitReply();
    EXPECT_EQ(user().attendDay, 5);
    EXPECT_TRUE(user().attendTaken);
    EXPECT_FALSE(hud->getAttendAlarm());
    EXPECT_TRUE(hud->getMailAlarm());
    EXPECT_EQ(attendQuest->getCount(), 1);
    // Day 5 is counted for the player, but the removed board still shows it open because nothing
    // redrew it.
    EXPECT_EQ(gone->getDayBox(5)->getLook(), AttendItem::kLookOpen);
    EXPECT_TRUE(gone->getTakeArea()->isVisible());
    EXPECT_FALSE(gone->isCounting());

    // The earlier take left the day taken; clearing the flag lets the new calendar offer the
    // advert button again.
    user().attendTaken = false;
    AttendPopup* watched = openCalendar(0);
    tapNode(watched->getAdsButton());
    ASSERT_EQ(videoCallbacks().size(), 1u);
    watched->removePopup();
    // The result is 0, a watched video, so only the calendar's absence can hold the take back.
    videoCallbacks().front()(0);
    videoCallbacks().clear();
    settle();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The one flag is from the plain take above; the video added none.
    EXPECT_EQ(takeFlags(), std::vector<bool>{false});
}

TEST_F(AttendPopupTest, WithTheAdvertPassOneAdvertButtonTakesAtOnce) {
    setAdvertPass(5);
    AttendPopup* popup = openCalendar(0);
    const float areaWidth = popup->getTakeArea()->getContentSize().width;
    EXPECT_FALSE(popup->getTakeButton()->isVisible());
    // With the plain button hidden, the advert button moves to the middle of the area; without the
    // pass it stands at 0.7 of the width beside the plain one.
    EXPECT_FLOAT_EQ(popup->getAdsButton()->getPositionX(), areaWidth / 2.0f);
    answerTake(127, 3600);
    tapNode(popup->getAdsButton());
    awaitRequests(kTakePath, 1);
    awaitReply();
    // The take still goes out in its advert form, though no video was asked for.
    EXPECT_EQ(takeFlags(), std::vector<bool>{true});
    EXPECT_TRUE(videoCallbacks().empty());
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "ads_Attendance"), events.end());
    EXPECT_TRUE(popup->getDoneArea()->isVisible());
}

TEST_F(AttendPopupTest, AVideoNotWatchedToastsAndSendsNothing) {
    AttendPopup* popup = openCalendar(0);
    EXPECT_TRUE(popup->getTakeButton()->isVisible());
    EXPECT_FLOAT_EQ(popup->getAdsButton()->getPositionX(), popup->getTakeArea()->getContentSize().width * 0.7f);
    struct Case {
        int result;
        const char* toast;
    };
    // Result 2 has a toast of its own, while 1 and 3 share one. 0 is missing because it counts as
    // watched.
    for (const Case& c : {Case{2, "common_393"}, Case{1, "common_942"}, Case{3, "common_942"}}) {
        SCOPED_TRACE(c.result);
        tapNode(popup->getAdsButton());
        // Exactly one waiting callback in each round also shows that the button worked again after
        // the last refusal.
        ASSERT_EQ(videoCallbacks().size(), 1u);
        videoCallbacks().front()(c.result);
        videoCallbacks().clear();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(popup->getAdsButton()->isEnabled());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupManager::getInstance()->hideToastPopup();
    }
    // Settling first gives a take sent by mistake time to arrive before the flags are found empty.
    settle();
    EXPECT_TRUE(takeFlags().empty());
}

// An answer the kit is not known to give is no video watched: the day stays to take.
TEST_F(AttendPopupTest, AnAnswerTheKitIsNotKnownToGiveToastsAndLeavesTheDay) {
    AttendPopup* popup = openCalendar(0);
    // An accepted take is scripted although none should be sent, so a wrongly sent one would
    // succeed and not be hidden by a refusal.
    answerTake(127, 3600);
    // The values lie outside the results 0 to 3 on both sides: 4 just above, -1 just below and 9
    // further off.
    for (const int answer : {9, -1, 4}) {
        SCOPED_TRACE(answer);
        tapNode(popup->getAdsButton());
        ASSERT_EQ(videoCallbacks().size(), 1u);
        videoCallbacks().front()(answer);
        videoCallbacks().clear();
        EXPECT_EQ(toastText(), "common_942");
        EXPECT_TRUE(popup->getAdsButton()->isEnabled());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupManager::getInstance()->hideToastPopup();
    }
    settle();
    EXPECT_TRUE(takeFlags().empty());
    EXPECT_TRUE(popup->getTakeButton()->isVisible());
}

TEST_F(AttendPopupTest, ABoxTapTellsItsReward) {
    AttendPopup* popup = openCalendar(0);
    // Day 5's box gives no toast, unlike days 3 and 4 below.
    tapNode(popup->getDayBox(5)->getTouchArea());
    EXPECT_EQ(toastText(), "");
    tapNode(popup->getDayBox(3)->getTouchArea());
    EXPECT_EQ(toastText(), "3 of Pass");
    // The toast is hidden so that the next text can only come from the next tap.
    PopupManager::getInstance()->hideToastPopup();
    tapNode(popup->getDayBox(4)->getTouchArea());
    EXPECT_EQ(toastText(), "2 hours of Boost");
    PopupManager::getInstance()->hideToastPopup();

    // Any other kind opens the HUD's resource popup on the day's reward, as a reward cell, without
    // the pass note.
    ResourcePopup* resource = ResourcePopup::shared();
    ASSERT_NE(resource, nullptr);
    tapNode(popup->getDayBox(6)->getTouchArea());
    EXPECT_TRUE(resource->isVisible());
    EXPECT_EQ(resource->getReward().type, 1);
    EXPECT_EQ(resource->getReward().index, 1);
    EXPECT_EQ(resource->getReward().count, 600);
    EXPECT_EQ(resource->getKind(), CellItem::CELLITEM_REWARD);
    EXPECT_FALSE(resource->getPassNote());
}

// An equipment day opens a card of its own on the HUD, with no wearer, as a preview; a data-chip day
// shows the HUD's chip popup on that chip, for information only.
TEST_F(AttendPopupTest, AnEquipmentOrChipBoxShowsThatRewardsCard) {
    JsonDocument piece;
    piece.Parse(equipment_rows::piece(98711, 1, 1, 3).c_str());
    ASSERT_TRUE(GameManager::getInstance().LoadTableRow("equipment", false, piece));
    auto* kind = new InfoEquipDataChip();
    kind->setIdx(98712);
    kind->setGrade(1);
    // The test keeps the pointer because the popup is later expected to show this very object, not
    // one equal to it.
    GameManager::getInstance().equipment().equipDataChipList.adopt(kind);
    // The reward number picks the card, 5 for the equipment card and 20 for the chip popup, and
    // idx names the item to show. Both rows go in before the calendar opens.
    loadRow("attendance", R"({"day": 7, "reward": 5, "idx": 98711, "count": 1})");
    loadRow("attendance", R"({"day": 8, "reward": 20, "idx": 98712, "count": 1})");
    AttendPopup* popup = openCalendar(0);
    GameSceneUI* hud = GameSceneUI::getInstance();
    tapNode(popup->getDayBox(7)->getTouchArea());
    MiniEquipPopup* card = nullptr;
    // The equipment card is not a shared popup that can be asked for by type here, so the HUD's
    // list is searched for a visible one.
    for (PopupBase* shown : hud->popupList)
        if (auto* found = dynamic_cast<MiniEquipPopup*>(shown); found != nullptr && found->isVisible()) card = found;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEquip(), GameManager::getInstance().equipment().GetEquip(98711));
    EXPECT_EQ(card->getWearer(), nullptr);
    EXPECT_EQ(card->getViewType(), MiniEquipPopup::VIEW_PREVIEW);
    card->hidePopup();
    settle();

    DataChipPopup* chips = DataChipPopup::shared();
    ASSERT_NE(chips, nullptr);
    tapNode(popup->getDayBox(8)->getTouchArea());
    EXPECT_TRUE(chips->isVisible());
    EXPECT_EQ(chips->getChip(), kind);
    EXPECT_TRUE(chips->getFlag());
    // A chip day must not also fall through to the resource popup that serves the other kinds.
    EXPECT_FALSE(ResourcePopup::shared()->isVisible());
    chips->hidePopup();
}

}  // namespace
}  // namespace gifts_test
