/*
 * Shoots arrows at single targets with the basic attack and the second skill, and strikes marked
 * areas with the first and third. The first skill's effect takes its rotation from the marker, so
 * the marker must be laid before the effect. The third skill's hit step starts two independent
 * things of equal length: a shower of arrow nodes and a repeating tick that deals the damage.
 */
#include "battle/units/u127_aruel.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kAruelTickKey = "U127_Aruel::scheduleSkill3";
constexpr int kAruelArrows = 30;
constexpr float kAruelBowHeight = 30.0f;
constexpr float kAruelBowReach = 60.0f;

}  // namespace

void U127_Aruel::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(14.0f, 10.0f));
    setSkillEffectPosition(1, platform::Vec2(23.0f, 13.0f));
    setSkillEffectPosition(2, platform::Vec2(23.0f, 13.0f));
}

void U127_Aruel::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_ARROW_2); }

void U127_Aruel::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    // Skill numbers start at 1 and the marker array at 0, so skill 1 reads entry 0. With no marker
    // the rotation falls back to 0.
    platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    const float rotation = marker != nullptr ? marker->getRotation() : 0.0f;
    const platform::Vec2 bow = getPosition() + platform::Vec2(0.0f, kAruelBowHeight);
    // The effect sits away from the unit, in line with the marker: for a unit at (100, 200) the
    // bow point is (100, 230), and the node goes 60 from there along the rotation.
    ActiveSkill* node = skill_steps::effectNodeAsPlaced(
        *this, n, ZubUtils::getPosition(bow, rotation, kAruelBowReach, false), "skill_1_effect");
    if (node == nullptr) return;
    node->setRotation(rotation);
    skill_steps::scaleByRange(*this, node);
}

void U127_Aruel::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U127_Aruel::skill2_Start(int n) { skill_steps::auraNode(*this, n, "skill_2_effect", false); }

void U127_Aruel::skill2_Hit(int n) {
    // The arrow needs a living target, but the self effect below runs either way.
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target, "skill_arrow",
                                "", skill_steps::arrivalHit(*this, n));
    skill_steps::selfEffect(*this, n);
}

void U127_Aruel::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001, "skill_3_effect");
    if (node == nullptr) return;
    // Set outright, so a rotation left on the node cannot tilt the effect.
    node->setRotation(0.0f);
    // The effect follows the unit, while the marker was given the position held at the start.
    node->setFollowTarget(this, 5);
    skill_steps::scaleByRange(*this, node);
}

void U127_Aruel::skill3_Hit(int n) {
    skill_steps::selfEffect(*this, n);
    // One time drives both the arrows and the ticks, so they end together; without a record it is
    // 0.
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(3) : nullptr;
    // The arrows are only the look; the ticks do the damage.
    skill_steps::rainOfNodes(*this, n, kAruelArrows, skill != nullptr ? skill->getAttackRange() : 0.0f, time,
                             "skill_arrow", "skill_3_arrow", {.turned = true});
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kAruelTickKey);
}

// The number is fixed because the tick passes only elapsed time; it selects the marker laid by
// skill3_Start.
void U127_Aruel::scheduleSkill3(float) { skill_steps::areaHit(*this, 3, true); }
