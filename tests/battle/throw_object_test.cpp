#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/character.h"
#include "battle/throw_object.h"
#include "battle_field.h"
#include "platform/core/random.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "support/frame_stepper.h"

namespace {

class ThrowObjectTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        caster = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
        target = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {700, 100});
    }

    // Placed at the caster, on the field, aimed and started; counts its call-backs.
    ThrowObject* shoot(ThrowObject::TYPE type, Character* at) {
        ThrowObject* shot = ThrowObject::create();
        shot->setPosition(caster->getPosition());
        shot->setData(type, caster, at, "", "", true);
        GameScene::getInstance()->getField()->addChild(shot);
        shot->startAction([this](Character* hit) { hits.push_back(hit); });
        return shot;
    }

    Character* caster = nullptr;
    Character* target = nullptr;
    std::vector<Character*> hits;
};

TEST_F(ThrowObjectTest, AnArrowFliesStraightAtFifteenHundredAndItsTailGrowsThenShrinks) {
    ThrowObject* arrow = shoot(ThrowObject::TYPE_ARROW, target);
    arrow->retain();
    ASSERT_NE(arrow->getTail(), nullptr);
    EXPECT_FLOAT_EQ(arrow->getTail()->getContentSize().height, 15.0f);
    EXPECT_EQ(arrow->getSkeleton()->getCurrent(1)->getAnimationName(), "arrow_move");
    support::stepFor(0.2f);
    EXPECT_TRUE(hits.empty());
    EXPECT_GT(arrow->getTail()->getContentSize().height, 15.0f);
    EXPECT_LT(arrow->getTail()->getContentSize().height, 200.0f);
    // 555 points at scale 2.25 is longer than the 200-point texture.
    support::stepFor(0.17f);
    EXPECT_TRUE(hits.empty());
    EXPECT_FLOAT_EQ(arrow->getTail()->getContentSize().height, 200.0f);
    support::stepFor(0.04f);
    ASSERT_EQ(hits, std::vector<Character*>{target});
    EXPECT_EQ(arrow->getPhase(), ThrowObject::PHASE_ENDED);
    EXPECT_NEAR(arrow->getPositionX(), target->getPositionX(), 0.5f);
    EXPECT_EQ(arrow->getSkeleton()->getCurrent(1)->getAnimationName(), "shot");
    // After the hit it shrinks at the arrow's speed.
    EXPECT_LT(arrow->getTail()->getContentSize().height, 200.0f);
    support::stepFor(0.14f);
    EXPECT_FLOAT_EQ(arrow->getTail()->getContentSize().height, 0.0f);
    support::stepFor(1.0f);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
}

TEST_F(ThrowObjectTest, ABallArcsAThirdOfItsDistanceHighAndLandsAfterDistancePlusHeightOverSpeed) {
    ThrowObject* ball = shoot(ThrowObject::TYPE_BALL, target);
    EXPECT_FLOAT_EQ(ball->getSpeed(), 750.0f);
    EXPECT_EQ(ball->getPathKind(), ThrowObject::PATH_ARC);
    float highest = 0.0f;
    float seconds = 0.0f;
    while (hits.empty() && seconds < 2.0f) {
        support::stepFrames(1);
        seconds += support::kFrame;
        highest = std::max(highest, ball->getPositionY() - 100.0f);
    }
    EXPECT_NEAR(seconds, 1.04f, 0.02f);
    // The inner control points are raised by 180; a cubic with both at that height peaks at 3/4 of it.
    EXPECT_NEAR(highest, 180.0f * 0.75f, 1.0f);
}

TEST_F(ThrowObjectTest, AChainDragsAHeroOrMonsterBackBeforeCallingBack) {
    ThrowObject* chain = shoot(ThrowObject::TYPE_CHAIN, target);
    EXPECT_EQ(chain->getPathKind(), ThrowObject::PATH_CHAIN);
    support::stepFor(0.41f);
    EXPECT_EQ(chain->getPhase(), ThrowObject::PHASE_PULLING);
    EXPECT_TRUE(hits.empty());
    support::stepFor(0.2f);
    EXPECT_LT(target->getPositionX(), 700.0f);
    support::stepFor(0.25f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_LT(target->getPositionX(), 300.0f);
}

TEST_F(ThrowObjectTest, AShotWhoseCasterOrTargetLeavesEndsWithoutCallingBack) {
    struct Case {
        const char* name;
        bool casterLeaves;
    };
    for (const Case& c : std::vector<Case>{{"the target leaves", false}, {"the caster leaves", true}}) {
        SCOPED_TRACE(c.name);
        hits.clear();
        Character* aimed = place(Character::create(monster(8), false, CharacterNode::PLACE_FIELD, false), false, {700, 200});
        ThrowObject* shot = shoot(ThrowObject::TYPE_ARROW, aimed);
        shot->retain();
        support::stepFor(0.1f);
        Character* leaving = c.casterLeaves ? caster : aimed;
        leaving->retain();
        leaving->removeCharacter();
        leaving->removeFromParent();
        leaving->release();
        support::stepFor(1.6f);
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(shot->getParent(), nullptr);
        shot->release();
        if (c.casterLeaves) caster = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    }
}

TEST_F(ThrowObjectTest, AShotAtAPointUsesTheCastersSkeletonAndThePathOfItsType) {
    struct Case {
        ThrowObject::TYPE type;
        float speed;
        int path;
    };
    const std::vector<Case> cases = {
        {ThrowObject::TYPE_SKILL_STRAIGHT, 1500.0f, ThrowObject::PATH_STRAIGHT},
        {ThrowObject::TYPE_SKILL_TURNED, 1500.0f, ThrowObject::PATH_TURNED},
        {ThrowObject::TYPE_SKILL_RANDOM_ARC, 1500.0f, ThrowObject::PATH_RANDOM_ARC},
        {ThrowObject::TYPE_SKILL_ARC, 750.0f, ThrowObject::PATH_ARC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ThrowObject* shot = ThrowObject::create();
        shot->setPosition({100, 100});
        shot->setData(c.type, caster, platform::Vec2(400, 500), "skill_loop", "skill_fx");
        EXPECT_FLOAT_EQ(shot->getSpeed(), c.speed);
        EXPECT_EQ(shot->getPathKind(), c.path);
        EXPECT_EQ(shot->getTail(), nullptr);
        GameScene::getInstance()->getField()->addChild(shot);
        Character* reported = caster;
        int calls = 0;
        shot->startAction2([&](Character* hit, ThrowObject* which) {
            reported = hit;
            EXPECT_EQ(which, shot);
            ++calls;
        });
        support::stepFor(1.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reported, nullptr);
    }
    // Nothing flies off the field.
    ThrowObject* loose = ThrowObject::create();
    loose->retain();
    loose->setData(ThrowObject::TYPE_ARROW, caster, target, "", "", true);
    loose->startAction([this](Character* hit) { hits.push_back(hit); });
    support::stepFor(1.0f);
    EXPECT_TRUE(hits.empty());
    loose->release();
}

TEST_F(ThrowObjectTest, AShotWhoseEffectSkeletonCannotBeReadStillLandsItsHit) {
    // A skill shot takes the caster's own effect skeleton, and none is shipped for resource 7: the
    // shot has no look, but the damage must still arrive.
    InfoUnit* bare = hero(102);
    bare->setRid(7);
    caster = place(Character::create(bare, true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    for (ThrowObject::TYPE type : {ThrowObject::TYPE_SKILL_TURNED, ThrowObject::TYPE_SKILL_ARC}) {
        SCOPED_TRACE(type);
        hits.clear();
        ThrowObject* shot = shoot(type, target);
        EXPECT_EQ(shot->getSkeleton(), nullptr);
        support::stepFor(1.5f);
        EXPECT_EQ(hits, std::vector<Character*>{target});
    }
}

}  // namespace
