/*
 * Turns attack hits into stacks, and the stacks into shields and dodge chance. An attack feeds
 * both counters, shields the heroine herself and fires a projectile. Skill 1 heals at once and
 * sends a shot to the weakest ally for show. Skills 2 and 3 move their marker to the weakest
 * ally's point and then hand out effects to those in range, with shields sized by the first
 * counter and dodge by the second.
 */
#include "battle/units/u143_melmel.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u141_passive_stacks.h"
#include "data/characters/info_character.h"

namespace {

constexpr int kMelmelZOrder = 2001;
constexpr float kMelmelMarkerTime = 0.5f;
constexpr float kMelmelShotScale = 2.25f;
constexpr auto kMelmelAttackShot = static_cast<ThrowObject::TYPE>(24);
constexpr auto kMelmelHealShot = static_cast<ThrowObject::TYPE>(39);
constexpr auto kMelmelStackBuff = static_cast<E_CHARACTER_EFFECT>(123);


}  // namespace

void U143_Melmel::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(25.0f, 32.0f));
    setSkillEffectPosition(1, platform::Vec2(0.0f, 38.0f));
    setSkillEffectPosition(2, platform::Vec2(49.4f, 0.0f));
}

std::vector<std::string> U143_Melmel::soundFiles() const {
    return {"sound/character/u123_attack.mp3", "sound/character/u128_skill1.mp3", "sound/character/u133_skill3.mp3",
            "sound/character/u109_skill3.mp3"};
}

// No 1 is added, as this is a share and not a factor: 5 stacks at 0.02 give 0.1, a shield of 100
// on 1000 maximum HP, and no stacks give 0.
float U143_Melmel::getPassiveStack1Val() { return passive_stacks::slotFour(*this) * static_cast<float>(passiveStack1); }

float U143_Melmel::getPassiveStack2Val() const {
    auto& self = const_cast<U143_Melmel&>(*this);
    return passive_stacks::slotFive(self) * static_cast<float>(passiveStack2);
}

void U143_Melmel::attack_Hit() {
    passive_stacks::feed(*this, passiveStack1, passiveStack2);
    // The shield lasts for the time of passive skill 4, whose stacks also set its size.
    const float time = info != nullptr ? info->getSkillTime(4) : 0.0f;
    // Comes after the feed, so the shield already includes the stack from this hit.
    addEffectSkill(this, EFFECT_SHIELD, time, getPassiveStack1Val() * static_cast<double>(getMaxHP()), true);
    skill_steps::projectileAttack(*this, kMelmelAttackShot);
}

void U143_Melmel::skill1_Hit(int n) {
    const Team allies = getLowHpAlly();
    if (allies.empty()) return;
    Character* ally = allies.front();
    skill_steps::lowestHpHeal(*this, n);
    // The heal has been applied above, so the callback is empty and a shot that can't be created
    // costs the ally nothing.
    ThrowObject* shot = skill_steps::projectile(*this, kMelmelHealShot, getSkillEffectPosition(n), ally,
                                                "skill_1_effect", "", [](Character*) {});
    // A negative x scale mirrors the shot when the heroine doesn't face right.
    if (shot != nullptr) shot->setScaleX(getDirection() == DIRECTION_RIGHT ? kMelmelShotScale : -kMelmelShotScale);
}

void U143_Melmel::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U143_Melmel::skill2_Hit(int n) {
    const float time = info != nullptr ? info->getSkillTime(4) : 0.0f;
    if (ActiveSkill* aura = skill_steps::effectNode(*this, n, getSkillEffectPosition(n), getLocalZOrder(),
                                                    "skill_2_effect", true)) {
        // The aura is shown for as long as the shields given below last.
        aura->lifeTime = time;
        skill_steps::scaleByRange(*this, aura);
        // Must follow scaleByRange: it replaces the x scale with the skeleton's own scale,
        // mirrored when she faces left.
        aura->setScaleX(getDirection() == DIRECTION_LEFT ? -getSpineScale() : getSpineScale());
    }
    // The start drew the marker around the heroine; here it goes to the weakest ally's point
    // before the enemies and allies in range are collected.
    skill_steps::circleMarker(*this, n, skill_steps::weakestAllyPoint(*this), SKILLRANGE_ALLY, kMelmelMarkerTime);
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    const float share = getPassiveStack1Val();
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        skill_steps::effect(*this, n, ally);
        // The share is the same for all allies, but the shield grows with the ally's own maximum
        // HP: a share of 0.1 gives 100 at 1000 HP and 300 at 3000.
        ally->addEffectSkill(this, EFFECT_SHIELD, time, share * static_cast<double>(ally->getMaxHP()), false);
    }
    // Carries the value 0 and serves as a timer: it runs as long as the shields, and its end
    // clears the first counter.
    addEffectSkill(this, kMelmelStackBuff, time, 0.0, false);
}

void U143_Melmel::skill3_Hit(int n) {
    const platform::Vec2 at = skill_steps::weakestAllyPoint(*this);
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ALLY, kMelmelMarkerTime);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, kMelmelZOrder, "skill_3_effect"));
    // Dodge belongs to passive skill 5, so its time comes from there and not from skill 3.
    const float time = info != nullptr ? info->getSkillTime(5) : 0.0f;
    const double chance = getPassiveStack2Val();
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        skill_steps::effect(*this, n, ally);
        ally->addEffectSkill(this, EFFECT_DODGE, time, chance, false);
    }
}

