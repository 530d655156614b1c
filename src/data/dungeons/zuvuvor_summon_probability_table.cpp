/*
 * Describes "zuvuvor_summon_probability" and registers it for loading into boxRateList. Unlike the
 * dungeon's stage table, it supplies a lookup for records that are already loaded.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using BoxRate = InfoZuvuvorBoxRate;

RecordTable<BoxRate> zuvuvorSummonProbabilityTable() {
    // The value columns start at 6, not 1, and the upper bound is inclusive: 5 + kValues gives
    // exactly kValues columns. With kValues at 3, for example, they would be value_6, value_7 and
    // value_8. The chances are numbered from 1 as usual.
    return {
        .names = {"zuvuvor_summon_probability"},
        .columns =
            {
                requiredColumn<&BoxRate::setIdx>("idx"),
                requiredColumn<&BoxRate::setType>("type"),
                requiredColumn<&BoxRate::setCount>("count"),
                requiredColumn<&BoxRate::setName>("name"),
                requiredColumn<&BoxRate::setDesc>("desc"),
                columnFamily<&BoxRate::setPerOf>("per_%d", 1, BoxRate::kChances),
                columnFamily<&BoxRate::setValueOf>("value_%d", 6, 5 + BoxRate::kValues),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<BoxRate>& {
            return manager.dungeons().boxRateList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetInfoZuvuvorBoxRate(key); },
    };
}

}  // namespace

GAME_TABLE(zuvuvor_summon_probability_table) { registerTable(registry, zuvuvorSummonProbabilityTable()); }
