/*
 * Flies projectiles through a real field frame by frame and checks their timing, path, look, tail,
 * call-back and removal. The fixture puts a caster at (100, 100) and a target 600 points to its
 * right, so the expected times follow from distance over speed. The first tests look closely at
 * single shots and at shots that lose an actor, a skeleton or the field. The later ones run a
 * table of the kinds through one flight recorder, once aimed at the target and once at a bare
 * point. A shot removes itself about a second after it ends, so a test that looks at it later has
 * to retain it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/throw_object.h"
#include "battle_field.h"
#include "data/game_manager.h"
#include "platform/core/random.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "support/frame_stepper.h"

namespace {

class ThrowObjectTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        // The common and the caster's effect skeletons stay as the battle field writes them: the game
        // keeps them for the whole process, so every case of the program writes them alike.
        caster = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
        // At the caster's height and 600 points away, so a straight shot at 1500 a second arrives
        // after 0.4 s.
        target = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {700, 100});
    }

    // Placed at the caster, on the field, aimed and started; counts its call-backs.
    ThrowObject* shoot(ThrowObject::TYPE type, Character* at) {
        ThrowObject* shot = ThrowObject::create();
        shot->setPosition(caster->getPosition());
        shot->setData(type, caster, at, "", "", true);
        // The shot joins the field before it is started, because one started without a parent
        // never calls back.
        GameScene::getInstance()->getField()->addChild(shot);
        shot->startAction([this](Character* hit) { hits.push_back(hit); });
        return shot;
    }

    Character* caster = nullptr;
    Character* target = nullptr;
    // Collects the actors reported by every shot of a test, so loops over several cases clear it
    // first.
    std::vector<Character*> hits;
};

// The 600 points take 0.4 s, and the checks fall at 0.2 s in mid-flight, at 0.37 s just before the
// hit and at 0.41 s just after it.
TEST_F(ThrowObjectTest, AnArrowFliesStraightAtFifteenHundredAndItsTailGrowsThenShrinks) {
    ThrowObject* arrow = shoot(ThrowObject::TYPE_ARROW, target);
    arrow->retain();
    ASSERT_NE(arrow->getTail(), nullptr);
    EXPECT_FLOAT_EQ(arrow->getTail()->getContentSize().height, 15.0f);
    EXPECT_EQ(arrow->getSkeleton()->getCurrent(1)->getAnimationName(), "arrow_move");
    support::stepFor(0.2f);
    EXPECT_TRUE(hits.empty());
    // After 300 points at scale 2.25 the tail is about 133 long, between its starting length of 15
    // and the texture's 200.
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
    // A tail of 200 shrinking at 1500 a second needs about 0.133 s. The hit came at 0.4 s and this
    // step ends at 0.55 s, so nothing is left of it.
    support::stepFor(0.14f);
    EXPECT_FLOAT_EQ(arrow->getTail()->getContentSize().height, 0.0f);
    support::stepFor(1.0f);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
}

// The arc's height is three tenths of the distance, 180 for 600 points, and the flight lasts (600
// + 180) / 750 = 1.04 s.
TEST_F(ThrowObjectTest, ABallArcsAThirdOfItsDistanceHighAndLandsAfterDistancePlusHeightOverSpeed) {
    ThrowObject* ball = shoot(ThrowObject::TYPE_BALL, target);
    EXPECT_FLOAT_EQ(ball->getSpeed(), 750.0f);
    EXPECT_EQ(ball->getPathKind(), ThrowObject::PATH_ARC);
    float highest = 0.0f;
    float seconds = 0.0f;
    // The limit of 2 s turns a shot that never lands into a failed check instead of an endless
    // loop.
    while (hits.empty() && seconds < 2.0f) {
        support::stepFrames(1);
        seconds += support::kFrame;
        // Measured from the start height of 100, which the target shares, so this is the rise
        // above the straight line.
        highest = std::max(highest, ball->getPositionY() - 100.0f);
    }
    EXPECT_NEAR(seconds, 1.04f, 0.02f);
    // The inner control points are raised by 180; a cubic with both at that height peaks at 3/4 of it.
    EXPECT_NEAR(highest, 180.0f * 0.75f, 1.0f);
}

// The chain needs 0.4 s to reach the target and as long to come back. At 0.41 s it has just begun
// to pull, at 0.61 s the target is on its way, and the call-back, due at about 0.8 s, is checked
// at 0.86 s.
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
        // Each case gets its own target, so the fixture's target is never the one that leaves.
        Character* aimed = place(Character::create(monster(8), false, CharacterNode::PLACE_FIELD, false), false, {700, 200});
        ThrowObject* shot = shoot(ThrowObject::TYPE_ARROW, aimed);
        shot->retain();
        // The flight of about 608 points takes 0.41 s, so after 0.1 s the shot is still in the air
        // when its actor goes.
        support::stepFor(0.1f);
        Character* leaving = c.casterLeaves ? caster : aimed;
        // Keeps the actor valid between the two removal calls, whichever of them drops the field's
        // hold on it.
        leaving->retain();
        leaving->removeCharacter();
        leaving->removeFromParent();
        leaving->release();
        // Long enough for the rest of the flight and the second after which an ended shot removes
        // itself.
        support::stepFor(1.6f);
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(shot->getParent(), nullptr);
        shot->release();
        // The caster field would otherwise still point at the actor that has just been removed.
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
        // The point lies 300 across and 400 up, a distance of 500. The slowest path here, the arc
        // at 750, needs (500 + 150) / 750 = 0.87 s, well inside the 1.5 s that each shot is given.
        shot->setData(c.type, caster, platform::Vec2(400, 500), "skill_loop", "skill_fx");
        EXPECT_FLOAT_EQ(shot->getSpeed(), c.speed);
        EXPECT_EQ(shot->getPathKind(), c.path);
        EXPECT_EQ(shot->getTail(), nullptr);
        GameScene::getInstance()->getField()->addChild(shot);
        // Starts as a real actor, so the null found at the end must have come from the call-back.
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
    // With no parent to hold it, the shot needs this reference to outlive the steps below.
    loose->retain();
    loose->setData(ThrowObject::TYPE_ARROW, caster, target, "", "", true);
    loose->startAction([this](Character* hit) { hits.push_back(hit); });
    support::stepFor(1.0f);
    EXPECT_TRUE(hits.empty());
    loose->release();
}

TEST_F(ThrowObjectTest, AShotWithoutASkeletonOrAPathStaysWhereItWasPlacedAndNeverCallsBack) {
    // A skill shot takes the caster's own effect skeleton, and none is shipped for resource 7.
    InfoUnit* bare = hero(102);
    // The resource number is changed before the actor is created, so the actor is built without an
    // effect skeleton.
    bare->setRid(7);
    Character* unseen = place(Character::create(bare, true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    struct Case {
        const char* name;
        Character* by;
        ThrowObject::TYPE type;
        Character* at;
    };
    const std::vector<Case> cases = {
        {"a turned skill shot without its skeleton", unseen, ThrowObject::TYPE_SKILL_TURNED, target},
        {"an arced skill shot without its skeleton", unseen, ThrowObject::TYPE_SKILL_ARC, target},
        {"a chain aimed at no actor", caster, ThrowObject::TYPE_CHAIN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hits.clear();
        ThrowObject* shot = ThrowObject::create();
        shot->retain();
        shot->setPosition({100, 100});
        shot->setData(c.type, c.by, c.at, "", "", true);
        GameScene::getInstance()->getField()->addChild(shot);
        shot->startAction([this](Character* hit) { hits.push_back(hit); });
        // The same distance takes a working arc 1.04 s and a chain 0.8 s, so a shot that could
        // move would have ended, and gone, by now.
        support::stepFor(2.5f);
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(shot->getPosition(), platform::Vec2(100, 100));
        EXPECT_NE(shot->getParent(), nullptr) << "a shot that never ends never removes itself";
        shot->removeFromParent();
        shot->release();
    }
}

TEST_F(ThrowObjectTest, AShotAtAnActorAlreadyOffTheFieldFliesToWhereItStoodAndRemovesItself) {
    Character* gone = place(Character::create(monster(8), false, CharacterNode::PLACE_FIELD, false), false, {700, 100});
    // The actor leaves before the shot is even created, yet has to stay readable, since the shot
    // takes its aim from where the actor stood.
    gone->retain();
    gone->removeCharacter();
    gone->removeFromParent();
    ThrowObject* arrow = shoot(ThrowObject::TYPE_ARROW, gone);
    arrow->retain();
    // The arrow covers the 600 points in 0.4 s and ends as usual. Only the call-back is missing,
    // as there is no actor on the field to report.
    support::stepFor(0.45f);
    EXPECT_EQ(arrow->getPhase(), ThrowObject::PHASE_ENDED);
    EXPECT_NEAR(arrow->getPositionX(), 700.0f, 0.5f);
    EXPECT_TRUE(hits.empty());
    support::stepFor(1.1f);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    gone->release();
}

// What a flight showed: when it called back, on whom, and how it flew there.
struct Flight {
    // Counted in whole frames, so it can differ from the exact flight time by about a frame.
    float seconds = 0.0f;
    int calls = 0;
    Character* reported = nullptr;
    // The rotation after the first frame, before a curved path has had time to turn the shot far.
    float firstRotation = 0.0f;
    float peak = 0.0f;  // the highest point above the straight line from start to aim
    platform::Vec2 landed;
    std::string moving;    // track 1 after the start
    bool movingLoops = false;
    std::string landing;   // track 1 after the call-back
    bool shownAtEnd = true;
    int zOrderAtEnd = 0;
    float tailAtStart = -1.0f;  // -1: no tail
    // Read at the sixth frame, and -1 if there is no tail.
    float tailInFlight = -1.0f;
};

// COMMON is the effect skeleton that all casters share, CASTERS the skill skeleton that belongs to
// the caster's own record.
enum Look { COMMON, CASTERS };
// An arrow tail starts 15 long and grows in flight, a fixed one stays at 15, and a chain's starts
// at 0 and grows.
enum Tail { NO_TAIL, ARROW_TAIL, FIXED_ARROW_TAIL, CHAIN_TAIL };

// One row of expectations for a shot aimed at an actor. The path numbers are 0 for straight and
// turned towards the aim, 1 for straight without turning, 2 for an arc, 3 for out and back, and 4
// for an arc of random extra height.
struct ThrowRowCase {
    int type;
    const char* move;  // nullptr: none
    const char* hit;   // nullptr: none
    float speed;
    int path;
    Look look;
    Tail tail;
};

// Every kind of projectile, as the table of kinds gives it; the caller's names are "given_move"
// and "given_hit".
const std::vector<ThrowRowCase>& throwKinds() {
    // Built on the first call and kept, so both tests walk the same rows and the returned
    // reference stays valid.
    static const std::vector<ThrowRowCase> kinds = [] {
        std::vector<ThrowRowCase> rows = {
            {0, "arrow_move", "shot", 1500, 0, COMMON, ARROW_TAIL},
            {1, "arrow_2_move", "shot", 1500, 0, COMMON, ARROW_TAIL},
            {2, "arrow_3_move", "shot", 1500, 0, COMMON, FIXED_ARROW_TAIL},
            {3, "bullet_move", "shot", 1500, 0, COMMON, ARROW_TAIL},
            {4, "n_spear", "burst", 1500, 0, COMMON, NO_TAIL},
            {5, "n_spear2_move", "burst", 1500, 0, COMMON, NO_TAIL},
            {6, "n_spear3_move", "burst", 1500, 0, COMMON, NO_TAIL},
            {7, "n_axe", "burst", 1500, 0, COMMON, NO_TAIL},
            {8, "beam1_move", "burst", 1500, 0, COMMON, NO_TAIL},
            {9, "beam2_move", "burst", 1500, 0, COMMON, NO_TAIL},
            {10, "ball_move", "burst", 750, 2, COMMON, NO_TAIL},
            {11, "n_ball2_move", "n_boom", 750, 2, COMMON, NO_TAIL},
            {12, "ball3_move", "burst", 750, 2, COMMON, NO_TAIL},
            {13, "ball4_move", "burst", 750, 2, COMMON, NO_TAIL},
            {14, "ball5_move", "burst", 750, 2, COMMON, NO_TAIL},
            {15, "ball6_move", "burst", 750, 2, COMMON, NO_TAIL},
            {16, "ball7_move", "burst", 750, 2, COMMON, NO_TAIL},
            {17, "ball8_move", "burst", 750, 2, COMMON, NO_TAIL},
            {18, "ball9_move", "burst", 750, 2, COMMON, NO_TAIL},
            {19, "ball10_move", "burst", 750, 2, COMMON, NO_TAIL},
            {20, "ball11_move", "burst", 750, 2, COMMON, NO_TAIL},
            {21, "ball12_move", "burst", 750, 2, COMMON, NO_TAIL},
            {22, "ball13_move", "burst", 750, 2, COMMON, NO_TAIL},
            {23, "ball14_move", "burst", 750, 2, COMMON, NO_TAIL},
            {24, "ball15_move", "burst", 750, 2, COMMON, NO_TAIL},
            {25, "n_ball_16", "burst", 750, 2, COMMON, NO_TAIL},
            {26, "n_light1", "burst", 1500, 0, COMMON, NO_TAIL},
            {27, "fireball", "burst", 750, 2, COMMON, NO_TAIL},
            {28, "darkball", "burst", 750, 2, COMMON, NO_TAIL},
            {29, "electric_ball", "burst", 1500, 0, COMMON, NO_TAIL},
            {30, "n_fish", "burst", 1500, 0, COMMON, NO_TAIL},
            {31, "melody", "burst", 750, 2, COMMON, NO_TAIL},
            {32, "rice_ball", "burst", 750, 2, COMMON, NO_TAIL},
            {33, "given_move", "given_hit", 1500, 0, COMMON, ARROW_TAIL},
            {34, "given_move", "given_hit", 1500, 0, COMMON, ARROW_TAIL},
            {35, "given_move", "given_hit", 1000, 0, COMMON, NO_TAIL},
            {36, "given_move", "given_hit", 1500, 0, CASTERS, NO_TAIL},
            {37, "given_move", "given_hit", 1500, 1, CASTERS, NO_TAIL},
            {38, "given_move", "given_hit", 750, 2, CASTERS, NO_TAIL},
            {39, "given_move", "given_hit", 750, 2, CASTERS, NO_TAIL},
            {40, nullptr, nullptr, 1500, 3, CASTERS, CHAIN_TAIL},
            {41, "given_move", "given_hit", 1500, 4, CASTERS, NO_TAIL},
        };
        return rows;
    }();
    return kinds;
}

// Adds a recorder that flies one shot to its end and a check that compares the record with the
// formula of its path. The tests themselves compare names, tail, z-order and landing point.
class ThrowKindsTest : public ThrowObjectTest {
protected:
    // Started from (100, 100) at z 2001, flown until it calls back or 2 s have passed.
    Flight fly(ThrowObject* shot, const platform::Vec2& aim) {
        Flight seen;
        // The z-order of 2001 is far from 0, so a kind that drops to 0 when it lands can be told
        // from one that keeps its place.
        GameScene::getInstance()->getField()->addChild(shot, 2001);
        // The shot takes itself off the field before the last check, which still has to ask for
        // its parent.
        shot->retain();
        shot->startAction2([&seen](Character* hit, ThrowObject*) {
            ++seen.calls;
            seen.reported = hit;
        });
        const platform::Vec2 from(100, 100);
        if (platform::TrackEntry* playing = shot->getSkeleton()->getCurrent(1)) {
            seen.moving = playing->getAnimationName();
            seen.movingLoops = playing->getLoop();
        }
        if (shot->getTail() != nullptr) seen.tailAtStart = shot->getTail()->getContentSize().height;
        int frames = 0;
        while (seen.calls == 0 && frames < 120) {
            support::stepFrames(1);
            ++frames;
            if (frames == 1) seen.firstRotation = shot->getRotation();
            // The quickest kinds need 0.4 s, or 24 frames, for the distance, so the sixth frame is
            // well within every flight.
            if (frames == 6 && shot->getTail() != nullptr) seen.tailInFlight = shot->getTail()->getContentSize().height;
            const platform::Vec2 at = shot->getPosition();
            // The share of the horizontal way already covered, which gives the height of the
            // straight line at this spot. It needs an aim that is not directly above or below the
            // start.
            const float along = (at.x - from.x) / (aim.x - from.x);
            seen.peak = std::max(seen.peak, at.y - (from.y + (aim.y - from.y) * along));
        }
        seen.seconds = static_cast<float>(frames) * support::kFrame;
        seen.landed = shot->getPosition();
        // The landing look is read at once, before the steps below let the shot remove itself.
        if (platform::TrackEntry* playing = shot->getSkeleton()->getCurrent(1)) seen.landing = playing->getAnimationName();
        seen.shownAtEnd = shot->getSkeleton()->isVisible();
        seen.zOrderAtEnd = shot->getLocalZOrder();
        support::stepFor(1.1f);
        EXPECT_EQ(shot->getParent(), nullptr) << "gone a second after the end";
        shot->release();
        return seen;
    }

    // How long the path takes over 600 points, and how high it rises (d / 1000 x 300 for arcs).
    static void expectPath(const Flight& seen, int path, float speed, float aimRise) {
        const float d = 600.0f;
        const float h = d / 1000.0f * 300.0f;
        const float tolerance = 2.5f * support::kFrame;
        // The angle is measured clockwise from straight up, hence the horizontal part as the first
        // argument. A level shot gives 90 degrees, and one that rises 45 over 600 about 85.7.
        const float turned = static_cast<float>(std::atan2(600.0, static_cast<double>(aimRise)) * 180.0 / M_PI);
        switch (path) {
            case 0:
                EXPECT_NEAR(seen.seconds, d / speed, tolerance);
                EXPECT_NEAR(seen.firstRotation, turned, 1.0f);
                break;
            case 1:
                EXPECT_NEAR(seen.seconds, d / speed, tolerance);
                EXPECT_FLOAT_EQ(seen.firstRotation, 0.0f);
                break;
            case 2:
                // With a height of 180 this is 1.04 s at a speed of 750.
                EXPECT_NEAR(seen.seconds, (d + h) / speed, tolerance);
                // The inner control points are raised by h; the curve peaks at 3/4 of it.
                EXPECT_NEAR(seen.peak, h * 0.75f, 2.0f);
                break;
            case 3:
                // Out to the target and back to the start.
                EXPECT_NEAR(seen.seconds, 2.0f * d / speed, 2.0f * tolerance);
                EXPECT_NEAR(seen.landed.x, 100.0f, 1.0f);
                break;
            case 4:
                // The height is raised by half of it at most, drawn from the shared engine.
                EXPECT_GE(seen.seconds, (d + h) / speed - tolerance);
                EXPECT_LE(seen.seconds, (d + h * 1.5f) / speed + tolerance);
                EXPECT_GE(seen.peak, h * 0.75f - 2.0f);
                EXPECT_LE(seen.peak, h * 1.5f * 0.75f + 2.0f);
                break;
            default:
                ADD_FAILURE() << "no path " << path;
        }
    }
};

TEST_F(ThrowKindsTest, EveryKindAimedAtAnActorFliesWithItsOwnLookSpeedAndPath) {
    // Both actors are paused so that their own actions do not disturb the distance or the timing
    // while the shots fly.
    target->pauseCharacter();
    caster->pauseCharacter();
    const float rise = target->getContentSize().height * 0.5f;
    for (const ThrowRowCase& k : throwKinds()) {
        SCOPED_TRACE(k.type);
        // Put back for every kind, because the chain drags the target towards the caster and the
        // next row counts on 600 points again.
        target->setPosition(700.0f, 100.0f);
        ThrowObject* shot = ThrowObject::create();
        shot->setPosition({100, 100});
        shot->setData(static_cast<ThrowObject::TYPE>(k.type), caster, target, "given_move", "given_hit", false);
        // The recorder uses the skeleton without checking it, so a missing one has to stop the
        // test here.
        ASSERT_NE(shot->getSkeleton(), nullptr);
        platform::SkeletonData* look = k.look == CASTERS ? GameManager::GetSkillSpineData(caster->getInfo())
                                                          : GameManager::GetCommonNormalSpineData();
        EXPECT_EQ(shot->getSkeleton()->getSkeletonData(), look);
        // The kinds that take the caller's names aim at half the target's height.
        const float aimRise = k.type >= 33 && k.type != 40 ? rise : 0.0f;
        const Flight seen = fly(shot, platform::Vec2(700.0f, 100.0f + aimRise));
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.reported, target);
        EXPECT_EQ(seen.moving, k.move != nullptr ? k.move : "");
        if (k.move != nullptr) EXPECT_TRUE(seen.movingLoops);
        if (k.hit != nullptr) {
            EXPECT_EQ(seen.landing, k.hit);
            EXPECT_TRUE(seen.shownAtEnd);
        } else {
            EXPECT_FALSE(seen.shownAtEnd);
        }
        expectPath(seen, k.path, k.speed, aimRise);
        // A chain ends back at its start, which the path check has already confirmed.
        if (k.path != 3) {
            EXPECT_NEAR(seen.landed.x, 700.0f, 1.0f);
            EXPECT_NEAR(seen.landed.y, 100.0f + aimRise, 1.0f);
        }
        // Kinds 11 and 37 move to z-order 0 by the time they land, and the others keep the one
        // they were added with.
        EXPECT_EQ(seen.zOrderAtEnd, k.type == 11 || k.type == 37 ? 0 : 2001);
        switch (k.tail) {
            case NO_TAIL:
                EXPECT_FLOAT_EQ(seen.tailAtStart, -1.0f);
                break;
            case ARROW_TAIL:
                EXPECT_FLOAT_EQ(seen.tailAtStart, 15.0f);
                EXPECT_GT(seen.tailInFlight, 15.0f);
                break;
            case FIXED_ARROW_TAIL:
                EXPECT_FLOAT_EQ(seen.tailAtStart, 15.0f);
                EXPECT_FLOAT_EQ(seen.tailInFlight, 15.0f);
                break;
            case CHAIN_TAIL:
                EXPECT_FLOAT_EQ(seen.tailAtStart, 0.0f);
                EXPECT_GT(seen.tailInFlight, 0.0f);
                break;
        }
    }
}

// Aimed at a point, a kind loses most of what sets it apart: the names come from the caller, the
// skeleton from the caster, and there is no tail. Even the chain, kind 40, flies as a plain arc
// and lands on the point. The call-back still comes once, but with no actor.
TEST_F(ThrowKindsTest, EveryKindThrownAtAPointTakesTheCastersLookAndTheCallersNames) {
    caster->pauseCharacter();
    const platform::Vec2 point(700.0f, 100.0f);
    for (const ThrowRowCase& k : throwKinds()) {
        SCOPED_TRACE(k.type);
        ThrowObject* shot = ThrowObject::create();
        shot->setPosition({100, 100});
        shot->setData(static_cast<ThrowObject::TYPE>(k.type), caster, point, "given_move", "given_hit");
        ASSERT_NE(shot->getSkeleton(), nullptr);
        EXPECT_EQ(shot->getSkeleton()->getSkeletonData(), GameManager::GetSkillSpineData(caster->getInfo()));
        EXPECT_EQ(shot->getTail(), nullptr);
        const Flight seen = fly(shot, point);
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.reported, nullptr);
        EXPECT_EQ(seen.moving, "given_move");
        EXPECT_EQ(seen.landing, "given_hit");
        // Straight at 1500 for 36 (turned) and 37, a random arc at 1500 for 41, else an arc at 750.
        const int path = k.type == 36 ? 0 : k.type == 37 ? 1 : k.type == 41 ? 4 : 2;
        expectPath(seen, path, k.type == 36 || k.type == 37 || k.type == 41 ? 1500.0f : 750.0f, 0.0f);
        // This holds for every row, since no kind returns to its start when it is thrown at a
        // point.
        EXPECT_NEAR(seen.landed.x, point.x, 1.0f);
        EXPECT_NEAR(seen.landed.y, point.y, 1.0f);
        EXPECT_EQ(seen.zOrderAtEnd, k.type == 11 || k.type == 37 ? 0 : 2001);
        EXPECT_EQ(seen.tailAtStart, -1.0f);
    }
}

}  // namespace
