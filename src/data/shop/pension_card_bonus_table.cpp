/*
 * Describes how rows of the pension_card_bonus table become records in PackageTables, and
 * registers that description with the table loader.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/package_tables.h"

namespace {

// The idx column is both the record's key and the day number that GetInfoSelectPensionBonusOfWeek
// selects on, so rows 8 to 14 form week 1.
RecordTable<InfoSelectPensionBonus> pensionCardBonusTable() {
    using Bonus = InfoSelectPensionBonus;
    return {
        .names = {"pension_card_bonus"},
        .columns =
            {
                requiredColumn<&Bonus::setIdx>("idx"),
                requiredColumn<&Bonus::setType>("type"),
                requiredColumn<&Bonus::setValue>("value"),
                requiredColumn<&Bonus::setType2>("type2"),
                requiredColumn<&Bonus::setValue2>("value2"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Bonus>& {
            return manager.packages().pensionBonusList;
        },
        .keyOf = &Bonus::getIdx,
    };
}

}  // namespace

GAME_TABLE(pension_card_bonus_table) { registerTable(registry, pensionCardBonusTable()); }
