/*
 * Charges at a target and knocks its surroundings, then offers two aimed blasts, the second with a
 * chance of the dragon. The charge passes from start to hit to end through callbacks that share
 * chargeAngle. Both blasts need their start method first, since it shows the marker by which the
 * hit aims.
 */
#include "battle/units/u137_luna.h"

#include "battle/skill_steps.h"
#include "battle/units/u136_dragon_call.h"

void U137_Luna::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(0.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(8.0f, 14.0f));
}

std::vector<std::string> U137_Luna::soundFiles() const {
    return {"sound/character/u137_attack.mp3", "sound/character/u137_dragon.mp3", "sound/character/u137_skill2.mp3",
            "sound/character/u137_skill3.mp3"};
}

void U137_Luna::skill1_Start(int n) {
    // A charge that cannot begin never calls the hit, so the skill has to be closed here.
    if (!skill_steps::charge(*this, n, aniSkill1, chargeAngle, [this, n] { skill1_Hit(n); })) skill1_End(n);
}

void U137_Luna::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
        skill_steps::areaHitWithDash(*this, n);
    }
    skill_steps::selfEffect(*this, n);
    // Kept outside the target test: if the target dies during the charge, the hero still steps
    // back and the skill still ends.
    skill_steps::stepBack(*this, chargeAngle, [this] { skill1_End(1); });
}

void U137_Luna::skill1_End(int n) { skill_steps::endWithIdle(*this, n); }

void U137_Luna::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U137_Luna::skill2_Hit(int n) {
    skill_steps::markerAimedNode(*this, n, "skill_2_effect");
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U137_Luna::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U137_Luna::skill3_Hit(int n) {
    skill_steps::markerAimedNode(*this, n, "skill_3_effect");
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
    dragon_call::roll(*this, dragon_call::Strike::Blessing);
}
