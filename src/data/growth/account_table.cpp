/*
 * Describes the "account" table to the table registry: its required columns with the setter each
 * one feeds, the list that takes the rows, and the key column.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/loading/record_table.h"

namespace {

// The existing lookup passes false for fallback. With true, a level no row has would find the last
// row, so a new level 11 would be taken for the row of level 10.
RecordTable<InfoAccountData> accountTable() {
    return {
        .names = {"account"},
        .columns =
            {
                requiredColumn<&InfoAccountData::setLevel>("level"),
                requiredColumn<&InfoAccountData::setExp>("exp"),
                requiredColumn<&InfoAccountData::setRewardGold>("reward_gold"),
                requiredColumn<&InfoAccountData::setRewardGem>("reward_gem"),
                requiredColumn<&InfoAccountData::setOfflineExpMin>("offline_exp_min"),
                requiredColumn<&InfoAccountData::setOfflineGoldMin>("offline_gold_min"),
                requiredColumn<&InfoAccountData::setShopGold>("shop_gold"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoAccountData>& {
            // The table name and the number are ignored, as this descriptor fills a single list.
            return manager.growth().accountList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.growth().GetAccountData(level, false); },
    };
}

}  // namespace

GAME_TABLE(account_table) { registerTable(registry, accountTable()); }
