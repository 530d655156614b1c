/*
 * Loads the monsters of the pub dungeon's waves from piru_pub_dungeon_monster into
 * PubTables::pubDungeonMonsterList, keyed by wave_idx.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/pub_tables.h"

namespace {

// One monster per row; emptied before every pass.
RecordTable<InfoPubDungeonMonster> piruPubDungeonMonsterTable() {
    using Monster = InfoPubDungeonMonster;
    return {
        .names = {"piru_pub_dungeon_monster"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Monster::setWaveIdx>("wave_idx"),
                requiredColumn<&Monster::setTime>("time"),
                requiredColumn<&Monster::setPos>("pos"),
                requiredColumn<&Monster::setMon>("mon"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Monster>& {
            // The key is not unique here: three rows with wave_idx 4 are three monsters of one
            // wave, and GetInfoPubDungeonMonster(4) returns them together in table order. Treating
            // wave_idx as an identity would merge them.
            return manager.pub().pubDungeonMonsterList;
        },
        .keyColumn = "wave_idx",
        .keyOf = &Monster::getWaveIdx,
    };
}

}  // namespace

GAME_TABLE(piru_pub_dungeon_monster_table) { registerTable(registry, piruPubDungeonMonsterTable()); }
