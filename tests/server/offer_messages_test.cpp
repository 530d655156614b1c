#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager_offer.h"
#include "package_generated.h"
#include "server/message_server_fixture.h"
#include "shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Offer = PacketManager::Offer;

E_Timing_Package timing(int type) { return static_cast<E_Timing_Package>(type); }

class OfferServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        MessageScreens& screens = PacketManager::screens();
        // The main scene's test: the trigger's type and an open timer.
        const auto condition = [](const InfoNewTimingPackage& offer, int type) {
            return offer.getType() == type && offer.getTimer() != 0;
        };
        screens.timingConditionDaysAndAchieve = condition;
        screens.timingConditionPackageList = condition;
        screens.createTimingPackagePopup = [this](int packageId, bool replace) {
            calls.push_back("popup " + std::to_string(packageId) + (replace ? " replacing" : ""));
        };
    }

    void seedStore(const std::string& sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run(
            [&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    std::int64_t storedValue(const char* kind, std::int64_t key) {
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
        seedStore("INSERT INTO players (user_index, account_id, server) VALUES (123, 'acc', 1)");
    }

    PackageTables& packages = GameManager::getInstance().packages();
};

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
    ASSERT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.getTimer() != 0; }, 50));
    EXPECT_EQ(offer.getTimer(), 1800u);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup 9001 replacing"}));
    EXPECT_EQ(storedValue("timing_report_value1", 6), 4);
    EXPECT_EQ(storedValue("timing_report_value2", 6), 9);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v1/updateTimingData"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 1u);
}

TEST_F(OfferServerTest, AFailedReportReReadsNothing) {
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v1/updateTimingData",
        "request": "proto_updateTimingData_v1", "reply": "proto_updateTimingDataReply", "body": {"result": 5}}]})");
    seedPlayer();
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::updateTimingData(timing(6), 4, 9, done); }));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/limitpackagelist/123"), 0u);
}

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
    sample.addFile("timing_package_payback.json", R"([{"idx": 3, "type": 2, "package_id": 77}, {"idx": 4, "type": 4}])");
    auto* known = new InfoRubyPayBack();
    known->setIdx(3);
    known->addReceivedDay(9);
    packages.rubyPayBackList.adopt(known);
    start();
    ASSERT_TRUE(answered([](auto done) { Offer::rewardLimitPackagePayBack(3, 1, done); }));
    ASSERT_TRUE(answered([](auto done) { Offer::rewardLimitPackagePayBack(3, 2, done); }));
    // Pay-back 4 has no record here and is skipped.
    ASSERT_TRUE(answered([](auto done) { Offer::readRubyPayBack(done); }));
    EXPECT_EQ(known->getReceivedDays(), (std::vector<int>{1, 2}));
    EXPECT_EQ(known->getDays(), 2u);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/npc/shop/readLimitPackagePayBack/123"), 1u);
}

}  // namespace
