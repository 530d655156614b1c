/*
 * Plays clears from the client side against the local server and checks both the reply and what
 * the server left in its store. A test seeds its table files and player rows first and then calls
 * start(). After that it sends through `replied`, which pumps the main thread until the callback
 * has run. The helpers that read the store open a fresh handle per call, so they see what the
 * server has written by then. Result variables start at a value the test does not expect, so a
 * reply without a body cannot pass for a good one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content_clears_generated.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "guild_generated.h"
#include "guild_store.h"
#include "net/messages/packet_manager_content_clears.h"
#include "net/messages/packet_manager_dungeons.h"
#include "dungeon_entries_generated.h"
#include "relic_defence_routes.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using ContentClears = PacketManager::ContentClears;

// The clears of the defense dungeon, the guild raid tile, the GM raid and the creature park
// against the local server's player store.
class ContentClearServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // One free clear, then a price of 100 gems that grows by 50 with each paid clear.
        sample.addFile("setting.json", R"([{"idx": "def_dungeon_respawn_count", "value": 1},
                                            {"idx": "def_dungeon_respawn_gem", "value": 100},
                                            {"idx": "def_dungeon_respawn_increment", "value": 50}])");
        // The second reward has a null count, so a win on floor 5 is expected to pay just the
        // first one.
        sample.addFile("dungeon_defense.json",
                       R"([{"idx": 5, "r_type1": 1, "r_idx1": 1, "r_cnt1": 500, "r_type2": 2, "r_idx2": 201, "r_cnt2": null}])");
        // The wave columns add up per rarity: 2 + 1 spawns of rarity 1 and 1 of rarity 2. A kill
        // is worth 1 for rarity 1 and 4 for rarity 2.
        sample.addFile("dungeon_monster.json",
                       R"([{"idx": 1, "drop_1": 1, "drop_2": 4, "1wave_1": 2, "2wave_1": 1, "1wave_2": 1}])");
    }

    // The next floor to play on the relic defence's weekday.
    void seedFloor(std::int64_t weekday, std::int64_t next) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(CounterStore(*store).set(kUser, RelicDefenceRoutes::kFloorKind, weekday, next));
    }
    // An unset counter reads as 1, the first floor. A store that does not open gives -1, which no
    // expected floor equals; ASSERT_TRUE cannot be used here because the function returns a value.
    std::int64_t nextFloor(std::int64_t weekday) {
        std::unique_ptr<PlayerStore> store = openStore();
        return store ? CounterStore(*store).value(kUser, RelicDefenceRoutes::kFloorKind, weekday, 1) : -1;
    }
    // A store that does not open and a player without a purse both read as 0, so the tests compare
    // against non-zero amounts.
    std::uint32_t gemsHeld() {
        std::unique_ptr<PlayerStore> store = openStore();
        return store ? GemPurse::held(*store, kUser).value_or(0) : 0;
    }
    // Sends and reads the reply as `Table` inside the callback; false when none came.
    template <class Table, class Send, class Read>
    bool replied(Send send, Read read) {
        // Set even when the body is null: the function then returns true although `read` was not
        // run, and the caller's variables keep their starting values. `Table` has to be the reply
        // type of the message sent, since GetRoot reinterprets the bytes without checking them.
        bool called = false;
        send([&](const char* body) {
            called = true;
            if (body != nullptr) read(*flatbuffers::GetRoot<Table>(body));
        });
        return support::pumpMainThreadUntil([&called] { return called; });
    }
};

TEST_F(ContentClearServerTest, DefenseClearsAreFreeUntilTheFreeCountThenPricedByThePaidClears) {
    seedPlayer(0, 1000);
    seedFloor(3, 5);
    start();
    // The cases run in order on one purse: 1000 stays 1000 for the free clear, then 1000 - 100 =
    // 900, then 900 - 150 = 750.
    const struct {
        const char* what;
        int result;
        std::uint32_t gemsLeft;
    } cases[] = {{"the free clear", 127, 1000}, {"the first paid clear", 127, 900}, {"the second", 127, 750}};
    // Floor 5 is won three times. The first win already moves the next floor on, so the later
    // rounds also show that a floor behind it can be played again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int result = 0;
        std::size_t rewards = 0;
        ASSERT_TRUE(replied<proto::proto_clearDungeonDefenceReply>(
            [](auto done) { ContentClears::clearDungeonDefense(3, 5, true, done); },
            [&](const proto::proto_clearDungeonDefenceReply& reply) {
                result = reply.result();
                rewards = reply.rewards() != nullptr ? reply.rewards()->size() : 0;
            }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(rewards, 1u) << "a reward without a count is not paid";
        EXPECT_EQ(gemsHeld(), c.gemsLeft);
    }
    // A lost run must not answer 127 and must not be charged, although a fourth win would have had
    // a price.
    int lost = 0;
    ASSERT_TRUE(replied<proto::proto_clearDungeonDefenceReply>(
        [](auto done) { ContentClears::clearDungeonDefense(3, 5, false, done); },
        [&](const proto::proto_clearDungeonDefenceReply& reply) { lost = reply.result(); }));
    EXPECT_NE(lost, 127);
    EXPECT_EQ(gemsHeld(), 750u);
}

// A won floor the player could not have fought (past the next one to play, or of no weekday) is
// refused: nothing is charged, counted, paid or opened.
TEST_F(ContentClearServerTest, ADefenseWinPastTheNextFloorOrOfNoWeekdayIsRefused) {
    seedPlayer(0, 1000);
    seedFloor(3, 5);
    start();
    // Weekday 3 is seeded with floor 5, so 6 is one too far. 4294967295 would turn into -1, and so
    // fall below 5, if it were narrowed to a signed 32-bit number. Weekdays 0 and 8 lie outside
    // the week, and weekday 2 has no seeded counter, so its next floor is 1 and floor 2 is past
    // it.
    const struct {
        unsigned weekday;
        unsigned floor;
    } cases[] = {{3, 6}, {3, 4'294'967'295u}, {3, 0}, {0, 1}, {8, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.weekday) + "/" + std::to_string(c.floor));
        int result = 0;
        ASSERT_TRUE(replied<proto::proto_clearDungeonDefenceReply>(
            [&c](auto done) { ContentClears::clearDungeonDefense(c.weekday, c.floor, true, done); },
            [&](const proto::proto_clearDungeonDefenceReply& reply) { result = reply.result(); }));
        EXPECT_NE(result, 127);
    }
    // Checked once after all the refusals, so a charge or an opened floor from any one of them
    // would show here.
    EXPECT_EQ(gemsHeld(), 1000u);
    EXPECT_EQ(nextFloor(3), 5);
    EXPECT_EQ(nextFloor(2), 1);
    // The next floor itself is open, and its win opens the one after it.
    int result = 0;
    ASSERT_TRUE(replied<proto::proto_clearDungeonDefenceReply>(
        [](auto done) { ContentClears::clearDungeonDefense(3, 5, true, done); },
        [&](const proto::proto_clearDungeonDefenceReply& reply) { result = reply.result(); }));
    EXPECT_EQ(result, 127);
    EXPECT_EQ(nextFloor(3), 6);
}

TEST_F(ContentClearServerTest, TheGuildRaidDamageIsTakenOffItsBossDownToZero) {
    {
        // The inner block closes this handle before the server starts.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, 55, 1, "Owls"));
        // Two bosses, given as tile and health: 1000 on tile 4 and 800 on tile 5.
        GuildStore::openRaid(*store, 55, 1, {{4, 1000}, {5, 800}});
    }
    start();
    // The order matters because the first two hits share a boss: 600 off 1000 leaves it standing
    // and answers 1, then a hit far above the remaining 400 answers 8 and stops at 0 instead of
    // wrapping. Tile 9 has no boss and answers 5; guild 56 is not the one the player joined and
    // answers 2.
    const struct {
        unsigned int guild;
        unsigned int tile;
        std::uint32_t damage;
        int result;
        std::int64_t left;
    } cases[] = {{55, 4, 600, 1, 400}, {55, 4, 4'294'967'295u, 8, 0}, {55, 9, 10, 5, 0}, {56, 5, 10, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        int result = -1;
        ASSERT_TRUE(replied<proto::proto_guildRaidResultReply>(
            [&](auto done) { ContentClears::finishGuildRaidTile(c.guild, c.tile, c.damage, done); },
            [&](const proto::proto_guildRaidResultReply& reply) { result = reply.result(); }));
        EXPECT_EQ(result, c.result);
    }
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store);
    // Tile 5 still at 800 shows that the hit sent under guild 56 did not reach this guild's boss.
    EXPECT_EQ(GuildStore::raidBosses(*store, 55),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 0}, {5, 800}}));
}

TEST_F(ContentClearServerTest, TheGMRaidAnswersTheRunsOutcome) {
    start();
    // `answered` starts at 0, which is neither outcome. The init-capture of `success` is needed
    // because C++17 does not let a lambda capture a structured binding by its plain name.
    for (const auto& [success, result] : {std::pair{true, 127}, std::pair{false, 74}}) {
        int answered = 0;
        ASSERT_TRUE(replied<proto::proto_clearEventGMRaidReply>(
            [success = success](auto done) { ContentClears::updateGMRaid(2, 3, success, done); },
            [&](const proto::proto_clearEventGMRaidReply& reply) { answered = reply.result(); }));
        EXPECT_EQ(answered, result);
    }
}

// The local raid runs day 1 until midnight: the read answers the day's last stage won, which only a
// won run of the next stage of that day's table raises.
TEST_F(ContentClearServerTest, TheGMRaidReadAnswersTheDaysLastWonStageAndTheTimeToMidnight) {
    // Day 1 has two stages and day 2 has one, so stage 3 of day 1 has no row.
    sample.addFile("event_GM_raid.json", R"([{"day": 1, "stage": 1}, {"day": 1, "stage": 2}, {"day": 2, "stage": 1}])");
    // 2027-01-03 23:00 UTC.
    clock = [] { return std::int64_t{1799017200}; };
    start();
    // Asks the server afresh on each call and also refreshes the raid state in UserInfo, which the
    // checks on getGMRaidStage depend on. It uses EXPECT_TRUE since the lambda returns a value;
    // without a reply the fields stay at -1.
    const auto read = [this] {
        std::array<std::int64_t, 3> fields{-1, -1, -1};
        EXPECT_TRUE(replied<proto::proto_readGMRaidReply>(
            [](auto done) { PacketManager::Dungeons::readGmRaidInfo(done); },
            [&](const proto::proto_readGMRaidReply& reply) { fields = {reply.stage(), reply.day(), reply.seconds_left()}; }));
        return fields;
    };
    // Stage 0 means nothing won yet, and 23:00 leaves 3600 seconds to midnight.
    EXPECT_EQ(read(), (std::array<std::int64_t, 3>{0, 1, 3600}));
    // The client keeps the stage to play next, one above the last one won: 0 in the reply becomes
    // 1 here, and the final 2 becomes 3.
    EXPECT_EQ(UserInfo::getInstance().getGMRaidStage(), 1);
    // `cleared` is the last won stage the server should report after the run, so it carries over
    // from one case to the next.
    struct Run {
        unsigned day, stage;
        bool won;
        std::int64_t cleared;
    };
    // A skipped stage, a lost run, another day and a stage past the day's last change nothing.
    for (const Run& run : {Run{1, 2, true, 0}, Run{1, 1, false, 0}, Run{2, 1, true, 0}, Run{1, 1, true, 1},
                           Run{1, 2, true, 2}, Run{1, 3, true, 2}}) {
        SCOPED_TRACE(run.stage);
        ASSERT_TRUE(replied<proto::proto_clearEventGMRaidReply>(
            [&](auto done) { ContentClears::updateGMRaid(run.day, run.stage, run.won, done); },
            [](const proto::proto_clearEventGMRaidReply&) {}));
        EXPECT_EQ(read()[0], run.cleared);
    }
    EXPECT_EQ(UserInfo::getInstance().getGMRaidStage(), 3);
    // UserInfo is shared between tests, so the raid fields are put back to zero.
    UserInfo::getInstance().setGMRaidStage(0);
    UserInfo::getInstance().setGMRaidDay(0);
    UserInfo::getInstance().setGMRaidLeftTime(0.0);
}

TEST_F(ContentClearServerTest, TheParkPaysCappedKillsAndTotemsAndCountsTheEntry) {
    seedPlayer(0, 300);
    start();
    // Rarity 1 spawns 3 in all and rarity 2 one: 9 and 5 kills count 3 and 1.
    const std::array<int, 5> kills = {9, 5, 0, 0, 0};
    int result = 0;
    std::uint32_t gems = 0;
    int used = -1;
    int paidEntries = -1;
    std::vector<std::string> paid;
    ASSERT_TRUE(replied<proto::proto_clearDungeonMonsterReply>(
        [&](auto done) { ContentClears::clearDungeonMonster(1, 0, kills, 2, 1, done); },
        [&](const proto::proto_clearDungeonMonsterReply& reply) {
            result = reply.result();
            gems = reply.gems();
            used = reply.entries_used();
            paidEntries = reply.paid_entries();
            if (reply.rewards() == nullptr) return;
            // Rewards are a union; value_as_proto_goodsResource gives null for the other kinds,
            // which are skipped. Goods are noted as "type,index,count".
            for (const proto::proto_totalResourceInfo* entry : *reply.rewards()) {
                const auto* goods = entry->value_as_proto_goodsResource();
                if (goods == nullptr) continue;
                paid.push_back(std::to_string(goods->type()) + "," + std::to_string(goods->index()) + "," +
                               std::to_string(goods->count()));
            }
        }));
    EXPECT_EQ(result, 127);
    // The entry is counted as used but not as paid, so the 300 gems are untouched.
    EXPECT_EQ(gems, 300u);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(paidEntries, 0);
    // The 7 follows from the capped kills: 3 of rarity 1 at 1 each plus 1 of rarity 2 at 4.
    // Uncapped, 9 and 5 kills would have given 29.
    EXPECT_EQ(paid, (std::vector<std::string>{"3,257,7", "3,258,2", "3,259,2"}));
}

// A run names the floor the client could forge: only a floor the player has opened (the first for a
// new player) is fought; a later one is refused with 50, pays nothing and opens nothing.
TEST_F(ContentClearServerTest, AParkRunOnAFloorNotOpenedIsRefused) {
    start();
    const std::array<int, 5> kills = {9, 5, 0, 0, 0};
    // Returns the result code with the number of rewards, so a refusal can be checked as 50 and
    // nothing paid in one comparison. A missing body leaves -1.
    const auto run = [&](std::uint32_t stage) {
        std::pair<int, std::size_t> got{-1, 0};
        EXPECT_TRUE(replied<proto::proto_clearDungeonMonsterReply>(
            [&](auto done) { ContentClears::clearDungeonMonster(stage, 0, kills, 2, 1, done); },
            [&got](const proto::proto_clearDungeonMonsterReply& reply) {
                got = {reply.result(), reply.rewards() != nullptr ? reply.rewards()->size() : 0};
            }));
        return got;
    };
    // The counter holds the highest opened floor, not the last one won: 0 while nothing is
    // written, when floor 1 can still be played, and 2 after the win on floor 1.
    const auto opened = [this] {
        std::unique_ptr<PlayerStore> store = openStore();
        return CounterStore(*store).value(kUser, "monster_park_stage", 0);
    };
    EXPECT_EQ(run(2), (std::pair<int, std::size_t>{50, 0}));
    EXPECT_EQ(opened(), 0);
    EXPECT_EQ(run(1).first, 127);
    EXPECT_EQ(opened(), 2);
    // Floor 3 is one past the opened floor 2, so the rule also holds once a counter exists, and
    // the refusal leaves it at 2.
    EXPECT_EQ(run(3), (std::pair<int, std::size_t>{50, 0}));
    EXPECT_EQ(opened(), 2);
}

}  // namespace
