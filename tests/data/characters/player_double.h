/*
 * Stands in for the player state behind the character tables. The constructor fills a Player with
 * hooks that read this object's maps and public members, so a test can add records or edit a team
 * at any time and the tables see it at their next call. Summons flow the other way: the hooks
 * append the ids to newHeroes and newZuvuvors for the test to read. The hooks found at
 * construction are kept and put back on destruction.
 */
#pragma once
#include <map>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"

// The player's own heroes, pets, creatures and teams, registered with the character tables while
// it lives. It owns the copies it is given.
class PlayerDouble {
public:
    PlayerDouble() {
        CharacterTables::Player player;
        player.hero = [this](int id) { return find(heroes, id); };
        player.pet = [this](int id) { return find(pets, id); };
        player.zuvuvor = [this](int id) { return find(zuvuvors, id); };
        player.heroes = [this] {
            std::vector<InfoUnit*> all;
            for (auto& [id, hero] : heroes) all.push_back(hero);
            return all;
        };
        player.zuvuvors = [this] {
            std::vector<InfoMonster*> all;
            for (auto& [id, creature] : zuvuvors) all.push_back(creature);
            return all;
        };
        player.equipUnitList = [this](int slotType) {
            std::vector<InfoUnit*> team;
            // An id that was never added gives a null entry, so the list keeps the team's length
            // and order.
            for (int id : teams[slotType]) team.push_back(find(heroes, id));
            return team;
        };
        player.deckUnit = [this](int slotType, int slot) {
            const std::vector<int>& team = teams[slotType];
            // With a team of {101, 105}, slot 1 gives 105, while slots 2 and -1 give 0.
            return slot >= 0 && slot < static_cast<int>(team.size()) ? team[slot] : 0;
        };
        player.pushNewSummonCharacter = [this](int id) { newHeroes.push_back(id); };
        player.pushNewSummonZuvuvor = [this](int id) { newZuvuvors.push_back(id); };
        player.contentOpen = [this](const InfoContentLock&) { return contentsOpen; };
        GameManager::getInstance().characters().SetPlayer(player);
    }
    // The player state installs its own hooks once per process; they come back for the tests after.
    ~PlayerDouble() {
        // The hooks capture this object, so they are replaced before the records they hand out are
        // released.
        GameManager::getInstance().characters().SetPlayer(std::move(saved));
        // The records' own "release" column hides the engine's release.
        for (auto& [id, hero] : heroes) static_cast<platform::Ref*>(hero)->release();
        for (auto& [id, pet] : pets) static_cast<platform::Ref*>(pet)->release();
        for (auto& [id, creature] : zuvuvors) static_cast<platform::Ref*>(creature)->release();
    }
    // A copy would release the same records a second time, and the installed hooks would still
    // point at the first object.
    PlayerDouble(const PlayerDouble&) = delete;
    PlayerDouble& operator=(const PlayerDouble&) = delete;

    // The key is the record's own index, so set it before adding, and use each index once: the
    // destructor releases the pointers that are in the map.
    InfoUnit* addHero(InfoUnit* hero) { return heroes[hero->getIdx()] = hero; }
    InfoPet* addPet(InfoPet* pet) { return pets[pet->getIdx()] = pet; }
    InfoMonster* addZuvuvor(InfoMonster* creature) { return zuvuvors[creature->getIdx()] = creature; }
    // A bare hero copy of that index, tribe and class.
    InfoUnit* addHero(int id, int tribe = 0, int classType = 0) {
        auto* hero = new InfoUnit();
        hero->setIdx(id);
        hero->setTribe(tribe);
        hero->setClassType(classType);
        return addHero(hero);
    }

    std::map<int, std::vector<int>> teams;
    std::vector<int> newHeroes;
    std::vector<int> newZuvuvors;
    bool contentsOpen = true;

private:
    template <class Record>
    static Record* find(const std::map<int, Record*>& records, int id) {
        auto it = records.find(id);
        return it != records.end() ? it->second : nullptr;
    }

    // Initialised before the constructor's body runs, so it holds the earlier hooks and not the
    // ones installed there.
    CharacterTables::Player saved = GameManager::getInstance().characters().GetPlayer();
    std::map<int, InfoUnit*> heroes;
    std::map<int, InfoPet*> pets;
    std::map<int, InfoMonster*> zuvuvors;
};
