/*
 * Runs a charge, a burst at the target and an aimed blast that may call the dragon. Skill 1 is a
 * chain of callbacks: the start charges, arrival runs the hit, the hit steps back along the stored
 * angle, and the end of that step closes the skill. Skill 3 places its marker in the start method
 * and aims its look by it in the hit.
 */
#include "battle/units/u136_flare.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u136_dragon_call.h"

namespace {

constexpr int kFlareZOrder = 2001;

}  // namespace

void U136_Flare::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(0.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(8.0f, 14.0f));
}

std::vector<std::string> U136_Flare::soundFiles() const {
    return {"sound/character/u136_attack.mp3", "sound/character/u136_dragon.mp3",
            "sound/character/u136_skill_1_effect.mp3", "sound/character/u136_skill_2.mp3",
            "sound/character/u136_skill_3.mp3"};
}

void U136_Flare::skill1_Start(int n) {
    // When no charge can begin, no callback will come, so the skill is ended here at once.
    if (!skill_steps::charge(*this, n, aniSkill1, chargeAngle, [this, n] { skill1_Hit(n); })) skill1_End(n);
}

void U136_Flare::skill1_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition(), kFlareZOrder, "skill_1_effect");
    // The reference keeps the target valid through the damage call, which may defeat it.
    const platform::RefPtr<Character> target(getActionTarget());
    if (target) {
        skill_steps::damage(*this, n, target.get());
        // The target is asked for again after the damage; if it is gone or has been replaced, the
        // effect and the dash reaction are left out.
        if (getActionTarget() == target.get()) {
            skill_steps::effect(*this, n, target.get());
            target->dashHit();
        }
    }
    skill_steps::selfEffect(*this, n);
    skill_steps::stepBack(*this, chargeAngle, [this] { skill1_End(1); });
}

void U136_Flare::skill1_End(int n) { skill_steps::endWithIdle(*this, n); }

void U136_Flare::skill2_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    const platform::Vec2 at = target->getPosition();
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, kFlareZOrder, "skill_2_effect"));
    skill_steps::areaHit(*this, n, true);
}

void U136_Flare::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U136_Flare::skill3_Hit(int n) {
    skill_steps::markerAimedNode(*this, n, "skill_3_effect");
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
    dragon_call::roll(*this, dragon_call::Strike::Blast);
}
