/*
 * Runs the client's event messages against the local server and checks what each reply does to the
 * shared user state, the daily event button and the offers that open by themselves. A test first
 * writes table files and player counters, then starts the server, sends a read and pumps the main
 * thread until the callback has run. Popups are replaced by lambdas that append a line to `calls`,
 * so their order and arguments compare as plain text. Request counts come from the server's log,
 * taken at the end of a test. The user state is a singleton, so teardown puts back the fields a
 * test has changed.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_daily_event.h"
#include "data/events/info_event_data.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager_event.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "support/pinned_local_time.h"
#include "server/message_server_fixture.h"
#include "state/info_event.h"
#include "support/resource_dir.h"

namespace {

using EventMessages = PacketManager::Event;

// 2025-03-07 12:00 UTC and the day after.
constexpr std::int64_t kMarch7 = 1741348800;
constexpr std::int64_t kMarch8 = kMarch7 + 86400;

// Pins the clock to a known date and stands in for the screens a daily event read can reach.
// `dailyPopupOpen` and `clouded` are what the screen callbacks answer with, so a test sets them
// before it sends the read.
class DailyEventServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        localTime.emplace(kMarch7);
        button = platform::Node::create();
        // The test holds its own reference because the screens hand out this raw pointer for the
        // whole test; TearDown gives it back.
        button->retain();
        button->setContentSize(platform::Size(120, 80));
        MessageScreens& screens = PacketManager::screens();
        screens.dailyEventButton = [this] { return button; };
        // Other popup names get false, so `dailyPopupOpen` can hold back the daily popup alone.
        screens.hudHasPopup = [this](const std::string& name) {
            return name == "DailyEventPopup" && dailyPopupOpen;
        };
        screens.showPassBuyPopup = [this](int kind) { calls.push_back("passBuy " + std::to_string(kind)); };
        // The day comes first, then the schedule in the order received: day 3 with 5, 4, 3, 2, 1
        // becomes "daily 3 5 4 3 2 1".
        screens.showDailyEventPopup = [this](int day, const std::vector<int>& schedule) {
            std::string line = "daily " + std::to_string(day);
            for (const int event : schedule) line += " " + std::to_string(event);
            calls.push_back(line);
        };
        screens.cloudAnimationRunning = [this] { return clouded; };
        // An offer passes when it has time left and is not of type 1. A type 1 offer can therefore
        // be re-read and still not open.
        screens.timingConditionFirstPacket = [](const InfoNewTimingPackage& offer) {
            return offer.getTimer() != 0 && offer.getType() != 1;
        };
        screens.createTimingPackagePopup = [this](int packageId, bool replace) {
            calls.push_back("offer " + std::to_string(packageId) + (replace ? " replacing" : ""));
        };
        screens.showRubyBackPopup = [this](InfoRubyPayBack& record) {
            calls.push_back("payBack " + std::to_string(record.getIdx()));
        };
        screens.checkEventButton = [this] { calls.push_back("eventButtons"); };
        // A pass not yet bought lets the pass offer open; its type 1 is the number expected in
        // "passBuy 1".
        UserInfo& user = UserInfo::getInstance();
        user.setIsBuyPass(false);
        user.setPassIdx(7);
        user.setPassType(1);
        for (int idx = 1; idx <= 5; ++idx) {
            auto* event = new InfoDailyEvent();
            // The icon expected on the button belongs to type 10, which event 2 alone has. Picking
            // a wrong day would land on a type 3 event and fail the file name check.
            event->setIdx(idx);
            // Only today's event pays account experience.
            event->setType(idx == 2 ? 10 : 3);
            event->setRidx(idx);
            GameManager::getInstance().events().dailyEventList.adopt(event);
        }
        resources.writePng("res/ui/common/common_icon_exp.png", 60, 60);
    }

    // The pass fields live in the singleton and would leak into the next test, so they go back to
    // zero. The button reference and the pinned clock are dropped before the base fixture is torn
    // down.
    void TearDown() override {
        button->release();
        UserInfo& user = UserInfo::getInstance();
        user.setPassIdx(0);
        user.setPassType(0);
        user.setCurrentByPassType(0);
        localTime.reset();
        MessageServerFixture::TearDown();
    }

    static void setToday(std::int64_t seconds) { support::PinnedLocalTime::set(seconds); }

    // Gives the server five events and puts player 123 on day 3; call it before start(). The day
    // counts from zero in the reversed schedule: 5, 4, 3, 2, 1 has event 2 at position 3.
    void serveSchedule() {
        sample.addFile("game_event.json", R"([{"idx": 1}, {"idx": 2}, {"idx": 3}, {"idx": 4}, {"idx": 5}])");
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db, "INSERT INTO player_counters VALUES (123, 'daily_event_day', 0, 3)", nullptr,
                                nullptr, nullptr) == SQLITE_OK;
        }));
    }

    platform::Node* button = nullptr;
    testing_support::ResourceDir resources;
    std::optional<support::PinnedLocalTime> localTime;
    bool dailyPopupOpen = false;
    bool clouded = false;
};

// The schedule (1, 2, 3, 4, 5) on day 3: today's event is 2, the fourth of the reversed list.
TEST_F(DailyEventServerTest, TodaysIconTheOncePerDayPassOfferAndTheDailyPopup) {
    serveSchedule();
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // Marks the daily popup as dismissed for 7 March. The stored text holds the date, so it stops
    // matching once the clock moves to the 8th.
    store.setStringForKey("3_no_show", "2025_3_7_no_show");
    // With the cloud still running, the timed offers stay unread, which the zero count of
    // limitpackagelist requests below confirms.
    clouded = true;
    start();
    ASSERT_TRUE(answered([](auto done) { EventMessages::readDailyEvent(done); }));

    auto* icon = dynamic_cast<platform::Sprite*>(button->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getFileName().find("common_icon_exp.png"), std::string::npos) << icon->getFileName();
    EXPECT_FLOAT_EQ(icon->getScale(), 1.9f);
    // The icon sits at the centre of the button: half of 120 by 80 is 60 by 40.
    EXPECT_FLOAT_EQ(icon->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 40.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"passBuy 1"}));
    // Showing the pass offer writes its own marker under the player's index, dated without leading
    // zeros. That marker keeps the second read of the same day quiet.
    EXPECT_EQ(store.getStringForKey("123_pass_buy_no_show", ""), "2025_3_7_pass_buy_no_show");
    EXPECT_EQ(UserInfo::getInstance().getCurrentByPassType(), 1);

    // The same day again: neither offer; the next day the daily popup opens, the pass offer too.
    calls.clear();
    ASSERT_TRUE(answered([](auto done) { EventMessages::readDailyEvent(done); }));
    EXPECT_TRUE(calls.empty());
    // A repeated read must leave a single icon on the button instead of stacking another on top.
    EXPECT_EQ(button->getChildrenCount(), 1u);
    setToday(kMarch8);
    ASSERT_TRUE(answered([](auto done) { EventMessages::readDailyEvent(done); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"passBuy 1", "daily 3 5 4 3 2 1"}));

    const std::vector<std::string> lines = stoppedLog();
    // Three reads were sent, and each one must reach the server, also the one that opened nothing.
    EXPECT_EQ(countOf(lines, "GET /v0/user/event/readWeekEvent"), 3u);
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 0u);
}

TEST_F(DailyEventServerTest, AfterTheCloudTheOffersOfTheDayOpen) {
    serveSchedule();
    // A bought pass and an already open daily popup rule out both offers of the previous test,
    // leaving the ones that follow the cloud.
    UserInfo::getInstance().setIsBuyPass(true);
    dailyPopupOpen = true;
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store->run([](sqlite3* db) {
        // Timed offers 1 and 2 have 60 seconds left and pay-back 5 has 100. Offer 3 gets no
        // counter.
        return sqlite3_exec(db,
                            "INSERT INTO players (user_index, account_id, server) VALUES (123, 'acc', 1);"
                            "INSERT INTO player_counters VALUES (123, 'timing_offer', 1, 60), (123, 'timing_offer', 2, 60),"
                            " (123, 'payback_timer', 5, 100)",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    sample.addFile("timing_package_payback.json", R"([{"idx": 5, "type": 2}])");
    PackageTables& packages = GameManager::getInstance().packages();
    // Index and type agree for the first two offers, while the third has type 7 and is not
    // re-read. The package id is 9000 plus the index, so "offer 9002" names the second one.
    for (const auto& [idx, type] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 7}}) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setType(type);
        offer->setPackageID(9000 + idx);
        packages.newTimingPackageList.adopt(offer);
    }
    auto* payBack = new InfoRubyPayBack();
    payBack->setIdx(5);
    payBack->setTypeNumber(2);
    payBack->setPackageId(77);
    payBack->setTimer(100);
    packages.rubyPayBackList.adopt(payBack);
    start();
    ASSERT_TRUE(answered([](auto done) { EventMessages::readDailyEvent(done); }));
    // Offers of types 1 and 2 are re-read; only the open one of type 2 opens, without replacing.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return std::count(calls.begin(), calls.end(), "offer 9002") == 1 && calls.size() >= 3; }));
    // The three screens are counted one by one instead of comparing the whole list, so the test
    // does not depend on the order in which they are reached.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "eventButtons"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "payBack 5"), 1);
    const std::vector<std::string> lines = stoppedLog();
    // Two requests, one each for the offers of types 1 and 2; type 7 adds none.
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 2u);
    EXPECT_EQ(countOf(lines, "GET /v0/npc/shop/readLimitPackagePayBack/123"), 1u);
}

// Events and the ruins double flag stay in the singleton user state, so they are cleared after
// each test.
class EventListServerTest : public MessageServerFixture {
protected:
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().setRuinsExpeditionEventDouble(false);
        MessageServerFixture::TearDown();
    }
};

TEST_F(EventListServerTest, CompanionsJoinTheRunningListAndTheRunningEventsStartTheirReads) {
    // Client rows for the companion types 16 and 10. The reply does not list them at first, so the
    // index of a companion comes from here, as the check for 160 shows.
    for (const auto& [idx, type] : std::vector<std::pair<int, int>>{{160, 16}, {100, 10}}) {
        auto* row = new InfoEventData();
        row->setIdx(idx);
        row->setEventIdx(type);
        GameManager::getInstance().events().eventList.adopt(row);
    }
    const std::string listed = R"({"event_index": 1, "event_type": 17, "remaining_seconds": 60},
        {"event_index": 2, "event_type": 2057, "remaining_seconds": 60},
        {"event_index": 3, "event_type": 2056, "remaining_seconds": 60},
        {"event_index": 4, "event_type": 44, "remaining_seconds": 60},
        {"event_index": 5, "event_type": 11, "remaining_seconds": 60})";
    // The first route answers once; the second then takes over with the same five events plus type
    // 16 at 30 seconds. The same path thus gives two different lists in turn.
    sample.writeRoutes(R"({"routes": [{"method": "GET", "path": "v4/user/event", "reply": "proto_eventListReply",
        "body": {"events": [)" + listed + R"(]}, "times": 1},
        {"method": "GET", "path": "v4/user/event", "reply": "proto_eventListReply",
        "body": {"events": [)" + listed + R"(, {"event_index": 6, "event_type": 16, "remaining_seconds": 30}]}}]})");
    start();
    bool called = false;
    EventMessages::sendEventList([&called](const char*) { called = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));

    const UserInfo& user = UserInfo::getInstance();
    std::vector<std::pair<int, int>> running;
    for (const InfoEvent* event : user.getEvent()) running.emplace_back(event->type, event->eventTime);
    // Companions follow the listed events with a time of 0. Type 2057 is in the reply but not
    // expected among the running events.
    EXPECT_EQ(running, (std::vector<std::pair<int, int>>{{17, 60}, {2056, 60}, {44, 60}, {11, 60}, {16, 0}, {10, 0}}));
    EXPECT_EQ(user.getEvent(16)->idx, 160);
    EXPECT_TRUE(user.getRuinsExpeditionEventDouble());

    // Listed as running itself, the companion keeps its own time.
    ASSERT_TRUE(answered([](auto done) { EventMessages::sendEventList(done); }));
    // The entry from the reply wins over the companion's 0 seconds.
    EXPECT_EQ(user.getEventTime(16), 30);

    const std::vector<std::string> lines = stoppedLog();
    std::vector<std::string> claims;
    // Claims are gathered in log order, so the first two entries show which read was sent first.
    // The size check guards the indexing; further claims may follow because the list was read
    // twice.
    for (const std::string& line : lines) {
        for (const char* claim : {"GET /v0/user/event/unluckyRankingReward/123", "GET /v0/user/event/voteEventReward/123"})
            if (line.find(claim) != std::string::npos) claims.push_back(claim);
    }
    ASSERT_GE(claims.size(), 2u);
    EXPECT_EQ(claims[0], "GET /v0/user/event/unluckyRankingReward/123");
    EXPECT_EQ(claims[1], "GET /v0/user/event/voteEventReward/123");
}

TEST_F(EventListServerTest, TheLocalServerListsTheEventsItsStoreRuns) {
    sample.addFile("event.json", R"([{"idx": 4, "eventidx": 17}, {"idx": 5, "eventidx": 16}])");
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store->run([](sqlite3* db) {
        // The counter's key is the event type and its value the seconds left: 17 runs for 60 more,
        // 16 is due in 90.
        return sqlite3_exec(db,
                            "INSERT INTO player_counters VALUES (123, 'running_event', 17, 60),"
                            " (123, 'next_event', 16, 90)",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    auto* row = new InfoEventData();
    row->setIdx(5);
    row->setEventIdx(16);
    GameManager::getInstance().events().eventList.adopt(row);
    start();
    ASSERT_TRUE(answered([](auto done) { EventMessages::sendEventList(done); }));
    ASSERT_TRUE(answered([](auto done) { EventMessages::getNextEventList(done); }));
    const UserInfo& user = UserInfo::getInstance();
    ASSERT_NE(user.getEvent(17), nullptr);
    EXPECT_EQ(user.getEvent(17)->idx, 4);
    EXPECT_EQ(user.getEventTime(17), 60);
    // Type 16 appears twice: as the companion of running event 17 with time 0, and among the
    // coming events with its 90 seconds.
    EXPECT_EQ(user.getEventTime(16), 0);
    ASSERT_NE(user.getNextEvent(16), nullptr);
    EXPECT_EQ(user.getNextEvent(16)->eventTime, 90);
    UserInfo::getInstance().clearNextEvents();
}

TEST_F(EventListServerTest, StandingEventsRunForEveryPlayerUnlessTheStoreTimesThemItself) {
    sample.addFile("event.json", R"([{"idx": 4, "eventidx": 17}, {"idx": 21, "eventidx": 63}, {"idx": 22, "eventidx": 64}])");
    // A row without a type or a time, or with one out of range, is no event.
    sample.addFile("standing_event.json", R"([{"eventidx": 63, "seconds": 2592000}, {"eventidx": 17, "seconds": 500},
        {"eventidx": 64, "seconds": 0}, {"seconds": 30}, {"eventidx": 65, "seconds": -5}, {"eventidx": 66, "seconds": 5000000000}])");
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store->run([](sqlite3* db) {
        // Player 123 has a time of their own for type 17, so 60 beats the standing 500. The row
        // for type 63 belongs to player 456 and must not shorten the event for 123.
        return sqlite3_exec(db,
                            "INSERT INTO player_counters VALUES (123, 'running_event', 17, 60),"
                            " (456, 'running_event', 63, 10)",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    start();
    ASSERT_TRUE(answered([](auto done) { EventMessages::sendEventList(done); }));
    ASSERT_TRUE(answered([](auto done) { EventMessages::getNextEventList(done); }));
    const UserInfo& user = UserInfo::getInstance();
    std::vector<std::pair<int, int>> running;
    for (const InfoEvent* event : user.getEvent()) running.emplace_back(event->type, event->eventTime);
    // Type 63 keeps its full 2592000 seconds, which is 30 days. Type 64 has a table row but zero
    // seconds, and 5000000000 does not fit in 32 bits, so neither shows up.
    EXPECT_EQ(running, (std::vector<std::pair<int, int>>{{17, 60}, {63, 2592000}}));
    ASSERT_NE(user.getEvent(63), nullptr);
    EXPECT_EQ(user.getEvent(63)->idx, 21);
    // Standing events are running ones, never announced as coming.
    EXPECT_EQ(user.getNextEvent(63), nullptr);
}

}  // namespace
