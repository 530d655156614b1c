/*
 * Describes how rows of the "arena" table become InfoArena records and registers that description
 * under arena_table. The descriptor pairs each column with the setter that takes it, names the
 * list in the manager's rankings, and gives the test that matches a record with a row. The type
 * column needs care in two places: setTableType stores it one lower than the table gives it, and
 * sameRow puts the raw column through the same kindOfColumn before comparing.
 */
#include <cstdint>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/loading/translated_text.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"

namespace {

RecordTable<InfoArena> arenaTable() {
    using Grade = InfoArena;
    return {
        .names = {"arena"},
        // The reward families are read reward by reward, the c_ columns of a number before its s_ ones.
        .columns = columnsInOrder<Grade>({
            {
                requiredColumn<&Grade::setIdx>("idx"),
                requiredColumn<&Grade::setIcon>("icon"),
                requiredColumn<&Grade::setScore>("score"),
                requiredColumn<&Grade::setName, TranslatedText>("name"),
                requiredColumn<&Grade::setTableType>("type"),
            },
            interleaved<Grade>({
                columnFamily<&Grade::setCRewardType>("c_reward_type%d", 1, Grade::kRewards,
                                                     ColumnRule::Nullable),
                columnFamily<&Grade::setCRewardIdx>("c_reward_idx%d", 1, Grade::kRewards,
                                                    ColumnRule::Nullable),
                columnFamily<&Grade::setCRewardCount>("c_reward_count%d", 1, Grade::kRewards,
                                                      ColumnRule::Nullable),
                columnFamily<&Grade::setSRewardType>("s_reward_type%d", 1, Grade::kRewards,
                                                     ColumnRule::Nullable),
                columnFamily<&Grade::setSRewardIdx>("s_reward_idx%d", 1, Grade::kRewards,
                                                    ColumnRule::Nullable),
                columnFamily<&Grade::setSRewardCount>("s_reward_count%d", 1, Grade::kRewards,
                                                      ColumnRule::Nullable),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoArena>& {
            // Returned by reference, so rows go into the very list that
            // RankingTables::GetArenaInfo searches.
            return manager.rankings().arenaList;
        },
        // A grade is known by its index and its kind, the kind compared in 16 bits.
        .sameRow =
            [](const InfoArena& grade, const JsonRow& row) {
                using record_table_detail::intColumn;
                // The record already holds the shifted kind: a row with type 2 is stored as 1, and
                // kindOfColumn(2) gives 1 again, so the two match. Comparing with the raw column
                // would miss the row's own record and could hit the grade of the next kind.
                return grade.getIdx() == intColumn(row, "idx") &&
                       static_cast<std::int16_t>(grade.getType()) ==
                           static_cast<std::int16_t>(InfoArena::kindOfColumn(intColumn(row, "type")));
            },
    };
}

}  // namespace

GAME_TABLE(arena_table) { registerTable(registry, arenaTable()); }
