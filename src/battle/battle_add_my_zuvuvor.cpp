/*
 * Takes the park cost of a creature in the player's park deck off the battle's monParkCost and
 * logs the lane, while an index with no creature behind it changes nothing but the log.
 */
#include <string>

#include "battle/battle.h"
#include "data/characters/info_monster.h"
#include "platform/core/log.h"
#include "state/user_info.h"

void Battle::addMyZuvuvor(int lane, int creatureIdx) {
    const InfoMonster* creature = UserInfo::getInstance().getZuvuvor(creatureIdx);
    if (creature == nullptr) {
        platform::Log::warning("Park deploy: no creature " + std::to_string(creatureIdx) + " in the park deck");
        return;
    }
    monParkCost -= static_cast<double>(creature->getParkCost());
    platform::Log::info("Park deploy: creature " + std::to_string(creatureIdx) + " on lane " + std::to_string(lane));
}
