/*
 * Gives bosses a shared start and blow for their skill handlers; the blow lands before the aggro
 * is reset, so it strikes the target already chosen.
 */
#include "battle/bosses/boss_201_blows.h"

#include "battle/skill_steps.h"

namespace boss_201_blows {

void start(Character& boss, int n, const char* look, bool marker) {
    skill_steps::followingNode(boss, n, look);
    if (marker) skill_steps::circleMarker(boss, n, boss.getPosition(), Character::SKILLRANGE_ATTACK);
}

void blow(Character& boss, int n) {
    skill_steps::targetHit(boss, n);
    boss.resetAggro();
}

}  // namespace boss_201_blows
