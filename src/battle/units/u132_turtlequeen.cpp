/*
 * Launches two projectiles that carry their area hit along as the value from impactAreaHit, and
 * dresses the hero in a looping look for skill 3. In each hit method the self effect runs whether
 * or not a target, projectile or look could be had.
 */
#include "battle/units/u132_turtlequeen.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr float kTurtlequeenWaveScale = 2.25f;
constexpr float kTurtlequeenMarkerSeconds = 0.5f;
constexpr float kTurtlequeenDropHeight = 300.0f;

}  // namespace

void U132_Turtlequeen::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(4.0f, 20.0f));
}

void U132_Turtlequeen::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        ThrowObject* wave = skill_steps::projectileAtFeet(*this, ThrowObject::TYPE_SKILL_STRAIGHT,
                                                          getSkillEffectPosition(n), target, "skill_1_effect", "",
                                                          skill_steps::impactAreaHit(*this, n, kTurtlequeenMarkerSeconds));
        // The sign mirrors the wave and the size stays the same: 2.25 facing right, -2.25
        // otherwise.
        if (wave != nullptr)
            wave->setScaleX(getDirection() == DIRECTION_RIGHT ? kTurtlequeenWaveScale : -kTurtlequeenWaveScale);
    }
    skill_steps::selfEffect(*this, n);
}

void U132_Turtlequeen::skill2_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        // Starts above the target's head: with a content height of 80, the shot begins 40 + 300 =
        // 340 over the target's position.
        const platform::Vec2 above =
            target->getPosition() +
            platform::Vec2(0.0f, target->getContentSize().height * 0.5f + kTurtlequeenDropHeight);
        ThrowObject* drop =
            skill_steps::projectileAtFeet(*this, ThrowObject::TYPE_SKILL_TURNED, above, target, "skill_2_effect",
                                          "skill_2_hit", skill_steps::impactAreaHit(*this, n, kTurtlequeenMarkerSeconds));
        if (drop != nullptr) drop->setRotation(180.0f);
    }
    skill_steps::selfEffect(*this, n);
}

void U132_Turtlequeen::skill3_Hit(int n) {
    skill_steps::selfEffect(*this, n);
    // The look stays while the buff just given does.
    ActiveSkill* shell = getActiveSkill(n);
    // The self effect has already been applied here, so a missing node costs the look and not the
    // buff.
    if (shell == nullptr) return;
    shell->setVisible(true);
    shell->setFollowTarget(this, 5);
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // The effect to follow and the lifetime below are both read at index 1 of the skill, so they
    // describe the same effect; change the two together.
    shell->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
    shell->lifeTime = info != nullptr ? info->getSkillEffectTime(n, 1) : 0.0f;
    shell->play("skill_3_effect", true);
}
