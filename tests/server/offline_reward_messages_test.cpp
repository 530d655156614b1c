// The reward for the time away and its overtime advert against the local server: the minutes
// since the reported log-out by the server's own clock, capped by the setting, paid at the level's
// rates into the resource record; the advert limited by the day's count and the cool-down.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "net/messages/packet_manager_log_out.h"
#include "net/messages/packet_manager_offline_reward.h"
#include "net/messages/packet_manager_world.h"
#include "progress_store.h"
#include "world_generated.h"
#include "offline_reward_generated.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using OfflineReward = PacketManager::OfflineReward;

class OfflineRewardServerTest : public MessageServerFixture {
protected:
    // The base SetUp comes first, since the sample tables are added to what it prepares. Each test
    // seeds its rows and calls start() afterwards, so these tables are in place before the server
    // runs.
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The units differ: the cap of 720 is in minutes, while the advert's 7200 is in seconds
        // and comes back as 120 minutes.
        sample.addFile("setting.json", R"([{"idx": "offline_reward_limit_time", "value": 720},
            {"idx": "overtime_ads_reward", "value": 7200}, {"idx": "overtime_ads_daily_limit", "value": 2},
            {"idx": "overtime_ads_cooltime", "value": 3600}, {"idx": "offline_maximum_time", "value": 43200},
            {"idx": "offline_laptime_minimum_time", "value": 30}])");
        sample.addFile("worldmap.json", R"([{"x": 3, "y": 7, "f_type": 1, "f_idx": 7, "d_gold": 12, "d_exp": 30}])");
        sample.addFile("worldmap_pattern.json", R"([{"idx": 7, "position": 1, "monster_id": 1},
            {"idx": 7, "position": 2, "monster_id": 2}, {"idx": 7, "position": 3, "monster_id": 3}])");
        // Rates are per minute and thresholds per level: 180 experience spends 100 on leaving
        // level 1 and leaves 80, short of the 400 that level 2 asks.
        sample.addFile("account.json", R"([{"level": 1, "exp": 100, "offline_exp_min": 2.0, "offline_gold_min": 2.75},
            {"level": 2, "exp": 400, "offline_exp_min": 2.5, "offline_gold_min": 3.5},
            {"level": 3, "exp": 900, "offline_exp_min": 3.0, "offline_gold_min": 4.0}])");
        // The lambda reads now on each call, so a test moves the server's time by adding to the
        // member, without sleeping.
        clock = [this] { return now; };
    }
    // The INSERT names no columns, so its values follow the table's column order and a changed
    // schema must be matched here; gold is the third value. A failed ASSERT leaves just this
    // helper, not the test.
    void seedPlayer(std::int64_t gold) {
        const std::string sql = "INSERT INTO player_resources VALUES (123, 77, " + std::to_string(gold) +
                                ", 0, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 0, 0, 0, 0)";
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }
    // claim() and advert() fill this by position, so the field order must match their braces. The
    // -1 in minutes tells a missing reply from one that pays 0 minutes.
    struct Away {
        bool answered = false;
        int minutes = -1;
        int gold = 0;
        int exp = 0;
        int level = 0;
        int levelExp = 0;
        int adsCount = 0;
        int adsLeft = 0;
    };
    Away claim() {
        Away away;
        OfflineReward::rewardOffline([&away](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_rewardOfflineReply>(body);
            away = {true, reply->minutes(), reply->gold(), reply->account_exp_gained(), reply->account_level(),
                    reply->account_exp()};
        });
        support::pumpMainThreadUntil([&away] { return away.answered; });
        return away;
    }
    Away advert() {
        Away away;
        // Taken before the request goes out, so reports left from earlier refusals do not end the
        // wait at once.
        const std::size_t reported = reports.size();
        OfflineReward::adsRewardOffline([&away](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_adsRewardOfflineReply>(body);
            away = {true, reply->minutes(), reply->gold(), reply->account_exp_gained(), reply->account_level(),
                    reply->account_exp(), reply->ads_count(), reply->ads_left()};
        });
        // A refused claim never reaches the callback: the report tells it.
        support::pumpMainThreadUntil([&] { return away.answered || reports.size() > reported; });
        return away;
    }
    void reportLogOut() { ASSERT_TRUE(answered([](auto done) { PacketManager::LogOut::updateLogOutTime(done); })); }

    // An hour into a UTC day.
    std::int64_t now = 1'699'920'000 + 3600;
};

TEST_F(OfflineRewardServerTest, TheAwayMinutesArePaidOnceAtTheLevelsRatesAndCapped) {
    seedPlayer(10);
    start();
    // No log-out reported yet: nothing to pay.
    Away away = claim();
    ASSERT_TRUE(away.answered);
    EXPECT_EQ(away.minutes, 0);
    EXPECT_EQ(away.gold, 0);

    reportLogOut();
    // 90 minutes and 59 seconds count as 90 whole minutes; 90 x 2.75 is 247.5 gold, paid as 247.
    now += 90 * 60 + 59;
    away = claim();
    EXPECT_EQ(away.minutes, 90);
    EXPECT_EQ(away.gold, 247);
    // 180 experience: level 1 needs 100, so level 2 with 80.
    EXPECT_EQ(away.exp, 180);
    EXPECT_EQ(away.level, 2);
    EXPECT_EQ(away.levelExp, 80);
    // Claimed: the same absence pays nothing again.
    EXPECT_EQ(claim().minutes, 0);

    reportLogOut();
    // Three days are 4320 minutes, cut to 720. The player is level 2 by now, so the gold is 720 x
    // 3.5 = 2520.
    now += 3 * 24 * 3600;
    away = claim();
    EXPECT_EQ(away.minutes, 720);
    EXPECT_EQ(away.gold, 2520);
    EXPECT_TRUE(reports.empty());
}

TEST_F(OfflineRewardServerTest, TheAdvertKeepsToTheDaysLimitAndItsCoolDown) {
    seedPlayer(0);
    start();
    // The advert needs no log-out: it pays a fixed 7200 s, which is 120 minutes, so at level 1 120
    // x 2.75 = 330 gold.
    Away away = advert();
    ASSERT_TRUE(away.answered);
    EXPECT_EQ(away.minutes, 120);
    EXPECT_EQ(away.gold, 330);
    EXPECT_EQ(away.adsCount, 1);
    EXPECT_EQ(away.adsLeft, 3600);
    // Within the cool-down the claim is refused.
    now += 3599;
    away = advert();
    EXPECT_FALSE(away.answered);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "|Error 129");
    reports.clear();
    // Exactly 3600 s after the first advert the claim is accepted again: the cool-down ends on
    // that second, not after it.
    now += 1;
    EXPECT_EQ(advert().adsCount, 2);
    // The day's two are used up.
    now += 3600;
    // The cool-down has passed here, so the day's limit of 2 alone refuses the claim.
    EXPECT_FALSE(advert().answered);
    // The next day counts from zero.
    now += 24 * 3600;
    EXPECT_EQ(advert().adsCount, 1);
}

TEST_F(OfflineRewardServerTest, OfflineHuntingPaysTheAbsenceOnTheChosenFieldOnce) {
    seedPlayer(0);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ProgressStore progress(*store);
        ASSERT_TRUE(progress.enterTile(kUser, 3, 7, 2));
        // The lap is in milliseconds: 61500 is the 61.5 s used for the run count below.
        ASSERT_TRUE(progress.recordLap(kUser, 3, 7, 61500));
    }
    start();
    const auto hunt = [] {
        int result = -1;
        int seconds = 0;
        unsigned gold = 0;
        bool called = false;
        PacketManager::World::rewardUserOfflineHunt([&](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_rewardUserOfflineHuntReply>(body);
            result = reply->result();
            seconds = reply->seconds();
            gold = reply->gold();
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return std::tuple{result, seconds, gold};
    };
    reportLogOut();
    now += 7260;
    // No field chosen yet.
    EXPECT_EQ(std::get<0>(hunt()), 8);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // The refused claim above did not use up the absence: with a field saved, the same 7260 s
        // are paid in full.
        ASSERT_TRUE(ProgressStore(*store).saveOfflineHunt(kUser, 3, 7));
    }
    // 7260 s at 61.5 s a run of three: 118 runs, 354 kills, 12 gold each.
    EXPECT_EQ(hunt(), (std::tuple{127, 7260, 4248u}));
    // The absence has been paid, so a repeat gets 8, the same code as with no field chosen.
    EXPECT_EQ(std::get<0>(hunt()), 8);
}

}  // namespace
