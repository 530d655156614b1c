/*
 * Holds the player's heroes, pets and zuvuvors as reference-counted records and finds them by id,
 * tribe, evolution or rarity. A setter releases the records held so far and takes over the
 * references in the list it is given. The lookups by id lend a pointer without adding a reference,
 * while the getters that return records in a vector add one for each. Fail values for seals and
 * dungeon stages live in the device's key-value store instead, under keys built from their
 * numbers.
 */
#include <algorithm>
#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "platform/io/user_default.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Pieces a hero not yet owned needs before it can be summoned.
constexpr int kSummonPieces = 10;

template <class Record>
void replaceRecords(std::vector<Record*>& held, std::vector<Record*> records) {
    // The old references go before the new list moves in. A record that appears in both lists
    // therefore needs a reference of its own in the new one, or it could be destroyed here.
    releaseRecords(held);
    held = std::move(records);
}

// Gives the first record with the id, or null. The pointer is lent: it stays valid only while the
// list, or a reference of the caller's own, keeps the record alive.
template <class Record>
Record* characterWithId(const std::vector<Record*>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const Record* record) { return record->getIdx() == id; });
    return found == records.end() ? nullptr : *found;
}

// Zuvuvor 3 with seal 2 gives "zuvuvor_3_seal_2_fail". Saving and reading both build the key here;
// with another format, values already stored would no longer be found.
std::string sealKey(int zuvuvorId, int seal) {
    return ZubUtils::format("zuvuvor_%d_seal_%d_fail", zuvuvorId, seal);
}
std::string dungeonFailKey(int stage) { return ZubUtils::format("dungeon_zuvuvor_%d_fail", stage); }

}  // namespace

void UserInfo::setCharacters(std::vector<InfoUnit*> records) {
    replaceRecords(characters, std::move(records));
}
void UserInfo::setPets(std::vector<InfoPet*> records) { replaceRecords(pets, std::move(records)); }
void UserInfo::setZuvuvors(std::vector<InfoMonster*> records) {
    replaceRecords(zuvuvors, std::move(records));
}

InfoUnit* UserInfo::getCharacter(int id) const { return characterWithId(characters, id); }
InfoPet* UserInfo::getPet(int id) const { return characterWithId(pets, id); }
InfoMonster* UserInfo::getZuvuvor(int id) const { return characterWithId(zuvuvors, id); }

std::vector<InfoUnit*> UserInfo::getEvolHigherCharacter(int level) const {
    std::vector<InfoUnit*> heroes;
    for (InfoUnit* hero : characters) {
        if (hero->getEvolution() < level) continue;
        // Each one handed back carries a reference its caller releases; not a request hold.
        hero->retain();
        heroes.push_back(hero);
    }
    return heroes;
}

std::vector<InfoMonster*> UserInfo::getZuvuvorFromRarity(int rarity) const {
    std::vector<InfoMonster*> owned;
    for (InfoMonster* creature : zuvuvors) {
        // The list can also hold creatures at level 0, which don't count as owned.
        if (creature->getLevel() <= 0 || creature->getRarity() != rarity) continue;
        // Each one handed back carries a reference its caller releases; not a request hold.
        creature->retain();
        owned.push_back(creature);
    }
    return owned;
}

std::vector<int> UserInfo::getCharacterIdx(int tribe) const {
    std::vector<int> ids;
    for (const InfoUnit* hero : characters) {
        if (hero->getTribe() == tribe) ids.push_back(hero->getIdx());
    }
    return ids;
}

int UserInfo::getSummonAvailableUnit() const {
    int id = 0;
    for (const InfoUnit* hero : characters) {
        // The loop runs on after a match, so the last fitting hero wins: if heroes 4 and 9 both
        // qualify in that order, the result is 9. A result of 0 means that none can be summoned.
        if (hero->getLevel() == 0 && hero->getPiece() >= kSummonPieces) id = hero->getIdx();
    }
    return id;
}

void UserInfo::saveZuvuvorSealLocalData(int zuvuvorId, int seal, int value) {
    platform::UserDefault::getInstance().setIntegerForKey(sealKey(zuvuvorId, seal), value);
}

int UserInfo::getZuvuvorSealLocalData(int zuvuvorId, int seal) {
    return platform::UserDefault::getInstance().getIntegerForKey(sealKey(zuvuvorId, seal));
}

void UserInfo::saveZuvuvorDungeonFailLocalData(int stage, int value) {
    platform::UserDefault::getInstance().setIntegerForKey(dungeonFailKey(stage), value);
}

int UserInfo::getZuvuvorDungeonFailLocalData(int stage) {
    return platform::UserDefault::getInstance().getIntegerForKey(dungeonFailKey(stage));
}
