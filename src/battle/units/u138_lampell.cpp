/*
 * Shoots in the basic attack, heals with skill 1 and works around the weakest ally with skills 2
 * and 3. Those two first put an ally marker at that ally's point, then deal with both sides: skill
 * 2 damages enemies and gives allies its effect, skill 3 gives enemies its effect and heals.
 */
#include "battle/units/u138_lampell.h"

#include "battle/skill_steps.h"
#include "battle/units/u136_dragon_call.h"

namespace {

constexpr int kLampellZOrder = 2001;
constexpr float kLampellMarkerTime = 0.5f;
constexpr auto kLampellShot = static_cast<ThrowObject::TYPE>(28);


}  // namespace

void U138_Lampell::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(25.0f, 32.0f));
    setSkillEffectPosition(2, platform::Vec2(8.0f, 14.0f));
}

std::vector<std::string> U138_Lampell::soundFiles() const {
    return {"sound/character/u138_attack.mp3", "sound/character/u138_dragon.mp3", "sound/character/u138_skill1.mp3",
            "sound/character/u138_skill2.mp3", "sound/character/u138_skill3.mp3"};
}

void U138_Lampell::attack_Hit() { skill_steps::projectileAttack(*this, kLampellShot); }

void U138_Lampell::skill1_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition(), kLampellZOrder, "skill_1_effect");
    skill_steps::lowestHpHeal(*this, n);
}

void U138_Lampell::skill2_Hit(int n) {
    // Has to come first, because the area calls below receive the skill number and no position.
    skill_steps::circleMarker(*this, n, skill_steps::weakestAllyPoint(*this), SKILLRANGE_ALLY, kLampellMarkerTime);
    skill_steps::areaHit(*this, n, true);
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
}

void U138_Lampell::skill3_Hit(int n) {
    skill_steps::circleMarker(*this, n, skill_steps::weakestAllyPoint(*this), SKILLRANGE_ALLY, kLampellMarkerTime);
    // The look appears at the hero, while the marker above stands at the weakest ally.
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), kLampellZOrder, "skill_3_effect"));
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    skill_steps::areaHeal(*this, n);
    dragon_call::roll(*this, dragon_call::Strike::Blessing);
}
