/*
 * Loads piru_pub_equipment_exchange_time into PubTables::pubEquipmentExchangeTimeList, giving each
 * level its text and its count.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_equipment_exchange_time.h"
#include "data/pub/pub_tables.h"

namespace {

RecordTable<InfoPubEquipmentExchangeTime> piruPubEquipmentExchangeTimeTable() {
    using Exchange = InfoPubEquipmentExchangeTime;
    return {
        .names = {"piru_pub_equipment_exchange_time"},
        .columns =
            {
                requiredColumn<&Exchange::setlevel>("level"),
                requiredColumn<&Exchange::setStr>("str_pub_equip_change"),
                requiredColumn<&Exchange::setCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Exchange>& {
            // GetInfoPubEquipmentExchangeTime compares getlevel, the same getter that keyOf uses
            // below, so the loader and the lookup agree on which record stands for a level.
            return manager.pub().pubEquipmentExchangeTimeList;
        },
        .keyColumn = "level",
        .keyOf = &Exchange::getlevel,
    };
}

}  // namespace

GAME_TABLE(piru_pub_equipment_exchange_time_table) {
    registerTable(registry, piruPubEquipmentExchangeTimeTable());
}
