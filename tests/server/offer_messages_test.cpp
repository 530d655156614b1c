/*
 * Checks how timed package offers, pay-back claims and offer art pass between the client's message
 * code and the local server. A test fills the sample files, the server's store and the client's
 * own records, calls start(), and then sends messages through PacketManager::Offer or loads art
 * through DataLoadingManager. Results are read from the client records, from the replies, and from
 * the popups that the fixture's screen hooks write to calls. Where the requests themselves matter,
 * stoppedLog() comes last, and its lines show which were sent and how often.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/package_tables.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "net/web_client.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "package_generated.h"
#include "server/message_server_fixture.h"
#include "shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Offer = PacketManager::Offer;

// Lets the tests keep trigger types as plain numbers, which also serve as record types and store
// keys.
E_Timing_Package timing(int type) { return static_cast<E_Timing_Package>(type); }

// Replaces the screens' hooks with recorders, so that a test sees which offers would open, and in
// what order, without any scene.
class OfferServerTest : public MessageServerFixture {
protected:
    void TearDown() override {
        // The HTTP client is a singleton, and the art test routes a host to its own server, so the
        // routes are dropped before the next test starts another one.
        platform::HttpClient::getInstance().clearRoutes();
        MessageServerFixture::TearDown();
    }
    void SetUp() override {
        MessageServerFixture::SetUp();
        MessageScreens& screens = PacketManager::screens();
        // The main scene's test: the trigger's type and an open timer.
        const auto condition = [](const InfoNewTimingPackage& offer, int type) {
            return offer.getType() == type && offer.getTimer() != 0;
        };
        // Both hooks get the same test, so whichever one a message consults, an offer opens only
        // when its type matches the trigger and its timer is running.
        screens.timingConditionDaysAndAchieve = condition;
        screens.timingConditionPackageList = condition;
        // The entry holds the package id and the replace flag, as in "popup 9001 replacing", so
        // comparing calls checks which offers opened and their order together.
        screens.createTimingPackagePopup = [this](int packageId, bool replace) {
            calls.push_back("popup " + std::to_string(packageId) + (replace ? " replacing" : ""));
        };
    }

    // Runs the SQL straight on the store, and the handle is closed on return. The tests call it
    // before start(), so the server finds the rows when it first answers.
    void seedStore(const std::string& sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run(
            [&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    std::int64_t storedValue(const char* kind, std::int64_t key) {
        // Stays -1 when no row matches, which keeps a missing counter apart from a stored 0.
        std::int64_t value = -1;
        std::unique_ptr<PlayerStore> store = openStore();
        store->run([&](sqlite3* db) {
            const std::string sql = std::string("SELECT value FROM player_counters WHERE user_index = 123 AND kind = '") +
                                    kind + "' AND key = " + std::to_string(key);
            sqlite3_exec(
                db, sql.c_str(),
                [](void* out, int, char** values, char**) {
                    *static_cast<std::int64_t*>(out) = std::stoll(values[0]);
                    return 0;
                },
                &value, nullptr);
            return true;
        });
        return value;
    }

    // The list adopts the new record, so the caller must not delete it. The returned reference
    // lets a test watch the timer, which is not set here: it is filled in once the offer list has
    // been read.
    InfoNewTimingPackage& addOffer(int idx, int type, int packageId) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setType(type);
        offer->setPackageID(packageId);
        packages.newTimingPackageList.adopt(offer);
        return *offer;
    }

    // The player's record, which the offer list route asks for.
    void seedPlayer() {
        // Taking no arguments, this seedPlayer hides the fixture's two-argument one inside this
        // class.
        seedStore("INSERT INTO players (user_index, account_id, server) VALUES (123, 'acc', 1)");
    }

    PackageTables& packages = GameManager::getInstance().packages();

    // Five day rewards of day-reward record 1.
    static std::string fiveDays() {
        // The rows differ only in their day, 1 to 5, so a pay-back using this record has no reward
        // for day 6 or later.
        std::string rows = "[";
        for (int day = 1; day <= 5; ++day)
            rows += std::string(day > 1 ? ", " : "") + R"({"idx": 1, "day": )" + std::to_string(day) +
                    R"(, "item_type": 2, "item_idx": 0, "item_count": 100})";
        return rows + "]";
    }
    // The claim's reply as result, current day and received days.
    std::string claim(int payBack, int day) {
        // A claim of day 1 after day 3 reads "127 day 3 [ 1 3 ]". A reply without a received list
        // reads the same as an empty one, "[ ]".
        std::string answer;
        EXPECT_TRUE(answered([&](auto done) {
            Offer::rewardLimitPackagePayBack(payBack, day, [&answer, done](const char* reply) {
                const auto* read = flatbuffers::GetRoot<proto::proto_rewardLimitPackagePayBackReply>(reply);
                answer = std::to_string(read->result()) + " day " + std::to_string(read->days()) + " [";
                if (read->received() != nullptr)
                    for (const std::int32_t got : *read->received()) answer += " " + std::to_string(got);
                answer += " ]";
                done(reply);
            });
        }));
        return answer;
    }
};

// Four offers cover each way through the filter: 9001 and 9002 match the trigger and have time
// left, 9003 has time left but another type, and 9004 has the type but no stored timer. The popups
// open from the last matching record to the first.
TEST_F(OfferServerTest, AnOfferCheckSendsNoReportAndLeavesTheEarliestOfferShowing) {
    seedPlayer();
    seedStore("INSERT INTO player_counters VALUES (123, 'timing_offer', 1, 600), (123, 'timing_offer', 2, 600),"
              " (123, 'timing_offer', 3, 600)");
    addOffer(1, 13, 9001);
    addOffer(2, 13, 9002);
    addOffer(3, 4, 9003);
    addOffer(4, 13, 9004);
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::updateTimingData(timing(13), done); }));
    // Each popup replaces the one before: 9001 is left showing.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup 9002 replacing", "popup 9001 replacing"}));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v1/updateTimingData"), 0u);
}

// The store holds no timer for this offer, so the report itself has to open it: the sample's 30
// minutes become 1800 seconds. The two reported values are stored under the trigger's type, 6.
TEST_F(OfferServerTest, AReportHandsOnItsReplyAtOnceAndReReadsOnSuccess) {
    sample.addFile("new_timing_package.json", R"([{"idx": 1, "type": 6, "minute": 30, "package_id": 9001}])");
    seedPlayer();
    InfoNewTimingPackage& offer = addOffer(1, 6, 9001);
    start();
    std::int32_t handed = -1;
    ASSERT_TRUE(answered([&handed](auto done) {
        Offer::updateTimingData(timing(6), 4, 9, [&handed, done](const char* reply) {
            handed = flatbuffers::GetRoot<proto::proto_updateTimingDataReply>(reply)->result();
            done(reply);
        });
    }));
    EXPECT_EQ(handed, 127);
    // The callback gets the report's reply before the offer list is read again, so the timer may
    // still be 0 when answered() returns and has to be waited for.
    ASSERT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.getTimer() != 0; }));
    EXPECT_EQ(offer.getTimer(), 1800u);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup 9001 replacing"}));
    EXPECT_EQ(storedValue("timing_report_value1", 6), 4);
    EXPECT_EQ(storedValue("timing_report_value2", 6), 9);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v1/updateTimingData"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 1u);
}

TEST_F(OfferServerTest, AFailedReportReReadsNothing) {
    // The route answers the report with a fixed result of 5 in place of the 127 that marks
    // success, which is what keeps the client from reading the list again.
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v1/updateTimingData",
        "request": "proto_updateTimingData_v1", "reply": "proto_updateTimingDataReply", "body": {"result": 5}}]})");
    seedPlayer();
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::updateTimingData(timing(6), 4, 9, done); }));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 0u);
}

// For this trigger the callback receives the offer list's reply, not the report's, so the buffer
// is read as proto_readLimitPackageReply. The timer is already set by then and no popup opens, as
// the choice of offer is left to the caller.
TEST_F(OfferServerTest, ReportsThatReReadHandTheOfferListOn) {
    seedPlayer();
    seedStore("INSERT INTO player_counters VALUES (123, 'timing_offer', 1, 600)");
    InfoNewTimingPackage& offer = addOffer(1, 14, 9001);
    start();
    std::size_t listed = 0;
    ASSERT_TRUE(answered([&listed](auto done) {
        Offer::updateTimingData(timing(14), 1, 2, [&listed, done](const char* reply) {
            const auto* offers = flatbuffers::GetRoot<proto::proto_readLimitPackageReply>(reply)->packages();
            listed = offers != nullptr ? offers->size() : 0;
            done(reply);
        });
    }));
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(offer.getTimer(), 600u);
    EXPECT_TRUE(calls.empty());
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v1/updateTimingData"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 1u);
}

// One server runs all the cases in turn. Each trigger has one offer, with the type as its index
// and 9000 plus the type as its package, so "popup 9006 replacing" can only come from trigger 6.
// Every offer has 600 seconds stored, so only the type decides which one opens.
TEST_F(OfferServerTest, EachTriggerTakesItsOwnRoadToTheOfferList) {
    const struct {
        int type;
        std::vector<std::string> sent;
        std::vector<std::string> made;
    } cases[] = {
        // Offer checks: no report; the offers of the trigger open once the list is read.
        {4, {"read"}, {"popup 9004 replacing", "callback after the read"}},
        {10, {"read"}, {"popup 9010 replacing", "callback after the read"}},
        {11, {"read"}, {"popup 9011 replacing", "callback after the read"}},
        {12, {"read"}, {"popup 9012 replacing", "callback after the read"}},
        {13, {"read"}, {"popup 9013 replacing", "callback after the read"}},
        // Re-reads only: no report, no offer opened.
        {15, {"read"}, {"callback after the read"}},
        {16, {"read"}, {"callback after the read"}},
        // Reported, then the list goes to the caller, who runs its own test.
        {14, {"report", "read"}, {"callback after the read"}},
        {17, {"report", "read"}, {"callback after the read"}},
        {18, {"report", "read"}, {"callback after the read"}},
        // Reported: the caller has the report's reply at once; the re-read opens the offers.
        {6, {"report", "read"}, {"callback before the read", "popup 9006 replacing"}},
        {9, {"report", "read"}, {"callback before the read", "popup 9009 replacing"}},
    };
    seedPlayer();
    std::string timers;
    for (const auto& c : cases) {
        addOffer(c.type, c.type, 9000 + c.type);
        timers += std::string(timers.empty() ? "" : ", ") + "(123, 'timing_offer', " + std::to_string(c.type) + ", 600)";
    }
    seedStore("INSERT INTO player_counters VALUES " + timers);
    start();
    std::vector<std::string> sent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The earlier cases have already filled the timers. With all of them back at 0, a running
        // timer in the callback proves that the list was read again during this case.
        for (InfoNewTimingPackage* offer : packages.GetInfoNewTimingPackage().records()) offer->setTimer(0);
        const InfoNewTimingPackage* own = packages.GetInfoNewTimingIdx(c.type);
        calls.clear();
        ASSERT_TRUE(answered([this, &c, own](auto done) {
            Offer::updateTimingData(timing(c.type), 0, 0, [this, own, done](const char* reply) {
                // The reply's type differs from trigger to trigger, so its content is left alone
                // and the offer's timer tells whether the list has been read yet.
                calls.push_back(own->getTimer() != 0 ? "callback after the read" : "callback before the read");
                done(reply);
            });
        }));
        // For triggers 6 and 9 the list is read after the callback, so the popup may still be on
        // its way. Checking calls without settling first would miss it, or let it land in the next
        // case.
        ASSERT_TRUE(settle());
        EXPECT_EQ(calls, c.made);
        sent.insert(sent.end(), c.sent.begin(), c.sent.end());
    }
    std::vector<std::string> logged;
    // The log is checked as one sequence over all cases, so the order of report and read counts as
    // well as their number. The space that ends each search text keeps a longer path from
    // matching.
    for (const std::string& line : stoppedLog()) {
        if (line.find("POST /v1/updateTimingData ") != std::string::npos) logged.push_back("report");
        if (line.find("GET /v0/limitpackagelist/123 ") != std::string::npos) logged.push_back("read");
    }
    EXPECT_EQ(logged, sent);
}

// No timing_offer rows are seeded, so the server's list is empty. Both timers start above 0 to
// show that reading it clears offers the list does not name, whatever their type.
TEST_F(OfferServerTest, AnEmptyOfferListClosesEveryOffer) {
    seedPlayer();
    InfoNewTimingPackage& first = addOffer(1, 2, 9001);
    InfoNewTimingPackage& second = addOffer(2, 4, 9002);
    first.setTimer(50);
    second.setTimer(70);
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::readLimitPackage(done); }));
    EXPECT_EQ(first.getTimer(), 0u);
    EXPECT_EQ(second.getTimer(), 0u);
}

TEST_F(OfferServerTest, PayBacksTakeTheirStateAndClaimedDays) {
    sample.addFile("timing_package_payback.json",
                   R"([{"idx": 3, "type": 2, "package_id": 77, "pay_idx": 1}, {"idx": 4, "type": 4}])");
    sample.addFile("timing_package_payback_reward.json", fiveDays());
    // Bought two days ago: on its day 3.
    seedStore("INSERT INTO player_counters VALUES (123, 'payback_day', 3, 3)");
    auto* known = new InfoRubyPayBack();
    known->setIdx(3);
    // Day 9 was never claimed on the server. It has to be gone after the read, which shows that
    // the server's list replaces the client's days instead of adding to them.
    known->addReceivedDay(9);
    packages.rubyPayBackList.adopt(known);
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::rewardLimitPackagePayBack(3, 1, done); }));
    ASSERT_TRUE(answered([](auto done) { Offer::rewardLimitPackagePayBack(3, 2, done); }));
    // Pay-back 4 has no record here and is skipped.
    ASSERT_TRUE(answered([](auto done) { Offer::readRubyPayBack(done); }));
    EXPECT_EQ(known->getReceivedDays(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(known->getIsBuying());
    EXPECT_EQ(known->getDays(), 3u);
    // Day 3 has been reached and only days 1 and 2 are claimed, so there is still a reward to
    // take.
    EXPECT_TRUE(known->isGetable());
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/npc/shop/readLimitPackagePayBack/123"), 1u);
}

}  // namespace

namespace {

TEST_F(OfferServerTest, ArtOnThePictureHostIsServedAtItsPathAndCachedAtItsAddressAsGiven) {
    sample.addFile("new_timing_package.json", R"([
        {"idx": 1, "type": 6, "minute": 30, "package_id": 9001, "img_cdn": "http://banners.example.test/offer/timing_1.png"},
        {"idx": 2, "type": 6, "minute": 30, "package_id": 9002, "img_cdn": "http://banners.example.test/offer/timing_1.png"},
        {"idx": 3, "type": 6, "minute": 30, "package_id": 9003, "img_cdn": "http://banners.example.test/offer/absent.png"},
        {"idx": 4, "type": 6, "minute": 30, "package_id": 9004, "img_cdn": "http://banners.example.test/../players.sqlite"}])");
    // A PNG's header is all the platform reads of a picture.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x04\x08\x06\0\0\0\0\0\0\0", 33);
    // The picture's folder follows the address: the path /offer/timing_1.png is served from
    // pictures/offer/timing_1.png under the sample folder.
    const std::filesystem::path pictures = std::filesystem::path(sample.path()) / "pictures" / "offer";
    std::filesystem::create_directories(pictures);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts. Binary mode keeps the line-end bytes in the header unchanged.
    std::ofstream(pictures / "timing_1.png", std::ios::binary) << png;
    start();
    // As the host does: the pictures' host is this server.
    ASSERT_TRUE(platform::HttpClient::getInstance().routeHost("banners.example.test", 80, server->baseUrl()));

    const struct {
        const char* key;
        const char* address;
        bool saved;
    } cases[] = {
        {"ui_pacakge_back_1", "http://banners.example.test/offer/timing_1.png", true},
        {"ui_pacakge_back_3", "http://banners.example.test/offer/absent.png", false},
        {"ui_pacakge_back_4", "http://banners.example.test/../players.sqlite", false},
        // A path alone names no host; the game server is not asked for it.
        {"ui_pacakge_back_5", "offer/timing_1.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A failed load still calls back, with an empty path. The optional keeps that apart from a
        // callback that has not come yet, so the wait ends in both cases.
        std::optional<std::string> path;
        DataLoadingManager::getInstance()->resourceLoading(c.key, c.address,
                                                           [&path](const std::string& saved) { path = saved; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&path] { return path.has_value(); }));
        EXPECT_EQ(!path->empty(), c.saved);
        if (c.saved) {
            EXPECT_EQ(*path, platform::FileUtils::getInstance().getWritablePath() + c.key + ".png");
            EXPECT_EQ(platform::FileUtils::getInstance().getContents(*path).value_or(""), png);
        }
        // The address is remembered under the picture's key only once the file is saved. After a
        // failure the key stays empty, so nothing claims a picture that is not there.
        EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey(c.key), c.saved ? c.address : "");
    }
    const std::vector<std::string> lines = stoppedLog();
    // Only the first case reaches this path. A second line here would mean that the address
    // without a host had been sent to the game server after all.
    EXPECT_EQ(countOf(lines, "GET /offer/timing_1.png"), 1u);
}

}  // namespace

namespace {

// The cases share one server and build on each other: the first claims day 3, the second adds day
// 1, and the refusals after them must leave [ 1 3 ] as it is. The received days come back in
// ascending order, not in the order they were claimed.
TEST_F(OfferServerTest, APayBackClaimNeedsThePurchaseAReachedDayAndNoEarlierClaim) {
    sample.addFile("timing_package_payback.json",
                   R"([{"idx": 3, "type": 2, "pay_idx": 1}, {"idx": 5, "type": 2, "pay_idx": 1}])");
    sample.addFile("timing_package_payback_reward.json", fiveDays());
    // Pay-back 3 bought two days ago (on its day 3), pay-back 5 not bought.
    seedStore("INSERT INTO player_counters VALUES (123, 'payback_day', 3, 3)");
    start();
    const struct {
        const char* what;
        int payBack;
        int day;
        std::string reply;
    } cases[] = {
        {"today's day", 3, 3, "127 day 3 [ 3 ]"},
        {"a day missed before", 3, 1, "127 day 3 [ 1 3 ]"},
        {"claimed twice", 3, 3, "106 day 3 [ 1 3 ]"},
        {"a day still ahead", 3, 4, "51 day 3 [ 1 3 ]"},
        {"day 0", 3, 0, "51 day 3 [ 1 3 ]"},
        {"not bought", 5, 1, "51 day 0 [ ]"},
        {"no such pay-back", 9, 1, "1 day 0 [ ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(claim(c.payBack, c.day), c.reply);
    }
}

// The day goes on counting past the last reward, so day 6 is reached but has no reward row, and
// the claim is refused with 51 like a day still ahead. Day 5 can still be claimed late.
TEST_F(OfferServerTest, APayBackPastItsRewardDaysPaysNoMore) {
    sample.addFile("timing_package_payback.json", R"([{"idx": 3, "type": 2, "pay_idx": 1}])");
    sample.addFile("timing_package_payback_reward.json", fiveDays());
    // Bought nine days ago: day 10 of a pay-back of five days.
    seedStore("INSERT INTO player_counters VALUES (123, 'payback_day', 3, 10)");
    auto* record = new InfoRubyPayBack();
    record->setIdx(3);
    packages.rubyPayBackList.adopt(record);
    start();
    EXPECT_EQ(claim(3, 5), "127 day 10 [ 5 ]");
    EXPECT_EQ(claim(3, 6), "51 day 10 [ 5 ]");
    ASSERT_TRUE(answered([](auto done) { Offer::readRubyPayBack(done); }));
    EXPECT_TRUE(record->getIsBuying());
    // The client is given the day as it stands, 10, not cut down to the five days that have
    // rewards.
    EXPECT_EQ(record->getDays(), 10u);
    EXPECT_EQ(record->getReceivedDays(), (std::vector<int>{5}));
}

}  // namespace
