/*
 * Loads the pub dungeon's floors from piru_pub_dungeon into PubTables::pubDungeonList, where idx
 * is the stage and num tells the floors of one stage apart.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/pub_tables.h"

namespace {

// One floor per row, stages in ascending order; emptied before every pass.
RecordTable<InfoPubDungeon> piruPubDungeonTable() {
    using Floor = InfoPubDungeon;
    return {
        .names = {"piru_pub_dungeon"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Floor::setIdx>("idx"),
                requiredColumn<&Floor::setNum>("num"),
                requiredColumn<&Floor::setObjNum>("obj_num"),
                requiredColumn<&Floor::setTileNum>("tile_num"),
                requiredColumn<&Floor::setLevel>("level"),
                requiredColumn<&Floor::setELevel>("e_level"),
                requiredColumn<&Floor::setRLevel>("r_level"),
                requiredColumn<&Floor::setHpBoost>("hp_boost"),
                columnFamily<&Floor::setMonster>("m%d", 1, Floor::kMonsters),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Floor>& {
            // Row order matters in this list: GetInfoPubDungeonMaxStage takes the idx of the last
            // record as the highest stage. Rows of stages 1, 1, 2, 3 give 3, while the same rows
            // ending in stage 2 would give 2.
            return manager.pub().pubDungeonList;
        },
        .keyOf = &Floor::getIdx,
    };
}

}  // namespace

GAME_TABLE(piru_pub_dungeon_table) { registerTable(registry, piruPubDungeonTable()); }
