#include "battle/character.h"

platform::Node* Character::circleMarkerOf(int skill) const {
    if (skill >= 1 && skill <= 3) return skillRangeMarker[static_cast<std::size_t>(skill - 1)];
    // The passives fire from the active skills' hooks and keep their own areas beside them.
    if (skill == 4 || skill == 5) return rangeMarkerExtra[static_cast<std::size_t>(skill - 4)];
    return nullptr;
}
