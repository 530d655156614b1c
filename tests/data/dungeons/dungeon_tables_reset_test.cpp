/*
 * Checks that loader_kit::reset empties the dungeon tables listed here. Each case joins a table
 * name, a sample row and a function that reads the size of the matching list. The test loads one
 * row into each table, resets once and expects the lists to be empty. A table added to
 * DungeonTables is covered once it has a case here.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using dungeon_rows::Columns;

TEST(DungeonTablesReset, ResetEmptiesEveryDungeonTable) {
    DungeonTables& t = GameManager::getInstance().dungeons();
    const struct {
        const char* table;
        Columns row;
        // A function and not a number, because the size is read twice: after the load and after
        // the reset.
        std::function<std::size_t()> size;
    } cases[] = {
        {"dungeon_defense", dungeon_rows::defenseColumns(1), [&] { return t.defenseList.size(); }},
        {"dungeon_defense_pattern", dungeon_rows::defensePatternColumns(1, 1),
         [&] { return t.defensePatternList.size(); }},
        {"dungeon_pet_hp", dungeon_rows::petColumns(1), [&] { return t.petList.size(); }},
        {"dungeon_lab_stage", dungeon_rows::labStageColumns(1), [&] { return t.labStageList.size(); }},
        {"dungeon_lab_buff", dungeon_rows::labBuffColumns(1, "0.5"), [&] { return t.labBuffList.size(); }},
        {"event_GM_raid", dungeon_rows::gmRaidColumns(1, 1), [&] { return t.gmRaidList.size(); }},
        {"dungeon_tower_level", dungeon_rows::towerLevelColumns(1), [&] { return t.towerLevelList.size(); }},
        {"dungeon_tower_stage", dungeon_rows::towerStageColumns(1, 1, 1, 101),
         [&] { return t.towerStageList.size(); }},
        {"dungeon_tower_boss", dungeon_rows::towerBossColumns(105), [&] { return t.towerBossList.size(); }},
        {"dungeon_tower", dungeon_rows::towerLineUpColumns(101), [&] { return t.towerList.size(); }},
        {"seedtribe_stage", dungeon_rows::tribeStageColumns(1, 1, 1),
         [&] { return t.tribeTowerList.size(); }},
        {"seedtribe_enemy", dungeon_rows::tribeEnemyColumns(101),
         [&] { return t.tribeTowerEnemyList.size(); }},
        {"seedtribe_reward", dungeon_rows::tribeRewardColumns(101),
         [&] { return t.tribeTowerRewardList.size(); }},
        {"seedtribe_info", dungeon_rows::tribeColumns(1, 31), [&] { return t.tribeList.size(); }},
        {"dungeon_monster", dungeon_rows::parkColumns(1), [&] { return t.parkList.size(); }},
        {"zuvuvor_dungeon", dungeon_rows::creatureStageColumns(1, 1),
         [&] { return t.zuvuvorDungeonList.size(); }},
        {"zuvuvor_summon_probability", dungeon_rows::boxRateColumns(531),
         [&] { return t.boxRateList.size(); }},
    };
    // Rows left by an earlier test would spoil the expected size of 1, so the tables are emptied
    // first.
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    for (const auto& c : cases) {
        // Stops at the first table that fails to load and names it, since a table that was never
        // filled would pass the check after the reset for the wrong reason.
        ASSERT_TRUE(loader_kit::loadRow(c.table, false, loader_test::rowJson(c.row, {}))) << c.table;
        EXPECT_EQ(c.size(), 1u) << c.table;
    }
    loader_kit::reset();
    // EXPECT carries on after a failure, so one run names each table that the reset left filled.
    for (const auto& c : cases) EXPECT_EQ(c.size(), 0u) << c.table;
}

}  // namespace
