// How an actor takes a hit and a heal: misses, immunities, the expected damage, shields, the cap,
// health and death, the meters, aggro and the recoveries a hit sets off.
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/chance_roll.h"
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle/character_branch.h"
#include "battle/hp_bar.h"
#include "battle/units/u142_zechs.h"
#include "battle/units/u143_melmel.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/actions/action.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

// Stands in for a skill number on damage thrown back by a reflect effect. hit tests it so that
// such damage is neither recalculated nor reflected again, and draws no aggro.
constexpr int kDamageReflectedSkill = -255;
constexpr int kDamageProvokeMarkerTag = 44444;
constexpr int kDamageShareHero = 142;
constexpr int kDamageDodgeHero = 143;
constexpr int kDamageCountsAsTanker = 137;
constexpr int kDamageLabBoss = 30005;
constexpr int kDamageEndedState = 2;
constexpr float kDamageProcRate = 0.1f;
constexpr double kDamageProcDamage = 0.3;
constexpr float kDamageProcSeconds = 2.0f;
constexpr double kDamageTakenDownValue = 0.25;
constexpr double kDamageReturnChance = 0.05;

// Lets callers compute a setting's number, such as a base plus the class type, instead of naming
// each entry.
float damageSetting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

bool damageIsType(const Character* actor, E_CHARACTER_TYPE type) {
    return actor->getInfo() != nullptr && actor->getInfo()->getType() == type;
}

int damageIndexOf(const Character* actor) { return actor->getInfo() != nullptr ? actor->getInfo()->getIdx() : 0; }

// Splits attackers in two for guard and damage-taken effects. An attacker without info falls on
// the non-near side.
bool damageNearAttacker(const Character* attacker) {
    return attacker->getInfo() != nullptr && attacker->getInfo()->getAttackType() == E_CHARACTER_ATTACKTYPE::NEAR;
}

// A shield node (108, 111 or 125) that still holds something.
bool damageHoldsShield(const Character& actor) {
    return std::any_of(actor.effects.begin(), actor.effects.end(), [](const EffectSkill* one) {
        return one->isActive() &&
               (one->effect == EFFECT_SHIELD || one->effect == EFFECT_SHIELD_MAX_HP || one->effect == EFFECT_GROWING_SHIELD) &&
               one->value > 0.0f;
    });
}

// Without a scene the answer is false, so evasion is still rolled.
bool damageNoEvasionContent() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && (scene->isDungeonTower() || scene->isDungeonEgg() || scene->isDungeonCarrot() ||
                                scene->isDungeonMirrorMap());
}

}  // namespace

// Adds the active nodes of a kind into one number, for rules that treat them as a single effect.
// Inactive nodes stay in the list for reuse and must be skipped.
double Character::sumOfEffect(E_CHARACTER_EFFECT kind) const {
    double sum = 0.0;
    for (const EffectSkill* one : effects) {
        if (one->isActive() && one->effect == kind) sum += one->value;
    }
    return sum;
}

// Keeps the values apart so the caller can compound them: two of 0.1 raise 100 to 121, where their
// sum would give 120.
std::vector<double> Character::valuesOfEffect(E_CHARACTER_EFFECT kind) const {
    std::vector<double> values;
    for (const EffectSkill* one : effects) {
        if (one->isActive() && one->effect == kind) values.push_back(one->value);
    }
    return values;
}

bool Character::skillHasEffectType(int skill, int effectType) const {
    if (info == nullptr) return false;
    const InfoSkill* record = info->getInfoSkill(skill);
    return record != nullptr && (record->getEffectType(1) == effectType || record->getEffectType(2) == effectType);
}

// Special rule for one boss; for everyone else the damage passes through unchanged. A held shield
// replaces the damage with a flat setting, whatever its size. Otherwise the attacker's class picks
// a multiplier from settings 284 to 288, class 1 giving 284.
double Character::calcSpywareRecvDamage(Character* attacker, int, double damage) {
    if (damageIndexOf(this) != kDamageLabBoss || !damageIsType(this, E_CHARACTER_TYPE::BOSS)) return damage;
    if (damageHoldsShield(*this)) return damageSetting(290);
    if (attacker == nullptr || attacker->getInfo() == nullptr) return damage;
    const int classType = attacker->getInfo()->getClassType();
    if (classType < 1 || classType > 5) return damage;
    return damage * damageSetting(283 + classType);
}

// Works out what a hit would cost this actor without touching health or shields, so hit can also
// ask it of a guard. The order is critical, guard, reductions, arena cut, then increases. With
// rollCritical false the caller's critical result is used, which lets two estimates share one
// roll.
double Character::getExpectDamage(Character* attacker, int skill, double damage, bool rollCritical, bool critical,
                                  bool skillProc) {
    float rateCut = 0.0f;
    float damageCut = 0.0f;
    // skillProc reports a success the caller has already had, so the roll is skipped then. The
    // cuts lower the attacker's critical chance and critical damage for this calculation.
    if (skill >= 1 && (skillProc || chanceSucceeds(attacker->abilityOf(57, this, nullptr)))) {
        rateCut = kDamageProcRate;
        damageCut = static_cast<float>(kDamageProcDamage);
    }
    // Fixed damage leaves before criticals, guard and effects can change it. Only the boss rule
    // and the minimum of 1 still apply.
    if (skill != 0 && skill != kDamageReflectedSkill && attacker->skillHasEffectType(skill, EFFECT_FIXED_DAMAGE))
        return std::max(1.0, calcSpywareRecvDamage(attacker, 0, damage));

    const bool criticalHit = rollCritical ? attacker->isCritical(this, rateCut) : critical;
    if (criticalHit) damage *= attacker->getCriticalDamage(this, damageCut);

    // Near attackers are met by ability 9, all others by ability 10.
    double guard = abilityOf(damageNearAttacker(attacker) ? 9 : 10, this, attacker);
    if (damageIndexOf(this) == kDamageShareHero) {
        if (const auto* zechs = dynamic_cast<const U142_Zechs*>(this)) {
            const auto base = static_cast<float>(guard);
            const float value = branch->getSkillValue(E_CHARACTER_SKILL::SKILL5);
            // The bonus scales the guard itself: a base of 0.2, a skill value of 0.1 and 3 stacks
            // give 0.2 + 0.06 = 0.26.
            guard = base + base * value * static_cast<float>(zechs->passiveStack2);
        }
    }
    damage -= damage * guard;
    // Each reduction acts on what the previous one left: two of 0.25 turn 1000 into 750 and then
    // 562.5.
    for (double value : valuesOfEffect(EFFECT_DAMAGE_TAKEN_DOWN)) damage -= damage * value;

    if (place == PLACE_ARENA && info != nullptr && info->getClassType() >= 1 && info->getClassType() <= 5) {
        int base = 130;
        // Each arena type has its own block of settings, indexed by this actor's class: type 3
        // with class 2 reads setting 112. Types not listed use the block at 130.
        switch (UserInfo::getInstance().getArenaSelectType()) {
            case 0:
                base = 100;
                break;
            case 3:
                base = 110;
                break;
            case 1:
                base = 120;
                break;
            default:
                break;
        }
        const float cut = damageSetting(base + info->getClassType());
        if (cut > 0.0f) damage -= damage * cut;
    }

    for (double value : valuesOfEffect(EFFECT_DAMAGE_TAKEN_UP)) damage += damage * value;
    for (double value : valuesOfEffect(EFFECT_WOUND)) damage += damage * value;
    const E_CHARACTER_EFFECT byType =
        damageNearAttacker(attacker) ? EFFECT_ATTACK_DAMAGE_TAKEN_UP : EFFECT_MAGIC_DAMAGE_TAKEN_UP;
    for (double value : valuesOfEffect(byType)) damage += damage * value;
    // Overrides everything computed above: an attacker holding this effect deals 1, before the
    // boss rule.
    if (attacker->isEffectSkill(EFFECT_ONE_DAMAGE_SHIELD)) damage = 1.0;
    // The floor matters when a guard of 1 or more has brought the damage to zero or below.
    return std::max(1.0, calcSpywareRecvDamage(attacker, 0, damage));
}

// Lets shields soak the damage and returns what is left for health. For 100 damage against shields
// of 60 and 50, the first absorbs 60 and the second 40, keeping 10, and 0 is returned.
double Character::spendShields(double damage) {
    double remaining = damage;
    // The outer loop fixes the priority: all plain shields are used before any growing one,
    // whatever their places in the list.
    for (E_CHARACTER_EFFECT kind : {EFFECT_SHIELD, EFFECT_GROWING_SHIELD}) {
        for (EffectSkill* shield : effects) {
            if (remaining <= 0.0) break;
            if (!shield->isActive() || shield->effect != kind) continue;
            const double value = shield->value;
            double absorbed = 0.0;
            // An overrun shield is left at a negative value, here 60 - 100 = -40. The closing loop
            // recognises spent shields by a value of 0 or less, so the original is kept aside for
            // the sums.
            shield->value = static_cast<float>(value - remaining);
            if (remaining <= value) {
                absorbed = std::trunc(remaining);
                remaining = 0.0;
            } else {
                absorbed = std::trunc(value);
                remaining = static_cast<float>(remaining - value);
            }
            // Absorbed damage counts as healing by the shield's caster, in whole points. A shield
            // without a caster absorbs just the same but credits nobody.
            if (absorbed >= 1.0 && shield->caster) {
                shield->caster->sendHeal += absorbed;
                recvHeal += absorbed;
            }
        }
    }
    // A spent shield goes without the clear step; the bar is redrawn once for all of them.
    bool spent = false;
    for (EffectSkill* one : effects) {
        if (one->isActive() && (one->effect == EFFECT_SHIELD || one->effect == EFFECT_GROWING_SHIELD) && one->value <= 0.0f) {
            // Hiding the node frees it for getEffectSkill, which reuses invisible nodes. The
            // caster reference is dropped so a free node does not hold on to another actor.
            one->setVisible(false);
            one->caster = nullptr;
            spent = true;
        }
    }
    if (spent && hpBar && !supporter) hpBar->redraw();
    return remaining;
}

// Takes the unshielded rest from health and books the meters. damage is the whole hit including
// the shielded part, while remaining is what spendShields let through.
void Character::applyHitToHealth(Character* attacker, double damage, double& remaining) {
    if (damageIsType(this, E_CHARACTER_TYPE::EGG) || damageIsType(this, E_CHARACTER_TYPE::CARROT)) {
        attacker->sendDamage += damage;
        recvDamage += damage;
        // One hit can carry through several refills. With 100 HP refilled to 100 at each death, a
        // rest of 250 leaves 150, then 50, and ends with 50 HP. remaining always leaves this loop
        // at 0, so healAfterHit has no rest to turn into healing for these targets.
        while (remaining > 0.0) {
            currentHP -= static_cast<std::int64_t>(remaining);
            if (currentHP > 0) {
                remaining = 0.0;
                break;
            }
            const double overflow = static_cast<double>(-currentHP);
            currentHP = 0;
            die(attacker);
            // Only a death that refilled the HP takes the rest; otherwise it would die for ever.
            remaining = currentHP > 0 ? overflow : 0.0;
        }
        return;
    }
    currentHP -= static_cast<std::int64_t>(remaining);
    // Copied before health is reset, because the negative amount is the overkill needed for the
    // meters.
    const std::int64_t left = currentHP;
    if (left > 0) {
        attacker->sendDamage += damage;
        attacker->tempSendDamage += damage;
        recvDamage += damage;
        return;
    }
    currentHP = 0;
    // Overkill is not credited. For a hit of 100 with 40 shielded and 30 HP left, left is -30 and
    // 70 is booked: the 40 absorbed and the 30 health.
    const double credited = damage + static_cast<double>(left);
    attacker->sendDamage += credited;
    attacker->tempSendDamage += credited;
    recvDamage += credited;
    die(attacker);
}

// Runs the recoveries a hit sets off, first the target's own, then the attacker's and its team's.
// Each goes through heal, so criticals, increments and the healing limit apply, and an actor no
// longer acting gets nothing.
void Character::healAfterHit(Character* attacker, bool critical, double remaining) {
    if (percentRoll() <= 10) {
        const double v = abilityOf(23, this, attacker);
        if (v > 0.0) heal(this, 0, static_cast<float>(v) * static_cast<float>(getMaxHP()), false);
    }
    // Based on what passed the shields, so a fully absorbed hit returns no health this way. The
    // max-HP recoveries do not depend on it.
    const auto fromRemaining = [remaining](double v) { return static_cast<float>(remaining) * static_cast<float>(v); };
    const auto ownMax = [attacker](double v) { return static_cast<float>(v) * static_cast<float>(attacker->getMaxHP()); };
    if (const double v = attacker->abilityOf(18, attacker, this); v > 0.0) attacker->heal(attacker, 0, fromRemaining(v), false);
    if (critical) {
        if (const double v = attacker->abilityOf(22, attacker, this); v > 0.0) attacker->heal(attacker, 0, ownMax(v), false);
    }
    // Exactly 0 marks a kill here. A death that refilled the health does not count as one.
    if (currentHP == 0) {
        if (const double v = attacker->abilityOf(24, attacker, this); v > 0.0) attacker->heal(attacker, 0, ownMax(v), false);
    }
    if (const double v = attacker->abilityOf(19, attacker, this); v > 0.0) {
        for (Character* member : teamOf(attacker->myTeam)) member->heal(attacker, 0, fromRemaining(v), false);
    }
    // Looked up anew for each recovery, since an earlier one may have changed who is lowest. The
    // reference keeps the ally alive while it is healed.
    const auto lowest = [attacker]() -> platform::RefPtr<Character> {
        const Team allies = attacker->getLowHpAlly();
        return platform::RefPtr<Character>(allies.empty() ? nullptr : allies.front());
    };
    if (const double v = attacker->abilityOf(20, attacker, this); v > 0.0) {
        if (const platform::RefPtr<Character> ally = lowest()) ally->heal(attacker, 0, fromRemaining(v), false);
    }
    if (percentRoll() <= 30) {
        if (const double v = attacker->abilityOf(21, attacker, this); v > 0.0) {
            if (const platform::RefPtr<Character> ally = lowest()) ally->heal(attacker, 0, fromRemaining(v), false);
        }
    }
}

// Runs a hit in stages: refusals and misses, expected damage, return hits, caps, shields, health,
// then text, aggro and recoveries. Anything that stops the hit must return before spendShields,
// the first step that uses up shields.
void Character::hit(Character* attacker, int skill, double damage, bool, bool delayText, bool counterCheck) {
    if (attacker == nullptr) return;
    // Deaths and return hits below may drop the last other references to either.
    const platform::RefPtr<Character> self(this);
    const platform::RefPtr<Character> source(attacker);
    if (isEffectSkill(EFFECT_ONE_DAMAGE_SHIELD)) damage = 1.0;
    if (supporter || damage <= 0.0 || paused || !isActingState(state)) return;
    if (isEffectSkill(EFFECT_INVINCIBLE)) return;
    const Battle* battle = Battle::getInstance();
    const GameScene* scene = GameScene::getInstance();
    // Hits still arriving once a guild raid has ended are dropped before they can reach the
    // meters.
    if (battle != nullptr && battle->getBattleState() == kDamageEndedState && scene != nullptr &&
        scene->isDungeonGuildRaid())
        return;
    if (isEffectSkill(EFFECT_PROVOKE_GUARD)) {
        if (auto* marker = dynamic_cast<platform::SkeletonAnimation*>(getChildByTag(kDamageProvokeMarkerTag))) {
            marker->setAnimation(kAnimationTrack, "provoke_idle", false);
            marker->setVisible(true);
        }
        return;
    }
    // An attacker of the class named by the counter dies on the spot, with no killer credited, and
    // its hit has no effect. Return and reflected hits pass counterCheck as false, so they cannot
    // trigger this.
    if (counterCheck && isEffectSkill(EFFECT_CLASS_COUNTER) && attacker->getInfo() != nullptr) {
        const int attackerClass =
            damageIndexOf(attacker) == kDamageCountsAsTanker ? 1 : attacker->getInfo()->getClassType();
        for (const EffectSkill* counter : effects) {
            if (!counter->isActive() || counter->effect != EFFECT_CLASS_COUNTER ||
                static_cast<int>(counter->initialValue) != attackerClass)
                continue;
            attacker->currentHP = 0;
            attacker->die(nullptr);
            return;
        }
    }
    // The listed dungeons skip only this roll. The dodge effects and the hero's own dodge below
    // still work there.
    if (!damageNoEvasionContent() && isEvasion(attacker)) {
        drawDmg(0, attacker, DAMAGE_MISS, false);
        return;
    }
    for (E_CHARACTER_EFFECT dodge : {EFFECT_DODGE, EFFECT_DODGE_2}) {
        // Nodes of one kind are summed into a single roll, while the two kinds roll separately,
        // giving a second chance to dodge.
        if (isEffectSkill(dodge) && chanceSucceeds(sumOfEffect(dodge))) {
            drawDmg(0, attacker, DAMAGE_MISS, false);
            return;
        }
    }
    if (damageIndexOf(this) == kDamageDodgeHero) {
        if (auto* melmel = dynamic_cast<U143_Melmel*>(this); melmel && chanceSucceeds(melmel->getPassiveStack2Val())) {
            drawDmg(0, attacker, DAMAGE_MISS, false);
            return;
        }
    }

    // Finds the first teammate of the sharing hero that can act. Its effect is checked separately,
    // and needs both a visible node and time left.
    Character* guard = nullptr;
    for (Character* member : teamOf(myTeam)) {
        if (damageIndexOf(member) == kDamageShareHero && isActingState(member->getState())) {
            guard = member;
            break;
        }
    }
    const platform::RefPtr<Character> heldGuard(guard);
    const bool guardActive =
        guard != nullptr && std::any_of(guard->effects.begin(), guard->effects.end(), [](const EffectSkill* one) {
            return one->isVisible() && one->effect == EFFECT_DAMAGE_SHARE && one->time > 0.0f;
        });

    bool proc = false;
    if (skill >= 1 && chanceSucceeds(attacker->abilityOf(57, this, nullptr))) {
        // These land on the target and last beyond this hit. The proc flag carries the same cuts
        // into the present calculation.
        addEffectSkill(attacker, EFFECT_CRITICAL_DOWN, kDamageProcSeconds, kDamageProcRate, false);
        addEffectSkill(attacker, EFFECT_CRITICAL_DAMAGE_DOWN, kDamageProcSeconds, kDamageProcDamage, false);
        proc = true;
    }
    // Decided once, because the damage estimates, the floating text and the recoveries must agree
    // on it.
    bool critical = attacker->isCritical(this, proc ? kDamageProcRate : 0.0f);
    bool fixed = skill != 0 && skill != kDamageReflectedSkill && attacker->skillHasEffectType(skill, EFFECT_FIXED_DAMAGE);
    // Against a poisoned target only the boss rule changes the damage. Marking it fixed skips the
    // normal calculation below, and with it criticals, returns and reflects.
    if (isEffectSkill(EFFECT_POISON)) {
        damage = calcSpywareRecvDamage(attacker, 0, damage);
        fixed = true;
        critical = false;
    }
    bool shared = false;
    // Compares what the guard and this actor would suffer and uses the lower figure, say 400
    // instead of 700. The health still comes off this actor, not the guard. Both figures are
    // already final, so a shared hit skips the next block.
    if (guardActive && damageIndexOf(this) != kDamageShareHero) {
        const double guardTakes = guard->getExpectDamage(attacker, skill, damage, false, critical, proc);
        const double ownTakes = getExpectDamage(attacker, skill, damage, false, critical, proc);
        if (guardTakes < ownTakes) {
            damage = guardTakes;
            shared = true;
        }
    }
    if (!shared && !fixed && skill != kDamageReflectedSkill) {
        damage = getExpectDamage(attacker, skill, damage, false, critical, proc);
        // Comes after the damage is computed, so this reduction helps against following hits and
        // not the present one.
        if (chanceSucceeds(abilityOf(60, this, nullptr)))
            addEffectSkill(this, EFFECT_DAMAGE_TAKEN_DOWN, kDamageProcSeconds, kDamageTakenDownValue, false);
        const double back = abilityOf(61, this, nullptr);
        if (back > 1.0 && chanceSucceeds(kDamageReturnChance)) attacker->hit(this, 0, damage * back, false, false, false);
        double reflect = 0.0;
        // Only the strongest reflect counts: 0.1 and 0.3 return 0.3 of the damage. The reflected
        // skill number keeps two reflecting actors from bouncing a hit for ever.
        for (double value : valuesOfEffect(EFFECT_REFLECT)) reflect = std::max(reflect, value);
        if (reflect > 0.0) attacker->hit(this, kDamageReflectedSkill, damage * reflect, false, false, false);
    }
    // Reflected damage skipped getExpectDamage, where the boss rule is applied, so this boss gets
    // its own limit here: the flat value under a shield, otherwise a share of its maximum health.
    if (damageIndexOf(this) == kDamageLabBoss && damageIsType(this, E_CHARACTER_TYPE::BOSS) &&
        skill == kDamageReflectedSkill) {
        if (damageHoldsShield(*this)) damage = damageSetting(290);
        else damage = std::min(damage, static_cast<double>(damageSetting(289) * static_cast<float>(getMaxHP())));
    }
    // Without the guard effect the sum is 0 and every hit would become 0.
    if (isEffectSkill(EFFECT_BIG_HIT_GUARD)) {
        const double guardShare = sumOfEffect(EFFECT_BIG_HIT_GUARD);
        // With a summed share of 0.3 and 1000 max HP, a hit of 400 reaches the threshold of 300
        // and becomes 120, while one of 250 is untouched.
        if (damage >= guardShare * static_cast<double>(getMaxHP())) damage *= guardShare;
    }
    // A limit of 0 (missing from the settings) caps nothing.
    const double limit = GameManager::GetDamageLimit();
    // Applied before the shields, so it bounds the whole hit and not just the health lost.
    // Reflects were computed from the uncapped figure and meet the limit in their own call.
    if (limit > 0.0) damage = std::min(damage, limit);

    if (attacker->getTarget() == this) attacker->countTargetHit();
    double remaining = spendShields(damage);
    // The stored action serves as a template; each hit runs its own copy, so overlapping hits do
    // not share one running action.
    if (hitColorAction) runAction(static_cast<platform::Action*>(hitColorAction->clone()));
    Character* credited = attacker;
    // From here on a summon's owner takes the credit: meters, aggro and recoveries are its own.
    // The damage above was computed with the summon's abilities.
    if (damageIsType(attacker, E_CHARACTER_TYPE::SUMMON) && attacker->summonOwner != nullptr)
        credited = attacker->summonOwner;
    const platform::RefPtr<Character> heldCredited(credited);
    // On the test field health never drops, yet text, aggro and recoveries still follow.
    if (!testField) applyHitToHealth(credited, damage, remaining);
    if (!supporter && hpBar) hpBar->redraw();
    drawDmg(static_cast<std::int64_t>(damage), credited, critical ? DAMAGE_CRITICAL : DAMAGE_NORMAL, delayText);
    if (damageIsType(this, E_CHARACTER_TYPE::MONSTER)) SoundManager::SoundEffectStart("sound/character/monster_hit.mp3");
    // Skill 0 has no record to consult, so it always draws aggro; other skills do unless they
    // carry the no-aggro effect.
    if (skill != kDamageReflectedSkill && (skill == 0 || !attacker->skillHasEffectType(skill, EFFECT_NO_AGGRO)))
        addAggro(credited, damage, false);
    healAfterHit(credited, critical, remaining);
}

// Returns the whole factor, not just a bonus. Abilities of 1.2 and 1.1 give 1.32, and a heal-up of
// 0.5 raises that to 1.98.
float Character::getHealIncrement(Character* healer) {
    auto increment = static_cast<float>(abilityOf(14, this, healer) * healer->abilityOf(13, healer, this));
    for (double value : valuesOfEffect(EFFECT_HEAL_UP)) increment += increment * static_cast<float>(value);
    return increment;
}

void Character::heal(Character* healer, int, double amount, bool noMarker) {
    if (healer == nullptr || amount <= 0.0 || supporter || paused || !isActingState(state)) return;
    const platform::RefPtr<Character> self(this);
    const bool critical = healer->isCritical(this, 0.0f);
    if (critical) amount *= healer->getCriticalDamage(this, 0.0f);
    double healed = amount * getHealIncrement(healer);
    // Unlike the heal-up values, the cuts are added together first: 0.2 and 0.3 take half of the
    // healing.
    const double cut = sumOfEffect(EFFECT_HEAL_DOWN) + sumOfEffect(EFFECT_HEAL_DOWN_2);
    if (cut > 0.0) healed -= healed * cut;
    // A limit of 0 (missing from the settings) caps nothing.
    const double limit = GameManager::GetSettingValue(E_SETTING::HEALING_LIMIT);
    if (limit > 0.0) healed = std::min(healed, limit);
    currentHP = static_cast<std::int64_t>(static_cast<double>(currentHP) + healed);
    double effective = healed;
    const std::int64_t most = getMaxHP();
    if (currentHP >= most) {
        // Only health really gained reaches the meters: at 950 of 1000 HP, healing 200 books 50,
        // while the text shows 200. If health already stood above the maximum this can be
        // negative, which the later check keeps out of the meters.
        effective = healed - static_cast<double>(currentHP - most);
        currentHP = most;
    }
    if (!supporter && hpBar) hpBar->redraw();
    Character* credited = healer;
    if (damageIsType(healer, E_CHARACTER_TYPE::SUMMON) && healer->summonOwner != nullptr) credited = healer->summonOwner;
    if (effective > 0.0) {
        credited->sendHeal += effective;
        recvHeal += effective;
    }
    drawDmg(static_cast<std::int64_t>(healed), credited, critical ? DAMAGE_CRITICAL_HEAL : DAMAGE_HEAL, false);
    if (!noMarker) addEffectSkill(this, EFFECT_MARK_HEAL, 0.0f, 0.0, false);
}
