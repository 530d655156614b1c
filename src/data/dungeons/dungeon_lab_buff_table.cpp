#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using LabBuff = InfoContaminatedLabBuff;

// The pool is kept sorted by weight once asked for whole; a refresh appends new buffs at its end.
RecordTable<LabBuff> dungeonLabBuffTable() {
    return {
        .names = {"dungeon_lab_buff"},
        .columns =
            {
                requiredColumn<&LabBuff::setBuffIdx>("buff_idx"),
                requiredColumn<&LabBuff::setBuffVal>("buff_val"),
                requiredColumn<&LabBuff::setBuffProb>("buff_prob"),
                requiredColumn<&LabBuff::setBuffSequence>("buff_sequence"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<LabBuff>& {
            return manager.dungeons().labBuffList;
        },
        .keyColumn = "buff_idx",
        .keyOf = &LabBuff::getBuffIdx,
    };
}

}  // namespace

GAME_TABLE(dungeon_lab_buff_table) { registerTable(registry, dungeonLabBuffTable()); }
