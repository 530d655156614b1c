/*
 * Throws fire as the normal attack, strikes an area with skill 1 and makes up to three random
 * strikes with skill 2. Both skills show their marker at the start and deal damage at the hit.
 */
#include "battle/bosses/boss_207.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kBoss207Fire = static_cast<ThrowObject::TYPE>(37);

}  // namespace

void Boss_207::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(-10.0f, 20.0f));
}

std::vector<std::string> Boss_207::soundFiles() const {
    return soundsOf(207, {"attack", "run", "skill_A", "skill_B"});
}

void Boss_207::attack_Hit() {
    // The fire lands after this method has returned, so the callback's reference keeps the boss
    // alive for the attack.
    const platform::RefPtr<Boss_207> self(this);
    skill_steps::projectile(*this, kBoss207Fire, getAttackEffectPosition(), getActionTarget(), "fire_tonado",
                            "fire_tonado_splash", [self](Character* arrived) {
                                if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                            });
}

void Boss_207::skill1_Start(int n) { markerAtBoss(n); }

void Boss_207::skill1_Ani(int n, int) {
    ActiveSkill* node = skill_steps::followingNode(*this, n, "fire_knock back");
    if (node == nullptr) return;
    // The look copies the rotation of the marker from skill1_Start, which therefore has to come
    // first; without a marker it keeps its own rotation.
    if (platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)]) node->setRotation(marker->getRotation());
}

void Boss_207::skill1_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_207::skill2_Start(int n) { markerAtBoss(n); }

void Boss_207::skill2_Hit(int n) { skill_steps::randomStrikes(*this, n, 3); }

void Boss_207::skill3_Hit(int) {}
