/*
 * Deals a blow to the action target with skill 1 and up to three random strikes with skill 2. The
 * look of skill 2 is placed where the boss stands at the start, at draw order 0.
 */
#include "battle/bosses/boss_205.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

void Boss_205::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_205::soundFiles() const {
    return soundsOf(205, {"attack 2", "attack", "skill_A", "skill_B1"});
}

void Boss_205::skill1_Hit(int n) { skill_steps::targetHit(*this, n); }

void Boss_205::skill2_Start(int n) {
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 0, "b205_effect_A"))
        node->setScale(getSpineScale());
    markerAtBoss(n);
}

void Boss_205::skill2_Hit(int n) { skill_steps::randomStrikes(*this, n, 3); }

void Boss_205::skill3_Hit(int) {}
