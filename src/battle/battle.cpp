#include "battle/battle.h"

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"

namespace {

// A plain pointer, as the battle lives and dies on the main thread.
Battle* currentBattle = nullptr;

bool inMainScene(bool (GameScene::*content)() const) {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && (scene->*content)();
}

}  // namespace

Battle* Battle::create() {
    auto* battle = new Battle;
    battle->init();
    battle->autorelease();
    return battle;
}

Battle* Battle::getInstance() { return currentBattle; }

Battle::Battle() { currentBattle = this; }

Battle::~Battle() {
    clearMyTeam();
    releaseAll(myPetTeam);
    releaseAll(myZuvuvorTeam);
    releaseAll(enemyTeam);
    releaseAll(anotherTeam);
    releaseAll(mySupportTeam);
    // A newer battle may already have taken the slot.
    if (currentBattle == this) currentBattle = nullptr;
}

void Battle::addMyTeam(Character* actor) {
    actor->retain();
    myTeam.push_back(actor);
}

void Battle::clearMyTeam() { releaseAll(myTeam); }

void Battle::releaseAll(std::vector<Character*>& list) {
    for (Character* actor : list) actor->release();
    list.clear();
}

Character* Battle::getMyTeam(int heroIndex) const {
    for (Character* actor : myTeam) {
        if (actor->getInfo() != nullptr && actor->getInfo()->getIdx() == heroIndex) return actor;
    }
    return nullptr;
}

void Battle::addEnemyTeam(Character* actor) {
    actor->retain();
    enemyTeam.push_back(actor);
}

void Battle::bindTeams(Character* actor, bool mine) {
    // The opposing side has no pet or creature lists of its own.
    static std::vector<Character*> battleNoTeam;
    actor->myTeam = mine ? &myTeam : &enemyTeam;
    actor->myPetTeam = mine ? &myPetTeam : &battleNoTeam;
    actor->myZuvuvorTeam = mine ? &myZuvuvorTeam : &battleNoTeam;
    actor->enemyTeam = mine ? &enemyTeam : &myTeam;
    actor->anotherTeam = &anotherTeam;
}

bool Battle::isEnemyTeamAllDie() const {
    for (const Character* actor : enemyTeam) {
        if (CharacterNode::isActingState(actor->getState())) return false;
    }
    return true;
}

void Battle::RegisterBattlefield() {
    CharacterTables& tables = GameManager::getInstance().characters();
    CharacterTables::Battlefield field = tables.GetBattlefield();
    field.lapTimeNow = [] {
        const Battle* battle = getInstance();
        return battle != nullptr && battle->getIsLapTimeNow();
    };
    field.battleTeam = [] {
        std::vector<InfoCharacter*> records;
        if (const Battle* battle = getInstance()) {
            for (const Character* actor : battle->getMyTeam()) {
                if (actor->getInfo() != nullptr) records.push_back(actor->getInfo());
            }
        }
        return records;
    };
    field.dungeonZuvuvor = [] { return inMainScene(&GameScene::isDungeonZuvuvor); };
    field.dungeonMonPark = [] { return inMainScene(&GameScene::isDungeonMonPark); };
    field.guildRaidTile = [] {
        const Battle* battle = getInstance();
        return battle != nullptr ? battle->getGuildRaidTile() : 0;
    };
    tables.SetBattlefield(std::move(field));
}
