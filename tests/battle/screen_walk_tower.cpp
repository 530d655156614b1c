#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "message_sweep_drivers.h"
#include "data/world/info_world_map.h"
#include "platform/scene/node.h"
#include "scene/game_scene.h"
#include "screen_walk_fixture.h"

namespace screen_walk {

namespace {

// The tribe tower's entry field, away from the sample world's tiles and the other worlds' own.
constexpr int kTowerX = 18;
constexpr int kTowerY = 12;
constexpr int kTowerField = 116;
constexpr int kTowerEnteredTile = 1;

}  // namespace

Opener towerEntranceOpener() {
    return {"tribe tower entrance", []() -> platform::Node* {
                GameScene* scene = GameScene::getInstance();
                Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
                const platform::Node* entrance = scene != nullptr ? scene->getEntranceTouchA() : nullptr;
                // Only in the tower's entry field is there an entrance to walk into.
                if (leader == nullptr || entrance == nullptr || scene->getCurrentFieldType() != kTowerField)
                    return nullptr;
                // The leader walks up into the entrance; the next frame's check opens the tower.
                const platform::Rect box = entrance->getBoundingBox();
                leader->setState(Character::STATE_FOLLOW);
                leader->setMoveDirection(E_DIRECTION_UP);
                leader->setPosition(box.getMidX(), box.getMidY());
                return nullptr;
            }};
}

void ScreenWalkTest::enterTowerWorld() {
    InfoWorldMap* tile = addTile(kTowerX, kTowerY, kTowerField);
    tile->setState(kTowerEnteredTile);
    walkOnto(*tile);
    if (HasFatalFailure()) return;
    ASSERT_NE(GameScene::getInstance()->getEntranceTouchA(), nullptr) << "the tower's field has no entrance";
    // The sample team's hero stands in the field as its leader; the field spawns none without its
    // body's skeleton.
    GameScene* scene = GameScene::getInstance();
    if (scene->getLeaderCharacter() == nullptr && Battle::getInstance()->getMyTeam().empty()) {
        addedTowerLeader = true;
        auto* hero = new InfoUnit();
        hero->setIdx(message_sweep::kSweepHero);
        Character* leader = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
        // The actor holds its record from here on.
        static_cast<platform::Ref*>(hero)->release();
        ASSERT_NE(leader, nullptr);
        Battle::getInstance()->addMyTeam(leader);
        scene->getField()->addChild(leader);
        scene->setLeaderCharacter(nullptr);
    }
    ASSERT_NE(scene->getLeaderCharacter(), nullptr) << "the tower's field has no leader";
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveTowerWorld() {
    if (!addedTowerLeader) return;
    addedTowerLeader = false;
    if (Battle* battle = Battle::getInstance()) battle->removeMyTeam();
    if (GameScene* scene = GameScene::getInstance()) scene->setLeaderCharacter(nullptr);
}

}  // namespace screen_walk
