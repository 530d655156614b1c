/*
 * Registers the portrait table, whose rows give a portrait's default-state icon and description
 * and its quest texts, and fill InfoPortrait records in portraitList. Portraits are no characters,
 * so neither the shared character columns nor a settling step takes part.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The records are told apart by getIdx, which the idx column fills; the description sets no
// keyColumn of its own.
RecordTable<InfoPortrait> portraitTable() {
    return {
        .names = {"portrait"},
        .columns =
            {
                requiredColumn<&InfoPortrait::setIdx>("idx"),
                requiredColumn<&InfoPortrait::setIconDefaultState>("icon_default_state"),
                requiredColumn<&InfoPortrait::setDescDefaultState>("desc_default_state"),
                requiredColumn<&InfoPortrait::setQuestTitle>("quest_title"),
                requiredColumn<&InfoPortrait::setQuestDescBefore>("quest_desc_before"),
                requiredColumn<&InfoPortrait::setQuestDescAfter>("quest_desc_after"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoPortrait>& {
            return manager.characters().portraitList;
        },
        .keyOf = &InfoPortrait::getIdx,
    };
}

}  // namespace

GAME_TABLE(portrait_table) { registerTable(registry, portraitTable()); }
