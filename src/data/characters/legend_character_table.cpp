/*
 * Describes how rows of the legend_character table become InfoUnit records in legendCharacterList,
 * keyed by id, and registers that description. The columns run in a fixed sequence: the identity
 * columns, the shared body columns, then the reinforce materials and the story. A finished record
 * is settled as a hero, and the player's hero with the same id is looked up so that it can follow
 * the row too.
 */
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoUnit> legendCharacterTable() {
    return {
        .names = {"legend_character"},
        .columns = columnsInOrder<InfoUnit>({
            {
                requiredColumn<&InfoCharacter::setIdx>("id"),
                requiredColumn<&InfoCharacter::setRid>("rid"),
                requiredColumn<&InfoCharacter::setOrder>("order"),
                checkedColumn<InfoUnit, int>("hidden_grade"),
                requiredColumn<&InfoCharacter::setRelease>("is_release"),
                requiredColumn<&InfoCharacter::setTableNameKey>("name"),
                requiredColumn<&InfoCharacter::setTribe>("tribe"),
            },
            characterBodyColumns<InfoUnit>(),
            {
                reinforceMaterialColumns(),
                requiredColumn<&InfoCharacter::setStory>("story"),
            },
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoUnit>& {
            return manager.characters().legendCharacterList;
        },
        .keyColumn = "id",
        .keyOf = &InfoUnit::getIdx,
        .finish = [](InfoUnit& record) { settleCharacter(record, E_CHARACTER_TYPE::HERO, true); },
        .playerCopies = [](GameManager& manager,
                           std::int32_t id) { return copiesOf(manager.characters().GetPlayerHero(id)); },
        // Only the player's hero of the row's form takes the legend values.
        .copyOfRow =
            [](const InfoUnit& copy, const JsonRow& row) {
                // The lookup above goes by id alone, so the form is compared here: for a row with
                // rid 2, a player's hero of the same id with rid 1 is passed over and keeps its
                // values.
                return copy.getRid() == record_table_detail::intColumn(row, "rid");
            },
    };
}

}  // namespace

GAME_TABLE(legend_character_table) { registerTable(registry, legendCharacterTable()); }
