#include "directed_walk_step.h"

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
// Far more than the walk across the widest ground takes.
constexpr float kDirectedWalkLongest = 30.0f;

// Only the walk's key is used: the scheduler needs some target to file it under.
int directedWalkTarget = 0;
int directedWalkDirection = -1;
float directedWalkSeconds = 0.0f;
bool directedWalkOn = false;

// Where the exit marker's centre lies on the leader's ground.
bool directedWalkMarker(const GameScene& scene, const Character& leader, platform::Vec2& point) {
    const platform::Node* marker = scene.getExitMarker(directedWalkDirection);
    if (marker == nullptr || marker->getParent() == nullptr || leader.getParent() == nullptr) return false;
    const platform::Rect box = marker->getBoundingBox();
    const platform::Vec2 world =
        marker->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    point = leader.getParent()->convertToNodeSpace(world);
    return true;
}

void directedWalkFrame(float dt) {
    GameScene* scene = GameScene::getInstance();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    directedWalkSeconds += dt;
    platform::Vec2 marker;
    if (leader == nullptr || scene->getMoveProcessing() || directedWalkSeconds > kDirectedWalkLongest ||
        !directedWalkMarker(*scene, *leader, marker)) {
        if (directedWalkSeconds > kDirectedWalkLongest) platform::Log::info("directed walk: the marker was not reached");
        DirectedWalkStep::stop();
        return;
    }
    leader->CharacterNode::move(dt, ZubUtils::getRotate(leader->getPosition(), marker, true), 1.0f,
                                CharacterNode::STATE_FOLLOW);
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
    directedWalkSeconds = 0.0f;
    directedWalkOn = true;
    platform::Log::info(ZubUtils::format("directed walk: toward exit %d", direction));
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
