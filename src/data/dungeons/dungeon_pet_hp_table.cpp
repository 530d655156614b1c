/*
 * Describes how rows of "dungeon_pet_hp" become InfoDungeonPet records in petList, one per level.
 * Registration goes through GAME_TABLE, and a row's "level" is the key for finding a record that
 * is already loaded.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using PetLevel = InfoDungeonPet;

RecordTable<PetLevel> dungeonPetTable() {
    // The lookup passes false so that an unlisted level gives null. With true it would answer the
    // last level's record, and a row for a new level would be written over that one.
    return {
        .names = {"dungeon_pet_hp"},
        .columns =
            {
                requiredColumn<&PetLevel::setLevel>("level"),
                requiredColumn<&PetLevel::setEggHp>("egg_hp"),
                requiredColumn<&PetLevel::setCarrotHp>("carrot_hp"),
                requiredColumn<&PetLevel::setEggNumber>("egg_number"),
                requiredColumn<&PetLevel::setCarrotNumber>("carrot_number"),
                requiredColumn<&PetLevel::setPiruObjectHp>("piruobject_hp"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<PetLevel>& {
            return manager.dungeons().petList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonPetInfo(key, false); },
    };
}

}  // namespace

GAME_TABLE(dungeon_pet_hp_table) { registerTable(registry, dungeonPetTable()); }
