/*
 * Checks the quest, summon and dungeon messages against a local server, from rows put into the
 * player store to the values the replies leave in the client's records. Each test adds its tables,
 * store rows and client records first and then calls start(). After that it sends one message at a
 * time through answered() and compares the quest and dungeon records, UserInfo, the recorded
 * reports and at times the server's log. Some tests also move the server's clock or change the
 * store between messages, to show that the server decides from its own data.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <functional>

#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_summons.h"
#include "server/message_server_fixture.h"
#include "state/contents_timer.h"

namespace {

using Quests = PacketManager::Quests;

// There is no SetUp here, so a test has to call start() itself once its tables are added.
class QuestServerTest : public MessageServerFixture {
protected:
    // Hands the new record to the client's daily list and returns a reference to it. A reply
    // writes into that same record, so the test sees the result without looking it up again.
    static InfoQuestDaily& addQuestRecord(int index, int dailyType) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(index);
        quest->setDailyType(dailyType);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return *quest;
    }

    // Runs plain SQL on the player store, before or after start(). sqlite3_exec carries out
    // several statements parted by semicolons, so one call can seed more than one table.
    void seedStore(const char* sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([sql](sqlite3* db) {
            return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
};

TEST_F(QuestServerTest, TheStartUpReadsAreAnsweredFromThePlayerStore) {
    // The quest columns run player, daily type, index, level, count. Index 7 is used for both a
    // daily and a weekly quest, and again for player 124, so a read that mixed up types or players
    // would show a wrong level.
    seedStore("INSERT INTO quest_progress VALUES (123, 0, 7, 2, 3), (123, 1, 7, 4, 9), (124, 0, 7, 5, 5);"
              "INSERT INTO dungeon_entries VALUES (123, 12, 1, 0, x'0a0a0a')");
    InfoQuestDaily& daily = addQuestRecord(7, 0);
    InfoQuestDaily& weekly = addQuestRecord(7, 1);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(12);
    // Three floors with a limit of 10 kills each. The third is checked below as full, 10 of 10,
    // and in state 2.
    for (int floor = 0; floor < 3; ++floor) {
        auto* map = new InfoWorldMap();
        map->setKillMax(10);
        dungeon->addFloor(map);
    }
    GameManager::getInstance().world().dungeonMap.adopt(12, dungeon);
    start();

    ASSERT_TRUE(answered([](auto done) { Quests::readDailyQuest(done); }));
    ASSERT_TRUE(answered([](auto done) { Quests::readWeeklyQuest(done); }));
    ASSERT_TRUE(answered([](auto done) { Quests::readMonthlyQuest(done); }));
    ASSERT_TRUE(answered([](auto done) { Quests::readAchievementQuest(done); }));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Dungeons::readDungeonList(done); }));

    EXPECT_EQ(daily.getLevel(), 2);
    EXPECT_EQ(daily.getCount(), 3);
    EXPECT_EQ(weekly.getLevel(), 4);
    EXPECT_EQ(weekly.getCount(), 9);
    // 86400 seconds are one whole day, 24 * 3600.
    EXPECT_EQ(UserInfo::getInstance().getTimer(1)->getCoolTime(), 86400);
    EXPECT_TRUE(dungeon->getPlaying());
    EXPECT_EQ(dungeon->getFloors()[2]->getKillCur(), 10);
    EXPECT_EQ(dungeon->getFloors()[2]->getState(), 2);

    // Each start-up read must reach the server once, neither skipped nor sent twice.
    const std::vector<std::string> lines = stoppedLog();
    for (const char* read : {"GET /v0/user/dailyQuest/123", "GET /v0/user/weeklyQuest/123",
                             "GET /v0/user/monthlyQuest/123", "GET /v0/user/achievement/123",
                             "GET /v0/user/dungeon/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

}  // namespace

namespace {

// A player whose resource record holds these gems.
constexpr const char* kPlayerWithGems =
    "INSERT INTO player_resources VALUES (123, 77, 0, %u, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)";

// The statement has about a hundred characters and an unsigned number adds ten at most, so 256 is
// ample. snprintf would cut the text off rather than write past the buffer.
std::string withGems(unsigned int gems) {
    char sql[256];
    std::snprintf(sql, sizeof sql, kPlayerWithGems, gems);
    return sql;
}

// Follows one quest over the edge between two steps: a finish pays a step that is reached, a
// second finish pays nothing, and an update adds one to the count.
TEST_F(QuestServerTest, AFinishAdvancesAReachedStepPaysItAndTheUpdateCounts) {
    // Two rows with the same index are the two steps of one quest. The first needs a count of 2
    // and pays 5, the second needs 4 and pays 9.
    sample.addFile("quest_daily.json",
                   R"([{"idx": 7, "daily_type": 0, "quest_count": 2, "reward1_type": 1, "reward1_idx": 2,
                        "reward1_count": 5, "quest_type": 0},
                       {"idx": 7, "daily_type": 0, "quest_count": 4, "reward1_type": 1, "reward1_idx": 2,
                        "reward1_count": 9, "quest_type": 0}])");
    // Level 1 with a count of 2 has just reached the first step.
    seedStore("INSERT INTO quest_progress VALUES (123, 0, 7, 1, 2)");
    InfoQuestDaily& quest = addQuestRecord(7, 0);
    std::vector<std::string> toasts;
    // Records each reward as "kind index count". The three lists run side by side, so one position
    // describes one reward.
    PacketManager::screens().rewardToast = [&toasts](const std::string&, const std::vector<int>& kinds,
                                                     const std::vector<int>& indexes, const std::vector<int>& counts) {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            toasts.push_back(std::to_string(kinds[i]) + " " + std::to_string(indexes[i]) + " " + std::to_string(counts[i]));
    };
    start();

    ASSERT_TRUE(answered([](auto done) { Quests::finishDailyQuest({7}, done); }));
    // The level rises but the count stays at 2, as counts run on from step to step.
    EXPECT_EQ(quest.getLevel(), 2);
    EXPECT_EQ(quest.getCount(), 2);
    // Not reached yet: nothing more is paid.
    ASSERT_TRUE(answered([](auto done) { Quests::finishDailyQuest({7}, done); }));
    // Only the first step's reward is there. At level 2 the count of 2 is short of 4, so a reward
    // of 9 here would mean a step paid too early.
    EXPECT_EQ(toasts, (std::vector<std::string>{"1 2 5"}));

    ASSERT_TRUE(answered([](auto done) { Quests::updateDailyQuest(7, done); }));
    // Reads the quest again so that the 3 checked below, 2 + 1, is the count the server holds.
    ASSERT_TRUE(answered([](auto done) { Quests::readDailyQuest(done); }));
    EXPECT_EQ(quest.getLevel(), 2);
    EXPECT_EQ(quest.getCount(), 3);
    // The finish that paid nothing is not reported as an error either.
    EXPECT_TRUE(reports.empty());
}

// The daily quests start again at the UTC midnight of the server's clock: the first count or read
// of a new day finds each at its first step with nothing counted; the weekly quests keep theirs.
TEST_F(QuestServerTest, TheDailyQuestsStartAgainWhenTheServersDayTurns) {
    // Quest 8 is never updated in this test, so it shows whether the new day also resets quests
    // that nobody touches. The weekly row shares index 7 with a daily one and must keep its
    // values.
    seedStore("INSERT INTO quest_progress VALUES (123, 0, 7, 2, 3), (123, 0, 8, 3, 5), (123, 1, 7, 4, 9)");
    InfoQuestDaily& daily = addQuestRecord(7, 0);
    InfoQuestDaily& other = addQuestRecord(8, 0);
    InfoQuestDaily& weekly = addQuestRecord(7, 1);
    // 2027-01-01 23:59:59 UTC.
    std::int64_t now = 1798847999;
    clock = [&now] { return now; };
    start();
    ASSERT_TRUE(answered([](auto done) { Quests::readDailyQuest(done); }));
    EXPECT_EQ(daily.getLevel(), 2);
    EXPECT_EQ(daily.getCount(), 3);
    // Still the old day, so the count only goes from 3 to 4.
    ASSERT_TRUE(answered([](auto done) { Quests::updateDailyQuest(7, done); }));
    ASSERT_TRUE(answered([](auto done) { Quests::readDailyQuest(done); }));
    EXPECT_EQ(daily.getCount(), 4) << "the same day counts on";

    ++now;
    // The first message of the new day is an update and not a read. The reset has to come before
    // the counting, which gives level 1 with a count of 1 and not 5.
    ASSERT_TRUE(answered([](auto done) { Quests::updateDailyQuest(7, done); }));
    // The second pass is an hour into the same day. It must find the same values, as a reset on
    // every read would lose the count of 1.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        ASSERT_TRUE(answered([](auto done) { Quests::readDailyQuest(done); }));
        EXPECT_EQ(daily.getLevel(), 1);
        EXPECT_EQ(daily.getCount(), 1);
        EXPECT_EQ(other.getLevel(), 1);
        EXPECT_EQ(other.getCount(), 0);
        now += 3600;
    }
    // By now the clock is two hours past midnight, and the weekly quest still has level 4 and
    // count 9.
    ASSERT_TRUE(answered([](auto done) { Quests::readWeeklyQuest(done); }));
    EXPECT_EQ(weekly.getLevel(), 4);
    EXPECT_EQ(weekly.getCount(), 9);
    EXPECT_TRUE(reports.empty());
}

// One summon that the player can pay for, then one that he cannot, to show that a refusal takes no
// gems and leaves no result.
TEST_F(QuestServerTest, SummonsChargeTheirRowsPriceAndRefuseWhenGemsAreShort) {
    // 100 is the price of one draw and 900 that of ten. The calls below draw one.
    sample.addFile("equipment_data_chip_summon.json",
                   R"([{"idx": 1, "type": 1, "itemidx": 701, "1_price": 100, "10_price": 900}])");
    // "itemidx" names the summon's chances; the chip drawn is one of them.
    sample.addFile("summon_probability.json",
                   R"([{"idx": 701, "num": 1, "i_type": 20, "i_idx": 3111, "i_count": 1, "i_per": 1.0}])");
    // The string from withGems lives until this whole statement ends, so the pointer is good for
    // as long as seedStore uses it.
    seedStore(withGems(1000).c_str());
    start();
    using Summons = PacketManager::Summons;
    UserInfo& user = UserInfo::getInstance();
    ASSERT_TRUE(answered([](auto done) { Summons::summonDataChip(Summons::DataChipType::NONE, false, done); }));
    // 1000 - 100 leaves 900.
    EXPECT_EQ(user.getGoods(2), 900u);
    // The size is asserted before the first element is read, because indexing an empty list is
    // undefined.
    ASSERT_EQ(user.summonResults.size(), 1u);
    EXPECT_EQ(user.summonResults[0].index, 3111);

    // Lowers the gems behind the client's back. The client still holds 900, so the refusal has to
    // come from what the server reads in the store.
    seedStore("UPDATE player_resources SET ruby = 50");
    ASSERT_TRUE(answered([](auto done) { Summons::summonDataChip(Summons::DataChipType::NONE, false, done); }));
    // The client's figure stays at 900, since a refused summon does not bring it the new balance.
    // The results of the earlier draw are gone, though.
    EXPECT_EQ(user.getGoods(2), 900u);
    EXPECT_TRUE(user.summonResults.empty());
    EXPECT_EQ(reports.size(), 1u);
    ASSERT_TRUE(answered([](auto done) { Summons::readPickupGacha(done); }));
    // UserInfo keeps its goods after the test, so the gems are cleared by hand.
    user.setGoods(2, 0);
}

TEST_F(QuestServerTest, APaidEntryIsCountedAndTheDungeonReadsAnswerForANewPlayer) {
    // withGems ends without a semicolon, so the second statement has to begin with one.
    seedStore((withGems(300) + ";INSERT INTO dungeon_entries VALUES (123, 12, 1, 0, x'0a04')").c_str());
    start();
    using Dungeons = PacketManager::Dungeons;
    ASSERT_TRUE(answered([](auto done) { Dungeons::readDungeon(12, done); }));
    // The stored row already holds one paid entry, and joining once more makes it 2 after the list
    // is read again.
    EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 1);
    ASSERT_TRUE(answered([](auto done) { Dungeons::joinDungeonPaid(12, false, done); }));
    ASSERT_TRUE(answered([](auto done) { Dungeons::readDungeonList(done); }));
    EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 2);
    // The wrappers give all these calls one signature, so a single loop can send them. The player
    // has no rows seeded for them, and each read must still be answered.
    for (const auto& read : std::vector<std::function<void(PacketManager::ReplyCallback)>>{
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonPet(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonTower(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonDefense(std::move(done)); },
             Dungeons::readDungeonEvent,
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonMonPark(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonMonParkRanking(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonMonParkPrevRanking(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonEggMyRank(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readDungeonCrtMyRank(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readContaminatedLabInfo(std::move(done)); },
             [](PacketManager::ReplyCallback done) { Dungeons::readGmRaidInfo(std::move(done)); }})
        EXPECT_TRUE(answered([&read](auto done) { read(done); }));
    // The clear uses up one free entry, which the reply leaves in the client's egg dungeon state.
    ASSERT_TRUE(answered([](auto done) { Dungeons::clearDungeonEgg(601, 0, false, done); }));
    EXPECT_EQ(UserInfo::getInstance().eggDungeon.freeUsed, 1);
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabOpen(), 1);

    // The log confirms the paths, with the dungeon's index after the player's in the first one.
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/dungeonInfo/123/12"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/dungeon/Monster/Ranking/123/1"), 1u);
    // Only these two are put back, so a test that changes other shared dungeon state has to reset
    // it too.
    UserInfo::getInstance().setDungeonPaidCount(0);
    UserInfo::getInstance().eggDungeon = {};
}

}  // namespace
