/*
 * Loads one table, character, into two lists: ids up to 999 become heroes in characterList, higher
 * ids become summons in characterSummonList. The same limit decides which columns are read, which
 * type the finished record gets and whether player copies are looked up, so these steps have to
 * agree on it.
 */
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Indexes above this are units that heroes summon.
constexpr int kLastHeroIndex = 999;

// Decides from the raw row, before a record's id can be relied on, whether the hero columns below
// apply; a summon row does not need them.
bool isHeroRow(const JsonRow& row) { return record_table_detail::intColumn(row, "id") <= kLastHeroIndex; }

RecordTable<InfoUnit> characterTable() {
    return {
        .names = {"character"},
        .columns = columnsInOrder<InfoUnit>({
            characterColumns<InfoUnit>(),
            onlyWhen<InfoUnit>(isHeroRow,
                               {
                                   requiredColumn<&InfoCharacter::setTribe>("tribe"),
                                   requiredColumn<&InfoCharacter::setOrder>("order"),
                                   reinforceMaterialColumns(),
                                   requiredColumn<&InfoCharacter::setStory>("story"),
                                   ifPresentColumn<&InfoCharacter::setRelease>("is_release"),
                               }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t id) -> RecordList<InfoUnit>& {
            CharacterTables& characters = manager.characters();
            return id <= kLastHeroIndex ? characters.characterList : characters.characterSummonList;
        },
        .keyColumn = "id",
        .keyOf = &InfoUnit::getIdx,
        // A hero row without "is_release" is released.
        .prepare = [](InfoUnit& record) { record.setRelease(1); },
        .finish =
            [](InfoUnit& record) {
                settleCharacter(
                    record,
                    record.getIdx() <= kLastHeroIndex ? E_CHARACTER_TYPE::HERO : E_CHARACTER_TYPE::SUMMON,
                    false);
            },
        .playerCopies = [](GameManager& manager, std::int32_t id) -> std::vector<InfoUnit*> {
            // Only heroes have a counterpart owned by the player, so a summon passes null instead
            // of looking one up.
            return copiesOf(id <= kLastHeroIndex ? manager.characters().GetPlayerHero(id) : nullptr);
        },
        .emptyTable =
            [](GameManager& manager, std::string_view) {
                // Both lists are filled from this one table, so an empty table has to clear both;
                // otherwise old summons would outlive the heroes.
                manager.characters().characterList.clearOnLoadingThread();
                manager.characters().characterSummonList.clearOnLoadingThread();
            },
    };
}

}  // namespace

GAME_TABLE(character_table) { registerTable(registry, characterTable()); }
