/*
 * Connects the event_tree_decoration table with EventTables::treeDecorationList. Twelve columns
 * fill position, cost, two rewards and image of an InfoTreeDecoration, and the descriptor is
 * passed to the registry.
 */
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The reward-taken flag is no column: the screen sets it from the server's event state, and a
// refresh of the decorations keeps it.
RecordTable<InfoTreeDecoration> eventTreeDecorationTable() {
    using Decoration = InfoTreeDecoration;
    // Each reward column has a setter of its own, so the six are listed one by one; the board
    // game's setters take the reward number instead and are fed by column families. Adding a
    // column for the reward-taken flag would let table data overwrite what the server reported.
    return {
        .names = {"event_tree_decoration"},
        .columns =
            {
                requiredColumn<&Decoration::setIdx>("idx"),
                requiredColumn<&Decoration::setPosX>("position_x"),
                requiredColumn<&Decoration::setPosY>("position_y"),
                requiredColumn<&Decoration::setCostItemIdx>("cost_itemidx"),
                requiredColumn<&Decoration::setCostCount>("cost_count"),
                requiredColumn<&Decoration::setRewardType1>("reward_type1"),
                requiredColumn<&Decoration::setRewardIdx1>("reward_idx1"),
                requiredColumn<&Decoration::setRewardCount1>("reward_count1"),
                requiredColumn<&Decoration::setRewardType2>("reward_type2"),
                requiredColumn<&Decoration::setRewardIdx2>("reward_idx2"),
                requiredColumn<&Decoration::setRewardCount2>("reward_count2"),
                requiredColumn<&Decoration::setImg>("img_res"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Decoration>& {
            // Records here are keyed by idx, the same field GetInfoTreeDecoration(int) searches.
            return manager.events().treeDecorationList;
        },
        .keyOf = &Decoration::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_tree_decoration_table) { registerTable(registry, eventTreeDecorationTable()); }
