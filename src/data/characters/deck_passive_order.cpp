#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"

namespace {

// levelOf(const InfoDeckPassive&) gives a passive's level for the team; 0 and up is active.
template <class Level>
std::vector<InfoDeckPassive*> activePassivesFirst(const RecordList<InfoDeckPassive>& table, Level levelOf) {
    // Levels are counted on a copy: counting reads other tables, never under this one's lock.
    std::vector<InfoDeckPassive*> ordered;
    std::vector<InfoDeckPassive*> inactive;
    for (InfoDeckPassive* passive : table.records())
        (levelOf(*passive) >= 0 ? ordered : inactive).push_back(passive);
    ordered.insert(ordered.end(), inactive.begin(), inactive.end());
    return ordered;
}

}  // namespace

std::vector<InfoDeckPassive*> CharacterTables::GetDeckPassiveInfoOrderBy(int slotType) const {
    return activePassivesFirst(deckPassiveList, [slotType](const InfoDeckPassive& passive) {
        return passive.getActiveLevel(slotType, true);
    });
}

std::vector<InfoDeckPassive*> CharacterTables::GetDeckPassiveInfoOrderBy(
    const std::vector<InfoUnit*>& heroes) const {
    return activePassivesFirst(deckPassiveList, [&heroes](const InfoDeckPassive& passive) {
        return passive.getActiveLevel(heroes);
    });
}
