/*
 * Turns rows of "event_ancient_boss" into one record per dungeon level, stored in the event battle
 * tables, where lookups by level and the search for the highest level read them.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventAncientBoss> eventAncientBossTable() {
    using Level = InfoEventAncientBoss;
    // The key here is the level, so keyColumn and keyOf must name the same value, one in the row
    // and one on the record: a row with d_level 5 belongs to the record whose getDLevel() is 5.
    return {
        .names = {"event_ancient_boss"},
        .columns =
            {
                requiredColumn<&Level::setDLevel>("d_level"),
                requiredColumn<&Level::setObjNum>("obj_num"),
                requiredColumn<&Level::setM1>("m1"),
                requiredColumn<&Level::setBLevel>("b_level"),
                requiredColumn<&Level::setELevel>("e_level"),
                requiredColumn<&Level::setRLevel>("r_level"),
                requiredColumn<&Level::setRewardType>("reward_type"),
                requiredColumn<&Level::setRewardIdx>("reward_idx"),
                requiredColumn<&Level::setRewardCount>("reward_count"),
                requiredColumn<&Level::setTimeLimit>("time_limit"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Level>& {
            return manager.eventBattles().ancientBossList;
        },
        .keyColumn = "d_level",
        .keyOf = &Level::getDLevel,
    };
}

}  // namespace

GAME_TABLE(event_ancient_boss_table) { registerTable(registry, eventAncientBossTable()); }
