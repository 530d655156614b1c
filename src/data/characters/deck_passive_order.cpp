#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "platform/core/ref_vector.h"

namespace {

// levelOf(const InfoDeckPassive&) gives a passive's level for the team; 0 and up is active.
template <class Level>
platform::RefVector<InfoDeckPassive> activePassivesFirst(const RecordList<InfoDeckPassive>& table, Level levelOf) {
    // Levels are counted on a copy: counting reads other tables, never under this one's lock.
    platform::RefVector<InfoDeckPassive> ordered;
    std::vector<InfoDeckPassive*> inactive;
    for (InfoDeckPassive* passive : table.records()) {
        if (levelOf(*passive) >= 0)
            ordered.pushBack(passive);
        else
            inactive.push_back(passive);
    }
    for (InfoDeckPassive* passive : inactive) ordered.pushBack(passive);
    return ordered;
}

}  // namespace

platform::RefVector<InfoDeckPassive> CharacterTables::GetDeckPassiveInfoOrderBy(int slotType) const {
    return activePassivesFirst(deckPassiveList, [slotType](const InfoDeckPassive& passive) {
        return passive.getActiveLevel(slotType, true);
    });
}

platform::RefVector<InfoDeckPassive> CharacterTables::GetDeckPassiveInfoOrderBy(
    const std::vector<InfoUnit*>& heroes) const {
    return activePassivesFirst(deckPassiveList, [&heroes](const InfoDeckPassive& passive) {
        return passive.getActiveLevel(heroes);
    });
}
