/*
 * Turns rows of "event_mirror_map_reward" into reward records spread over one list per difficulty.
 * Storing a row and looking for the one it refreshes both map the level through
 * mirrorRewardListOf, so they reach the same list.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/event_reward_columns.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using record_table_detail::intColumn;

// The row's level picks the difficulty's list, levels past 2 the last one; a reward is known by
// its index within that list.
RecordTable<InfoMirrorMapReward> eventMirrorMapRewardTable() {
    using Reward = InfoMirrorMapReward;
    // The level column is listed without a setter: it chooses the list and is not written to the
    // record by this description.
    return {
        .names = {"event_mirror_map_reward"},
        .columns = columnsInOrder<Reward>({
            {
                requiredColumn<&Reward::setIdx>("idx"),
                checkedColumn<Reward>("level"),
                requiredColumn<&Reward::setPoint>("point"),
            },
            eventRewardColumns<Reward>("reward_type%d", "reward_idx%d", "reward_count%d",
                                       ColumnRule::Nullable),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t level) -> RecordList<Reward>& {
            EventBattleTables& tables = manager.eventBattles();
            // Levels 0 to 3 give lists 0 to 3; a 5 or a -1 gives list 3.
            return tables.mirrorMapRewardLists[EventBattleTables::mirrorRewardListOf(level)];
        },
        .keyColumn = "level",
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // MIRROR_LEVEL has int as its fixed underlying type, so the cast is valid for a
                // level outside 0 to 3 too.
                return manager.eventBattles().GetInfoMirrorMapReward(
                    static_cast<MIRROR_LEVEL>(intColumn(row, "level")), intColumn(row, "idx"));
            },
        .emptyTable =
            [](GameManager& manager, std::string_view) {
                // One table fills all the lists, so they are emptied together.
                for (RecordList<Reward>& list : manager.eventBattles().mirrorMapRewardLists)
                    list.clearOnLoadingThread();
            },
    };
}

}  // namespace

GAME_TABLE(event_mirror_map_reward_table) { registerTable(registry, eventMirrorMapRewardTable()); }
