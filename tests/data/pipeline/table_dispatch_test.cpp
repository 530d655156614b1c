#include "data/pipeline/table_dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/table_registry.h"

namespace {

TEST(TableDispatchTest, FullListHoldsTheGamesTablesInLoadingOrder) {
    const std::vector<std::string>& names = fullTableList();
    ASSERT_EQ(names.size(), 166u);
    EXPECT_EQ(names[0], "language");
    EXPECT_EQ(names[1], "tutorial");
    EXPECT_EQ(names[42], "setting");
    EXPECT_EQ(names[133], "piru_pub_guest_reward");
    EXPECT_EQ(names[165], "equip_change_essence");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                  std::string::npos)
            << name;
        ASSERT_NE(findTableDispatch(name), nullptr) << name;
        EXPECT_TRUE(findTableDispatch(name)->inFullList) << name;
    }
}

TEST(TableDispatchTest, RefreshOnlyTablesAndExactNames) {
    for (const char* name : {"special_event", "character_data_skill"}) {
        ASSERT_NE(findTableDispatch(name), nullptr) << name;
        EXPECT_FALSE(findTableDispatch(name)->inFullList) << name;
    }
    for (const char* name : {"Setting", "setting ", "settin", "", "event_gm_raid"}) {
        EXPECT_EQ(findTableDispatch(name), nullptr) << name;
    }
    EXPECT_NE(findTableDispatch("event_GM_raid"), nullptr);
}

// The loaders that never read the update flag; the first three gather the rows of a key into
// one record, and "setting" overwrites its slots, so only the others must be emptied in a refresh.
const std::set<std::string> kFlagIgnored = {
    "quest_daily",
    "achievement",
    "timing_package_payback_reward",
    "setting",
    "check_string",
    "guild_invest",
    "event_daily_post",
    "event_daliy_pick_reward",
    "piru_pub_object",
    "piru_pub_dungeon",
    "piru_pub_dungeon_info",
    "piru_pub_dungeon_monster",
    "piru_pub_dungeon_buff",
    "zuvuvor_dungeon",
    "zuvuvor_groth",
    "seedtribe_stage",
    "seedtribe_enemy",
    "seedtribe_reward",
    "seedtribe_info",
    "character_enforce_skill",
    "custom_package_details",
    "equip_change_essence",
};
const std::set<std::string> kRowsRead = {"quest_daily", "achievement", "timing_package_payback_reward",
                                         "setting"};
// Emptied before their rows in every pass, refreshes included.
const std::set<std::string> kEmptiedEveryPass = {
    "check_string",          "guild_invest",          "piru_pub_object",          "piru_pub_dungeon",
    "piru_pub_dungeon_info", "piru_pub_dungeon_buff", "piru_pub_dungeon_monster", "event_ads_draw_reward",
};
// "event_quest" and "shop_package" hear the update flag and are never emptied: a refresh rewrites
// their records, so the player's quest progress and package purchase counts stay. So do the
// Indiana stage, tile and buff tables, whose stages and tiles carry the player's opened flags.

TEST(TableDispatchTest, LoadersDeclareTheRulesOfTheirTables) {
    ASSERT_EQ(kFlagIgnored.size(), 22u);
    const TableRegistry& registry = GameManager::getInstance().tableRegistry();
    for (const char* name : {"setting", "equipment", "equipment_grade"}) {
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
    // Every loader serves tables the pipeline knows, so a misspelt name cannot hide a loader.
    for (const std::string_view name : registry.names()) {
        EXPECT_NE(findTableDispatch(name), nullptr) << name;
    }
    for (const std::string_view name : registry.names()) {
        const TableRules& rules = registry.find(name)->rules();
        const std::string table(name);
        EXPECT_EQ(rules.update == UpdateFlag::Ignored, kFlagIgnored.contains(table)) << table;
        if (kEmptiedEveryPass.contains(table)) {
            EXPECT_EQ(rules.empty, EmptyFirst::EveryPass) << table;
        } else if (kFlagIgnored.contains(table) && !kRowsRead.contains(table)) {
            EXPECT_EQ(rules.empty, EmptyFirst::OnRefresh) << table;
        } else {
            EXPECT_EQ(rules.empty, EmptyFirst::Never) << table;
        }
    }
}

}  // namespace
