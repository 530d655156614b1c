/*
 * Strikes the area around the unit with all three skills, each laying a marker and an aura at the
 * start and dealing damage in the hit step. The second differs after the damage, passing its
 * effects to allies in range in place of the self effect.
 */
#include "battle/units/u129_hardsuit.h"

#include "battle/skill_steps.h"

void U129_HardSuit::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setSkillEffectPosition(2, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> U129_HardSuit::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2_1", "skill2_2", "skill3_1", "skill3_2", "skill3_3"});
}

void U129_HardSuit::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_1_effect", true);
}

void U129_HardSuit::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U129_HardSuit::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_2_effect", true);
}

void U129_HardSuit::skill2_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    // Allies are looked up after the enemies have been struck. They get effects and no damage, and
    // the unit itself is included only if this lookup returns it.
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
}

void U129_HardSuit::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U129_HardSuit::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
