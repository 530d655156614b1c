/*
 * Describes the character_recommend table for the loader: the columns each row supplies, the list
 * the records live in, and how a row already loaded is found again. GAME_TABLE passes that
 * description to registerTable.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_recommend.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using Recommend = InfoCharacterRecommend;

RecordTable<Recommend> characterRecommendTable() {
    return {
        .names = {"character_recommend"},
        .columns =
            {
                requiredColumn<&Recommend::setRank>("rank"),
                requiredColumn<&Recommend::setType>("type"),
                columnFamily<&Recommend::setIdx>("idx%d", 1, Recommend::kHeroes),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Recommend>& {
            return manager.characters().recommendList;
        },
        .keyColumn = "rank",
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) -> Recommend* {
            // Rank alone does not tell rows apart: rank 1 of type 1 and rank 1 of type 2 are
            // different records, so both columns go into the lookup.
            return manager.characters().GetInfoCharacterRecommend(
                record_table_detail::intColumn(row, "rank"), record_table_detail::intColumn(row, "type"));
        },
    };
}

}  // namespace

GAME_TABLE(character_recommend_table) { registerTable(registry, characterRecommendTable()); }
