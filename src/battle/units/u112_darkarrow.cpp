/*
 * Sends the arrows of three skills through arrowAt(), which also runs the self effect. Skills 2
 * and 3 first show a node that aimedNode() turns toward the target. Skill 3 counts its hit events
 * in skill3ArrowCount, which picks each arrow's start from the fan table, so skill3_Start() has to
 * reset it before the events come.
 */
#include "battle/units/u112_darkarrow.h"

#include <array>

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr auto kDarkArrowAttackShot = static_cast<ThrowObject::TYPE>(1);
// Where the first five arrows of the fan start, with the target straight up; later ones start
// at the hero.
constexpr std::array<platform::Vec2, 5> kDarkArrowFan = {
    platform::Vec2(0.0f, 135.0f), platform::Vec2(54.0f, 76.5f), platform::Vec2(-45.0f, 90.0f),
    platform::Vec2(-13.5f, 54.0f), platform::Vec2(36.0f, 67.5f),
};

}  // namespace

void U112_DarkArrow::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(14.0f, 10.0f));
    setSkillEffectPosition(1, platform::Vec2(13.0f, 8.5f));
    setSkillEffectPosition(2, platform::Vec2(13.0f, 8.5f));
}

void U112_DarkArrow::attack_Hit() { skill_steps::projectileAttack(*this, kDarkArrowAttackShot); }

void U112_DarkArrow::skill1_Hit(int n) { arrowAt(n, getSkillEffectPosition(n)); }

void U112_DarkArrow::skill2_Start(int n) { aimedNode(n, "skill_2_effect"); }

void U112_DarkArrow::skill2_Hit(int n) { arrowAt(n, getSkillEffectPosition(n)); }

void U112_DarkArrow::skill3_Start(int n) {
    if (!skill_steps::alive(getActionTarget())) return;
    skill3ArrowCount = 0;
    aimedNode(n, "skill_3_effect");
}

void U112_DarkArrow::skill3_Hit(int n) {
    ++skill3ArrowCount;
    platform::Vec2 start = getPosition();
    // The count was just raised, so event 1 reads entry 0 and event 5 reads entry 4. From event 6
    // on, the bound check below fails and the start stays at the hero's position.
    const auto i = static_cast<std::size_t>(skill3ArrowCount - 1);
    // A null check is enough for working out a start point; arrowAt() checks later whether the
    // target is alive and an arrow may fly.
    if (Character* target = getActionTarget(); target != nullptr && i < kDarkArrowFan.size()) {
        // The offset keeps its length and turns with the direction to the target.
        const platform::Vec2 origin(0.0f, 0.0f);
        const platform::Vec2 offset = kDarkArrowFan[i];
        // Adds the offset's own angle to the angle toward the target, then rebuilds the point from
        // that sum and the offset's length. Entry 1, (54, 76.5), keeps its length of about 93.6
        // whichever way the target lies.
        const float angle = ZubUtils::getRotate(getPosition(), target->getPosition(), false) +
                            ZubUtils::getRotate(origin, offset, false);
        start = start + ZubUtils::getPosition(origin, angle, offset.distance(origin), false);
    }
    arrowAt(n, start);
}

void U112_DarkArrow::arrowAt(int n, const platform::Vec2& from) {
    // A dead or absent target stops the arrow but not the self effect.
    if (skill_steps::alive(getActionTarget()))
        skill_steps::arrivalShot(*this, n, ThrowObject::TYPE_SKILL_TURNED, from, "skill_arrow", "");
    skill_steps::selfEffect(*this, n);
}

void U112_DarkArrow::aimedNode(int n, const std::string& animation) {
    Character* target = getActionTarget();
    // Must come before the node is made: the target's position is read below to turn it.
    if (!skill_steps::alive(target)) return;
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), animation))
        node->setRotation(ZubUtils::getRotate(getPosition(), target->getPosition(), false));
}
