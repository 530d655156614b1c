/*
 * Moves a companion one frame towards a goal and picks whom it follows. The two functions do not
 * call each other and keep no state; the caller passes in the current target and the goal.
 */
#include "battle/follow_step.h"

#include <algorithm>

#include "battle/character.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

bool walkTowardGoal(Character& actor, float dt, const platform::Vec2& goal, float rate) {
    const platform::Vec2 from = actor.getPosition();
    if (from == goal) return false;
    // Both lengths drop their fraction: speed 200 over 0.016 s is 3.2, so 3, and a goal 3.9 away
    // counts as 3, so the actor jumps. Landing on the goal lets the equality test above end the
    // walk.
    const int step = static_cast<int>(actor.getMoveSpeed() * dt);
    const int remaining = static_cast<int>(from.distance(goal));
    if (step < remaining) {
        // The qualified name calls CharacterNode's own move even where a subclass overrides it.
        actor.CharacterNode::move(dt, ZubUtils::getRotate(from, goal, false), rate, CharacterNode::STATE_MOVE);
    } else {
        actor.CharacterNode::move(goal, CharacterNode::STATE_MOVE);
    }
    return true;
}

Character* companionFollowTarget(Character& actor, Character* current) {
    if (actor.getPlace() != CharacterNode::PLACE_ARENA) {
        const GameScene* scene = GameScene::getInstance();
        return scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    }
    std::vector<Character*>* team = actor.myTeam;
    // Tested before the team, so an acting target is kept even with no team, and the team is not
    // sorted again while it acts.
    if (current != nullptr && CharacterNode::isActingState(current->getState())) return current;
    if (team == nullptr || team->empty()) return nullptr;
    // Sorts the shared team list itself, so its other users see the new order; members that
    // compare equal keep their places.
    std::stable_sort(team->begin(), team->end(), Character::sortEquip);
    for (Character* member : *team) {
        if (member != nullptr && CharacterNode::isActingState(member->getState())) return member;
    }
    return team->front();
}
