/*
 * Deals ice damage by a shot, a burst at the target and a ring around itself. The shot strikes
 * what it reaches when it arrives, while the other two strike through a circle marker that must
 * exist before areaHit runs. Skill 2 lays that marker within its hit, and skill 3 lays it earlier,
 * at its start.
 */
#include "battle/bosses/boss_107.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

void Boss_107::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(8.0f, 42.0f));
}

std::vector<std::string> Boss_107::soundFiles() const {
    return soundsOf(107, {"attack_", "skill_A1", "skill_A2", "skill_B", "skill_C1", "skill_C2"});
}

void Boss_107::skill1_Hit(int n) {
    const platform::RefPtr<Boss_107> self(this);
    // Thrown whether or not the target still stands; what it reaches takes the blow.
    ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(1),
                                                getActionTarget(), "b107_effect_A_ice", "", [self, n](Character* arrived) {
                                                    // A null arrival means there is nobody to strike.
                                                    if (arrived == nullptr) return;
                                                    skill_steps::damage(*self.get(), n, arrived);
                                                    skill_steps::effect(*self.get(), n, arrived);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_107::skill2_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    // Read once before the blow, so marker and burst share one spot even if the hit moves the
    // target.
    const platform::Vec2 at = target->getPosition();
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    skill_steps::areaHit(*this, n, true);
    // Drawn by height on the field: y 400 gives depth 1600 and y 600 gives 1400, behind it.
    if (ActiveSkill* burst = skill_steps::effectNode(*this, n, at, static_cast<int>(2000.0f - at.y), "b107_effect_B_ice"))
        burst->setScale(getSpineScale());
}

void Boss_107::skill3_Start(int n) { markerAtBoss(n); }

void Boss_107::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    const platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    // The ring picture goes where the marker lies, so that it matches the area struck; without a
    // marker the boss's position is used.
    const platform::Vec2 ring = marker != nullptr ? marker->getPosition() : getPosition();
    skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), "b107_effect_C_ice_a");
    skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), "b107_effect_C_ice_b");
    // Depth 0 puts the ring beneath nodes of higher order, while the two bursts above share the
    // boss's own depth.
    skill_steps::effectNode(*this, n, ring, 0, "b107_effect_C_ice_c");
}
