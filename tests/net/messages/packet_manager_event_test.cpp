/*
 * Sends the event-list request and the week read to a loopback server with scripted replies, then
 * checks what goes out, what is stored and what opens. A case scripts a route, sends through
 * `handled`, whose result counts how often the callback ran, and compares the recorded requests,
 * the `UserInfo` values and the `calls` list. The second fixture builds on the first: it pins the
 * local date and replaces the screen hooks with ones that record or give a fixed answer. User,
 * tables and stored settings are process-wide singletons, so cases reset what earlier ones left
 * and the teardowns put values back.
 */
#include "net/messages/packet_manager_event.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_daily_event.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "event_generated.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/message_reply_fixture.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "platform/io/user_default.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "state/info_event.h"
#include "support/pinned_local_time.h"
#include "support/resource_dir.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventMessages = PacketManager::Event;

// 2025-03-07 12:00 UTC.
constexpr std::int64_t kListDay = 1741348800;

// The event messages against scripted replies; every other read gets an empty table, which each
// reply table verifies as.
class EventListRepliesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        server.fallback(support::ScriptedReply{200, settleReply()});
    }
    // The user outlives each test, so events or a double flag left here would show up in the next
    // one.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.setRuinsExpeditionEventDouble(false);
        event_contents::resetPlayerValues();
        MessageReplyFixture::TearDown();
    }

    // The requests since `from`, as "METHOD /path", without the fixture's settling ones.
    std::vector<std::string> sentSince(std::size_t from) const {
        // Method and path are joined into one string so that a single vector comparison checks the
        // count and the order of the requests as well as their targets.
        std::vector<std::string> sent;
        for (const support::RecordedRequest& request : event_contents::sentSince(server, from))
            sent.push_back(request.method + " " + request.path);
        return sent;
    }
};

using Listed = std::pair<int, int>;  // event type, remaining seconds

// Scripts the list reply with one row per pair, in the given order. The row index is 900 plus the
// type, so {59, 9} becomes row 959 of type 59 with 9 seconds left.
void answerEventList(support::LoopbackServer& server, const std::vector<Listed>& listed) {
    server.route("GET", "/v4/user/event", support::ScriptedReply{200, support::finishedBuffer([&listed](auto& fbb) {
                     // FlatBuffers cannot build one table inside another, so all rows are finished
                     // before the reply table that refers to them is made.
                     std::vector<flatbuffers::Offset<proto::proto_eventInfo>> rows;
                     for (const auto& [type, seconds] : listed)
                         rows.push_back(proto::Createproto_eventInfo(fbb, false, 900 + type, type,
                                                                     static_cast<std::uint32_t>(seconds)));
                     return proto::Createproto_eventListReplyDirect(fbb, &rows);
                 })});
}

// The expected reads are in the handler's order, not the list's: the first case lists its events
// from high types down, with 50, 25, 11 and 2036 at the end. A type with no time left causes no
// read at all, yet is still stored as an event.
TEST_F(EventListRepliesTest, RunningEventsStartTheirReadsInTheirOwnOrderAndBringTheirCompanions) {
    // Companion rows exist for 10 and 36 only.
    for (const auto& [idx, type] : std::vector<Listed>{{100, 10}, {360, 36}}) {
        // The table takes over the row, so nothing here deletes it.
        auto* row = new InfoEventData();
        row->setIdx(idx);
        row->setEventIdx(type);
        GameManager::getInstance().events().eventList.adopt(row);
    }
    event_contents::addLegendMirrorLock(1);
    UserInfo::getInstance().setAccountLevel(1);
    const struct {
        const char* name;
        std::vector<Listed> listed;
        std::vector<std::string> reads;
        std::vector<int> companions;  // appended after the listed events, with no time
        bool ruinsDouble;
    } cases[] = {
        {"every event with a read, listed backwards",
         {{59, 9}, {58, 9}, {57, 9}, {55, 9}, {54, 9}, {51, 9}, {44, 9}, {17, 9}, {50, 9}, {25, 9}, {11, 9}, {2036, 9}},
         {"GET /v0/user/event/unluckyRankingReward/123", "GET /v0/user/event/eventBossRaidRankingReward/123",
          "GET /v0/user/event/selectBuffEventRankingReward/123", "GET /v0/user/event/voteEventReward/123",
          "GET /v0/user/event/readBingoGameEvent/123", "GET /v0/user/event/ancientBossEventRankingReward/123",
          "GET /v1/user/event/readAdsDrawEvent/123", "GET /v0/user/event/readHalloweenDungeonEvent/123",
          "GET /v0/user/event/readLegendHeroEvent/123", "GET /v3/user/event/readMirrorEvent/123"},
         {10, 36},
         true},
        {"the vote's own event", {{16, 9}}, {"GET /v0/user/event/voteEventReward/123"}, {}, false},
        {"listed without time, nothing runs",
         {{11, 0}, {25, 0}, {17, 0}, {44, 0}, {55, 0}, {59, 0}, {2036, 0}},
         {},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo& user = UserInfo::getInstance();
        // The flag starts as the opposite of what the case expects, so a handler that left it
        // alone would fail in both directions.
        user.setRuinsExpeditionEventDouble(!c.ruinsDouble);
        answerEventList(server, c.listed);
        // Requests pile up on the server over the cases; the mark limits the comparison to those
        // of this one.
        const std::size_t mark = server.requestCount();
        EXPECT_EQ(handled([](auto done) { EventMessages::sendEventList(done); }), 1);
        // The reads go out after the list's own reply; one more round trip sees them answered.
        handled([](auto done) { done(nullptr); });

        std::vector<std::string> reads = sentSince(mark);
        // Calling `front` on an empty vector is undefined, so the test stops here if nothing was
        // sent.
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(reads.front(), "GET /v4/user/event");
        // With the list request itself removed, what remains are the reads it set off.
        reads.erase(reads.begin());
        EXPECT_EQ(reads, c.reads);
        // Stored events keep the listed order, followed by the companions with 0 seconds: the
        // first case gives 12 + 2 = 14 entries. The second case expects just {16, 9}, so a new
        // list must replace the old one and not add to it.
        std::vector<Listed> expected = c.listed;
        for (const int companion : c.companions) expected.emplace_back(companion, 0);
        std::vector<Listed> running;
        for (const InfoEvent* event : user.getEvent()) running.emplace_back(event->type, event->eventTime);
        EXPECT_EQ(running, expected);
        EXPECT_EQ(user.getRuinsExpeditionEventDouble(), c.ruinsDouble);
    }
}

// The week's read on day 3 of the schedule (1, 2, 3, 4, 5), with the day's popup declined for
// today unless a case says otherwise; what the handler opens is recorded in `calls`.
class DailyOfferRepliesTest : public EventListRepliesTest {
protected:
    void SetUp() override {
        EventListRepliesTest::SetUp();
        // The handler's day stamps depend on the local date, so the date is fixed before any test
        // body makes or compares one. Midday UTC keeps it on 7 March in most time zones.
        localTime.emplace(kListDay);
        UserInfo& user = UserInfo::getInstance();
        // Without a pass index no pass offer opens; tests that want one set the index themselves.
        user.setIsBuyPass(false);
        user.setPassIdx(0);
        MessageScreens& screens = PacketManager::screens();
        screens.showPassBuyPopup = [this](int kind) { calls.push_back("passBuy " + std::to_string(kind)); };
        screens.showDailyEventPopup = [this](int day, const std::vector<int>&) {
            calls.push_back("daily " + std::to_string(day));
        };
        screens.hudHasPopup = [](const std::string&) { return false; };
        // The hook reads the member at call time, so a test can change `clouded` between two
        // reads.
        screens.cloudAnimationRunning = [this] { return clouded; };
        // Lets an offer through when it has time left and is not of type 1. This is why an offer
        // of type 1 in the tests below is read again but does not open.
        screens.timingConditionFirstPacket = [](const InfoNewTimingPackage& offer) {
            return offer.getTimer() != 0 && offer.getType() != 1;
        };
        screens.createTimingPackagePopup = [this](int packageId, bool) {
            calls.push_back("offer " + std::to_string(packageId));
        };
        screens.showRubyBackPopup = [this](InfoRubyPayBack& record) {
            calls.push_back("payBack " + std::to_string(record.getIdx()));
        };
        screens.checkEventButton = [this] { calls.push_back("eventButtons"); };
        // The day number 3 in this reply is what later appears as "daily 3" and in the stored key
        // "3_no_show".
        server.route("GET", "/v0/user/event/readWeekEvent", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         const std::vector<int> schedule{1, 2, 3, 4, 5};
                         return proto::Createproto_readDailyEventReplyDirect(fbb, 3, &schedule);
                     })});
    }
    // The date pin is dropped here, before the base teardown; left to the member's destructor, it
    // would last until after that.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setIsBuyPass(false);
        user.setPassIdx(0);
        user.setPassType(0);
        user.setCurrentByPassType(0);
        localTime.reset();
        EventListRepliesTest::TearDown();
    }

    // Stores today's stamp under the key of day 3, which keeps the daily popup shut. The stamp is
    // made from the current local date, so this has to run while the date is pinned.
    static void declineDailyPopup() {
        platform::UserDefault::getInstance().setStringForKey("3_no_show", EventMessages::todayText("no_show"));
    }

    bool clouded = false;
    // Optional so that the pin can begin in SetUp and end in TearDown instead of spanning the
    // fixture's whole life.
    std::optional<support::PinnedLocalTime> localTime;
};

// The pass popup needs three things: a pass index other than 0, a pass not yet bought, and a
// stored stamp that differs from today's. Yesterday's "2025_3_6" stamp therefore lets it open
// again, while today's blocks it.
TEST_F(DailyOfferRepliesTest, ThePassOfferOpensByItsKindOnceADayAndOnlyForAnUnboughtPass) {
    // The cases keep raw pointers into this string, so it has to outlive them. Month and day are
    // written without leading zeros.
    const std::string today = "2025_3_7_pass_buy_no_show";
    const struct {
        int passType;
        bool bought;
        int passIdx;
        const char* storedBefore;
        std::vector<std::string> shown;
        const char* storedAfter;
    } cases[] = {
        {1, false, 7, "", {"passBuy 1"}, today.c_str()},
        {2, false, 7, "", {"passBuy 2"}, today.c_str()},
        {5, false, 7, "", {"passBuy 5"}, today.c_str()},
        {56, false, 7, "", {"passBuy 56"}, today.c_str()},
        // Kind 36 opens nothing but still marks the day.
        {36, false, 7, "", {}, today.c_str()},
        {1, false, 7, "2025_3_6_pass_buy_no_show", {"passBuy 1"}, today.c_str()},
        {1, false, 7, today.c_str(), {}, today.c_str()},
        {1, true, 7, "", {}, ""},
        {1, false, 0, "", {}, ""},
    };
    declineDailyPopup();
    // The cloud holds back the timed and pay-back offers but not the pass offer, so the recorded
    // calls concern the pass alone.
    clouded = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.passType) + (c.bought ? " bought" : "") + " idx " + std::to_string(c.passIdx) +
                     " stored '" + c.storedBefore + "'");
        calls.clear();
        platform::UserDefault& store = platform::UserDefault::getInstance();
        // A case that marks the day would block the next one, so each case writes its own stamp
        // first. The key starts with the user's index, 123, as do the paths that end in it.
        store.setStringForKey("123_pass_buy_no_show", c.storedBefore);
        UserInfo& user = UserInfo::getInstance();
        // Zeroed so that the last check of the loop shows whether this case's read set it.
        user.setCurrentByPassType(0);
        user.setPassType(static_cast<std::uint8_t>(c.passType));
        user.setIsBuyPass(c.bought);
        user.setPassIdx(c.passIdx);
        EXPECT_EQ(handled([](auto done) { EventMessages::readDailyEvent(done); }), 1);
        EXPECT_EQ(calls, c.shown);
        EXPECT_EQ(store.getStringForKey("123_pass_buy_no_show", ""), c.storedAfter);
        // The current type is set whenever the day gets marked in that read. Kind 36 counts too,
        // although it shows nothing: it expects 36, while the bought, index 0 and already stamped
        // cases expect 0.
        EXPECT_EQ(user.getCurrentByPassType(), c.shown.empty() && c.passType != 36 ? 0 : c.passType);
    }
}

// Going by the cases, the candidate is the last record of type 2 or 4 that has time left and is
// not bought. Its package is then checked, and if that fails there is no fallback to an earlier
// record. The limit is exceeded only above the sell count: 3 bought of 3 still opens, 4 of 3 does
// not. Two fitting records still cause a single re-read.
TEST_F(DailyOfferRepliesTest, ThePayBackOfferIsTheLastOpenRecordAndOpensUnlessItsPackageSoldOutOrIsBeingBought) {
    struct Record {
        int idx;
        int type;
        int timer;
        bool bought;
        bool buying;
    };
    // Each record's package is 500 + its index, sold up to 3 times.
    const struct {
        const char* name;
        std::vector<Record> records;
        int lastRecordPackageBought;
        std::vector<std::string> shown;
        std::size_t reReads;
    } cases[] = {
        {"bought exactly the sell count still opens", {{1, 2, 5, false, false}, {2, 4, 5, false, false}}, 3,
         {"eventButtons", "payBack 2"}, 1},
        {"bought past the sell count opens none, not even an earlier one",
         {{1, 2, 5, false, false}, {2, 4, 5, false, false}}, 4, {}, 1},
        {"being bought opens none", {{1, 2, 5, false, false}, {2, 2, 5, false, true}}, 0, {}, 1},
        {"a bought record is passed over", {{1, 4, 1, false, false}, {2, 2, 5, true, false}}, 0,
         {"eventButtons", "payBack 1"}, 1},
        {"a record without time is passed over", {{1, 2, 1, false, false}, {2, 2, 0, false, false}}, 0,
         {"eventButtons", "payBack 1"}, 1},
        {"type 1 re-reads but never opens", {{1, 1, 5, false, false}}, 0, {}, 1},
        {"other types do not re-read", {{1, 3, 5, false, false}, {2, 5, 5, false, false}}, 0, {}, 0},
    };
    declineDailyPopup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Rows from the previous case have to go, or one of them could be picked as the last open
        // record. The table reference is taken after the reset.
        loader_kit::reset();
        PackageTables& packages = GameManager::getInstance().packages();
        // `r` has to be a reference: its address is compared with that of the last element to find
        // the last record, and a copy would never match.
        for (const Record& r : c.records) {
            auto* record = new InfoRubyPayBack();
            record->setIdx(r.idx);
            record->setTypeNumber(r.type);
            record->setTimer(r.timer);
            record->setAlreadyBt(r.bought);
            record->setIsBuying(r.buying);
            record->setPackageId(500 + r.idx);
            packages.rubyPayBackList.adopt(record);
            // Only the last record's package gets the case's bought count; the others stay at 0.
            // In the case with 4 bought, package 501 could still be sold, which shows that record
            // 1 is not used instead.
            auto* package = new InfoWeekPackage();
            package->setPackageIdx(500 + r.idx);
            package->setSellCount(3);
            package->setCount(&r == &c.records.back() ? c.lastRecordPackageBought : 0);
            packages.rubyBackList.adopt(package);
        }
        const std::size_t mark = server.requestCount();
        EXPECT_EQ(handled([](auto done) { EventMessages::readDailyEvent(done); }), 1);
        // A further round trip gives the re-read time to reach the server before it is counted.
        handled([](auto done) { done(nullptr); });
        EXPECT_EQ(calls, c.shown);
        // The week read itself is among the sent requests too, so only the pay-back path is
        // counted.
        std::size_t reReads = 0;
        for (const std::string& sent : sentSince(mark))
            if (sent == "GET /v0/npc/shop/readLimitPackagePayBack/123") ++reReads;
        EXPECT_EQ(reReads, c.reReads);
    }
}

TEST_F(DailyOfferRepliesTest, DuringTheOpeningCloudOnlyTheDailyPopupIsOffered) {
    PackageTables& packages = GameManager::getInstance().packages();
    // Again the pair holds index and type. Type 7 passes the timing hook above but is neither read
    // again nor opened, so the handler itself leaves it out.
    for (const auto& [idx, type] : std::vector<Listed>{{1, 2}, {2, 4}, {3, 1}, {4, 7}}) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setType(type);
        offer->setPackageID(9000 + idx);
        offer->setTimer(60);
        packages.newTimingPackageList.adopt(offer);
    }
    // No package row is added for this record, and the pay-back offer still opens.
    auto* payBack = new InfoRubyPayBack();
    payBack->setIdx(5);
    payBack->setTypeNumber(2);
    payBack->setTimer(100);
    packages.rubyPayBackList.adopt(payBack);
    // Lists the same four offers with the same 60 seconds, so a re-read changes nothing that the
    // later steps depend on.
    server.route("GET", "/v0/limitpackagelist/123", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<proto::proto_limitPackageInfo> open{{1, 60}, {2, 60}, {3, 60}, {4, 60}};
                     return proto::Createproto_readLimitPackageReplyDirect(fbb, &open);
                 })});

    // The cloudy pass goes first and leaves the offers in place for the clear one. The daily popup
    // is not declined in this test and opens in both passes, so showing it does not mark the day
    // as declined.
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "clouded" : "clear");
        clouded = cloud;
        calls.clear();
        const std::size_t mark = server.requestCount();
        EXPECT_EQ(handled([](auto done) { EventMessages::readDailyEvent(done); }), 1);
        handled([](auto done) { done(nullptr); });
        std::vector<std::string> reads = sentSince(mark);
        if (cloud) {
            EXPECT_EQ(calls, std::vector<std::string>{"daily 3"});
            // Under the cloud even the re-reads are held back, not just the popups.
            EXPECT_EQ(reads, std::vector<std::string>{"GET /v0/user/event/readWeekEvent"});
        } else {
            // One re-read per offer of type 1, 2 or 4, the last offer first; offers of type 1 never open.
            EXPECT_EQ(reads, (std::vector<std::string>{"GET /v0/user/event/readWeekEvent", "GET /v0/limitpackagelist/123",
                                                       "GET /v0/limitpackagelist/123", "GET /v0/limitpackagelist/123",
                                                       "GET /v0/npc/shop/readLimitPackagePayBack/123"}));
            EXPECT_EQ(calls, (std::vector<std::string>{"daily 3", "offer 9002", "offer 9001", "eventButtons",
                                                       "payBack 5"}));
        }
    }
}

TEST_F(DailyOfferRepliesTest, TodaysIconIsAFrameForHeroKindsAndAFileOtherwiseOnTheButtonsOneIcon) {
    testing_support::ResourceDir resources;
    resources.writePng("res/ui/common/common_icon_exp.png", 60, 60);
    // The two images differ in width, 40 and 60, so the icon's size tells which source was used.
    const std::string sheet = resources.writePng("sheet/summon_sheet.png", 40, 40);
    platform::SpriteFrameCache::getInstance().addSpriteFrame(
        platform::SpriteFrame::create(sheet, platform::Rect(0, 0, 40, 40)), "ui1.png");
    platform::Node* button = platform::Node::create();
    // A created node is released automatically unless someone retains it, and this one has to last
    // through several reads. The release at the end of the test matches it.
    button->retain();
    button->setContentSize(platform::Size(120, 80));
    PacketManager::screens().dailyEventButton = [button] { return button; };
    // Day 3 of (1, 2, 3, 4, 5) is event 2.
    auto* today = new InfoDailyEvent();
    today->setIdx(2);
    GameManager::getInstance().events().dailyEventList.adopt(today);
    declineDailyPopup();
    clouded = true;
    // Kind 12 comes back a third time to show that the icon also changes from a file to a frame.
    const struct {
        int kind;
        float iconWidth;
    } cases[] = {{12, 40.0f}, {10, 60.0f}, {12, 40.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        today->setType(c.kind);
        EXPECT_EQ(handled([](auto done) { EventMessages::readDailyEvent(done); }), 1);
        // Each read replaces the icon; if reads added one, the second case would find 2 children.
        ASSERT_EQ(button->getChildrenCount(), 1u);
        auto* icon = dynamic_cast<platform::Sprite*>(button->getChildByName("icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getContentSize().width, c.iconWidth);
        // The icon is scaled to the button's width less a tenth: 120 / 40 - 0.1 = 2.9 for the
        // frame and 120 / 60 - 0.1 = 1.9 for the file. Its position is the middle of the 120 by 80
        // button.
        EXPECT_FLOAT_EQ(icon->getScale(), 120.0f / c.iconWidth - 0.1f);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 60.0f);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 40.0f);
    }
    // The frame cache is shared by the whole process, so the test's frame is taken out again.
    platform::SpriteFrameCache::getInstance().removeSpriteFrameByName("ui1.png");
    button->release();
}

// The pass values are those that open "passBuy 1" when the scene is up, so the silence comes from
// the missing scene. The stamp stays empty as well, which leaves the day's offer still due.
TEST_F(DailyOfferRepliesTest, WithoutTheSceneTheWeekReadShowsNothingAndNeverCallsBack) {
    UserInfo& user = UserInfo::getInstance();
    user.setPassType(1);
    user.setPassIdx(7);
    sceneUp = false;
    platform::UserDefault::getInstance().setStringForKey("123_pass_buy_no_show", "");
    EXPECT_EQ(handled([](auto done) { EventMessages::readDailyEvent(done); }), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("123_pass_buy_no_show", ""), "");
}

}  // namespace
