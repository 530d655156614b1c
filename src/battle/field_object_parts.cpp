/*
 * Supplies the shake, the overlay skeletons and the starting state that the dungeon objects share.
 * An object takes its rest position once at its init and passes it to makeSkeleton and to each
 * shake, so both work from the same point. Skeletons made hidden are shown by playOnce, and their
 * complete listener hands the end of the animation back to the actor. startTarget runs at each
 * start, after the base class's own, and so again after each rebuild of an egg or carrot.
 */
#include "battle/field_object_parts.h"

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace field_object {

namespace {

constexpr float kShakeStepSeconds = 0.1f;
constexpr float kShakeDistance = 10.0f;
constexpr float kTestDummyHP = 2000000000.0f;
constexpr float kTestEffectSeconds = 99999.0f;
constexpr float kHoldSeconds = 999.0f;
constexpr int kOverlayZ = 1;

}  // namespace

// In the actor's own coordinates, where its children are placed: a width of 120 gives (60, 0).
platform::Vec2 restPositionOf(const Character& actor) { return {actor.getContentSize().width * 0.5f, 0.0f}; }

void shake(Character& actor, const platform::Vec2& rest, const Character* attacker) {
    platform::Node* body = actor.body;
    if (body == nullptr) return;
    // An actor at x 100 hit from x 200 goes to rest - 10, then rest + 10, then rest. With no
    // attacker, or one at the same x, it goes right first.
    const bool leftOfAttacker = attacker != nullptr && actor.getPositionX() < attacker->getPositionX();
    const platform::Vec2 away(leftOfAttacker ? -kShakeDistance : kShakeDistance, 0.0f);
    // A hit can land in the middle of a shake. The moves have fixed targets, so the old sequence
    // is stopped and the body put back at rest, or two shakes would pull it at once.
    body->stopAllActions();
    body->setPosition(rest);
    body->runAction(platform::Sequence::create(platform::MoveTo::create(kShakeStepSeconds, rest + away),
                                               platform::MoveTo::create(kShakeStepSeconds, rest - away),
                                               platform::MoveTo::create(kShakeStepSeconds, rest)));
}

platform::SkeletonAnimation* makeSkeleton(Character& actor, const platform::Vec2& rest, bool hidden) {
    platform::SkeletonData* data = GameManager::GetCharacterSpineData(actor.getInfo());
    // Null when there is no data or the skeleton cannot be made; playOnce accepts null, other
    // users have to check.
    if (data == nullptr) return nullptr;
    platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithData(data);
    if (skeleton == nullptr) return nullptr;
    skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    skeleton->setPosition(rest);
    skeleton->setScale(actor.getSpineScale());
    if (hidden) {
        skeleton->setVisible(false);
        Character* owner = &actor;
        // Both captures are plain pointers, so the listener must not run once the actor is gone.
        skeleton->setCompleteListener(
            [owner, skeleton](platform::TrackEntry* entry) { owner->skillCompleteListener(entry, skeleton); });
    }
    actor.addChild(skeleton, kOverlayZ);
    return skeleton;
}

void playOnce(platform::SkeletonAnimation* skeleton, const std::string& animation) {
    if (skeleton == nullptr) return;
    skeleton->setVisible(true);
    skeleton->setAnimation(CharacterNode::kAnimationTrack, animation, false);
}

void startTarget(Character& actor) {
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getDamageTestField()) {
        actor.baseMaxHP = kTestDummyHP;
        // A float holds 2,000,000,000 exactly, so the whole-number HP equals the maximum.
        actor.currentHP = static_cast<std::int64_t>(kTestDummyHP);
        if (InfoCharacter* record = actor.getInfo()) record->setLevel(scene->getDamageTestFieldLevel());
        const std::pair<bool, E_CHARACTER_EFFECT> switches[] = {
            {scene->getDamageTestFieldStun(), EFFECT_STUN},
            {scene->getDamageTestFieldFrozen(), EFFECT_FROZEN},
            {scene->getDamageTestFieldFetter(), EFFECT_FETTER},
            {scene->getDamageTestFieldBleeding(), EFFECT_BLEEDING},
        };
        // The actor is the source of its own effects. 99999 seconds is over 27 hours, so they
        // outlast a test.
        for (const auto& [on, effect] : switches) {
            if (on) actor.addEffectSkill(&actor, effect, kTestEffectSeconds, 0.0, true);
        }
        // Refreshed after the record has its test level. The return below keeps the random hold
        // off the test field.
        if (actor.hpBar) actor.hpBar->changeLevel();
        return;
    }
    static constexpr E_CHARACTER_EFFECT kHolds[] = {EFFECT_FROZEN, EFFECT_STUN, EFFECT_FETTER, EFFECT_BLEEDING};
    // The pick counts from 1, so 2 reads index 1, EFFECT_STUN. The 4 has to match the length of
    // kHolds.
    const int pick = ZubUtils::getRandom(1, 1, 4).front();
    actor.addEffectSkill(&actor, kHolds[pick - 1], kHoldSeconds, 0.0, true);
}

}  // namespace field_object
