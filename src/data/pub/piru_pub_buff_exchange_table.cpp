/*
 * Turns rows of piru_pub_buff_exchange into InfoPubBuffExchange records, keyed by level, in the
 * list that PubTables::GetInfoPubBuffExchange searches by that same level.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/pub_tables.h"

namespace {

RecordTable<InfoPubBuffExchange> piruPubBuffExchangeTable() {
    using Exchange = InfoPubBuffExchange;
    return {
        .names = {"piru_pub_buff_exchange"},
        .columns =
            {
                requiredColumn<&Exchange::setlevel>("level"),
                requiredColumn<&Exchange::setStr>("str_pub_buff_cat"),
                requiredColumn<&Exchange::setBuffTimeADS>("buff_time_ads"),
                requiredColumn<&Exchange::setBuffTimeRuby>("buff_time_ruby"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Exchange>& {
            // The lambda spells out its reference return type because a deduced one would drop the
            // reference and yield a copy, not the list the lookups read.
            return manager.pub().pubBuffExchangeList;
        },
        .keyColumn = "level",
        .keyOf = &Exchange::getlevel,
    };
}

}  // namespace

GAME_TABLE(piru_pub_buff_exchange_table) { registerTable(registry, piruPubBuffExchangeTable()); }
