#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_indiana_buff.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

TEST(EventBattleResetTest, TheTableResetEmptiesEveryTableOfTheFamily) {
    struct Case {
        const char* table;
        loader_test::Columns row;
        std::function<std::size_t(const EventBattleTables&)> size;
    };
    const Case cases[] = {
        {"event_select_buff", battle_rows::buffSelect(1),
         [](const EventBattleTables& t) { return t.buffSelectList.size(); }},
        {"event_select_buff_pattern", battle_rows::buffSelectPattern(1, 1),
         [](const EventBattleTables& t) { return t.buffSelectPatternList.size(); }},
        {"event_select_buff_rank_reward", battle_rows::buffSelectReward(1),
         [](const EventBattleTables& t) { return t.buffSelectRewardList.size(); }},
        {"event_ancient_boss", battle_rows::ancientBoss(1),
         [](const EventBattleTables& t) { return t.ancientBossList.size(); }},
        {"event_ancient_boss_rank", battle_rows::rankTier(1),
         [](const EventBattleTables& t) { return t.ancientBossRankList.size(); }},
        {"event_ruins_expedition", battle_rows::ruinsPlate(1),
         [](const EventBattleTables& t) { return t.ruinsExpeditionList.size(); }},
        {"event_halloween_dungeon", battle_rows::halloweenWave(1, 1),
         [](const EventBattleTables& t) { return t.halloweenDungeonList.size(); }},
        {"event_halloween_dungeon_reward", battle_rows::halloweenReward(1),
         [](const EventBattleTables& t) { return t.halloweenDungeonRewardList.size(); }},
        {"event_mirror_map", battle_rows::mirrorTile(1, 1),
         [](const EventBattleTables& t) { return t.mirrorMapList.size(); }},
        {"event_indiana_main", battle_rows::indianaStage(1),
         [](const EventBattleTables& t) { return t.indianaMainList.size(); }},
        {"event_indiana_random", battle_rows::indianaTile(1, 1, 1),
         [](const EventBattleTables& t) { return t.indianaRandomList.size(); }},
        {"event_indiana_buff", battle_rows::indianaBuff(1, "0.1"),
         [](const EventBattleTables& t) { return t.indianaBuffList.size(); }},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int level = 0; level < kMirrorLevels; ++level) {
        all.push_back(
            {"event_mirror_map_reward", battle_rows::mirrorReward(level, 1), [level](const EventBattleTables& t) {
                 return t.mirrorMapRewardLists[static_cast<std::size_t>(level)].size();
             }});
    }

    loader_kit::reset();
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    for (const Case& c : all) {
        ASSERT_TRUE(loader_kit::loadRow(c.table, false, loader_test::rowJson(c.row, {})))
            << c.table << ": " << GameManager::getInstance().getLoadErrorMessage();
        ASSERT_EQ(c.size(tables), 1u) << c.table;
    }
    loader_kit::reset();
    for (const Case& c : all) EXPECT_EQ(c.size(tables), 0u) << c.table;
}

}  // namespace
