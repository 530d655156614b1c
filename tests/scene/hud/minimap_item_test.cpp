/*
 * Checks how a minimap point turns the position of what it tracks into a place on the minimap, and
 * when it hides. A test sets one of the point's tracked pointers, steps a frame so that the point
 * updates itself, and reads its position, visibility or frame name. Each axis is scaled by the
 * minimap's size over the field's. A character's state or a quest object's marker child decides
 * whether the point shows, and the marker's tag also picks its picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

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
    // A 2000 by 1000 field on a 200 by 100 area puts a point at a tenth of its target's field
    // position. The point joins the HUD's tree so that stepped frames reach it.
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
    // Set to another value first; otherwise finding -1 after clearValue would show nothing.
    point->shownQuestMark = 2;
    point->clearValue();
    EXPECT_EQ(point->shownQuestMark, -1);
    // An unknown frame name yields null and not a blank point, so the result of create has to be
    // checked.
    EXPECT_EQ(MinimapItem::create("no_such_frame.png", platform::Size(1, 1)), nullptr);
}

TEST_F(MinimapItemTest, ACharacterPointFollowsItsActorWhileItLives) {
    auto* hero = new InfoUnit();
    hero->setIdx(101);
    // The actor holds its record from here on.
    Character* actor = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    static_cast<platform::Ref*>(hero)->release();
    ASSERT_NE(actor, nullptr);
    field->addChild(actor);
    // The point is expected at 1000 * 200 / 2000 = 100 and 250 * 100 / 1000 = 25.
    actor->setPosition(1000, 250);
    actor->changeAnimation(CharacterNode::STATE_IDLE, true);
    point->trackedCharacter = actor;
    support::stepFrames(1);
    EXPECT_EQ(point->getPosition(), Vec2(100, 25));
    EXPECT_TRUE(point->isVisible());
    actor->changeAnimation(CharacterNode::STATE_DIE, true);
    support::stepFrames(1);
    EXPECT_FALSE(point->isVisible()) << "a fallen actor's point hides";
    // Tracking ends here, so the point no longer refers to the actor while the scene is taken
    // down.
    point->trackedCharacter = nullptr;
}

TEST_F(MinimapItemTest, AQuestObjectShowsItsMarkAndSwitchesFrameOnce) {
    platform::Node* object = platform::Node::create();
    object->setPosition(500, 500);
    field->addChild(object);
    point->trackedMainObject = object;
    support::stepFrames(1);
    // The point is already placed although it is hidden: position follows the object, visibility
    // waits for the marker.
    EXPECT_EQ(point->getPosition(), Vec2(50, 50));
    EXPECT_FALSE(point->isVisible()) << "no marker, no point";

    platform::Node* marker = platform::Node::create();
    // The tag chooses the picture: 2 gives battle_map_quest2.png and 1 gives
    // battle_map_quest1.png.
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

TEST_F(MinimapItemTest, TheFieldsCornersMapOntoTheMinimapsCorners) {
    EXPECT_EQ(MinimapItem::getSizeField(), platform::Size(2000, 1000));
    platform::Node* npc = platform::Node::create();
    field->addChild(npc);
    point->trackedNpc = npc;
    // Hidden beforehand, so the checks in the loop prove that tracking an npc shows the point
    // again.
    point->setVisible(false);
    for (const auto& [at, expected] : {std::pair{Vec2(2000, 1000), Vec2(200, 100)}, std::pair{Vec2(0, 0), Vec2(0, 0)},
                                       std::pair{Vec2(1000, 250), Vec2(100, 25)}}) {
        npc->setPosition(at);
        support::stepFrames(1);
        EXPECT_EQ(point->getPosition(), expected) << at.x << "," << at.y;
        EXPECT_TRUE(point->isVisible());
    }
    point->trackedNpc = nullptr;
}

TEST_F(MinimapItemTest, AFieldWithoutASizeLeavesThePointWhereItIs) {
    platform::Node* object = platform::Node::create();
    object->setPosition(1000, 500);
    field->addChild(object);
    point->trackedObject = object;
    point->setPosition(7, 9);
    // Each axis is zeroed alone, since either one would make its scale a division by zero. The
    // usable axis must not move by itself either: the object at (1000, 500) would otherwise pull x
    // to 100 or y to 50.
    for (const platform::Size size : {platform::Size(0, 1000), platform::Size(2000, 0)}) {
        field->setContentSize(size);
        support::stepFrames(1);
        EXPECT_EQ(point->getPosition(), Vec2(7, 9)) << size.width << "x" << size.height;
    }
    point->trackedObject = nullptr;
}

TEST_F(MinimapItemTest, EveryStateButActingOnesHidesTheCharactersPoint) {
    auto* hero = new InfoUnit();
    hero->setIdx(101);
    // The actor holds its record from here on.
    Character* actor = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    static_cast<platform::Ref*>(hero)->release();
    ASSERT_NE(actor, nullptr);
    field->addChild(actor);
    point->trackedCharacter = actor;
    // Attacking, moving and following show the point; dying, respawning and having no state hide
    // it. The state is set directly, so the outcome does not hang on an animation being played.
    const struct {
        CharacterNode::STATE state;
        bool shown;
    } cases[] = {{CharacterNode::STATE_ATTACK, true}, {CharacterNode::STATE_MOVE, true},
                 {CharacterNode::STATE_FOLLOW, true}, {CharacterNode::STATE_DIE, false},
                 {CharacterNode::STATE_RESPAWN, false}, {CharacterNode::STATE_NONE, false}};
    for (const auto& c : cases) {
        actor->setState(c.state);
        support::stepFrames(1);
        EXPECT_EQ(point->isVisible(), c.shown) << c.state;
    }
    point->trackedCharacter = nullptr;
}

TEST_F(MinimapItemTest, ARepeatedQuestMarkDoesNotReloadTheFrame) {
    platform::Node* object = platform::Node::create();
    field->addChild(object);
    platform::Node* marker = platform::Node::create();
    marker->setTag(1);
    object->addChild(marker);
    point->trackedMainObject = object;
    support::stepFrames(1);
    EXPECT_EQ(point->getSpriteFrameName(), "battle_map_quest1.png");
    marker->setTag(2);
    support::stepFrames(1);
    EXPECT_EQ(point->getSpriteFrameName(), "battle_map_quest2.png");
    // A frame put there by anyone else stays while the mark is unchanged.
    point->setSpriteFrame("battle_map_point.png");
    // The tag is still 2 and matches the remembered mark, so two more frames leave the foreign
    // picture alone. Reloading on each frame would bring battle_map_quest2.png back.
    support::stepFrames(2);
    EXPECT_EQ(point->getSpriteFrameName(), "battle_map_point.png");
    point->trackedMainObject = nullptr;
}

}  // namespace
