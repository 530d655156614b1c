/*
 * Describes the event minimap's levels and registers the table. Rows become InfoEventTileMapData
 * records in the tileMapDataList of EventTables.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map_data.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventTileMapData> eventMinimapLevelTable() {
    using Stage = InfoEventTileMapData;
    // Records are keyed by idx, not by m_level, so rows with equal level numbers remain distinct
    // as long as their idx differs.
    return {
        .names = {"event_minimap_level"},
        .columns =
            {
                requiredColumn<&Stage::setIdx>("idx"),
                requiredColumn<&Stage::setMLevel>("m_level"),
                requiredColumn<&Stage::setMELevel>("m_elevel"),
                requiredColumn<&Stage::setMRLevel>("m_rlevel"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Stage>& {
            return manager.events().tileMapDataList;
        },
        .keyOf = &Stage::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_minimap_level_table) { registerTable(registry, eventMinimapLevelTable()); }
