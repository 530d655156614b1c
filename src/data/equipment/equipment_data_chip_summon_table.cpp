/*
 * Describes "equipment_data_chip_summon" and registers it for loading into dataChipGachaList. The
 * price columns come from a shared helper for summon tables, after the three columns particular to
 * data chips.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/summon/gacha_columns.h"

namespace {

RecordTable<InfoDataChipGacha> equipmentDataChipSummonTable() {
    using Gacha = InfoDataChipGacha;
    // The key is the record's own idx, read through getIdx, the same number GetInfoDataChipGacha
    // compares. The setter for idx therefore has to stay among the columns.
    return {
        .names = {"equipment_data_chip_summon"},
        .columns = columnsInOrder<Gacha>({
            {
                requiredColumn<&Gacha::setIdx>("idx"),
                requiredColumn<&Gacha::setType>("type"),
                requiredColumn<&Gacha::setItemIdx>("itemidx"),
            },
            gachaPriceColumns<Gacha>(),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoDataChipGacha>& {
            return manager.equipment().dataChipGachaList;
        },
        .keyOf = &Gacha::getIdx,
    };
}

}  // namespace

GAME_TABLE(equipment_data_chip_summon_table) { registerTable(registry, equipmentDataChipSummonTable()); }
