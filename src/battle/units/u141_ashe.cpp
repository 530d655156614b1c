/*
 * Attack hits raise two stack counters and then strike with damage scaled by the first. Skill 1
 * throws a chakram whose area damage waits for its arrival, skill 2 strikes around the hero at
 * once, and skill 3 strikes a rectangle while a blade flies off for show. The second counter sets
 * the critical damage factor until the end of skill 3 hands it to the allies and zeroes it.
 */
#include "battle/units/u141_ashe.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u141_passive_stacks.h"
#include "data/characters/info_character.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kAsheZOrder = 2001;
constexpr float kAsheChakramMarkerTime = 1.0f;
constexpr float kAsheBladeDistance = 1000.0f;
constexpr auto kAsheShot = static_cast<ThrowObject::TYPE>(36);

}  // namespace

void U141_Ashe::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    passiveStack1 = 0;
    passiveStack2 = 0;
    setSkillEffectPosition(1, platform::Vec2(31.9f, 49.95f));
}

std::vector<std::string> U141_Ashe::soundFiles() const {
    return {"sound/character/u111_attack.mp3", "sound/character/u120_skill1.mp3", "sound/character/u101_skill3.mp3",
            "sound/character/u105_skill3_1.mp3", "sound/character/u105_skill3_2.mp3"};
}

// With a slot value of 0.05 and 3 stacks the factor is 0.05 × 3 + 1 = 1.15; without stacks it is 1
// and leaves the damage unchanged.
float U141_Ashe::getNormalAtkStackVal() {
    return passive_stacks::slotFour(*this) * static_cast<float>(passiveStack1) + 1.0f;
}

float U141_Ashe::getCriticalDmgIncStackVal() const {
    auto& self = const_cast<U141_Ashe&>(*this);
    return passive_stacks::slotFive(self) * static_cast<float>(passiveStack2) + 1.0f;
}

void U141_Ashe::attack_Hit() {
    // Fed before the damage is worked out, so a hit already counts the stack it adds; the counters
    // grow even when no target is left to strike.
    passive_stacks::feed(*this, passiveStack1, passiveStack2);
    Character* target = getActionTarget();
    if (target == nullptr) return;
    // Passed in full: an explicit damage is not divided by the hit count.
    defaultAttack(target, getAttackDamage(target) * getNormalAtkStackVal());
}

void U141_Ashe::skill1_Hit(int n) {
    if (info == nullptr || info->getInfoSkill(n) == nullptr) return;
    Character* target = getActionTarget();
    platform::Node* field = getField();
    if (skill_steps::alive(target) && field != nullptr) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK, kAsheChakramMarkerTime);
        if (ThrowObject* chakram = ThrowObject::create()) {
            chakram->setPosition(getSkillEffectPosition(n));
            // Aimed at the target's feet, not at half its height.
            chakram->setData(kAsheShot, this, target, "n_chakram", "skill_1_effect", true);
            chakram->setTag(getTagObject());
            field->addChild(chakram, kAsheZOrder);
            // The counted reference keeps the hero alive for the callback, since the area hit runs
            // only when the chakram arrives.
            const platform::RefPtr<U141_Ashe> self(this);
            chakram->startAction([self, n](Character*) { skill_steps::areaHit(*self.get(), n, true); });
        }
    }
    skill_steps::selfEffect(*this, n);
}

void U141_Ashe::skill2_Hit(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    const platform::Vec2 at(getPosition().x, getBoundingBox().getMidY());
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, kAsheZOrder, "skill_2_effect"));
    skill_steps::areaHit(*this, n, true);
}

void U141_Ashe::skill2_End(int n) { skill_steps::selfEffect(*this, n); }

void U141_Ashe::skill3_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U141_Ashe::skill3_Hit(int n) {
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    // Without an action target the first enemy in the rectangle becomes it; the current target stays.
    if (getActionTarget() == nullptr && !enemies.empty()) actionTarget = enemies.front();
    Character* target = getActionTarget();
    // A dead target ends the skill here, so the enemies already collected in the rectangle take no
    // damage either.
    if (!skill_steps::alive(target)) return;
    if (platform::Node* field = getField()) {
        if (ThrowObject* blade = ThrowObject::create()) {
            const float angle = ZubUtils::getRotate(getPosition(), target->getPosition(), false);
            blade->setPosition(getSkillEffectPosition(n));
            // The flight ends at a point 1000 units along the line to the target, not at the
            // target itself.
            blade->setData(kAsheShot, this, ZubUtils::getPosition(getPosition(), angle, kAsheBladeDistance, false),
                           "skill_3_effect", "");
            blade->setTag(getTagObject());
            field->addChild(blade, kAsheZOrder);
            // Arrival does nothing: the loop below deals the damage without waiting for the
            // flight, and also when no blade could be created.
            blade->startAction([](Character*) {});
        }
    }
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
    }
}

void U141_Ashe::skill3_End(int n) {
    skill_steps::selfEffect(*this, n);
    passive_stacks::handOver(*this, n, EFFECT_CRITICAL_DAMAGE_UP, passiveStack2);
}
