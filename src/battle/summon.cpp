/*
 * Runs a summoned actor that borrows its owner's combat values and splits on its record's index:
 * one index attacks, the others heal. For a healer isTarget() picks the actor, and
 * isAttackEnable() and attack_Hit() then work on that choice. The owner and the followed actor are
 * plain pointers, so they must be cleared through forget() or removeCharacter() before those
 * actors are freed.
 */
#include "battle/summon.h"

#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/follow_step.h"
#include "data/characters/info_character.h"

namespace {

const platform::Vec2 kSummonBesideFollowed(50.0f, 50.0f);

}  // namespace

// Without a record this is false, so a removed summon takes the healer's branches.
bool Summon::fights() const { return info != nullptr && info->getIdx() == kFighterIndex; }

void Summon::initCharacter(InfoCharacter* record) { Character::initCharacter(record); }

void Summon::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
    // Off the field it serves no one; the owner may go before it does.
    summonOwner = nullptr;
    followTarget = nullptr;
}

void Summon::forget(const Character* actor) {
    // Both pointers are tested, as the owner may also be the actor followed.
    if (summonOwner == actor) summonOwner = nullptr;
    if (followTarget == actor) followTarget = nullptr;
}

float Summon::getAttkSpeed() { return summonOwner != nullptr ? summonOwner->getAttkSpeed() : Character::getAttkSpeed(); }

float Summon::getHealIncrement(Character* healer) {
    return summonOwner != nullptr ? summonOwner->getHealIncrement(healer) : Character::getHealIncrement(healer);
}

bool Summon::isCritical(Character* defender) {
    chanceRoll();
    return summonOwner != nullptr ? summonOwner->isCritical(defender, 0.0f) : Character::isCritical(defender, 0.0f);
}

double Summon::getCriticalDamage(Character* defender) {
    return summonOwner != nullptr ? summonOwner->getCriticalDamage(defender, 0.0f)
                                  : Character::getCriticalDamage(defender, 0.0f);
}

bool Summon::isTarget() const {
    if (fights()) return Character::isTarget();
    // A healer re-aims at the most hurt fighter of its side each time it asks, and has no target
    // while that fighter is whole.
    auto* self = const_cast<Summon*>(this);
    // Though const, this query changes the target. An actor at 80 of 100 HP is kept, one at 100 of
    // 100 is cleared again, and an empty list leaves the earlier target in place.
    const Team lowest = self->getLowHpAlly();
    if (!lowest.empty()) {
        Character* most = lowest.front();
        self->setTarget(most);
        if (most->currentHP >= most->getMaxHP()) self->setTarget(nullptr);
    }
    return target && isActingState(target->getState());
}

bool Summon::isAttackEnable() {
    if (fights()) return Character::isAttackEnable();
    return target && target->currentHP < target->getMaxHP();
}

void Summon::attack_Hit() {
    Character* aim = getActionTarget();
    if (summonOwner == nullptr || aim == nullptr || info == nullptr) return;
    const int base = static_cast<int>(summonOwner->getAttackDamage(aim));
    // Both casts drop the fraction: a base of 99 at rate 0.5 gives 49.
    const int value = static_cast<int>(info->getSummonRate() * static_cast<float>(base));
    if (!fights()) {
        aim->heal(this, 0, value, false);
        return;
    }
    double bonus = 0.0;
    for (const EffectSkill* node : effects) {
        // Running effects do not add up; the last one in the list counts. A bonus of 0.2 turns a
        // value of 100 into 120.
        if (node->effect == EFFECT_MAGIC_UP && node->time > 0.0f) bonus = node->value;
    }
    defaultAttack(aim, value + bonus * value);
}

void Summon::wait(float dt) {
    if (followTarget == nullptr) return;
    // With the followed actor at (200, 100) the goal is (250, 150); once no walking step is taken,
    // the summon idles.
    if (!walkTowardGoal(*this, dt, followTarget->getPosition() + kSummonBesideFollowed, 1.0f)) idle(false);
}
