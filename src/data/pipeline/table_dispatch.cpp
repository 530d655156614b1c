/*
 * Keeps one compile-time array of the tables the program knows and answers two questions from it:
 * which entry has a given name, and which tables a full load reads, in what order. The array is
 * the single source for both, so a table added there can be found by name at once and joins the
 * full list unless its entry opts out. Small adapter functions stand before it because the entries
 * hold their addresses. Nothing here reads a file or walks rows; an entry only says how its table
 * is to be handled.
 */
#include "data/pipeline/table_dispatch.h"

#include <array>

#include "data/game_manager.h"
#include "data/player_state.h"

namespace {

// Shorthand that keeps the entries below to one line each. The values in an entry's braces are
// positional: one that names only its table takes the defaults for the rest, and one that needs a
// later value must spell out those before it, as "special_event" writes UpdateArgument::Given just
// to reach its false.
constexpr UpdateArgument kAlwaysFalse = UpdateArgument::AlwaysFalse;

// Adapter with the parameter list the array's loaders share, so that one function pointer type
// fits them all. The text and the counter stay unnamed because this table needs neither; the
// manager's own result goes back unchanged. Its entry, "setting", is marked kAlwaysFalse, unlike
// the two equipment tables.
bool loadSetting(GameManager& manager, const std::string&, RunningCounter&, bool update, const JsonRow& row) {
    return manager.setDataSetting(update, row);
}

// Entered for "equipment" with UpdateArgument::Given. The entry stands before "item",
// "equipment_drop" and "equipment_grade", and moving it would change the loading order, since the
// full list copies the array's order.
bool loadEquip(GameManager& manager, const std::string&, RunningCounter&, bool update, const JsonRow& row) {
    return manager.setDataEquip(update, row);
}

// Same shape as the loader above, but for "equipment_grade", whose rows go to a different setter.
// The two have identical signatures, so the compiler would not notice if their entries were
// swapped.
bool loadEquipGrade(GameManager& manager, const std::string&, RunningCounter&, bool update,
                    const JsonRow& row) {
    return manager.setDataEquipGrade(update, row);
}

// The slot flags are the player's, so they are cleared even when the table's rows set none again.
void clearAdsDrawRewards(GameManager&) { PlayerState::get().clearAdsDrawRewardTaken(); }

// The full load list in its order, then the tables read only when a refresh lists them. Names are
// letters, digits and underscores, as the file names on the device need. Tables without a loader
// are read and their rows counted.
constexpr std::array kTables = {
    TableDispatch{"language"},
    TableDispatch{"tutorial"},
    TableDispatch{"making"},
    TableDispatch{"equipment", UpdateArgument::Given, true, loadEquip},
    TableDispatch{"item"},
    TableDispatch{"equipment_drop"},
    TableDispatch{"equipment_grade", UpdateArgument::Given, true, loadEquipGrade},
    TableDispatch{"equipment_reinforce"},
    TableDispatch{"equipment_upgrade"},
    TableDispatch{"attendance"},
    TableDispatch{"event"},
    TableDispatch{"arena"},
    TableDispatch{"character_skill"},
    TableDispatch{"monster_skill"},
    TableDispatch{"boss_skill"},
    TableDispatch{"character"},
    TableDispatch{"monster"},
    TableDispatch{"boss"},
    TableDispatch{"boss_skill_flow"},
    TableDispatch{"main_event"},
    TableDispatch{"main_object"},
    TableDispatch{"quest_main"},
    TableDispatch{"quest_normal"},
    TableDispatch{"quest_daily", kAlwaysFalse},
    TableDispatch{"achievement", kAlwaysFalse},
    TableDispatch{"game_event"},
    TableDispatch{"summon"},
    TableDispatch{"summon_probability"},
    TableDispatch{"shop"},
    TableDispatch{"account"},
    TableDispatch{"character_data_exp"},
    TableDispatch{"character_data_evolution"},
    TableDispatch{"character_data_reinforce"},
    TableDispatch{"character_data_maxlevel"},
    TableDispatch{"pet_skill"},
    TableDispatch{"pet"},
    TableDispatch{"pet_data_exp"},
    TableDispatch{"pet_data_evolution"},
    TableDispatch{"pet_data_maxlevel"},
    TableDispatch{"check_string", kAlwaysFalse},
    TableDispatch{"event_mission_new"},
    TableDispatch{"shop_package"},
    TableDispatch{"setting", kAlwaysFalse, true, loadSetting},
    TableDispatch{"worldmap_object"},
    TableDispatch{"worldmap_pattern"},
    TableDispatch{"character_passive_skill"},
    TableDispatch{"character_random_skill"},
    TableDispatch{"portrait"},
    TableDispatch{"character_costume"},
    TableDispatch{"town_shop"},
    TableDispatch{"town_total_shop"},
    TableDispatch{"dungeon_attribution_item"},
    TableDispatch{"dungeon_pet_hp"},
    TableDispatch{"dungeon_defense"},
    TableDispatch{"dungeon_defense_pattern"},
    TableDispatch{"dungeon"},
    TableDispatch{"town"},
    TableDispatch{"season_rank_reward"},
    TableDispatch{"event_boss_raid_quest"},
    TableDispatch{"dungeon_lab_rank_reward"},
    TableDispatch{"attendance_first"},
    TableDispatch{"event_level_reward"},
    TableDispatch{"guild_exp"},
    TableDispatch{"guild_quest"},
    TableDispatch{"guild_shop"},
    TableDispatch{"guild_skill"},
    TableDispatch{"guild_invest", kAlwaysFalse},
    TableDispatch{"guild_raid_start"},
    TableDispatch{"guild_raid_reward"},
    TableDispatch{"guild_raid_boss"},
    TableDispatch{"guild_ban"},
    TableDispatch{"event_dungeon"},
    TableDispatch{"event_vote"},
    TableDispatch{"event_zub_board_game"},
    TableDispatch{"event_hand_game_reward"},
    TableDispatch{"character_job_skill"},
    TableDispatch{"character_job_skill2"},
    TableDispatch{"deck_passive"},
    TableDispatch{"dungeon_lab_stage"},
    TableDispatch{"dungeon_lab_buff"},
    TableDispatch{"select_summon_hero"},
    TableDispatch{"worldmap"},
    TableDispatch{"zuvuvor_skill"},
    TableDispatch{"zuvuvor_evolution"},
    TableDispatch{"zuvuvor_levelup"},
    TableDispatch{"zuvuvor_maxlevel"},
    TableDispatch{"zuvuvor"},
    TableDispatch{"zuvuvor_summon_probability"},
    TableDispatch{"zuvuvor_summon"},
    TableDispatch{"dungeon_monster"},
    TableDispatch{"event_boss_raid"},
    TableDispatch{"event_drop_item"},
    TableDispatch{"purchase"},
    TableDispatch{"billcode_watch"},
    TableDispatch{"seasonpass_mission"},
    TableDispatch{"event_attendance_check"},
    TableDispatch{"special_package"},
    TableDispatch{"content_lock"},
    TableDispatch{"battle_power"},
    TableDispatch{"equip_exp"},
    TableDispatch{"event_GM_raid"},
    TableDispatch{"event_daliy_pick_probability"},
    TableDispatch{"event_minimap_tile"},
    TableDispatch{"event_minimap_reward"},
    TableDispatch{"event_minimap_level"},
    TableDispatch{"equipment_data_chip"},
    TableDispatch{"equipment_data_chip_summon"},
    TableDispatch{"event_purchase_reward"},
    TableDispatch{"dungeon_tower_level"},
    TableDispatch{"dungeon_tower_stage"},
    TableDispatch{"dungeon_tower_boss"},
    TableDispatch{"dungeon_tower"},
    TableDispatch{"new_timing_package"},
    TableDispatch{"event_ruins_expedition"},
    TableDispatch{"event_daily_post", kAlwaysFalse},
    TableDispatch{"event_daliy_pick_reward", kAlwaysFalse},
    TableDispatch{"event_quest", kAlwaysFalse},
    TableDispatch{"event_tree_decoration"},
    TableDispatch{"event_roulette_probability"},
    TableDispatch{"event_select_buff"},
    TableDispatch{"event_select_buff_rank_reward"},
    TableDispatch{"event_select_buff_pattern"},
    TableDispatch{"character_artifact"},
    TableDispatch{"pension_card_bonus"},
    TableDispatch{"piru_pub_object", kAlwaysFalse},
    TableDispatch{"piru_pub"},
    TableDispatch{"piru_pub_contribute"},
    TableDispatch{"piru_pub_hero_exchange"},
    TableDispatch{"piru_pub_equipment_exchange"},
    TableDispatch{"piru_pub_equipment_exchange_time"},
    TableDispatch{"piru_pub_buff_exchange"},
    TableDispatch{"piru_pub_guest"},
    TableDispatch{"piru_pub_guest_quest"},
    TableDispatch{"piru_pub_guest_reward"},
    TableDispatch{"character_recommend"},
    TableDispatch{"piru_pub_dungeon", kAlwaysFalse},
    TableDispatch{"piru_pub_dungeon_info", kAlwaysFalse},
    TableDispatch{"piru_pub_dungeon_monster", kAlwaysFalse},
    TableDispatch{"piru_pub_dungeon_buff", kAlwaysFalse},
    TableDispatch{"piru_pub_dungeon_reward"},
    TableDispatch{"chapter_pass_info"},
    TableDispatch{"chapter_pass_mission"},
    TableDispatch{"event_ancient_boss"},
    TableDispatch{"event_ancient_boss_rank"},
    TableDispatch{"event_ads_draw_reward", UpdateArgument::Given, true, nullptr, clearAdsDrawRewards},
    TableDispatch{"event_halloween_dungeon"},
    TableDispatch{"event_halloween_dungeon_reward"},
    TableDispatch{"legend_character_skill"},
    TableDispatch{"legend_character_passive_skill"},
    TableDispatch{"legend_character"},
    TableDispatch{"event_mirror_map"},
    TableDispatch{"event_mirror_map_reward"},
    TableDispatch{"timing_package_payback"},
    TableDispatch{"timing_package_payback_reward", kAlwaysFalse},
    TableDispatch{"zuvuvor_dungeon", kAlwaysFalse},
    TableDispatch{"zuvuvor_groth", kAlwaysFalse},
    TableDispatch{"event_indiana_main", kAlwaysFalse},
    TableDispatch{"event_indiana_random", kAlwaysFalse},
    TableDispatch{"event_indiana_buff", kAlwaysFalse},
    TableDispatch{"seedtribe_stage", kAlwaysFalse},
    TableDispatch{"seedtribe_enemy", kAlwaysFalse},
    TableDispatch{"seedtribe_reward", kAlwaysFalse},
    TableDispatch{"seedtribe_info", kAlwaysFalse},
    TableDispatch{"character_enforce_skill", kAlwaysFalse},
    TableDispatch{"custom_package_details", kAlwaysFalse},
    TableDispatch{"equip_change_essence", kAlwaysFalse},
    TableDispatch{"special_event", UpdateArgument::Given, false},
    TableDispatch{"character_data_skill", UpdateArgument::Given, false},
};

}  // namespace

// Looks a table up by walking the array from its start, which needs no index to be kept in step
// with the entries. The pointer leads into the constant array: it stays valid for the whole run,
// must not be freed, and can be compared or kept by the caller.
const TableDispatch* findTableDispatch(std::string_view name) {
    for (const TableDispatch& table : kTables) {
        // The whole name must match, case included: "event_GM_raid" is found and "event_gm_raid"
        // is not. Spellings such as "event_daliy_pick_reward" are keys too, so correcting one here
        // alone would stop the old name from being found.
        if (name == table.name) return &table;
    }
    // An unknown name ends here, and so does an empty one, as no entry has an empty name. Callers
    // must test for null before reading the entry.
    return nullptr;
}

// Gives the names as owned strings in array order. Each call returns a reference to the same
// vector, so callers may hold on to it, but must copy it before changing or sorting anything.
const std::vector<std::string>& fullTableList() {
    // Built by the lambda on the first call only; the language makes initialising a local static
    // safe when several threads arrive together. Later calls cost no allocation.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const TableDispatch& table : kTables) {
            // Entries that opt out, "special_event" and "character_data_skill", are passed over
            // here yet still found by findTableDispatch, so a refresh can name them. emplace_back
            // is needed, as a string is not made implicitly from a string_view.
            if (table.inFullList) list.emplace_back(table.name);
        }
        return list;
    }();
    return names;
}
