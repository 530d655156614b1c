/*
 * Marks a circle at the boss when skill 1 starts and strikes that skill's area at the hit; the
 * empty overrides leave skills 2 and 3 without a hit.
 */
#include "battle/bosses/boss_2011.h"

#include "battle/skill_steps.h"

namespace {

constexpr float kBoss2011MarkerSeconds = 0.75f;

}  // namespace

// Borrowed from boss 201 and monster 166.
std::vector<std::string> Boss_2011::soundFiles() const {
    return {"sound/character/b201_skill2.mp3", "sound/character/m166_attack.mp3"};
}

void Boss_2011::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK, kBoss2011MarkerSeconds);
}

void Boss_2011::skill1_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_2011::skill2_Hit(int) {}

void Boss_2011::skill3_Hit(int) {}
