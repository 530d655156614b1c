#include <gtest/gtest.h>

#include <sqlite3.h>

#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_quests.h"
#include "server/message_server_fixture.h"
#include "state/contents_timer.h"

namespace {

using Quests = PacketManager::Quests;

class QuestServerTest : public MessageServerFixture {
protected:
    static InfoQuestDaily& addQuestRecord(int index, int dailyType) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(index);
        quest->setDailyType(dailyType);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return *quest;
    }

    void seedStore(const char* sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([sql](sqlite3* db) {
            return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
};

TEST_F(QuestServerTest, TheStartUpReadsAreAnsweredFromThePlayerStore) {
    seedStore("INSERT INTO quest_progress VALUES (123, 0, 7, 2, 3), (123, 1, 7, 4, 9), (124, 0, 7, 5, 5);"
              "INSERT INTO dungeon_entries VALUES (123, 12, 1, 0, x'0a0a0a')");
    InfoQuestDaily& daily = addQuestRecord(7, 0);
    InfoQuestDaily& weekly = addQuestRecord(7, 1);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(12);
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
    EXPECT_EQ(UserInfo::getInstance().getTimer(1)->getCoolTime(), 86400);
    EXPECT_TRUE(dungeon->getPlaying());
    EXPECT_EQ(dungeon->getFloors()[2]->getKillCur(), 10);
    EXPECT_EQ(dungeon->getFloors()[2]->getState(), 2);

    const std::vector<std::string> lines = stoppedLog();
    for (const char* read : {"GET /v0/user/dailyQuest/123", "GET /v0/user/weeklyQuest/123",
                             "GET /v0/user/monthlyQuest/123", "GET /v0/user/achievement/123",
                             "GET /v0/user/dungeon/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

}  // namespace
