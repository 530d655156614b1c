/*
 * Describes the event dungeon table and registers it. A row gives one level with its boss and
 * clear rewards, and becomes an InfoDungeonEvent in the dungeonEventList of EventTables.
 */
#include "data/events/event_tables.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A level's two clear rewards are read reward by reward: type, index and count of the first, then
// of the second.
RecordTable<InfoDungeonEvent> eventDungeonTable() {
    using Level = InfoDungeonEvent;
    // The four level columns come first, then two rewards of three columns each, ten in all. The
    // numbered names start at 1, so the setters receive reward numbers 1 and 2, not 0 and 1.
    return {
        .names = {"event_dungeon"},
        .columns = columnsInOrder<Level>({
            {
                requiredColumn<&Level::setLevel>("level"),
                requiredColumn<&Level::setELevel>("e_level"),
                requiredColumn<&Level::setRLevel>("r_level"),
                requiredColumn<&Level::setBossIdx>("bossidx"),
            },
            interleaved<Level>({
                columnFamily<&Level::setClearRewardType>("clear_reward_type%d", 1, Level::kRewards),
                columnFamily<&Level::setClearRewardIdx>("clear_reward_idx%d", 1, Level::kRewards),
                columnFamily<&Level::setClearRewardCount>("clear_reward_cnt%d", 1, Level::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Level>& {
            // The lambda spells out its reference return type because a deduced one would drop the
            // reference and not name the manager's own list.
            return manager.events().dungeonEventList;
        },
        .keyColumn = "level",
        .keyOf = &Level::getLevel,
    };
}

}  // namespace

GAME_TABLE(event_dungeon_table) { registerTable(registry, eventDungeonTable()); }
