/*
 * Describes "seedtribe_info", whose rows hold just a tribe and its ads type, and registers that
 * description so that the records land in the dungeon tables' tribeList.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TribeRow = InfoTribe;

// Always new rows, emptied first in a refresh.
RecordTable<TribeRow> seedtribeInfoTable() {
    // The key is given as the column name "tribe", the same column that setTribe reads, so a
    // rename has to change both strings.
    return {
        .names = {"seedtribe_info"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&TribeRow::setTribe>("tribe"),
                requiredColumn<&TribeRow::setTribeAdsType>("ads_type"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TribeRow>& {
            return manager.dungeons().tribeList;
        },
        .keyColumn = "tribe",
    };
}

}  // namespace

GAME_TABLE(seedtribe_info_table) { registerTable(registry, seedtribeInfoTable()); }
