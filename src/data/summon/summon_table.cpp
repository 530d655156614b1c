/*
 * Describes how rows of "summon" become summon records, with four single columns followed by five
 * numbered pairs. An index identifies one summon, so the lookup by index also finds the record
 * that a row replaces.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"

namespace {

RecordTable<InfoSummon> summonTable() {
    // Interleaving the two families gives the order per_1, value_1, per_2, value_2 and so on to
    // value_5. The pairs share their number, so entry n of one belongs with entry n of the other.
    return {
        .names = {"summon"},
        .columns = columnsInOrder<InfoSummon>({
            {
                requiredColumn<&InfoSummon::setIdx>("idx"),
                requiredColumn<&InfoSummon::setCount>("count"),
                requiredColumn<&InfoSummon::setType>("type"),
                nullableColumn<&InfoSummon::setEdIdx>("ed_idx"),
            },
            interleaved<InfoSummon>({
                columnFamily<&InfoSummon::setPer>("per_%d", 1, InfoSummon::kValues, ColumnRule::Nullable),
                columnFamily<&InfoSummon::setValue>("value_%d", 1, InfoSummon::kValues, ColumnRule::Nullable),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoSummon>& {
            return manager.summons().summonList;
        },
        .existing = [](GameManager& manager, std::int32_t idx) { return manager.summons().GetSummonInfo(idx); },
    };
}

}  // namespace

GAME_TABLE(summon_table) { registerTable(registry, summonTable()); }
