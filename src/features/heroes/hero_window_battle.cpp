/*
 * Makes the fighters and supporters of a running battle renew their save data; without a battle
 * nothing happens, and empty places are skipped.
 */
#include "battle/battle.h"
#include "battle/character.h"
#include "features/heroes/hero_window_parts.h"

void hero_window::refreshBattleSnapshots() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    for (Character* fighter : battle->getMyTeam()) {
        if (fighter != nullptr) fighter->setSaveData();
    }
    for (Character* supporter : battle->mySupportTeamList()) {
        if (supporter != nullptr) supporter->setSaveData();
    }
}
