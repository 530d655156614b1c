// The references of the shipped tables, by what they name. The world map's field kinds: 1 a
// battle field, 2 a town, 3 a dungeon, 5 a boss field.
#include "table_references.h"

namespace table_references {

// Lists, as plain data, which columns of the shipped tables refer to rows of other tables. An
// entry gives a label for what is referred to, the referring table and its columns, then the
// target table and its key columns; some add a column and a value that limit which rows count.
// Rewards have a list of their own, since there a type column goes with each index column. Both
// lists are built on the first call and returned by reference, so they stay valid for the rest of
// the program.
const std::vector<Reference>& shippedReferences() {
    // Columns and keys pair up by position: quest_x goes with x and quest_y with y, so both lists
    // of an entry need the same length and order. A %d stands for the number in a numbered column
    // name. The condition separates columns with more than one meaning: worldmap's m%d names
    // monsters where f_type is 1 and bosses where it is 5, and its f_idx names a town at 2 and a
    // dungeon at 3. Where a later field is set without a condition, nullptr and 0 fill the places
    // before it.
    static const std::vector<Reference> kReferences = {
        {"hero", "dungeon_tower", {"c_idx%d"}, "character", {"id"}},
        {"hero", "dungeon_tower_boss", {"c_idx"}, "character", {"id"}},
        {"hero", "character_artifact", {"character_idx"}, "character", {"id"}},
        {"hero", "character_costume", {"character_id"}, "character", {"id"}},
        {"monster", "worldmap", {"m%d"}, "monster", {"id"}, "f_type", 1},
        {"boss", "worldmap", {"m%d"}, "boss", {"id"}, "f_type", 5},
        {"boss", "boss_skill_flow", {"idx"}, "boss", {"id"}},
        {"boss", "event_dungeon", {"bossidx"}, "boss", {"id"}},
        {"item", "equipment_reinforce", {"r_item"}, "item", {"idx"}},
        {"equipment", "dungeon_attribution_item", {"equipment_idx"}, "equipment", {"idx"}},
        {"field", "quest_main", {"quest_x", "quest_y"}, "worldmap", {"x", "y"}},
        {"field", "quest_main", {"complete_x", "complete_y"}, "worldmap", {"x", "y"}},
        {"field", "content_lock", {"tile_x", "tile_y"}, "worldmap", {"x", "y"}, "tile_open", 1},
        {"town", "worldmap", {"f_idx"}, "town", {"town_idx"}, "f_type", 2},
        {"dungeon", "worldmap", {"f_idx"}, "dungeon", {"idx"}, "f_type", 3},
        {"town", "town_shop", {"town_idx"}, "town", {"town_idx"}},
        {"npc", "town_shop", {"town_idx", "npc_num"}, "town", {"town_idx", "npc_num"}},
        {"npc", "quest_normal", {"town_idx", "npc_num"}, "town", {"town_idx", "npc_num"}},
        {"tutorial", "content_lock", {"tutorial_idx"}, "tutorial", {"idx"}},
        {"text", "character", {"name"}, "language", {"idx"}},
        {"text", "monster", {"name"}, "language", {"idx"}},
        {"text", "boss", {"name"}, "language", {"idx"}},
        {"text", "pet", {"name"}, "language", {"idx"}},
        {"text", "item", {"name"}, "language", {"idx"}},
        {"text", "item", {"desc"}, "language", {"idx"}},
        {"text", "equipment", {"name"}, "language", {"idx"}},
        {"text", "town", {"npc_name"}, "language", {"idx"}},
        {"text", "worldmap", {"_name"}, "language", {"idx"}},
        {"text", "dungeon", {"_name"}, "language", {"idx"}},
        {"text", "content_lock", {"unlock_toast"}, "language", {"idx"}, nullptr, 0, "NONETEXT"},
        {"text", "tutorial", {"text_ko"}, "language", {"idx"}, "type", 2},
        {"text", "quest_main", {"quest_title"}, "language", {"idx"}},
        {"text", "quest_normal", {"quest_title"}, "language", {"idx"}},
        {"text", "piru_pub_object", {"npc_name"}, "language", {"idx"}},
        {"text", "piru_pub_guest", {"pub_npc_name"}, "language", {"idx"}},
        {"text", "arena", {"name"}, "language", {"idx"}},
        {"text", "shop", {"name"}, "language", {"idx"}},
        {"text", "shop", {"desc"}, "language", {"idx"}},
        {"text", "shop_package", {"package_title"}, "language", {"idx"}},
        {"text", "quest_daily", {"quest_title"}, "language", {"idx"}},
        {"text", "achievement", {"quest_title"}, "language", {"idx"}},
        {"text", "guild_quest", {"title"}, "language", {"idx"}},
        {"text", "character_costume", {"name"}, "language", {"idx"}},
        {"text", "portrait", {"quest_title"}, "language", {"idx"}},
    };
    return kReferences;
}

// An entry names a table, its reward type column and its reward index column, in that order. No
// target table is given, because what an index refers to depends on the type beside it. A table
// with two sets of rewards has two entries, as arena does with its c_ and s_ columns.
const std::vector<RewardReference>& shippedRewards() {
    // The %d may stand inside the name or at its end, and has to fit both columns of a pair:
    // reward%d_type with number 2 goes with reward2_idx. Names without %d are a single pair, as in
    // the two pass mission tables. Position decides the role, not the name: in attendance, reward
    // is the type column and idx the index column.
    static const std::vector<RewardReference> kRewards = {
        {"dungeon_tower_stage", "reward_type%d", "reward_idx%d"},
        {"dungeon_tower_level", "reward_type%d", "reward_idx%d"},
        {"quest_main", "reward%d_type", "reward%d_idx"},
        {"quest_normal", "reward%d_type", "reward%d_idx"},
        {"quest_daily", "reward%d_type", "reward%d_idx"},
        {"achievement", "reward%d_type", "reward%d_idx"},
        {"guild_quest", "reward%d_type", "reward%d_idx", true},
        {"worldmap", "d_type%d", "d_idx%d"},
        {"dungeon", "d_type%d", "d_idx%d"},
        {"arena", "c_reward_type%d", "c_reward_idx%d"},
        {"arena", "s_reward_type%d", "s_reward_idx%d"},
        {"season_rank_reward", "reward_type%d", "reward_idx%d"},
        {"dungeon_lab_rank_reward", "reward_type%d", "reward_idx%d"},
        {"chapter_pass_mission", "reward_type", "reward_idx"},
        {"seasonpass_mission", "reward_type", "reward_idx"},
        {"attendance", "reward", "idx"},
        {"shop", "reward_type%d", "reward_idx%d"},
        {"town_shop", "i_type%d", "i_idx%d"},
        {"town_total_shop", "i_type%d", "i_idx%d"},
    };
    return kRewards;
}

}  // namespace table_references
