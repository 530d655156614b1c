/*
 * Loads the hero exchange settings of each level from piru_pub_hero_exchange into
 * PubTables::pubHeroExchangeList, which GetInfoPubHeroExchange searches by level.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/pub_tables.h"

namespace {

RecordTable<InfoPubHeroExchange> piruPubHeroExchangeTable() {
    using Exchange = InfoPubHeroExchange;
    // Several setters are named differently from their columns, so the pairs below are the mapping
    // to go by: pub_card_change_count_per_once feeds setExchangeCount, for example, and
    // pub_card_change_gem feeds setChangeCountByGem.
    return {
        .names = {"piru_pub_hero_exchange"},
        .columns =
            {
                requiredColumn<&Exchange::setLevel>("level"),
                requiredColumn<&Exchange::setStr>("str_pub_card_change"),
                requiredColumn<&Exchange::setExchangeCount>("pub_card_change_count_per_once"),
                requiredColumn<&Exchange::setExchangeRatio>("pub_card_change_count_ratio"),
                requiredColumn<&Exchange::setFreeCount>("pub_card_change_free"),
                requiredColumn<&Exchange::setADSCount>("pub_card_change_ads"),
                requiredColumn<&Exchange::setChangeCountByGem>("pub_card_change_gem"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Exchange>& {
            return manager.pub().pubHeroExchangeList;
        },
        .keyColumn = "level",
        .keyOf = &Exchange::getLevel,
    };
}

}  // namespace

GAME_TABLE(piru_pub_hero_exchange_table) { registerTable(registry, piruPubHeroExchangeTable()); }
