#include <gtest/gtest.h>

#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/random.h"
#include "server/message_server_fixture.h"
#include "server_clock.h"
#include "state/contents_timer.h"
#include "state/info_event.h"
#include "support/pinned_local_time.h"

namespace {

using Timers = PacketManager::Timers;

class TimerMessagesTest : public MessageServerFixture {
protected:
    void TearDown() override {
        UserInfo& info = UserInfo::getInstance();
        for (int buff = 1; buff <= 3; ++buff) info.setBuffTime(buff, 0);
        info.completedTutorials.clear();
        info.clearEvents();
        GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, 0.0f);
        GameManager::SetSettingValue(E_SETTING::OFFLINE_REWARD_LIMIT_TIME, 0.0f);
        MessageServerFixture::TearDown();
    }

    // Timers the server holds for the player before it starts.
    void seedTimers(std::initializer_list<ProgressStore::Timer> timers) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ProgressStore progress(*store);
        for (const ProgressStore::Timer& timer : timers) ASSERT_TRUE(progress.setTimer(kUser, timer));
    }
};

TEST_F(TimerMessagesTest, ResyncReadsTheEventsThenTheSecondsThenTheAdvertTimes) {
    seedTimers({{5, 2, 40, 600}});
    start();
    UserInfo& info = UserInfo::getInstance();
    info.addEvent(0, 9, false, 100);
    info.setTimer(5, 100, 0, 0);
    info.setBuffTime(2, 77);
    GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, 1.0f);

    ASSERT_TRUE(answered([](auto done) { Timers::readBackground(done, true); }));
    // The advert times arrive after the callback; their total time is the server's.
    ASSERT_TRUE(
        support::pumpMainThreadUntil([&info] { return info.getTimer(5)->getTotalTime() == 600; }));

    EXPECT_EQ(info.getCoolTime(5), 40);
    EXPECT_EQ(info.getTimer(5)->getUseCount(), 2);
    EXPECT_EQ(info.getBuffTime(2), 0);
    EXPECT_TRUE(info.getEvent().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"offlineHunt"}));
    const std::vector<std::string> lines = stoppedLog();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(countOf(lines, "GET /v4/user/event"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/resource/getSecondOfAllUpdateDate"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v1/user/resource/beforeAdsAll/123"), 1u);
}

TEST_F(TimerMessagesTest, WithoutTheOfflineRewardTheHuntPopupIsNotAsked) {
    start();
    GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, 1.0f);
    ASSERT_TRUE(answered([](auto done) { Timers::readBackground(done, false); }));
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerMessagesTest, EachResyncEntryKeepsTheShorterOfTheTwoTimes) {
    UserInfo& info = UserInfo::getInstance();
    GameManager::SetSettingValue(E_SETTING::OFFLINE_REWARD_LIMIT_TIME, 2.0f);
    const struct {
        const char* what;
        int type;
        int local;
        int server;
        int expected;
    } cases[] = {
        {"server shorter", 5, 100, 40, 40},
        {"local shorter", 5, 30, 40, 30},
        {"local ran out", 5, 0, 40, 40},
        {"follower timer alone", 8, 100, 40, 100},
        {"unsynced timer", 13, 100, 40, 100},
        {"offline reward counts down from the limit", 3, 0, 50, 70},
        {"offline reward past the limit", 3, 0, 150, -30},
    };
    for (const auto& c : cases) {
        info.setTimer(c.type, c.local, 0, 0);
        Timers::resyncTimer(c.type, c.server);
        EXPECT_EQ(info.getCoolTime(c.type), c.expected) << c.what;
    }
}

TEST_F(TimerMessagesTest, TheAdvertTimerAlsoSetsItsFollowerAndStartsAFewSecondsLate) {
    UserInfo& info = UserInfo::getInstance();
    platform::Random::seedEngine(7);
    for (int round = 0; round < 20; ++round) {
        info.setTimer(4, 0, 0, 0);
        info.setTimer(8, 0, 0, 0);
        Timers::resyncTimer(4, 40);
        EXPECT_EQ(info.getCoolTime(8), 40);
        EXPECT_GE(info.getCoolTime(4), 41);
        EXPECT_LE(info.getCoolTime(4), 50);
    }
    // A server value of 0 leaves nothing running to delay.
    info.setTimer(4, 0, 0, 0);
    Timers::resyncTimer(4, 0);
    EXPECT_EQ(info.getCoolTime(4), 0);
}

// The server's clock started at a moment of the day and running on with the wall clock: started a
// second before midnight, it has turned the day by the next read two seconds on, and the client's
// daily reset counts a whole new day; started at noon, the same day runs on.
TEST_F(TimerMessagesTest, TheServersDayTurnsForAReadAfterMidnightByTheClockItStartedAt) {
    // 2027-01-02 00:00:00 UTC.
    constexpr std::int64_t kMidnight = 1798848000;
    const struct {
        const char* what;
        std::int64_t start;
        int leftFirst;
        int leftAfter;
    } cases[] = {
        {"a second before midnight", kMidnight - 1, 1, server_clock::kDaySeconds - 1},
        {"noon", server_clock::noonOf(kMidnight), server_clock::kDaySeconds / 2, server_clock::kDaySeconds / 2 - 2},
    };
    UserInfo& info = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall clock elsewhere in the day: only the server's start says where its day stands.
        support::PinnedLocalTime wall(kMidnight + 5 * 3600);
        clock = server_clock::startingAt(c.start);
        start();
        ASSERT_TRUE(answered([](auto done) { Timers::readBackground(done, false); }));
        EXPECT_EQ(info.getCoolTime(8), c.leftFirst);
        support::PinnedLocalTime::set(kMidnight + 5 * 3600 + 2);
        ASSERT_TRUE(answered([](auto done) { Timers::readBackground(done, false); }));
        EXPECT_EQ(info.getCoolTime(8), c.leftAfter);
    }
}

TEST_F(TimerMessagesTest, CompletedTutorialsTravelAsACompactArray) {
    start();
    UserInfo& info = UserInfo::getInstance();
    EXPECT_EQ(Timers::tutorialsText(), "[]");
    info.completedTutorials = {3, 1, 20};
    EXPECT_EQ(Timers::tutorialsText(), "[3,1,20]");
    ASSERT_TRUE(answered([](auto done) { Timers::updateTutorialInfo(done); }));
    info.completedTutorials = {9};
    ASSERT_TRUE(answered([](auto done) { Timers::readTutorialInfo(done); }));
    EXPECT_EQ(info.completedTutorials, (std::vector<int>{3, 1, 20}));

    info.completedTutorials.clear();
    ASSERT_TRUE(answered([](auto done) { Timers::updateTutorialInfo(done); }));
    info.completedTutorials = {9};
    ASSERT_TRUE(answered([](auto done) { Timers::readTutorialInfo(done); }));
    EXPECT_TRUE(info.completedTutorials.empty());
}

TEST_F(TimerMessagesTest, EachJobSkillReadReplacesItsOwnLabsPassives) {
    sample.writeRoutes(R"({"routes": [{"method": "GET", "path": "v0/user/hero/jobskill", "parameters": 1,
        "reply": "proto_jobSkillReply", "times": 1,
        "body": {"skills": [{"job": 1, "passive": 5, "level": 3}, {"job": 2, "passive": 7, "level": 1}]}}]})");
    start();
    UserInfo& info = UserInfo::getInstance();
    info.getJobPassives(0, true).clear();
    info.getJobPassives(1, true).clear();
    info.addJobPassive(0, 9, 9, 9, true);
    info.addJobPassive(1, 4, 4, 4, true);
    ASSERT_TRUE(answered([](auto done) { Timers::readJobSkill(done); }));
    const std::vector<StructJobSkill>& first = info.getJobPassives(0, true);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].getPassive(), 5);
    EXPECT_EQ(first[0].getLevel(), 3);
    EXPECT_EQ(first[1].getPassive(), 7);
    EXPECT_EQ(info.getJobPassives(1, true).size(), 1u);
    // The second lab's read empties only its own list; the server holds none for the player.
    ASSERT_TRUE(answered([](auto done) { Timers::readJobSkill2(done); }));
    EXPECT_TRUE(info.getJobPassives(1, true).empty());
    EXPECT_EQ(info.getJobPassives(0, true).size(), 2u);
    info.getJobPassives(0, true).clear();
}

TEST_F(TimerMessagesTest, AdvertTimesOfOneKindAndOfAll) {
    seedTimers({{6, 1, 300, 900}, {7, 4, 20, 60}});
    start();
    UserInfo& info = UserInfo::getInstance();
    ASSERT_TRUE(answered([](auto done) { Timers::readAdsTime(7, done); }));
    EXPECT_EQ(info.getCoolTime(7), 20);
    EXPECT_EQ(info.getTimer(7)->getUseCount(), 4);
    EXPECT_EQ(info.getCoolTime(6), 0);
    // A kind the server has no timer of changes nothing.
    info.setTimer(9, 33, 0, 0);
    ASSERT_TRUE(answered([](auto done) { Timers::readAdsTime(9, done); }));
    EXPECT_EQ(info.getCoolTime(9), 33);
    ASSERT_TRUE(answered([](auto done) { Timers::readAllAdsTime(done); }));
    EXPECT_EQ(info.getCoolTime(6), 300);
    EXPECT_EQ(info.getTimer(6)->getTotalTime(), 900);
}

TEST_F(TimerMessagesTest, AFailedTicketIsAnAlertAndNeverReachesTheCaller) {
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/user/item/useTicket",
        "request": "proto_useTicket", "reply": "proto_useTicketReply", "body": {"result": 3}, "times": 1}]})");
    start();
    bool failedCalled = false;
    Timers::sendUseTicket(1103, [&failedCalled](const char*) { failedCalled = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); }));
    EXPECT_FALSE(failedCalled);
    EXPECT_EQ(reports, (std::vector<std::string>{"Ticket|Not used"}));
    // The ticket waits behind the loading cover, which the reply lowers.
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading"}));
    // The server's own answer refuses an item that is no sweep ticket the same way.
    reports.clear();
    Timers::sendUseTicket(1199, [&failedCalled](const char*) { failedCalled = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); }));
    EXPECT_FALSE(failedCalled);
}

TEST_F(TimerMessagesTest, ReportsGoOutAsPathPartsForThePlayer) {
    start();
    ASSERT_TRUE(answered([](auto done) { Timers::readUserSeason(done); }));
    ASSERT_TRUE(answered([](auto done) { Timers::updateUserPushToken(done); }));
    Timers::sendSystemNoti(2);
    Timers::sendUserSkipLog(3);
    Timers::sendTutorialIndex(100);
    bool logCalled = false;
    Timers::updateDebugLog("Error Battle::generateLabMonster Mon idx = ", 40017,
                           [&logCalled](const char*) { logCalled = true; });
    ASSERT_TRUE(answered([](auto done) { Timers::readUserSeason(done); }));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_FALSE(logCalled);
    EXPECT_EQ(countOf(lines, "GET /v0/user/season"), 2u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/push"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/resource/systemNotice/123/2"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/resource/updateUserTutorialSkip/123/3"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/resource/tutorial"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/updateLogClientData/Error Battle::generateLabMonster Mon idx =  40017"),
              1u);
}

}  // namespace
