/*
 * Heals through skill_steps and handles a summoned character through hero_summons. Start methods
 * show auras and markers and hit methods heal or revive. Skill 1 spans both: its start creates the
 * summon when the hero is a supporter, and its hit revives the first entry of the list.
 */
#include "battle/units/u133_redpin.h"

#include "battle/skill_steps.h"
#include "battle/units/hero_summons.h"

namespace {

constexpr int kRedpinSummon = 1002;
constexpr auto kRedpinAttackShot = static_cast<ThrowObject::TYPE>(15);

}  // namespace

void U133_Redpin::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(11.5f, 15.0f));
}

void U133_Redpin::createSummonCharacter() { summon = hero_summons::make(*this, kRedpinSummon); }

void U133_Redpin::attack_Hit() { skill_steps::projectileAttack(*this, kRedpinAttackShot); }

void U133_Redpin::skill1_Start(int n) {
    skill_steps::auraNode(*this, n, "skill_1_effect", false);
    if (isSupporter()) createSummonCharacter();
}

void U133_Redpin::skill1_Hit(int n) {
    // With no summons the stored pointer keeps its old value; otherwise it is read again from the
    // list before the revival.
    if (summons.empty()) return;
    summon = summons.at(0);
    hero_summons::revive(*this, summon, n);
}

void U133_Redpin::skill2_Start(int n) { skill_steps::auraNode(*this, n, "skill_2_effect", false); }

void U133_Redpin::skill2_Hit(int n) { skill_steps::splitHeal(*this, n); }

void U133_Redpin::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U133_Redpin::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
