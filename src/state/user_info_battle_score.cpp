#include <cstdint>
#include <limits>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "state/record_refs.h"
#include "state/user_info.h"

namespace {

// Heroes, supporters, pet and creature of one team, summed unsigned; a sum past the 32-bit range
// stays at its top rather than wrapping to a small figure.
std::uint32_t teamScore(std::vector<InfoUnit*> units, std::vector<InfoUnit*> supporters, const InfoCharacter* pet,
                        const InfoCharacter* zuvuvor) {
    std::uint64_t total = 0;
    for (std::vector<InfoUnit*>* list : {&units, &supporters}) {
        for (const InfoUnit* member : *list) total += member->getBattleScore();
        releaseRecords(*list);
    }
    if (pet != nullptr) total += pet->getBattleScore();
    if (zuvuvor != nullptr) total += zuvuvor->getBattleScore();
    constexpr std::uint64_t top = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(total > top ? top : total);
}

}  // namespace

std::uint32_t UserInfo::getBattleScore(int slotType) {
    return teamScore(getEquipUnitList(slotType), getEquipSupportUnitList(slotType), getEquipPet(slotType),
                     getEquipZuvuvor(slotType));
}

std::uint32_t UserInfo::getBattleScoreByDeckIdx(int deckIdx) {
    return teamScore(getEquipUnitListByDeckIdx(deckIdx), getEquipSupportUnitListByDeckIdx(deckIdx),
                     getEquipPetByDeckIdx(deckIdx), getEquipZuvuvorByDeckIdx(deckIdx));
}
