/*
 * Builds and drives one figure on the story stage. After create, setInfo hangs shadow, body and
 * emotion under one root node, and it should run once per figure, as each call adds another root.
 * From then on setState shows or hides that root and, for figures drawn as objects, picks the
 * body's animation, while the emotion calls touch only the skeleton above it. Skeletons that could
 * not be made stay null, and the later steps pass over them.
 */
#include "battle/event_character.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "platform/actions/action_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kBodyTrack = 1;

// Null, logged, when the skeleton's file could not be read: the figure then shows its shadow only.
platform::SkeletonAnimation* skeletonOf(platform::SkeletonData* data, const char* what) {
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made == nullptr) platform::Log::warning(std::string("story: no ") + what + " skeleton");
    return made;
}

// The NPC types whose animation carries no "_idle" suffix.
bool npcWithoutIdle(int code) {
    // Only the last four digits count: 20650 gives 650 and has no suffix, 21050 gives 1050 and has
    // one.
    const int inTown = code % 10000;
    return (inTown >= 600 && inTown <= 699) || (inTown >= 1100 && inTown <= 1199);
}

}  // namespace

EventCharacter* EventCharacter::create() { return initialisedNode(new EventCharacter); }

bool EventCharacter::init() { return Node::init(); }

bool EventCharacter::drawsAsObject() const {
    if (targetType == kObjectTarget) return true;
    // Must agree with the choice of body in setInfo, where a hero without a record also ends in
    // the object branch.
    return targetType == kHeroTarget && GameManager::getInstance().characters().GetCharacterInfo(targetIdx) == nullptr;
}

void EventCharacter::setInfo(int idx, int type, int value) {
    targetIdx = idx;
    targetType = type;
    state = value;
    rootNode = platform::Node::create();
    rootNode->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Lets a fade of the root reach the shadow, body and emotion together.
    rootNode->setCascadeOpacityEnabled(true);
    rootNode->setVisible(state != 0);
    addChild(rootNode);
    shadowSprite = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    // An empty sprite stands in for a missing frame, so the calls below always have a node to work
    // on.
    if (shadowSprite == nullptr) shadowSprite = platform::Sprite::create();
    shadowSprite->setPosition(0.0f, 0.0f);
    rootNode->addChild(shadowSprite);

    InfoUnit* hero = type == kHeroTarget ? GameManager::getInstance().characters().GetCharacterInfo(idx) : nullptr;
    if (type == kNpcTarget) {
        bodySkeleton = skeletonOf(GameManager::GetNpcSpineData(), "NPC");
        const int inTown = idx % 10000;
        const InfoNpc* npc = GameManager::getInstance().world().GetNpcInfo(idx);
        // The body is still added without a record, but no animation is started on it.
        if (npc == nullptr) {
            platform::Log::warning("story: no NPC record for code " + std::to_string(idx));
        } else if (bodySkeleton != nullptr) {
            // For code 20650 the first argument is 650 / 100 = 6; the second comes from the
            // record.
            std::string animation = GameManager::GetSpineNpcAniName(inTown / 100, npc->getNpcNum());
            if (!npcWithoutIdle(idx)) animation += "_idle";
            bodySkeleton->setAnimation(kBodyTrack, animation, true);
        }
    } else if (hero != nullptr) {
        bodySkeleton = skeletonOf(GameManager::GetCharacterSpineData(hero), "hero");
        if (bodySkeleton != nullptr) {
            bodySkeleton->setAnimation(kBodyTrack, "idle", true);
            bodySkeleton->setSkin(hero->getSkinName(true));
        }
    } else {
        bodySkeleton = skeletonOf(GameManager::GetMainObjSpineData(), "story object");
        // A figure that starts hidden gets its first animation from setState, once the state
        // leaves 0.
        if (state != 0) playObjectState();
    }
    if (bodySkeleton != nullptr) {
        bodySkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        bodySkeleton->setPosition(0.0f, 0.0f);
        bodySkeleton->setScale(kBodyScale);
        rootNode->addChild(bodySkeleton);
    }
    emotionSkeleton = skeletonOf(GameManager::GetEmotionSpineData(), "emotion");
    if (emotionSkeleton != nullptr) {
        emotionSkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        emotionSkeleton->setPosition(0.0f, 130.0f);
        emotionSkeleton->setVisible(false);
        // The higher order draws the emotion over the body and shadow.
        rootNode->addChild(emotionSkeleton, 1);
    }
}

void EventCharacter::playObjectState() {
    if (bodySkeleton == nullptr) return;
    // Target 7 in state 2 plays "obj_07_2".
    bodySkeleton->setAnimation(kBodyTrack, ZubUtils::format("obj_%02d_%d", targetIdx, state), true);
}

void EventCharacter::setState(int value) {
    if (value == state) return;
    state = value;
    // Before setInfo there is nothing to show, and setInfo will overwrite the stored state with
    // its own.
    if (rootNode == nullptr) return;
    if (state == 0) {
        rootNode->setVisible(false);
        return;
    }
    rootNode->setVisible(true);
    // Other heroes and NPCs keep their looping animation; for them a state only means shown or
    // hidden.
    if (drawsAsObject()) playObjectState();
}

void EventCharacter::startEmotionAni(int feel) {
    if (emotionSkeleton == nullptr) return;
    // The same track number as the body's does not clash, since the emotion is a skeleton of its
    // own.
    emotionSkeleton->setAnimation(kBodyTrack, GameManager::GetMainEmotionPath(feel), true);
    emotionSkeleton->setVisible(true);
}

void EventCharacter::stopEmotionAni() {
    if (emotionSkeleton == nullptr) return;
    emotionSkeleton->stopAllActions();
    emotionSkeleton->setVisible(false);
}
