/*
 * Runs a hero whose attacks build two counters that his skills spend. The first is copied when
 * skill 2 hits and scales the field's bites, which a repeating timer delivers; the second goes
 * into the hand-over that ends skill 3. Skills 1 and 3 are centred on the action target, skill 2
 * on the hero himself. The copy has to be made before the first bite, because the damage factor
 * reads the copy and not the live counter.
 */
#include "battle/units/u145_cosmos.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u141_passive_stacks.h"
#include "data/characters/info_character.h"

namespace {

constexpr const char* kCosmosTickKey = "U145_Cosmos::scheduleSkill2";
constexpr int kCosmosZOrder = 2001;
constexpr int kCosmosPlainCostume = 60;
constexpr auto kCosmosPlainShot = static_cast<ThrowObject::TYPE>(25);
constexpr auto kCosmosBeamShot = static_cast<ThrowObject::TYPE>(38);
constexpr auto kCosmosSpeedUp = static_cast<E_CHARACTER_EFFECT>(114);

}  // namespace

void U145_Cosmos::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(0.0f, 8.0f));
}

std::vector<std::string> U145_Cosmos::soundFiles() const {
    return {"sound/character/u135_attack.mp3", "sound/character/u140_skill3.mp3", "sound/character/u138_skill2.mp3",
            "sound/character/u120_skill2.mp3"};
}

float U145_Cosmos::getPassiveStack1Val() {
    // With a slot value of 0.05 and a copied stack of 10 the factor is 1.5; with a copy of 0 it is
    // 1, which leaves the damage as it was.
    return passive_stacks::slotFour(*this) * static_cast<float>(skill2Stack1) + 1.0f;
}

// No 1 is added here, unlike the field's factor: 0.02 at 5 stacks gives 0.1, and no stacks give 0.
float U145_Cosmos::getPassiveStack2Val() const {
    auto& self = const_cast<U145_Cosmos&>(*this);
    return passive_stacks::slotFive(self) * static_cast<float>(passiveStack2);
}

void U145_Cosmos::attack_Hit() {
    // Feeding happens as the shot leaves and does not wait for it to arrive.
    passive_stacks::feed(*this, passiveStack1, passiveStack2);
    // Without a record the costume is unknown and the beam shot is used.
    const bool plain = info != nullptr && info->getCostumeIdx() == kCosmosPlainCostume;
    // The callback runs later, on arrival, so it holds a counted reference that keeps the hero
    // alive until then.
    const platform::RefPtr<U145_Cosmos> self(this);
    skill_steps::projectile(*this, plain ? kCosmosPlainShot : kCosmosBeamShot, getAttackEffectPosition(),
                            getActionTarget(), plain ? "" : "attack_beam", "", [self](Character* arrived) {
                                if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                            });
}

void U145_Cosmos::skill1_Start(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
}

void U145_Cosmos::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::scaleByRange(
            *this, skill_steps::effectNode(*this, n, target->getPosition(), kCosmosZOrder, "skill_1_effect"));
        skill_steps::areaHit(*this, n, true);
    }
    // Outside the target check on purpose of effect: the hero gets his own effect even when the
    // target died before the hit.
    skill_steps::selfEffect(*this, n);
}

void U145_Cosmos::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U145_Cosmos::skill2_Hit(int n) {
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    if (ActiveSkill* field = getActiveSkill(n)) {
        field->stopAllActions();
        field->setVisible(true);
        field->setPosition(getPosition());
        field->setLocalZOrder(0);
        field->lifeTime = time;
        if (field->play("skill_2_effect", true)) skill_steps::scaleByRange(*this, field);
    }
    // This must precede the direct call below, whose factor reads the copy. Skill 2's end zeroes
    // the live counter, and the later ticks still bite with the value kept here.
    skill2Stack1 = passiveStack1;
    scheduleSkill2(0.0f);
    skill_steps::selfEffect(*this, n);
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kCosmosTickKey);
}

void U145_Cosmos::scheduleSkill2(float) {
    const float factor = getPassiveStack1Val();
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) {
        enemy->hit(this, 2, getSkillDamage(2, enemy, nullptr) * factor, false, false, true);
        skill_steps::effect(*this, 2, enemy);
    }
}

void U145_Cosmos::skill2_End(int) { passiveStack1 = 0; }

void U145_Cosmos::skill3_Start(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
}

void U145_Cosmos::skill3_Hit(int n) {
    const Team enemies = getSkillRangeInEnemy(n);
    // A target that died during the cast is replaced by the first enemy in range. If there is none
    // either, the skill ends here without blast, damage or effects.
    if (!skill_steps::alive(getActionTarget()) && !enemies.empty()) actionTarget = enemies.front();
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    skill_steps::scaleByRange(*this,
                              skill_steps::effectNode(*this, n, target->getPosition(), kCosmosZOrder, "skill_3_effect"));
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
    }
}

void U145_Cosmos::skill3_End(int n) {
    // Only null is ruled out here, so the closing effect also shows where a dead target lies. The
    // hand-over below runs with or without a target.
    if (Character* target = getActionTarget())
        skill_steps::effectNode(*this, n, target->getPosition(), kCosmosZOrder, "skill_3_effect");
    passive_stacks::handOver(*this, n, kCosmosSpeedUp, passiveStack2);
}
