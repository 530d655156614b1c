#pragma once
#include <initializer_list>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"

namespace server_testing {

// Hero records of these ids in the client's character table, so that the replies the local
// server gives about them build heroes.
inline void adoptTableHeroes(std::initializer_list<int> ids) {
    CharacterTables& characters = GameManager::getInstance().characters();
    for (const int id : ids) {
        auto* hero = new InfoUnit();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::HERO;
        values.idx = id;
        values.rid = id;
        hero->setTableData(values);
        characters.characterList.adopt(hero);
    }
}

}  // namespace server_testing
