// A supporter's entrance: it appears beside the leader in its summoning circle, hides when the
// circle takes it, and casts its skill when the circle's animation ends.
#include "battle/character.h"
#include "battle/character_branch.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace {

// Runs a supporter's entrance through the circle skeleton's callbacks. playSupportSkill places the
// actor and starts the animation; while supporterShowing is set, updateForSupporter calls
// followSupporterBone so the figure rides the circle; the "character" event clears that flag; and
// completion casts the skill through branch. The role must have been switched on first, since
// isSupporter builds the skeleton and names its animation.
constexpr float kEntranceNear = 60.0f;
constexpr float kEntranceFar = 100.0f;

// Left or right (below or above) of the anchor, 60 to 100 away, in whole units.
float entranceOffset(float anchor) {
    // The side is drawn first, then the distance. With an anchor of 500 the result lies in 560 to
    // 600 or in 400 to 440. Each axis is drawn on its own.
    const bool after = ZubUtils::getRandom(1, 0, 1).front() == 1;
    const int lo = static_cast<int>(after ? anchor + kEntranceNear : anchor - kEntranceFar);
    const int hi = static_cast<int>(after ? anchor + kEntranceFar : anchor - kEntranceNear);
    return static_cast<float>(ZubUtils::getRandom(1, lo, hi).front());
}

}  // namespace

void Character::playSupportSkill() {
    if (!isSkillEnable(supporterSkillSlot)) {
        // A refused skill reports false at once and leaves the actor's position and animation
        // alone.
        if (supporterCallback) supporterCallback(this, false);
        return;
    }
    setCompulsionVisible(true);
    platform::Vec2 anchor;
    if (place == PLACE_ARENA) {
        for (Character* member : teamOf(myTeam)) {
            if (isActingState(member->getState())) {
                anchor = member->getPosition();
                break;
            }
        }
    } else if (const GameScene* scene = GameScene::getInstance()) {
        if (const Character* leading = scene->getLeaderCharacter()) anchor = leading->getPosition();
    }
    supporterShowing = true;
    changeAnimation(STATE_IDLE, false);
    const float x = entranceOffset(anchor.x);
    const float y = entranceOffset(anchor.y);
    setPosition(x, y);
    supporterEnding = false;
    if (supporterSpine == nullptr) return;
    supporterSpine->clearTrack(0);
    supporterSpine->setVisible(true);
    supporterSpine->setAnimation(0, supporterAniName, false);
    // Placed at once, so the figure does not wait for the next update to reach the bone.
    followSupporterBone();
}

void Character::followSupporterBone() {
    if (supporterSpine == nullptr) return;
    if (const platform::SkeletonBoneData* bone = supporterSpine->findBone("summons_character")) {
        // The bone's coordinates belong to the circle and the figure's to its own parent, so the
        // point passes through world space.
        const platform::Vec2 world = supporterSpine->convertToWorldSpace(platform::Vec2(bone->worldX, bone->worldY));
        if (spine && spine->getParent()) spine->setPosition(spine->getParent()->convertToNodeSpace(world));
    }
}

void Character::supporterEffectEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name != "character") return;
    setCompulsionVisible(false);
    supporterShowing = false;
}

void Character::supporterEffectCompleteListener(platform::TrackEntry* entry) {
    if (supporterSpine == nullptr) return;
    if (entry != nullptr && entry->getAnimationName() == "summons_exit") {
        supporterEnding = false;
        supporterSpine->setVisible(false);
        return;
    }
    supporterSpine->clearTrack(0);
    supporterSpine->setVisible(false);
    // followSupporterBone moved the figure within its parent; it goes back to the origin before
    // the skill starts.
    if (spine) spine->setPosition(0.0f, 0.0f);
    branch->skill(supporterSkillSlot == 2 ? 2 : supporterSkillSlot == 1 ? 1 : 3);
}
