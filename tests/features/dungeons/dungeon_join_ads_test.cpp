// The advert sweep of the world-map dungeon entry popup: the limit and cool time, the video or the
// advert pass, the report and the sweep that only an accepted report pays for.
#include <gtest/gtest.h>

#include "features/dungeons/dungeon_join_popup_fixture.h"
#include "net/zub_analytics_manager.h"
#include "platform/kits/attribution_kit.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_join_test {
namespace {

// A report's answer with just its result set. The pass case below sends 10 to have the report
// refused.
std::string finishReply(int result) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        proto::proto_finishAdsReplyBuilder reply(fbb);
        reply.add_result(result);
        return reply.Finish();
    });
}

std::string sweptReply() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearAllDungeonReply(fbb, 127, 0, 0, 0, 0);
    });
}

class DungeonJoinAdsTest : public DungeonJoinPopupTest {
protected:
    // The event log is a shared instance, so it is emptied here; otherwise an advert logged by an
    // earlier case would satisfy loggedSweepAdvert().
    void SetUp() override {
        DungeonJoinPopupTest::SetUp();
        platform::AttributionKit::getInstance().reset();
        answerSweep(sweptReply());
    }
    // The gems state, in which the advert button shows.
    DungeonJoinPopup* openGems() { return openOn(dungeon, 3, 0); }
    void answerAdsTime(int useCount, int coolTime) {
        // The use count comes second here, whereas setTimer() takes it last. The second record has
        // one use more and no cool time: answerAdsTime(0, 0) gives 0 uses, then 1.
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(30, useCount, coolTime, 0),
                                    proto::proto_contentsTimerInfo(30, useCount + 1, 0, 0));
    }
    static bool loggedSweepAdvert() {
        for (const std::string& event : platform::AttributionKit::getInstance().eventNames())
            if (event == "m_ad_dungeon_sweep") return true;
        return false;
    }
    std::size_t dailyAdvanced = 0;
};

TEST_F(DungeonJoinAdsTest, AtTheLimitTheAdvertButtonSendsAndShowsNothing) {
    // Two uses reach the limit although no time is left to wait, so it is the count alone that
    // stops the advert.
    user().setTimer(30, 0, 0, 2);
    DungeonJoinPopup* entry = openGems();
    // Counted after the opening, so that the popup's own dungeon read does not blur the
    // comparison.
    const std::size_t sent = server.requestCount();
    // Called directly instead of tapped, so the check inside the method is what is tested,
    // whatever state the button is in.
    entry->sendAdsTimeCheck();
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
}

TEST_F(DungeonJoinAdsTest, WithTheAdvertPassTheReportGoesAtOnceAndOnlyAnAcceptedOneSweeps) {
    // Kept in the fixture's `pass`, through which the tear-down turns the pass off again.
    pass = support::turnAdvertPassOn();
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    user().setTimer(30, 0, 0, 0);
    answerAdsTime(0, 0);
    DungeonJoinPopup* entry = openGems();
    EXPECT_EQ(entry->getAdsButton()->getButtonType(), GameButton::TYPE_ADS_FREE);
    tapNode(entry->getAdsButton());
    awaitRequests(support::kAdsTimePath, 1);
    // The report follows without the two seconds' wait: a frame of 0.1 s lets it out.
    step(0.1f);
    awaitRequests(support::kFinishAdsPath, 1);
    awaitRequests(kSweepPath, 1);
    awaitReply();
    // With the pass on, the player must never have been asked for a video.
    EXPECT_TRUE(videoCallbacks().empty());
    EXPECT_TRUE(loggedSweepAdvert());
    const auto reads = server.requestsTo(support::kAdsTimePath);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_beforeAds>(reads[0].body.data())->resource_time_type(), 30);
    const std::vector<SentSweep> sent = sweepsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].byAd);
    EXPECT_EQ(daily->getCount(), 1);

    // The second round differs only in the report's answer. The counts checked after it are
    // running totals, so one sweep and a quest count of 1 mean that the refused round added
    // nothing.
    server.route("POST", support::kFinishAdsPath, support::ScriptedReply{200, finishReply(10)});
    // The accepted round has moved timer 30, so it is set back to let the advert start again.
    user().setTimer(30, 0, 0, 0);
    RewardPopup::shared()->hidePopup();
    tapNode(entry->getAdsButton());
    // Frames have to run while waiting, since the report is let out by a frame and not by the tap
    // itself.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return requestsTo(support::kFinishAdsPath) >= 2; }));
    awaitRequests(support::kFinishAdsPath, 2);
    settle();
    EXPECT_EQ(toastText(), "common_3183");
    EXPECT_EQ(sweepsSent().size(), 1u) << "a refused report pays for nothing";
    EXPECT_EQ(daily->getCount(), 1);
    // Taken out of the shared quest list only after `daily` has been read for the last time.
    GameManager::getInstance().quests().questDailyList.clear();
}

TEST_F(DungeonJoinAdsTest, WithoutThePassTheVideoPlaysAndOnlyAWatchedOneIsReportedAfterTwoSeconds) {
    user().setTimer(30, 0, 0, 0);
    answerAdsTime(0, 0);
    DungeonJoinPopup* entry = openGems();
    tapNode(entry->getAdsButton());
    awaitRequests(support::kAdsTimePath, 1);
    // The fixture's player only stores the callback, so the video "runs" until the case calls it
    // with a result.
    ASSERT_EQ(videoCallbacks().size(), 1u);
    EXPECT_TRUE(loggedSweepAdvert()) << "logged as the video is asked for";
    // Result 2 stands for a video not watched to its end: a toast, no loading cover left and no
    // report. Result 0 further down is the watched one.
    videoCallbacks().back()(2);
    EXPECT_EQ(toastText(), "common_393");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    settle();
    EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
    // The untouchable toast holds back touches until it has gone.
    step(2.1f);

    user().setTimer(30, 0, 0, 0);
    tapNode(entry->getAdsButton());
    awaitRequests(support::kAdsTimePath, 2);
    ASSERT_EQ(videoCallbacks().size(), 2u);
    videoCallbacks().back()(0);
    // 1.9 s is just short of the wait and the 0.1 s after it completes the two seconds. Settling
    // in between gives a report sent too early the time to be counted.
    step(1.9f);
    settle();
    EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u) << "not before two seconds";
    step(0.1f);
    awaitRequests(support::kFinishAdsPath, 1);
    awaitRequests(kSweepPath, 1);
    EXPECT_EQ(sweepsSent().size(), 1u);
}

TEST_F(DungeonJoinAdsTest, ACoolingAdvertShowsItsCountdownAndTheRefreshFollowsTheTimer) {
    // 3725 s are 3600 + 2 * 60 + 5, which reads 01:02:05. The label shows the third argument, not
    // the 10 before it.
    user().setTimer(30, 10, 3725, 2);
    DungeonJoinPopup* entry = openGems();
    EXPECT_EQ(entry->getAdsButton()->label->getString(), "01:02:05");
    EXPECT_FALSE(entry->getAdsButton()->isEnabled());
    // The frames handed to the popup itself, so that the scene's own countdown keeps out of it.
    user().setTimer(30, 10, 3724, 2);
    entry->update(1.0f);
    // The two updates add up to 1.016 s, past a whole second, so the label is drawn again from the
    // timer's new 3724 s.
    entry->update(0.016f);
    EXPECT_EQ(entry->getAdsButton()->label->getString(), "01:02:04");
}

}  // namespace
}  // namespace dungeon_join_test
