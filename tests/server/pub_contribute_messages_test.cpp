/*
 * Sends pub contributions to a local message server and checks the reply, what is left in the
 * player store and, in one test, what the client keeps. Each request goes through contribute(),
 * which waits for the answer and copies it into a plain struct. Items are put in and read back
 * through the store itself, past the messages under test. The server's clock reads a member of the
 * fixture, so a test moves time on by adding to it. Tables and clock have to be in place before
 * the server starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "collection_store.h"
#include "net/messages/packet_manager_pub.h"
#include "pub_generated.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Pub = PacketManager::Pub;
using PubHolding = std::tuple<int, int, int>;

// A fixed start keeps the day arithmetic repeatable. It lies 80000 seconds into a UTC day, so the
// 3660 seconds the advert test adds before its day change reach 83660 of 86400 and stay in that
// day.
constexpr std::int64_t kPubContributeStart = 1'700'000'000;

struct PubContribution {
    // Stays at -1 when the request fails without a reply, a value no test expects.
    std::int32_t result = -1;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t levelUpItems = 0;
    std::int32_t day = 0;
    std::int32_t advertWait = 0;
    // Type, index and the count still held after the contribution, not the amount given: 4 out of
    // 20 leaves 16 here.
    std::vector<PubHolding> holdings;
};

class PubContributeServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json",
                       R"([{"idx": "pub_exp_dailylimit", "value": 300}, {"idx": "pub_ads_exp", "value": 50}])");
        // A row names what it takes to reach its level: level 2 needs 100 EXP and ten of item
        // 5003. That is why a pub at level 1 refuses item 5002.
        sample.addFile("piru_pub.json",
                       R"([{"level": 1, "pub_exp": 0, "type": 3, "idx": 5002, "count": 5},)"
                       R"( {"level": 2, "pub_exp": 100, "type": 3, "idx": 5003, "count": 10},)"
                       R"( {"level": 3, "pub_exp": 1500, "type": 3, "idx": 0, "count": 0}])");
        // Prices go by whole steps: two of item 1001 give 10 EXP, so 41 of them make 20 steps and
        // 200 EXP, with one left over.
        sample.addFile("piru_pub_contribute.json",
                       R"([{"item_type": 3, "item_idx": 1001, "count": 2, "get_pub_exp": 10},)"
                       R"( {"item_type": 5, "item_idx": 3001, "count": 1, "get_pub_exp": 60}])");
        clock = [this] { return now; };
        start();
    }

    // Sets the count and does not add to it, so a test can also lower what the player has.
    void hold(int item, std::int64_t count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(CollectionStore(*store).setItemCount(kUser, item, count));
    }
    std::int64_t held(int item) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).itemCount(kUser, item);
    }

    PubContribution contribute(std::uint32_t kind, std::vector<Pub::Resource> resources) {
        PubContribution got;
        bool done = false;
        Pub::contributeUserPub(
            kind, resources,
            [&](const char* reply) {
                done = true;
                // The reply is read in place, so everything needed is copied out inside the
                // callback.
                const auto* table = flatbuffers::GetRoot<proto::proto_contributeUserPubReply>(reply);
                got = {table->result(), table->level(), table->exp(), table->level_up_items(), table->day_contribute(),
                       table->advert_contribute_seconds(), {}};
                // An absent vector reads as null in FlatBuffers, so a reply without holdings
                // leaves the list empty.
                if (table->rewards() != nullptr)
                    for (const proto::proto_resourceInfo* holding : *table->rewards())
                        got.holdings.emplace_back(holding->type(), holding->index(), holding->count());
            },
            [&done] { done = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&done] { return done; }));
        return got;
    }

    std::int64_t now = kPubContributeStart;
};

TEST_F(PubContributeServerTest, LevelUpItemsAreTakenUpToWhatTheNextLevelStillNeeds) {
    hold(5003, 20);
    PubContribution got = contribute(Pub::kContributeLevelUpItems, {{3, 5003, 4}});
    EXPECT_EQ(got.result, 127);
    EXPECT_EQ(got.levelUpItems, 4);
    EXPECT_EQ(got.level, 1);
    EXPECT_EQ(got.holdings, (std::vector<PubHolding>{{3, 5003, 16}}));
    EXPECT_EQ(held(5003), 16);

    // Six are still missing; another item, a second entry or nothing to give are refused too.
    for (const auto& resources : std::vector<std::vector<Pub::Resource>>{
             {{3, 5003, 7}}, {{3, 5002, 1}}, {{3, 5003, 1}, {3, 5003, 1}}, {}, {{3, 5003, 0}}}) {
        EXPECT_EQ(contribute(Pub::kContributeLevelUpItems, resources).result, 31);
    }
    // Three would still fit into the six missing, so this refusal, 6 instead of 31, comes from
    // holding just two.
    hold(5003, 2);
    EXPECT_EQ(contribute(Pub::kContributeLevelUpItems, {{3, 5003, 3}}).result, 6);
    EXPECT_EQ(held(5003), 2);
}

TEST_F(PubContributeServerTest, TheAdvertInvestmentWaitsItsHourAndTheDayIsCapped) {
    PubContribution got = contribute(Pub::kContributeAdvert, {});
    EXPECT_EQ(got.result, 127);
    EXPECT_EQ(got.exp, 50);
    EXPECT_EQ(got.day, 50);
    EXPECT_EQ(got.advertWait, 3600);
    now += 60;
    EXPECT_EQ(contribute(Pub::kContributeAdvert, {}).result, 20);

    // Items fill the day: 20 of item 1001 are worth 100, whole steps of two only.
    hold(1001, 41);
    got = contribute(Pub::kContributeItems, {{3, 1001, 41}});
    EXPECT_EQ(got.result, 127);
    EXPECT_EQ(got.exp, 250);
    EXPECT_EQ(held(1001), 1);
    hold(1001, 40);
    // Forty are worth 200 EXP, but after 250 the day has room for 50.
    got = contribute(Pub::kContributeItems, {{3, 1001, 40}});
    EXPECT_EQ(got.exp, 300) << "capped at the day's limit";
    // The day's cap is on the EXP, not on what is spent: all forty are taken for fifty EXP.
    EXPECT_EQ(got.day, 300);
    EXPECT_EQ(held(1001), 0);
    now += 3600;
    // The hour since the advert is over, so 106 comes from the full day and not from the wait,
    // which answered 20 before.
    EXPECT_EQ(contribute(Pub::kContributeAdvert, {}).result, 106);
    hold(1001, 10);
    EXPECT_EQ(contribute(Pub::kContributeItems, {{3, 1001, 10}}).result, 106);
    EXPECT_EQ(held(1001), 10) << "nothing is taken once the day is full";

    // The next day starts empty.
    now += 86400;
    got = contribute(Pub::kContributeAdvert, {});
    EXPECT_EQ(got.result, 127);
    EXPECT_EQ(got.day, 50);
}

TEST_F(PubContributeServerTest, ThePubRisesOnceItsMarkIsReachedAndItsItemsAreIn) {
    hold(5003, 10);
    hold(1001, 40);
    // Forty items give 200 EXP, well past the mark of 100, yet the level stays at 1.
    EXPECT_EQ(contribute(Pub::kContributeItems, {{3, 1001, 40}}).level, 1) << "the level-up items are not in yet";
    PubContribution got = contribute(Pub::kContributeLevelUpItems, {{3, 5003, 10}});
    EXPECT_EQ(got.result, 127);
    EXPECT_EQ(got.level, 2);
    EXPECT_EQ(got.levelUpItems, 0) << "the items count toward the next level again";

    bool read = false;
    Pub::getTownPubInfo([&read](const char*) { read = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
    EXPECT_EQ(UserInfo::getInstance().getPubEXP(), 200u);
    EXPECT_EQ(UserInfo::getInstance().getPubDayContribute(), 200u);
    // UserInfo is shared by the whole test program, so the values read here are put back to 0 for
    // the tests that follow.
    UserInfo::getInstance().setPubLV(0);
    UserInfo::getInstance().setPubEXP(0);
    UserInfo::getInstance().setPubDayContribute(0);
}

TEST_F(PubContributeServerTest, KindsAndThingsTheServerDoesNotPriceAreRefused) {
    EXPECT_EQ(contribute(7, {}).result, 31);
    hold(1002, 5);
    EXPECT_EQ(contribute(Pub::kContributeItems, {{3, 1002, 5}}).result, 31) << "no price row";
    // Item 1001 has a price, so the answer is about the missing stock.
    EXPECT_EQ(contribute(Pub::kContributeItems, {{3, 1001, 2}}).result, 6) << "not held";
    EXPECT_EQ(contribute(Pub::kContributeItems, {{5, 999, 1}}).result, 6) << "no such piece";
    EXPECT_EQ(held(1002), 5);
}

}  // namespace
