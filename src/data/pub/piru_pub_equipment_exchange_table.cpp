/*
 * Loads piru_pub_equipment_exchange into PubTables::pubEquipmentList, one reward type, index and
 * count for each row, found again by idx.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/pub_tables.h"

namespace {

// The similarly named piru_pub_equipment_exchange_time has its own record type and list; this
// table holds the rewards, that one a count for each level.
RecordTable<InfoPubEquipment> piruPubEquipmentExchangeTable() {
    using Equipment = InfoPubEquipment;
    return {
        .names = {"piru_pub_equipment_exchange"},
        .columns =
            {
                requiredColumn<&Equipment::setIdx>("idx"),
                requiredColumn<&Equipment::setRewardType>("reward_type"),
                requiredColumn<&Equipment::setRewardIdx>("reward_idx"),
                requiredColumn<&Equipment::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Equipment>& {
            return manager.pub().pubEquipmentList;
        },
        .keyOf = &Equipment::getIdx,
    };
}

}  // namespace

GAME_TABLE(piru_pub_equipment_exchange_table) { registerTable(registry, piruPubEquipmentExchangeTable()); }
