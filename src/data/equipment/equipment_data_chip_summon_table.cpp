#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoDataChipGacha> equipmentDataChipSummonTable() {
    using Gacha = InfoDataChipGacha;
    return {
        .names = {"equipment_data_chip_summon"},
        .columns =
            {
                requiredColumn<&Gacha::setIdx>("idx"),
                requiredColumn<&Gacha::setType>("type"),
                requiredColumn<&Gacha::setItemIdx>("itemidx"),
                requiredColumn<&Gacha::setPriceOne>("1_price"),
                requiredColumn<&Gacha::setPriceTen>("10_price"),
                requiredColumn<&Gacha::setEventPriceOne>("1_discount"),
                requiredColumn<&Gacha::setEventPriceTen>("10_discount"),
                requiredColumn<&Gacha::setEventCountOne>("1_discount_times"),
                requiredColumn<&Gacha::setEventCountTen>("10_discount_times"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoDataChipGacha>& {
            return manager.equipment().dataChipGachaList;
        },
        .keyOf = &Gacha::getIdx,
    };
}

}  // namespace

GAME_TABLE(equipment_data_chip_summon_table) { registerTable(registry, equipmentDataChipSummonTable()); }
