/*
 * Describes how rows of "select_summon_hero" become pick-up summon records, keyed by index. Only
 * "idx" and "type" are listed here; the grade and price columns come from the shared column lists.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/summon/gacha_columns.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/summon_tables.h"

namespace {

RecordTable<InfoPickupGacha> selectSummonHeroTable() {
    using Gacha = InfoPickupGacha;
    // The lists are joined in the order written: idx and type, six grade columns, then six price
    // columns. A column added to the shared grade list is also required here.
    return {
        .names = {"select_summon_hero"},
        .columns = columnsInOrder<Gacha>({
            {requiredColumn<&Gacha::setIndex>("idx"), requiredColumn<&Gacha::setType>("type")},
            gachaGradeColumns(),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Gacha>& {
            return manager.summons().pickupGachaList;
        },
        .keyOf = &Gacha::getIndex,
    };
}

}  // namespace

GAME_TABLE(select_summon_hero_table) { registerTable(registry, selectSummonHeroTable()); }
