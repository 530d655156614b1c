/*
 * Describes how rows of "zuvuvor_summon" become InfoZuvuvorGacha records in the summon tables'
 * zuvuvorGachaList, keyed by getIndex, and registers that description with the game's tables.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/summon/gacha_columns.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/summon_tables.h"

namespace {

RecordTable<InfoZuvuvorGacha> zuvuvorSummonTable() {
    using Gacha = InfoZuvuvorGacha;
    std::vector<Column<Gacha>> columns = {
        requiredColumn<&InfoPickupGacha::setIndex>("idx"),
        requiredColumn<&InfoPickupGacha::setType>("type"),
        columnFamily<&Gacha::setPer>("per_%d", 1, Gacha::kPers),
    };
    // The shared grade columns are typed for InfoPickupGacha, so emplace_back builds a
    // Column<Gacha> from each, placed after the table's own columns.
    for (const Column<InfoPickupGacha>& column : gachaGradeColumns()) columns.emplace_back(column);
    return {
        .names = {"zuvuvor_summon"},
        .columns = columns,
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Gacha>& {
            return manager.summons().zuvuvorGachaList;
        },
        .keyOf = &Gacha::getIndex,
    };
}

}  // namespace

GAME_TABLE(zuvuvor_summon_table) { registerTable(registry, zuvuvorSummonTable()); }
