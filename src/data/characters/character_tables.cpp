#include "data/characters/character_tables.h"

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"

namespace {

template <class Record>
Record* characterRecordWithId(const RecordList<Record>& list, int id) {
    return list.find([id](const Record& record) { return record.getIdx() == id; });
}

}  // namespace

InfoUnit* CharacterTables::GetCharacterInfo(int id) const { return characterRecordWithId(heroList, id); }
InfoPet* CharacterTables::GetPetInfo(int id) const { return characterRecordWithId(petList, id); }
InfoMonster* CharacterTables::GetZuvuvorInfo(int id) const { return characterRecordWithId(zuvuvorList, id); }
