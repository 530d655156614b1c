/*
 * Fills PubTables::pubDungeonBuffList from piru_pub_dungeon_buff, one record for each row's type,
 * index, value and probability, with buff_type as the key.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/pub_tables.h"

namespace {

// One buff per row; emptied before every pass.
RecordTable<InfoPubDungeonBuff> piruPubDungeonBuffTable() {
    using Buff = InfoPubDungeonBuff;
    return {
        .names = {"piru_pub_dungeon_buff"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Buff::setBuffType>("buff_type"),
                requiredColumn<&Buff::setBuffIdx>("buff_idx"),
                requiredColumn<&Buff::setBuffVal>("buff_val"),
                requiredColumn<&Buff::setBuffProb>("buff_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Buff>& {
            // Emptying this list ends the life of borrowed pointers into it, so code that must
            // keep buffs across a pass takes them through GetInfoPubDungeonBuffList, which retains
            // them.
            return manager.pub().pubDungeonBuffList;
        },
        .keyColumn = "buff_type",
        .keyOf = &Buff::getBuffType,
    };
}

}  // namespace

GAME_TABLE(piru_pub_dungeon_buff_table) { registerTable(registry, piruPubDungeonBuffTable()); }
