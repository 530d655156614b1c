#include <vector>

#include "data/characters/info_monster.h"
#include "features/heroes/unit_popup.h"

void UnitPopup::showPopup(InfoMonster* zuvuvor, int teamType, bool secondTab, const std::vector<InfoMonster*>& list) {
    // The window pages through heroes and creatures alike; it keeps its own copy of the list.
    const std::vector<InfoUnit*> browse(list.begin(), list.end());
    showPopup(static_cast<InfoUnit*>(zuvuvor), teamType, secondTab, browse);
}
