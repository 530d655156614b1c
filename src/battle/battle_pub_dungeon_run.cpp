/*
 * Releases the reference held on each pub dungeon buff, then empties the list so that no buff is
 * released twice.
 */
#include "battle/battle.h"

void Battle::clearPubDungeonBuffs() {
    for (platform::Ref* buff : pubDungeonBuffs) buff->release();
    pubDungeonBuffs.clear();
}
