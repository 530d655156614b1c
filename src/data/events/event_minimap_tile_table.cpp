#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The cleared flag is no column: the screens set it from the server's event state, and a refresh
// of the tiles keeps it.
RecordTable<InfoEventTileMap> eventMinimapTileTable() {
    using Tile = InfoEventTileMap;
    return {
        .names = {"event_minimap_tile"},
        .columns =
            {
                requiredColumn<&Tile::setIdx>("idx"),
                requiredColumn<&Tile::setObjNum>("obj_num"),
                requiredColumn<&Tile::setTileNum>("tile_num"),
                requiredColumn<&Tile::setFIdx>("f_idx"),
                requiredColumn<&Tile::setMIdx1>("m_idx1"),
                requiredColumn<&Tile::setMIdx2>("m_idx2"),
                requiredColumn<&Tile::setMIdx3>("m_idx3"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tile>& {
            return manager.events().tileMapList;
        },
        .keyOf = &Tile::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_minimap_tile_table) { registerTable(registry, eventMinimapTileTable()); }
