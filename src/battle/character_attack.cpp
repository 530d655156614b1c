// What an attacker brings to a hit: its damage figure, critical rolls, the target's evasion, the
// basic attack with its chance-based side effects, and the knock-back and pull-in moves.
#include <algorithm>

#include "battle/chance_roll.h"
#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle/units/u141_ashe.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_enforce_skill.h"
#include "platform/actions/move_actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kAttackAshe = 141;
constexpr float kAttackSplashRadius = 280.0f;
constexpr float kAttackPushSeconds = 0.1f;
constexpr float kAttackPullSpeed = 1000.0f;
constexpr int kAttackFixedResource = 900001;
constexpr int kAttackFixedIndex = 11480;
constexpr double kAttackCoolTimeDownChance = 0.05;
constexpr float kAttackCoolTimeDownSeconds = 2.0f;

float attackSetting(E_SETTING setting) { return GameManager::GetSettingValue(setting); }

// An actor without a record counts as not near, so it falls under the magic effects and evasion
// ability 12.
bool attackNear(const Character* actor) {
    return actor->getInfo() != nullptr && actor->getInfo()->getAttackType() == E_CHARACTER_ATTACKTYPE::NEAR;
}

// The status effect a basic attack's side effect of ability 33..38 gives, and for how long.
struct AttackSideEffect {
    int ability;
    E_CHARACTER_EFFECT effect;
    float seconds;
};
constexpr AttackSideEffect kAttackSideEffects[] = {
    {33, EFFECT_STUN, 1.0f},    {34, EFFECT_FROZEN, 1.0f},    {35, EFFECT_FETTER, 1.0f},
    {36, EFFECT_SILENCE, 1.0f}, {37, EFFECT_CONFUSION, 2.0f}, {38, EFFECT_BLIND, 2.0f},
};

}  // namespace

double Character::abilityOf(int ability, const Character* c1, const Character* c2) const {
    if (info == nullptr) return 0.0;
    return info->getAbility(static_cast<E_CHARACTER_ABILITY>(ability), c1, c2, currentSlotType());
}

// Each effect works on the running total, so values compound instead of adding up: 100 with two
// ups of 0.1 becomes 121, and a down of 0.1 then gives 108.9. The supporter rate goes in before
// all effects.
double Character::getAttackDamage(Character* target) {
    double damage = abilityOf(0, this, target);
    if (supporter) damage *= supporterDamageRate;
    for (double value : valuesOfEffect(EFFECT_ALL_ATTACK_UP)) damage += damage * value;
    for (double value : valuesOfEffect(EFFECT_HERO155_ATTACK)) damage += damage * value;
    for (double value : valuesOfEffect(EFFECT_ALL_ATTACK_DOWN)) damage -= damage * value;
    const bool near = attackNear(this);
    for (double value : valuesOfEffect(near ? EFFECT_ATTACK_UP : EFFECT_MAGIC_UP)) damage += damage * value;
    for (double value : valuesOfEffect(near ? EFFECT_ATTACK_DOWN : EFFECT_MAGIC_DOWN)) damage -= damage * value;
    const GameScene* scene = GameScene::getInstance();
    // Comes last, so the bonus also grows what the effects added. It needs a regular actor in a
    // field or dungeon, outside the test field, whose tribe matches the current area.
    if (!supporter && (place == PLACE_FIELD || place == PLACE_DUNGEON) && !testField && scene != nullptr &&
        info != nullptr && scene->getCurrentFieldArea() == GameManager::GetCharactetTribeFieldArea(info->getTribe()))
        damage += damage * attackSetting(E_SETTING::TRIBE_EFFECT_ABILITY);
    return damage;
}

double Character::getSkillDamage(int skillSlot, Character* target, InfoEnforceSkill* enforce) {
    // Asked through the branch, so a supporter's passive slots yield 0 here and only the enforce
    // value counts.
    const float value = branch->getSkillValue(static_cast<E_CHARACTER_SKILL>(skillSlot));
    const float added = enforce != nullptr ? enforce->getAddValue() : 0.0f;
    // The enforce value adds to the skill's factor before multiplying: damage 200 with 1.5 and
    // 0.25 gives 350.
    return getAttackDamage(target) * (value + added);
}

// Every change is a share of the chance so far. A chance of 0.4 against a target's ability 50 of
// 0.25 drops to 0.3, an up of 0.5 lifts it to 0.45, and a reduction of 0.2 leaves 0.36.
bool Character::isCritical(Character* target, float reduction) {
    auto chance = static_cast<float>(abilityOf(7, this, target));
    if (target != nullptr && myCharacter != target->getMyCharacter()) chance -= chance * static_cast<float>(target->abilityOf(50, target, nullptr));
    if (isEffectSkill(EFFECT_FETTER)) chance -= chance * attackSetting(E_SETTING::FETTER_CRITICAL_PERCENT);
    for (double value : valuesOfEffect(EFFECT_CRITICAL_UP)) chance += chance * static_cast<float>(value);
    for (double value : valuesOfEffect(EFFECT_CRITICAL_DOWN)) chance -= chance * static_cast<float>(value);
    if (reduction > 0.0f) chance -= chance * reduction;
    return chanceSucceeds(chance);
}

float Character::getCriticalDamage(Character* target, float reduction) {
    auto multiplier = static_cast<float>(abilityOf(8, this, target));
    // The target's ability 49 cuts only the part above 1, so 2.0 with 0.5 becomes 1.5. The later
    // reductions cut the whole multiplier and can take it below 1. Targets on the actor's own side
    // do not resist.
    if (target != nullptr && myCharacter != target->getMyCharacter())
        multiplier -= (multiplier - 1.0f) * static_cast<float>(target->abilityOf(49, target, nullptr));
    if (isEffectSkill(EFFECT_FETTER)) multiplier -= multiplier * attackSetting(E_SETTING::FETTER_CRITICAL_DAMAGE);
    for (double value : valuesOfEffect(EFFECT_CRITICAL_DAMAGE_UP)) multiplier += multiplier * static_cast<float>(value);
    for (double value : valuesOfEffect(EFFECT_HERO155_CRITICAL)) multiplier += multiplier * static_cast<float>(value);
    if (info != nullptr && info->getIdx() == kAttackAshe) {
        // A stack value of 1 changes nothing, and 1.2 turns 2.0 into 2.4. The cast covers an actor
        // that carries this index but is of another class.
        if (const auto* ashe = dynamic_cast<const U141_Ashe*>(this))
            multiplier += multiplier * (ashe->getCriticalDmgIncStackVal() - 1.0f);
    }
    for (double value : valuesOfEffect(EFFECT_CRITICAL_DAMAGE_DOWN)) multiplier -= multiplier * static_cast<float>(value);
    if (reduction > 0.0f) multiplier -= multiplier * reduction;
    return multiplier;
}

// Only a target of higher level can evade: against a level 10 target, a level 10 attacker never
// misses this way, while a level 9 one faces the roll. The attacker must not be null.
bool Character::isEvasion(Character* attacker) {
    if (info == nullptr || attacker->getInfo() == nullptr) return false;
    if (attacker->getInfo()->getLevel() >= info->getLevel()) return false;
    return chanceSucceeds(abilityOf(attackNear(attacker) ? 11 : 12, this, attacker));
}

// Tells whether the ability's timer has reached the minimum time between side effects.
// defaultAttack puts the timer back to zero when an effect succeeds, which closes this gate again.
bool Character::atkPerTimeReady(int ability) const {
    return getAtkPerTime(static_cast<E_CHARACTER_ABILITY>(ability)) >=
           attackSetting(E_SETTING::PASSIVE_NORMALATK_MIN_TIME);
}

// Passing a damage of 0 asks for the figure to be worked out here; any other value is used as
// given. That figure also feeds the extra hit and the splash.
void Character::defaultAttack(Character* target, double damage) {
    if (target == nullptr || !isActingState(target->getState())) return;
    // The hits and effects below may release either actor while both are still used, so both are
    // held until the end.
    const platform::RefPtr<Character> self(this);
    const platform::RefPtr<Character> held(target);
    if (damage == 0.0) {
        // A record without a hit count deals its whole damage in one hit.
        const int hits = info != nullptr && info->getHitCount() > 0 ? info->getHitCount() : 1;
        // Damage is shared over the record's hits: 900 with a hit count of 3 gives 300 per call.
        damage = getAttackDamage(target) / hits;
    }
    target->hit(this, 0, damage, false, false, true);

    // Each effect has its own timer and roll, so one attack can give several at once. A failed
    // roll leaves the timer ready, and the next attack may try again.
    for (const AttackSideEffect& side : kAttackSideEffects) {
        if (!atkPerTimeReady(side.ability) || !chanceSucceeds(abilityOf(side.ability, this, nullptr))) continue;
        target->addEffectSkill(this, side.effect, side.seconds, 0.0, false);
        setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(side.ability), 0.0f);
    }
    if (atkPerTimeReady(39) && chanceSucceeds(abilityOf(39, this, nullptr))) {
        target->hit(this, 0, damage, false, true, true);
        setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(39), 0.0f);
    }
    if (atkPerTimeReady(41)) {
        const double value = abilityOf(41, this, nullptr);
        // Ability 41 is the strength of the effect, not its chance, which is the fixed 0.05. A
        // strength of 1 or less never rolls.
        if (value > 1.0 && chanceSucceeds(kAttackCoolTimeDownChance)) {
            target->addEffectSkill(this, EFFECT_COOLTIME_DOWN, kAttackCoolTimeDownSeconds, value, false);
            setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(41), 0.0f);
        }
    }

    float radius = 0.0f;
    float ratio = 0.0f;
    // The splash effect bypasses both timer and roll, yet still restarts the timer of ability 40.
    // This full-damage splash takes precedence over the record's own area, which is used only when
    // neither applies.
    if (isEffectSkill(EFFECT_SPLASH_ATTACK) || (atkPerTimeReady(40) && chanceSucceeds(abilityOf(40, this, nullptr)))) {
        radius = kAttackSplashRadius;
        ratio = 1.0f;
        setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(40), 0.0f);
    } else if (info != nullptr && info->getAttackSplashArea() > 0.0f) {
        radius = info->getAttackSplashArea();
        ratio = info->getAttackSplashRatio();
    }
    if (radius <= 0.0f) return;
    if (splashSpine) {
        splashSpine->setVisible(true);
        splashSpine->setPosition(target->getPosition());
        splashSpine->setAnimation(kAnimationTrack, "n_splash", false);
    }
    for (Character* other : getRangeInEnemy(target->getPosition(), radius)) {
        // The main target has already taken its hit and is skipped. With a ratio of 0.5, a hit of
        // 300 deals 150 to each of the others.
        if (other != target) other->hit(this, 0, damage * ratio, false, false, true);
    }
}

namespace {

// Bosses, eggs, carrots, buildings and stones stand fast outside the monster park, as do two
// fixed records.
bool attackStandsFast(const Character& actor) {
    // Without a record the actor cannot be moved at all.
    const InfoCharacter* record = actor.getInfo();
    if (record == nullptr) return true;
    const E_CHARACTER_TYPE type = record->getType();
    const bool heavy = type == E_CHARACTER_TYPE::BOSS || type == E_CHARACTER_TYPE::EGG ||
                       type == E_CHARACTER_TYPE::CARROT || type == E_CHARACTER_TYPE::BUILDING ||
                       type == E_CHARACTER_TYPE::STONE_STATUE;
    // The monster park lifts the ban for the heavy types only; the two fixed records stay put
    // there too.
    return (actor.getPlace() != CharacterNode::PLACE_MONPARK && heavy) || record->getRid() == kAttackFixedResource ||
           record->getIdx() == kAttackFixedIndex;
}

}  // namespace

void Character::pushCharacter(const platform::Vec2& from, float distance) {
    if (attackStandsFast(*this)) {
        drawBuffText(Language::Lang("common_840"));
        return;
    }
    float bearing = ZubUtils::getRotate(from, getPosition(), true);
    if (place == PLACE_MONPARK) {
        // Pushed backwards along its lane.
        distance /= 3.0f;
        // In the park the bearing follows the facing alone and the origin of the push no longer
        // matters. A push of 90 has become 30 by now.
        bearing = direction == DIRECTION_RIGHT ? 270.0f : 90.0f;
    }
    const platform::Vec2 destination = ZubUtils::getPosition(getPosition(), bearing, distance, true);
    runAction(platform::MoveTo::create(kAttackPushSeconds, destination));
}

void Character::pullCharacter(const platform::Vec2& to) {
    if (attackStandsFast(*this)) {
        drawBuffText(Language::Lang("common_840"));
        return;
    }
    platform::Vec2 destination = to;
    if (place == PLACE_MONPARK) destination.y = getPositionY();
    // The time comes from the full distance, so 500 units take half a second. In the park y is
    // kept but the time is not shortened: a point 300 across and 400 down still takes half a
    // second for a move of 300.
    runAction(platform::MoveTo::create(getPosition().distance(to) / kAttackPullSpeed, destination));
}
