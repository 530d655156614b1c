/*
 * Builds up a count with basic attacks and spends it on the first skill's dark ball. The count
 * grows in attack_Hit, is read when the ball lands and then returns to zero. The second skill
 * marks a rectangle at its start and strikes it when the scythe arrives. The third works on the
 * unit's summon: its start step may create one for a supporter, and its hit step revives the first
 * in the list.
 */
#include "battle/units/u125_deathscythe.h"

#include "battle/skill_steps.h"
#include "battle/units/hero_summons.h"
#include "data/game_manager.h"

namespace {

constexpr int kDeathScytheSummon = 1001;
constexpr int kDeathScytheStackCap = 5;
constexpr auto kDeathScytheAttackShot = static_cast<ThrowObject::TYPE>(28);

}  // namespace

void U125_DeathScythe::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // Setup starts the count afresh, so no stacks carry over from earlier use of the unit.
    attackCount = 0;
    setAttackEffectPosition(platform::Vec2(20.0f, 18.5f));
    setSkillEffectPosition(1, platform::Vec2(-6.0f, 60.0f));
    setSkillEffectPosition(2, platform::Vec2(0.0f, 34.0f));
}

void U125_DeathScythe::createSummonCharacter() { summon = hero_summons::make(*this, kDeathScytheSummon); }

void U125_DeathScythe::attack_Hit() {
    // Counted at the throw, whether or not the shot goes on to hit, and with no limit here; the
    // cap is applied when the dark ball lands.
    ++attackCount;
    skill_steps::projectileAttack(*this, kDeathScytheAttackShot);
}

void U125_DeathScythe::skill1_Start(int n) { skill_steps::auraNode(*this, n, "skill_1_effect", false); }

void U125_DeathScythe::skill1_Hit(int n) {
    // With no living target no ball is thrown, so the stacks are kept for the next cast.
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        const platform::RefPtr<U125_DeathScythe> self(this);
        skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_ARC, getSkillEffectPosition(n), target,
                                "skill_1_darkball", "", [self, n](Character* arrived) {
                                    if (skill_steps::alive(arrived)) {
                                        // Read on arrival, so attacks made while the ball is in
                                        // flight count as well. With a ratio of 0.1 and 7 attacks,
                                        // the count is cut to 5 and the bonus is 0.5, so a base of
                                        // 200 hits for 300.
                                        if (self->attackCount > kDeathScytheStackCap)
                                            self->attackCount = kDeathScytheStackCap;
                                        const double base = self->getSkillDamage(n, arrived, nullptr);
                                        const float stacks =
                                            GameManager::GetSettingValue(E_SETTING::DEATH_SYTHE_STACK_RATIO) *
                                            static_cast<float>(self->attackCount);
                                        arrived->hit(self.get(), n, base + base * stacks, false, false, true);
                                        skill_steps::effect(*self.get(), n, arrived);
                                    }
                                    // Spent on every arrival, hit or not.
                                    self->attackCount = 0;
                                });
    }
    skill_steps::selfEffect(*this, n);
}

void U125_DeathScythe::skill2_Start(int n) {
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_2_effect", true);
}

void U125_DeathScythe::skill2_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        const platform::RefPtr<U125_DeathScythe> self(this);
        // The arrival callback ignores who was reached: the strike covers the rectangle laid at
        // the start, even if the target has fallen meanwhile.
        skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target,
                                "skill_2_effect_scythe", "",
                                [self, n](Character*) { skill_steps::areaHitRectangle(*self.get(), n); });
    }
    skill_steps::selfEffect(*this, n);
}

void U125_DeathScythe::skill3_Start(int n) {
    skill_steps::auraNode(*this, n, "skill_3_effect", false);
    // Made at the start so the list is already filled when the hit step looks at it. One that has
    // a summon gets no second.
    if (isSupporter() && summons.empty()) createSummonCharacter();
}

void U125_DeathScythe::skill3_Hit(int n) {
    if (summons.empty()) return;
    // Taken from the list again, because the stored pointer does not own the summon and may not
    // match the first entry.
    summon = summons.at(0);
    hero_summons::revive(*this, summon, n);
    skill_steps::effect(*this, n, summon);
}
