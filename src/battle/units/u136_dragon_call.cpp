/*
 * Decides by chance whether a dragon appears and turns its animation events into strikes. roll
 * sets up a skill-3 node and gives it a listener; each "hit" event then runs the chosen strike, so
 * an animation with several such events strikes several times. Damage and range lookups go by
 * skill 3, while the marker's size, the damage bonus and the effects come from slot 5. Blast and
 * Sweep place the marker before they look for enemies.
 */
#include "battle/units/u136_dragon_call.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kDragonSlot = 5;
constexpr int kDragonSkill = 3;
constexpr int kDragonZOrder = 2001;
constexpr float kDragonScale = 2.25f;
constexpr float kDragonMarkerTime = 0.2f;
constexpr float kDragonAimedDistance = 60.0f;

struct DragonAim {
    platform::Vec2 at;
    float rotation = 0.0f;
};

// Null when the hero has no record; the callers then fall back to a range, angle and bonus of
// zero.
const InfoSkill* dragonSkill(const Character& hero) {
    return hero.getInfo() != nullptr ? hero.getInfo()->getInfoSkill(kDragonSlot) : nullptr;
}

// The skill-3 marker shown with slot 5's range and angle.
void dragonMarker(Character& hero, const platform::Vec2& at, float rotation) {
    const InfoSkill* skill = dragonSkill(hero);
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    const float angle = skill != nullptr ? skill->getAttackAngle() : 0.0f;
    hero.showSkillRangeCircle(kDragonSkill, Character::SKILLRANGE_ATTACK, at, kDragonMarkerTime, rotation, range,
                              angle);
}

// Skill 3's damage with slot 5's cool-time column as a bonus, then slot 5's effects.
void dragonHits(Character& hero) {
    const InfoSkill* skill = dragonSkill(hero);
    const double bonus = skill != nullptr ? skill->getCoolTime() : 0.0;
    const Character::Team enemies = hero.getSkillRangeInEnemy(kDragonSkill);
    for (Character* enemy : enemies) {
        const double damage = hero.getSkillDamage(kDragonSkill, enemy, nullptr);
        // The bonus is a share of the base damage: 200 damage with a bonus of 0.5 lands as 300,
        // and without a slot 5 record it stays 200.
        enemy->hit(&hero, kDragonSkill, damage + damage * bonus, false, false, true);
        dragon_call::slotFiveEffects(hero, enemy);
    }
}

void dragonBlast(Character& hero) {
    // Read when the event fires and not at the roll, so two hits of one dragon can land in
    // different places.
    const platform::Vec2 at = hero.getTargetPos();
    dragonMarker(hero, at, 0.0f);
    if (ActiveSkill* node = skill_steps::effectNode(hero, kDragonSkill, at, kDragonZOrder, "effect")) node->setRotation(0.0f);
    dragonHits(hero);
}

void dragonBlessing(Character& hero) {
    const Character::Team side = Character::teamOf(hero.myTeam);
    // Goes through the whole team without a range or alive test.
    for (Character* ally : side) dragon_call::slotFiveEffects(hero, ally);
}

void dragonSweep(Character& hero, const DragonAim& aim) {
    dragonMarker(hero, aim.at, aim.rotation);
    // Markers are stored from index 0, so skill 3 sits at index 2. Reading the node back after
    // dragonMarker lets the look follow what is shown; the saved aim serves when there is no node.
    const platform::Node* marker = hero.skillRangeMarker[kDragonSkill - 1];
    const float rotation = marker != nullptr ? marker->getRotation() : aim.rotation;
    const platform::Vec2 from = marker != nullptr ? marker->getPosition() : aim.at;
    const platform::Vec2 at = ZubUtils::getPosition(from, rotation, kDragonAimedDistance, false);
    if (ActiveSkill* node = skill_steps::effectNode(hero, kDragonSkill, at, kDragonZOrder, "effect")) {
        node->setRotation(rotation);
        skill_steps::scaleByRange(hero, node);
    }
    // The lookup inside gets just the skill number, no point or range, so the marker call above
    // has to stay ahead of it.
    dragonHits(hero);
    const Character::Team allies = hero.getSkillRangeInAlly(kDragonSkill);
    for (Character* ally : allies) dragon_call::slotFiveEffects(hero, ally);
}

}  // namespace

namespace dragon_call {

void slotFiveEffects(Character& hero, Character* x) {
    if (x != nullptr)
        x->applySkillEffect(&hero, kDragonSlot, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
}

ActiveSkill* roll(Character& hero, Strike strike) {
    // The roll is made before the record and level are tested. It passes when it is at most the
    // chance, so with a chance of 30 a roll of 30 still succeeds and 30.5 fails; slot 5 must also
    // be at level 1 or higher.
    const float chance = hero.getSkillValue(E_CHARACTER_SKILL::SKILL5);
    const double r = skill_steps::passiveChanceRoll();
    const InfoCharacter* record = hero.getInfo();
    if (r > static_cast<double>(chance) || record == nullptr || record->getSkillLevel(kDragonSlot) < 1) return nullptr;

    // A copy of the marker's place goes into the listener, so Sweep keeps aiming there even if the
    // marker moves before the hit event.
    DragonAim aim;
    if (const platform::Node* marker = hero.skillRangeMarker[kDragonSkill - 1]) {
        aim.at = marker->getPosition();
        aim.rotation = marker->getRotation();
    }
    ActiveSkill* dragon = hero.getActiveSkill(kDragonSkill);
    if (dragon == nullptr) return nullptr;
    // These settings are all written again because the node comes from a pool and may still carry
    // the scale, rotation or position of its last use.
    dragon->setScaleX(hero.getDirection() == CharacterNode::DIRECTION_RIGHT ? kDragonScale : -kDragonScale);
    dragon->setVisible(true);
    dragon->setRotation(0.0f);
    dragon->setPosition(hero.getPosition());
    dragon->setLocalZOrder(kDragonZOrder);
    // Tested before the listener is set, so a failed start leaves the node's earlier listener in
    // place.
    if (!dragon->play("dragon", false)) return nullptr;
    // Replaces the node's listener for good: a later use of this pooled node strikes on its "hit"
    // events too, until a class sets another listener.
    Character* self = &hero;
    dragon->setEventListener([self, strike, aim](platform::TrackEntry*, const platform::SkeletonEvent& event) {
        if (event.name == "sound") {
            SoundManager::SoundEffectStart("sound/character/" + event.stringValue);
        } else if (event.name == "hit") {
            // Keeps the hero alive until the strike is over, even if a hit drops other references
            // to it. The listener itself holds a plain pointer, so the hero must still exist when
            // the event arrives.
            const platform::RefPtr<Character> held(self);
            switch (strike) {
                case Strike::Blast: dragonBlast(*self); break;
                case Strike::Blessing: dragonBlessing(*self); break;
                case Strike::Sweep: dragonSweep(*self, aim); break;
            }
        }
    });
    return dragon;
}

}  // namespace dragon_call
