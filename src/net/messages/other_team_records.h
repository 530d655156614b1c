#pragma once
#include <vector>

#include "hero_state_generated.h"
#include "pet_generated.h"
#include "platform/core/ref_vector.h"
#include "state/record_refs.h"

class InfoEquip;
class InfoMonster;
class InfoPet;
class InfoUnit;

// Another player's heroes and pet as the team replies carry them: records built apart from the
// player's own state, each new one holding the one reference its receiver takes over.
namespace other_team {

// The hero (its legend record when the entry fights in legend form) with the entry's level,
// evolution, reinforcement, costume, artifact level and legend flags; null when the tables lack it.
InfoUnit* heroOf(const GameWeb::Document::Protocol::Definition::proto_userHero& entry);
// Puts into slots 1 to 6 the received pieces with the entry's unique ids; an id that matches
// none leaves the slot empty.
void wearReceived(InfoUnit& hero, const GameWeb::Document::Protocol::Definition::proto_userHero& entry,
                  const std::vector<InfoEquip*>& pieces);
// The pet with the entry's evolution and skill levels; null when the tables lack it.
InfoPet* petOf(const GameWeb::Document::Protocol::Definition::proto_userPetInfo& entry);

// The creature of a matching reply, marked a Zuvuvor with its levels, passives and skills; null when
// the tables lack it.
InfoMonster* zuvuvorOf(int index, int level, int evolution, int reinforce, int firstPassive, int secondPassive);
template <class Entry>
InfoMonster* zuvuvorOf(const Entry& entry) {
    return zuvuvorOf(entry.zuvuvor_index(), entry.level(), entry.evolution(), entry.reinforce(), entry.passive_1(),
                     entry.passive_2());
}

// Takes over the one reference a new record starts with.
template <class T>
void adoptAtFront(platform::RefVector<T>& list, T* record) {
    list.insert(0, record);
    releaseRecord(record);
}
template <class T>
void adoptAtBack(platform::RefVector<T>& list, T* record) {
    list.pushBack(record);
    releaseRecord(record);
}

}  // namespace other_team
