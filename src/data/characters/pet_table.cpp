/*
 * Registers the pet table, which reads the shared character columns into InfoPet records in
 * petList and names the player's pet of the same id as a copy to keep in step.
 */
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Pets all walk at one pace, whatever the row says.
constexpr int kPetMoveSpeed = 250;

RecordTable<InfoPet> petTable() {
    return {
        .names = {"pet"},
        .columns = characterColumns<InfoPet>(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoPet>& {
            return manager.characters().petList;
        },
        .keyColumn = "id",
        .keyOf = &InfoPet::getIdx,
        .finish =
            [](InfoPet& record) {
                // Set once the row's columns are in, so it replaces the speed they gave; the
                // record already holds 250 when it is settled.
                record.setMoveSpeed(kPetMoveSpeed);
                settleCharacter(record, E_CHARACTER_TYPE::PET, false);
            },
        .playerCopies = [](GameManager& manager,
                           std::int32_t id) { return copiesOf(manager.characters().GetPlayerPet(id)); },
    };
}

}  // namespace

GAME_TABLE(pet_table) { registerTable(registry, petTable()); }
