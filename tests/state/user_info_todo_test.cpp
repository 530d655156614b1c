#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "state/player_fixture.h"
#include "toolkit/language.h"

namespace {

// Kind 1 has lock 12 and no tile, kind 12 lock 11 and the tile (33, 18), kind 21 lock 66 and a step
// title, kind 14 lock 19. Locks open by account level, which stays 0.
class TodoTest : public PlayerFixture {
protected:
    static constexpr int kDaily = 0;

    void SetUp() override {
        PlayerFixture::SetUp();
        user().setAccountLevel(0);
        Language::SetTextTable(0, {{"common_281", "arena row"}, {"common_1992", "level %d"}, {"common_361", "Lv.%d"}});
    }
    void TearDown() override {
        Language::SetTextTable(0, {});
        PlayerFixture::TearDown();
    }

    static InfoContentLock* lock(int idx, bool open, int quest) {
        auto* row = new InfoContentLock();
        row->setIdx(idx);
        row->setUnlock_type(3);
        row->setUnlock_idx(open ? 0 : 30);
        row->setQuest_idx(quest);
        GameManager::getInstance().guide().contentLockList.adopt(row);
        return row;
    }

    // A daily quest at that step and count, its steps titled "step N" with these goals.
    static InfoQuestDaily* quest(int idx, int period, int step, std::int64_t count,
                                 std::initializer_list<std::int64_t> goals) {
        auto* record = new InfoQuestDaily();
        record->setIdx(idx);
        record->setDailyType(period);
        int number = 0;
        for (std::int64_t goal : goals) {
            QuestDailyLevel level;
            level.title = "step " + std::to_string(++number);
            level.questCount = goal;
            record->addLevel(level);
        }
        record->setLevel(step);
        record->setCount(count);
        GameManager::getInstance().quests().questDailyList.adopt(record);
        return record;
    }

    static void tile(int x, int y, int state) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setState(state);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
    }

    static int refreshed(int kind, int period = kDaily) {
        user().setTodoState(kind, period, true);
        return user().isTodoState(kind, period);
    }
};

TEST_F(TodoTest, ALockedContentIsLockedWhateverItsQuest) {
    lock(11, false, 700);
    quest(700, kDaily, 2, 50, {1, 2, 3});
    tile(33, 18, 2);
    EXPECT_EQ(refreshed(12), 500);
}

TEST_F(TodoTest, AnOpenContentWaitsForItsTileToBeCleared) {
    const struct {
        int tileState;  // -1: no world-map record at the tile
        bool withQuest;
        int state;
    } cases[] = {
        {1, false, 400},
        {1, true, 400},   // the quest's goal is reached, but the tile comes first
        {2, false, 300},  // no quest to look at: finished
        {2, true, 0},
        {-1, false, 300},  // a tile the map does not hold counts as reached
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tileState << "/" << c.withQuest);
        loader_kit::reset();
        lock(11, true, c.withQuest ? 700 : 0);
        if (c.withQuest) quest(700, kDaily, 1, 5, {5, 10});
        if (c.tileState >= 0) tile(33, 18, c.tileState);
        EXPECT_EQ(refreshed(12), c.state);
    }
}

TEST_F(TodoTest, AnOpenRowFollowsItsDailyQuestStep) {
    const struct {
        int step;
        std::int64_t count;
        int period;
        int state;
    } cases[] = {
        {2, 20, 0, 0},    // step 2 of 3 reached: its reward waits
        {4, 30, 1, 300},  // past the last step: finished
        {2, 19, 2, 100},  // below the goal: in progress
        {0, 10, 0, 0},    // a step below 1 reads step 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.count);
        loader_kit::reset();
        lock(12, true, 700);
        InfoQuestDaily* record = quest(700, c.period, c.step, c.count, {10, 20, 30});
        EXPECT_EQ(refreshed(1, c.period), c.state);
        EXPECT_GE(record->getLevel(), 1);
    }
    // A lock that names a quest without a record for the period stays in progress.
    loader_kit::reset();
    lock(12, true, 700);
    EXPECT_EQ(refreshed(1), 100);
}

TEST_F(TodoTest, TitlesShowTheQuestStepWhileTheRowIsOpen) {
    InfoContentLock* arena = lock(12, true, 700);
    quest(700, kDaily, 5, 0, {1, 2, 3, 4});
    refreshed(1);
    EXPECT_EQ(user().getTodoName(1, kDaily), "Lv4. step 4");

    arena->setUnlock_idx(30);
    ASSERT_EQ(refreshed(1), 500);
    EXPECT_EQ(user().getTodoName(1, kDaily), "arena row");

    // Rows of kinds 21..33 have no name key: the step title stands alone.
    lock(66, false, 701);
    quest(701, kDaily, 2, 0, {1, 2});
    ASSERT_EQ(refreshed(21), 500);
    EXPECT_EQ(user().getTodoName(21, kDaily), "step 2");
}

TEST_F(TodoTest, DescriptionsShowProgressOrTheLockMessage) {
    InfoContentLock* arena = lock(12, true, 700);
    InfoQuestDaily* record = quest(700, kDaily, 1, 3, {10});
    refreshed(1);
    EXPECT_EQ(user().getTodoDesc(1, kDaily), "[247245235]3 / 10[-]");
    record->setCount(12);
    EXPECT_EQ(user().getTodoDesc(1, kDaily), "[172244088]10 / 10[-]");

    arena->setUnlock_idx(30);
    ASSERT_EQ(refreshed(1), 500);
    const std::string lockMessage = GameManager::GetContentLockMsgShort(arena);
    EXPECT_FALSE(lockMessage.empty());
    EXPECT_EQ(user().getTodoDesc(1, kDaily), lockMessage);
    lock(19, false, 0);
    ASSERT_EQ(refreshed(14), 500);
    EXPECT_EQ(user().getTodoDesc(14, kDaily), "");
}

TEST_F(TodoTest, WithoutALockQuestTheDescriptionReadsTheRowsOwnQuest) {
    lock(12, true, 0);
    ASSERT_EQ(refreshed(1), 300);
    EXPECT_EQ(user().getTodoDesc(1, kDaily), "[172244088]0 / 0[-]");  // quest 4 is not in the table
    quest(4, kDaily, 1, 2, {6});
    EXPECT_EQ(user().getTodoDesc(1, kDaily), "[247245235]2 / 6[-]");
}

TEST_F(TodoTest, TheHudRefreshAnswersFalseAndLeavesKindEightAlone) {
    lock(11, true, 0);
    tile(33, 18, 1);
    for (int period = 0; period < UserInfo::kTodoTypes; ++period) {
        user().todoState[static_cast<std::size_t>(period)][12] = -7;
        user().todoState[static_cast<std::size_t>(period)][8] = -7;
    }
    EXPECT_FALSE(user().isTodoComplete());
    for (int period = 0; period < UserInfo::kTodoTypes; ++period) {
        EXPECT_EQ(user().isTodoState(12, period), 400);
        EXPECT_EQ(user().isTodoState(8, period), -7);
        EXPECT_EQ(user().isTodoState(3, period), 500);  // no lock row: locked
    }
}

}  // namespace
