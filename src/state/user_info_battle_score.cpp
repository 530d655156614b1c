#include <cstdint>
#include <vector>

#include "data/characters/info_unit.h"
#include "state/record_refs.h"
#include "state/user_info.h"

std::uint32_t UserInfo::getBattleScore(int slotType) {
    std::uint64_t total = 0;
    for (InfoUnit* member : getEquipUnitList(slotType)) {
        total += member->getBattleScore();
        releaseRecord(member);
    }
    return total > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(total);
}
