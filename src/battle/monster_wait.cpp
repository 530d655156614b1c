// A monster's idle step: wild monsters wander about their spawn area, tamed ones follow their
// side.
#include "battle/follow_step.h"
#include "battle/monster.h"
#include "data/characters/info_character.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kMonsterLaneEndMine = 1350.0f;
constexpr float kMonsterLaneEndTheirs = 100.0f;
// Rate for wandering and for the park lane; following a leader or team-mate uses the full 1.0.
constexpr float kMonsterSlowRate = 0.2f;
constexpr float kMonsterWanderPause = 2.0f;
constexpr float kMonsterFormationPause = 0.5f;
// Added to the mate's position: a mate at (500, 300) gives the goal (620, 180).
const platform::Vec2 kMonsterBehindMate(120.0f, -120.0f);

}  // namespace

void Monster::wait(float dt) {
    if (info != nullptr && info->isZuvuvor()) {
        if (place == PLACE_MONPARK) tamedMonsterMonParkWait(dt);
        else if (place == PLACE_ZUVUVOR) tamedMonsterZuvuvorDungeonWait(dt);
        else tamedMonsterDefaultWait(dt);
        return;
    }
    wanderWait(dt);
}

void Monster::wanderWait(float dt) {
    // Zero or more means the monster is pausing, below zero that it is walking. With 0.01 s left,
    // a step of 0.016 brings it to -0.006: a new goal is picked, and walking starts on the next
    // call. Without a scene the old goal stays.
    if (confuseTime >= 0.0f) {
        confuseTime -= dt;
        if (confuseTime < 0.0f) {
            if (const GameScene* scene = GameScene::getInstance()) confusePoint = scene->getMonsterSpawnPosition(group);
        }
        idle(false);
        return;
    }
    // A false result ends the walk and starts the 2 s pause.
    if (!walkTowardGoal(*this, dt, confusePoint, kMonsterSlowRate)) {
        idle(false);
        confuseTime = kMonsterWanderPause;
    }
}

void Monster::tamedMonsterMonParkWait(float dt) {
    const float laneEnd = myCharacter ? kMonsterLaneEndMine : kMonsterLaneEndTheirs;
    // Compared in whole units, as a walked position seldom lands exactly on the lane's end: 1350.7
    // counts as 1350.
    if (static_cast<int>(getPositionX()) == static_cast<int>(laneEnd)) {
        idle(false);
        return;
    }
    // The goal keeps the monster's own y, so it walks straight along its lane.
    const platform::Vec2 end(laneEnd, getPositionY());
    CharacterNode::move(dt, ZubUtils::getRotate(getPosition(), end, false), kMonsterSlowRate, STATE_MOVE);
}

void Monster::tamedMonsterZuvuvorDungeonWait(float dt) {
    const GameScene* scene = GameScene::getInstance();
    Character* leading = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    // The leader has nobody to follow and stands idle, as does everyone when there is no leader or
    // scene.
    if (leader || place == PLACE_ARENA || place == PLACE_TOWER || leading == nullptr) {
        idle(false);
        return;
    }
    const platform::Vec2 goal = leading->getPosition() + scene->getUnitPosition(equip);
    if (getPosition() == goal) {
        idle(false);
        // Renewed on each step spent in place, so once the leader moves off, the monster waits 0.5
        // s before it follows.
        followDelay = kMonsterFormationPause;
        return;
    }
    if (followDelay > 0.0f) {
        followDelay -= dt;
        return;
    }
    walkTowardGoal(*this, dt, goal, 1.0f);
}

void Monster::tamedMonsterDefaultWait(float dt) {
    // The present target is handed in and the answer stored, which holds the new one and lets go
    // of the old.
    followTarget = companionFollowTarget(*this, followTarget.get());
    if (!followTarget) {
        idle(false);
        return;
    }
    if (!walkTowardGoal(*this, dt, followTarget->getPosition() + kMonsterBehindMate, 1.0f)) idle(false);
}
