/*
 * Describes how rows of "summon_probability" become the possible results of random picks. The
 * index names a group and repeats from row to row, so a row is matched to its record by index and
 * number together. That match goes through the same lookup that game code uses.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"

namespace {

using record_table_detail::intColumn;

// A result is known by its group and its number in the group.
RecordTable<InfoSummonProbability> summonProbabilityTable() {
    using Result = InfoSummonProbability;
    // There is no keyOf, since the group alone would not identify a record. Rows 7, 1 and 7, 2 are
    // two results of group 7; matched by group only, the second would overwrite the first.
    return {
        .names = {"summon_probability"},
        .columns =
            {
                requiredColumn<&Result::setIdx>("idx"),
                requiredColumn<&Result::setNum>("num"),
                requiredColumn<&Result::setIType>("i_type"),
                requiredColumn<&Result::setIIdx>("i_idx"),
                requiredColumn<&Result::setICount>("i_count"),
                requiredColumn<&Result::setIPer>("i_per"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Result>& {
            return manager.summons().summonProbabilityList;
        },
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) {
            // The two numbers are read from the row itself and must name the same columns that
            // feed setIdx and setNum, or a refresh would miss the stored record.
            return manager.summons().GetSummonProbabilityInfo(intColumn(row, "idx"), intColumn(row, "num"));
        },
    };
}

}  // namespace

GAME_TABLE(summon_probability_table) { registerTable(registry, summonProbabilityTable()); }
