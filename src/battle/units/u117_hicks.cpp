/*
 * Shoots at the target with the attack and skill 1, strikes around the hero with skill 2 and
 * throws a mine with skill 3. Skill 2 marks its area at the start and strikes on the hit event.
 * The mine takes two steps: skill3_Hit() launches it, and its landing callback picks a point and
 * calls mineBurst().
 */
#include "battle/units/u117_hicks.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr float kHicksMineMarkerSeconds = 0.5f;

}  // namespace

void U117_Hicks::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(26.0f, 13.0f));
    // The hit handlers of skills 1 and 3 ask for their launch point by skill number, so a changed
    // offset here moves where the beam or the mine starts.
    setSkillEffectPosition(1, platform::Vec2(13.0f, 13.0f));
    setSkillEffectPosition(2, platform::Vec2(13.0f, 13.0f));
    setSkillEffectPosition(3, platform::Vec2(15.0f, 5.0f));
}

std::vector<std::string> U117_Hicks::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U117_Hicks::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_BULLET); }

void U117_Hicks::skill1_Start(int n) { skill_steps::followNode(*this, n, 5, "skill_1_effect"); }

void U117_Hicks::skill1_Hit(int n) {
    // The beam needs a living target, while the self effect below does not.
    if (skill_steps::alive(getActionTarget()))
        skill_steps::arrivalShot(*this, n, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), "skill_beam", "");
    skill_steps::selfEffect(*this, n);
}

void U117_Hicks::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_2_effect"));
}

void U117_Hicks::skill2_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U117_Hicks::skill3_Hit(int n) {
    Character* target = getActionTarget();
    // Without a living target nothing is thrown and no self effect runs, unlike in skills 1 and 2,
    // because here that effect belongs to the burst.
    if (!skill_steps::alive(target)) return;
    // The mine can land after this method has returned, so the callback keeps the hero referenced
    // until it is done with it.
    const platform::RefPtr<U117_Hicks> self(this);
    skill_steps::landingProjectile(*this, ThrowObject::TYPE_SKILL_ARC, getSkillEffectPosition(n), target, "skill_3_mine",
                                   "skill_3_mine_activate", [self, n](Character* arrived, ThrowObject* shot) {
                                       // A target that fell in flight still marks the spot; with none
                                       // the mine bursts where it landed.
                                       const platform::Vec2 at = arrived != nullptr ? arrived->getPosition()
                                                                 : shot != nullptr  ? shot->getPosition()
                                                                                    : self->getPosition();
                                       // With neither a target nor a shot left, the hero's own
                                       // position serves, so the burst has a point in each case.
                                       self->mineBurst(n, at);
                                   });
}

void U117_Hicks::mineBurst(int n, const platform::Vec2& at) {
    // The marker goes down before the strike, since areaHit() is not told the point and would
    // otherwise have no tie to the landing spot.
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK, kHicksMineMarkerSeconds);
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
