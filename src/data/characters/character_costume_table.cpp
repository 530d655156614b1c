/*
 * Registers the "character_costume" table, which fills costumeList with each costume's owner,
 * prices, level cap and passive bonuses, keyed by its idx. Static data comes from the columns,
 * while the level is set to 1 only for a record that is new, so loading the table again leaves the
 * player's progress alone.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Bonus 1 is required but bonuses 2 and up may be null, so the passive and value runs are each
// split in two: first 1 to 1, then 2 to kBonuses. The value-add run is not split, so its columns
// are required for every bonus, even one whose passive is null.
RecordTable<InfoCostume> characterCostumeTable() {
    return {
        .names = {"character_costume"},
        .columns =
            {
                requiredColumn<&InfoCostume::setIdx>("idx"),
                requiredColumn<&InfoCostume::setCharacterId>("character_id"),
                requiredColumn<&InfoCostume::setPrice>("price"),
                columnFamily<&InfoCostume::setPassive>("passive%d", 1, 1),
                columnFamily<&InfoCostume::setPassive>("passive%d", 2, InfoCostume::kBonuses,
                                                       ColumnRule::Nullable),
                requiredColumn<&InfoCostume::setRidx>("ridx"),
                requiredColumn<&InfoCostume::setNameKey>("name"),
                columnFamily<&InfoCostume::setValue>("value%d", 1, 1),
                columnFamily<&InfoCostume::setValue>("value%d", 2, InfoCostume::kBonuses,
                                                     ColumnRule::Nullable),
                columnFamily<&InfoCostume::setValueAdd>("value%d_add", 1, InfoCostume::kBonuses),
                requiredColumn<&InfoCostume::setMaxLv>("max_lv"),
                requiredColumn<&InfoCostume::setPriceStart>("price_start"),
                requiredColumn<&InfoCostume::setPriceAdd>("price_add"),
                requiredColumn<&InfoCostume::setPriceMax>("price_max"),
                requiredColumn<&InfoCostume::setEventType>("event_type"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoCostume>& {
            return manager.characters().costumeList;
        },
        .keyOf = &InfoCostume::getIdx,
        // The level is the player's once the costume is owned, so a refresh keeps it.
        .fresh = [](InfoCostume& record) { record.setLevel(1); },
    };
}

}  // namespace

GAME_TABLE(character_costume_table) { registerTable(registry, characterCostumeTable()); }
