#include "directed_walk_step.h"

#include <cmath>
#include <string>

#include "battle/character.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace {

const std::string kDirectedWalkKey = "scenario directed walk";
// The marker's tag when it leads somewhere.
constexpr int kDirectedWalkExitTag = 1;
constexpr int kDirectedWalkDirections = 4;
// The walk's target when it heads for the entry field's door rather than an exit.
constexpr int kDirectedWalkEntrance = kDirectedWalkDirections;
// Far more than the walk across the widest ground takes.
constexpr float kDirectedWalkLongest = 30.0f;

// Only the walk's key is used: the scheduler needs some target to file it under.
int directedWalkTarget = 0;
int directedWalkDirection = -1;
float directedWalkSeconds = 0.0f;
bool directedWalkOn = false;
// Seconds left of a way round a building (the step aside, then the walk past it), and their
// directions.
float directedWalkDetour = 0.0f;
platform::Vec2 directedWalkDetourStep;
platform::Vec2 directedWalkDetourPast;
constexpr float kDirectedWalkDetourSeconds = 2.5f;
// Coming less than this nearer the marker in a frame counts as held up.
constexpr float kDirectedWalkStuck = 0.5f;
// The door's walk has reached the point below the door and goes straight up from there.
bool directedWalkBelowDoor = false;
// The walk heads for the field's second door.
bool directedWalkSecondDoor = false;
// How far below the door's touch area its walk starts up, and how near counts as there.
constexpr float kDirectedWalkDoorApproach = 40.0f;
constexpr float kDirectedWalkDoorReach = 4.0f;

const platform::Node* walkDoor(const GameScene& scene) {
    return directedWalkSecondDoor ? scene.getEntranceTouchB() : scene.getEntranceTouchA();
}

// Where the exit marker's centre lies on the leader's ground. The door stands on a building the
// leader cannot cross, so its walk heads below the door's touch area first and then straight up.
bool directedWalkMarker(const GameScene& scene, const Character& leader, platform::Vec2& point) {
    const bool door = directedWalkDirection == kDirectedWalkEntrance;
    const platform::Node* marker = door ? walkDoor(scene) : scene.getExitMarker(directedWalkDirection);
    if (marker == nullptr || marker->getParent() == nullptr || leader.getParent() == nullptr) return false;
    const platform::Rect box = marker->getBoundingBox();
    const auto onGround = [&](float x, float y) {
        return leader.getParent()->convertToNodeSpace(marker->getParent()->convertToWorldSpace(platform::Vec2(x, y)));
    };
    point = onGround(box.getMidX(), box.getMidY());
    if (!door) return true;
    const platform::Vec2 below = onGround(box.getMidX(), box.getMinY() - kDirectedWalkDoorApproach);
    if (!directedWalkBelowDoor && leader.getPosition().distance(below) > kDirectedWalkDoorReach) {
        point = below;
        return true;
    }
    directedWalkBelowDoor = true;
    return true;
}

// Once over the door the walk leaves the leader there, still walking up: the main scene's frame
// check opens the door's popup and ends the walk a pad's drag would make.
bool directedWalkAtDoor(const GameScene& scene, const Character& leader) {
    const platform::Node* door = walkDoor(scene);
    if (directedWalkDirection != kDirectedWalkEntrance || door == nullptr || door->getParent() == nullptr ||
        leader.getParent() == nullptr)
        return false;
    const platform::Vec2 world = leader.getParent()->convertToWorldSpace(leader.getPosition());
    return door->getBoundingBox().containsPoint(door->getParent()->convertToNodeSpace(world));
}

void directedWalkFrame(float dt) {
    GameScene* scene = GameScene::getInstance();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    directedWalkSeconds += dt;
    platform::Vec2 marker;
    if (leader == nullptr || scene->getMoveProcessing() || directedWalkSeconds > kDirectedWalkLongest ||
        directedWalkAtDoor(*scene, *leader) || !directedWalkMarker(*scene, *leader, marker)) {
        if (directedWalkSeconds > kDirectedWalkLongest) platform::Log::info("directed walk: the marker was not reached");
        DirectedWalkStep::stop();
        return;
    }
    // A building between the leader and the marker stops the walk: it steps aside (down when the
    // marker lies to a side, left when above or below), then past the building along the marker's
    // own direction, then heads on.
    const platform::Vec2 from = leader->getPosition();
    platform::Vec2 target = marker;
    if (directedWalkDetour > 0.0f) {
        directedWalkDetour -= dt;
        const bool aside = directedWalkDetour > kDirectedWalkDetourSeconds;
        target = from + (aside ? directedWalkDetourStep : directedWalkDetourPast);
    }
    leader->CharacterNode::move(dt, ZubUtils::getRotate(from, target, true), 1.0f, CharacterNode::STATE_FOLLOW);
    if (directedWalkDetour <= 0.0f &&
        from.distance(marker) - leader->getPosition().distance(marker) < kDirectedWalkStuck) {
        const bool sideways = std::fabs(marker.x - from.x) > std::fabs(marker.y - from.y);
        directedWalkDetourStep = sideways ? platform::Vec2(0.0f, -100.0f) : platform::Vec2(-100.0f, 0.0f);
        directedWalkDetourPast = sideways ? platform::Vec2(marker.x > from.x ? 100.0f : -100.0f, 0.0f)
                                          : platform::Vec2(0.0f, marker.y > from.y ? 100.0f : -100.0f);
        directedWalkDetour = 2.0f * kDirectedWalkDetourSeconds;
    }
}

}  // namespace

int DirectedWalkStep::start(int direction) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || scene->getLeaderCharacter() == nullptr || direction < 0 ||
        direction >= kDirectedWalkDirections)
        return -1;
    const platform::Node* marker = scene->getExitMarker(direction);
    if (marker == nullptr || !marker->isVisible() || marker->getTag() != kDirectedWalkExitTag) return 1;
    stop();
    directedWalkDirection = direction;
    directedWalkDetour = 0.0f;
    directedWalkSeconds = 0.0f;
    directedWalkOn = true;
    platform::Log::info(ZubUtils::format("directed walk: toward exit %d", direction));
    platform::Director::getInstance()->getScheduler()->schedule(directedWalkFrame, &directedWalkTarget, 0.0f, false,
                                                                kDirectedWalkKey);
    return 0;
}

int DirectedWalkStep::startToEntrance(bool second) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || scene->getLeaderCharacter() == nullptr) return -1;
    const platform::Node* door = second ? scene->getEntranceTouchB() : scene->getEntranceTouchA();
    if (door == nullptr || !door->isVisible()) return 1;
    stop();
    directedWalkSecondDoor = second;
    directedWalkDirection = kDirectedWalkEntrance;
    directedWalkBelowDoor = false;
    directedWalkDetour = 0.0f;
    directedWalkSeconds = 0.0f;
    directedWalkOn = true;
    platform::Log::info("directed walk: toward the door");
    platform::Director::getInstance()->getScheduler()->schedule(directedWalkFrame, &directedWalkTarget, 0.0f, false,
                                                                kDirectedWalkKey);
    return 0;
}

bool DirectedWalkStep::walking() { return directedWalkOn; }

void DirectedWalkStep::stop() {
    if (!directedWalkOn) return;
    directedWalkOn = false;
    platform::Director::getInstance()->getScheduler()->unschedule(kDirectedWalkKey, &directedWalkTarget);
}
