#pragma once
#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoMonster;
class InfoPet;
class InfoUnit;

// The character family's tables: heroes, pets and creatures, reached as
// GameManager::getInstance().characters(). The player state copies one record of each for the
// player. Lookups hand out borrowed records; null when none matches.
class CharacterTables {
public:
    explicit CharacterTables(TableSet& set) : heroList(set), petList(set), zuvuvorList(set) {}

    InfoUnit* GetCharacterInfo(int id) const;
    const RecordList<InfoUnit>& GetCharacterInfo() const { return heroList; }
    InfoPet* GetPetInfo(int id) const;
    const RecordList<InfoPet>& GetPetInfo() const { return petList; }
    InfoMonster* GetZuvuvorInfo(int id) const;
    const RecordList<InfoMonster>& GetZuvuvorInfo() const { return zuvuvorList; }

    // The containers, for the table descriptors.
    RecordList<InfoUnit> heroList;
    RecordList<InfoPet> petList;
    RecordList<InfoMonster> zuvuvorList;
};
