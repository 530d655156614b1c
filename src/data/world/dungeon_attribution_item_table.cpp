#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/world_tables.h"

namespace {

// Rows are numbered per dungeon in file order; a refresh rewrites the row of the same dungeon and
// number.
RecordTable<InfoDungeonEquip> dungeonAttributionItemTable() {
    using Piece = InfoDungeonEquip;
    return {
        .names = {"dungeon_attribution_item"},
        .columns =
            {
                requiredColumn<&Piece::setDungeonIdx>("dungeon_idx"),
                requiredColumn<&Piece::setEquipIdx>("equipment_idx"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Piece>& {
            return manager.world().dungeonEquipList;
        },
        .keyColumn = "dungeon_idx",
        .keyOf = &Piece::getDungeonIdx,
        .setNumber = &Piece::setNum,
        .numberOf = &Piece::getNum,
    };
}

}  // namespace

GAME_TABLE(dungeon_attribution_item_table) { registerTable(registry, dungeonAttributionItemTable()); }
