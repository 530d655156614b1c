#include <gtest/gtest.h>

#include <memory>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/minimap_item.h"
#include "support/frame_stepper.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

class MinimapItemTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        addFrame("battle_map_quest1.png", 12, 12);
        addFrame("battle_map_quest2.png", 12, 12);
        runGameScene();
        field = GameScene::getInstance()->getField();
        ASSERT_NE(field, nullptr);
        field->setContentSize(platform::Size(2000, 1000));
        point = MinimapItem::create("battle_map_point.png", platform::Size(200, 100));
        ASSERT_NE(point, nullptr);
        hud()->addChild(point);
    }
    platform::Node* field = nullptr;
    MinimapItem* point = nullptr;
};

TEST_F(MinimapItemTest, ANewPointTracksNothingAndHasNoMark) {
    EXPECT_EQ(point->shownQuestMark, -1);
    EXPECT_EQ(point->areaSize, platform::Size(200, 100));
    EXPECT_EQ(point->trackedCharacter, nullptr);
    EXPECT_EQ(point->trackedMainObject, nullptr);
    point->shownQuestMark = 2;
    point->clearValue();
    EXPECT_EQ(point->shownQuestMark, -1);
    EXPECT_EQ(MinimapItem::create("no_such_frame.png", platform::Size(1, 1)), nullptr);
}

TEST_F(MinimapItemTest, ACharacterPointFollowsItsActorWhileItLives) {
    InfoUnit hero;
    hero.setIdx(101);
    Character* actor = Character::create(&hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(actor, nullptr);
    field->addChild(actor);
    actor->setPosition(1000, 250);
    actor->changeAnimation(CharacterNode::STATE_IDLE, true);
    point->trackedCharacter = actor;
    support::stepFrames(1);
    EXPECT_EQ(point->getPosition(), Vec2(100, 25));
    EXPECT_TRUE(point->isVisible());
    actor->changeAnimation(CharacterNode::STATE_DIE, true);
    support::stepFrames(1);
    EXPECT_FALSE(point->isVisible()) << "a fallen actor's point hides";
    point->trackedCharacter = nullptr;
}

TEST_F(MinimapItemTest, AQuestObjectShowsItsMarkAndSwitchesFrameOnce) {
    platform::Node* object = platform::Node::create();
    object->setPosition(500, 500);
    field->addChild(object);
    point->trackedMainObject = object;
    support::stepFrames(1);
    EXPECT_EQ(point->getPosition(), Vec2(50, 50));
    EXPECT_FALSE(point->isVisible()) << "no marker, no point";

    platform::Node* marker = platform::Node::create();
    marker->setTag(2);
    object->addChild(marker);
    support::stepFrames(1);
    EXPECT_TRUE(point->isVisible());
    EXPECT_EQ(point->getSpriteFrameName(), "battle_map_quest2.png");
    EXPECT_EQ(point->shownQuestMark, 2);
    marker->setTag(1);
    support::stepFrames(1);
    EXPECT_EQ(point->getSpriteFrameName(), "battle_map_quest1.png");
    point->trackedMainObject = nullptr;
}

}  // namespace
