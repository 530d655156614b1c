// The mailbox's advert row: its three looks from the mail advert's timer, the cool-time countdown
// on the stepped clock, and the video flow up to the finish-ads report.
#include <gtest/gtest.h>

#include "features/gifts/gifts_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "support/advert_routes.h"
#include "timers_generated.h"
#include "toolkit/zub_sprite_button.h"

namespace gifts_test {
namespace {

// Tests set the player's advert timer, open the mailbox and look at the advert row, or tap it and
// follow the video callback to the server.
class GiftAdsItemTest : public GiftsTest {
protected:
    // The timer should be set before this call, since the row is drawn as the mailbox opens; a
    // test that changes it afterwards calls drawInfo itself. Returns null when the mailbox did not
    // open.
    GiftADSItem* openRow() {
        GiftPopup* popup = openMailbox();
        return popup != nullptr ? popup->getAdsItem() : nullptr;
    }
    static std::string countText(const GiftADSItem* row) { return row->getAdsButton()->label2->getString(); }
    std::size_t finishReports() const { return server.requestsTo(kFinishAdsPath).size(); }
};

// After the type, setTimer takes the seconds of cool time left, the seconds to the reset and the
// number used. Here 0, 7200 and 2 give a ready button, "reset 02:00:00" and 5 - 2 = 3 left, shown
// as "3/5".
TEST_F(GiftAdsItemTest, TheTimerPicksReadyUsedUpOrCooling) {
    user().setTimer(GiftADSItem::kTimerType, 0, 7200, 2);
    GiftADSItem* row = openRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getAdsButton()->isVisible());
    EXPECT_TRUE(row->getAdsButton()->isEnabled());
    EXPECT_EQ(countText(row), "3/5");
    EXPECT_TRUE(row->getTextBg()->isVisible());
    EXPECT_FALSE(row->getOffTextBg()->isVisible());
    EXPECT_EQ(row->getResetLabel()->getString(), "reset 02:00:00");

    // With all five used the button stays in view but disabled, unlike during a cool time, when it
    // is hidden.
    user().setTimer(GiftADSItem::kTimerType, 0, 7200, 5);
    row->drawInfo();
    EXPECT_TRUE(row->getAdsButton()->isVisible());
    EXPECT_FALSE(row->getAdsButton()->isEnabled());
    EXPECT_EQ(countText(row), "0/5");
    EXPECT_TRUE(row->getOffTextBg()->isVisible());
    EXPECT_FALSE(row->getTextBg()->isVisible());
}

// One of five is used, so once the cool time is over the button must come back enabled and not
// merely visible.
TEST_F(GiftAdsItemTest, ACoolTimeCountsDownEverySecondAndGivesTheButtonBack) {
    user().setTimer(GiftADSItem::kTimerType, 65, 7200, 1);
    GiftADSItem* row = openRow();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getAdsButton()->isVisible());
    EXPECT_TRUE(row->getCoolLabel()->isVisible());
    EXPECT_TRUE(row->getCoolBg()->isVisible());
    EXPECT_EQ(row->getCoolLabel()->getString(), "cool 00:01:05");
    step(1.0f);
    EXPECT_EQ(row->getCoolLabel()->getString(), "cool 00:01:04");
    // One second has already passed, so 64 more steps make the full 65 and bring the countdown to
    // its end.
    for (int second = 1; second < 65; ++second) step(1.0f);
    EXPECT_TRUE(row->getAdsButton()->isVisible());
    EXPECT_TRUE(row->getAdsButton()->isEnabled());
    EXPECT_FALSE(row->getCoolLabel()->isVisible());
    EXPECT_FALSE(row->isCooling());
}

TEST_F(GiftAdsItemTest, ClosingTheMailboxStopsTheTick) {
    user().setTimer(GiftADSItem::kTimerType, 65, 7200, 1);
    GiftADSItem* row = openRow();
    // The mailbox is a prebuilt popup that closing hides, so the row can still be read afterwards.
    GiftPopup* popup = dynamic_cast<GiftPopup*>(GameSceneUI::getInstance()->getPrebuilt(GiftPopup::kName));
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    // Read after the close, so a tick before it makes no difference; from here the text must stand
    // still for two seconds.
    const std::string shown = row->getCoolLabel()->getString();
    step(1.0f);
    step(1.0f);
    EXPECT_EQ(row->getCoolLabel()->getString(), shown);
}

// Result 0 alone means a watched video. The three failures run first on the same row, which also
// shows that a failed video leaves the button usable for the next try.
TEST_F(GiftAdsItemTest, OnlyAWatchedVideoIsReportedTwoSecondsLater) {
    const proto::proto_contentsTimerInfo counted(GiftADSItem::kTimerType, 2, 1800, 7200);
    support::answerAdvertRoutes(server, counted, counted);
    user().setTimer(GiftADSItem::kTimerType, 0, 7200, 1);
    GiftADSItem* row = openRow();
    const struct {
        int result;
        // Result 2 has a text of its own, while 1 and 3 share one.
        const char* toast;
    } failures[] = {{2, "common_393"}, {1, "common_942"}, {3, "common_942"}};
    for (const auto& failure : failures) {
        tapNode(row->getAdsButton());
        ASSERT_EQ(videoCallbacks().size(), 1u);
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        // The callback is taken out and the list emptied before it is called, so the next tap
        // again finds exactly one entry.
        auto played = std::move(videoCallbacks().front());
        videoCallbacks().clear();
        played(failure.result);
        EXPECT_EQ(toastText(), failure.toast) << failure.result;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Results 1 and 3 toast the same text, so a toast left standing would pass for the next
        // one.
        PopupManager::getInstance()->hideToastPopup();
    }
    settle();
    EXPECT_EQ(finishReports(), 0u);

    tapNode(row->getAdsButton());
    auto played = std::move(videoCallbacks().front());
    videoCallbacks().clear();
    played(0);
    // 1.9 seconds is just short of the delay, and the 0.2 added below brings it to 2.1, just past
    // it. Together they hold the report to about two seconds.
    step(1.9f);
    settle();
    EXPECT_EQ(finishReports(), 0u);
    step(0.2f);
    awaitRequests(kFinishAdsPath, 1);
    const auto reports = server.requestsTo(kFinishAdsPath);
    ASSERT_EQ(reports.size(), 1u);
    // The root points into the request's bytes, so the list of reports is kept in a variable while
    // body is read.
    const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(reports[0].body.data());
    EXPECT_EQ(body->resource_time_type(), GiftADSItem::kTimerType);
    EXPECT_EQ(body->ads_choice_type(), 2);
    awaitReply();
    // The reward comes by mail: the open mailbox reads its posts again.
    awaitRequests(kListPath, 2);
    EXPECT_EQ(alertText(), "common_1017|common_989");
}

// An answer the kit is not known to give is no video watched: it toasts, and nothing is reported.
TEST_F(GiftAdsItemTest, AnAnswerTheKitIsNotKnownToGiveIsNotReported) {
    const proto::proto_contentsTimerInfo counted(GiftADSItem::kTimerType, 2, 1800, 7200);
    support::answerAdvertRoutes(server, counted, counted);
    GiftADSItem* row = openRow();
    // Values on both sides of the known results 0 to 3, with 4 the nearest one above.
    for (const int answer : {7, -1, 4}) {
        SCOPED_TRACE(answer);
        // Each round starts from a ready timer and a fresh draw, so no round depends on what the
        // one before did to the row.
        user().setTimer(GiftADSItem::kTimerType, 0, 7200, 1);
        row->drawInfo();
        tapNode(row->getAdsButton());
        ASSERT_EQ(videoCallbacks().size(), 1u);
        auto played = std::move(videoCallbacks().front());
        videoCallbacks().clear();
        played(answer);
        EXPECT_EQ(toastText(), "common_942");
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupManager::getInstance()->hideToastPopup();
        // Steps past the two-second delay, so a report wrongly put off by this answer would have
        // gone out before the final count.
        step(2.1f);
    }
    settle();
    EXPECT_EQ(finishReports(), 0u);
}

// With the pass on, the tap must ask for no video at all: no callback is left waiting, and the
// report goes out without one being played.
TEST_F(GiftAdsItemTest, TheAdvertPassSkipsTheVideoAndReportsAtOnce) {
    const proto::proto_contentsTimerInfo counted(GiftADSItem::kTimerType, 2, 1800, 7200);
    support::answerAdvertRoutes(server, counted, counted);
    support::turnAdvertPassOn();
    user().setTimer(GiftADSItem::kTimerType, 0, 7200, 1);
    GiftADSItem* row = openRow();
    const std::uint32_t draws = user().getADSDrawCount();
    tapNode(row->getAdsButton());
    EXPECT_TRUE(videoCallbacks().empty());
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo(kFinishAdsPath).empty(); }));
    awaitRequests(kFinishAdsPath, 1);
    EXPECT_EQ(finishReports(), 1u);
    // The draw is counted on the server's reply, so the count is compared only once that has
    // arrived.
    awaitReply();
    EXPECT_EQ(user().getADSDrawCount(), draws + 1);
}

// A report the server refuses still reads the mail again, but counts no draw.
TEST_F(GiftAdsItemTest, ARefusedReportCountsNoDraw) {
    const proto::proto_contentsTimerInfo counted(GiftADSItem::kTimerType, 2, 1800, 7200);
    support::answerAdvertRoutes(server, counted, counted);
    // Set after answerAdvertRoutes so that it takes the place of the accepting answer given there.
    // Any result other than 0 would do as a refusal; the request itself still succeeds with 200.
    server.route("POST", support::kFinishAdsPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                        proto::proto_finishAdsReplyBuilder reply(fbb);
                                                        reply.add_result(5);
                                                        return reply.Finish();
                                                    })});
    support::turnAdvertPassOn();
    user().setTimer(GiftADSItem::kTimerType, 0, 7200, 1);
    GiftADSItem* row = openRow();
    const std::uint32_t draws = user().getADSDrawCount();
    tapNode(row->getAdsButton());
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo(kFinishAdsPath).empty(); }));
    awaitRequests(kFinishAdsPath, 1);
    awaitReply();
    // The first list read came from opening the mailbox, so the second is the one the refused
    // report causes.
    awaitRequests(kListPath, 2);
    EXPECT_EQ(user().getADSDrawCount(), draws);
}

}  // namespace
}  // namespace gifts_test
