/*
 * Checks a caster's skill range markers, effect anchors, pooled skill nodes and dash on a battle
 * field. The fixture places a leading hero at (300, 300) and an enemy straight above at (300,
 * 600), and keeps the hero's record and skill at hand so that tests can reshape them. A test calls
 * the caster directly, steps frames where the result depends on time, and reads the nodes
 * afterwards. The table-driven tests run every row on the same caster, so whatever a row sets
 * stays in force until a later row sets it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/active_skill.h"
#include "battle/character.h"
#include "battle_field.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_progress_sprite.h"
#include "support/skilled_hero.h"

namespace {

using support::SkilledHero;

// A hero record holding one skill in slot 1, of range 300 and angle 90.
class SkillVisualsTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        skill = new InfoSkill;
        skill->setAttackRange(300.0f);
        skill->setAttackAngle(90.0f);
        record = new SkilledHero;
        record->setType(E_CHARACTER_TYPE::HERO);
        record->setIdx(101);
        record->setRid(1);
        record->setAttackRange(200.0f);
        // The tests later change the skill through the fixture's pointer and expect the caster to
        // follow, so the record has to hold this object and not a copy.
        record->setInfoSkill(1, skill);
        caster = FixedFighter::make(record, true, CharacterNode::PLACE_FIELD);
        place(caster, true, {300, 300});
        // Without the lead a hero's markers stay hidden on the field, and the visibility checks
        // below would fail.
        caster->setLeader(true);
        enemy = FixedFighter::make(monster(7), false, CharacterNode::PLACE_FIELD);
        place(enemy, false, {300, 600});
    }

    void TearDown() override {
        // The fixture's own references to the skill and the record go last, so both stay alive
        // while the base tear-down deals with the caster.
        BattleFieldTest::TearDown();
        skill->release();
        static_cast<platform::Ref*>(record)->release();
    }

    // Slot 0 belongs to skill 1, the only skill whose range the tests show.
    platform::Node* circle() const { return caster->skillRangeMarker[0]; }
    platform::Node* rectangle() const { return caster->skillRangeArea[0]; }

    InfoSkill* skill = nullptr;
    SkilledHero* record = nullptr;
    FixedFighter* caster = nullptr;
    FixedFighter* enemy = nullptr;
};

TEST_F(SkillVisualsTest, AMarkerHidesAfterItsDurationAndAShortOneIsPinned) {
    // A duration of 0 picks a default: the marker still shows at 1.9 s and is gone at 2.1 s.
    caster->showSkillRangeCircle(1, Character::SKILLRANGE_ATTACK, {300, 300}, 0.0f, 0.0f, 0.0f, 0.0f);
    support::stepFor(1.9f);
    EXPECT_TRUE(circle()->isVisible());
    support::stepFor(0.2f);
    EXPECT_FALSE(circle()->isVisible());

    caster->showSkillRangeRectangle(1, Character::SKILLRANGE_ATTACK, {300, 300}, 3.0f);
    caster->showSkillRangeCircle(1, Character::SKILLRANGE_ALLY, {300, 300}, 0.5f, 0.0f, 0.0f, 0.0f);
    // The true argument makes the hide respect pins. The 0.5 s circle is pinned, and that one pin
    // also keeps the 3 s rectangle on screen.
    caster->hideSkillRange(1, true);
    EXPECT_TRUE(circle()->isVisible());
    EXPECT_TRUE(rectangle()->isVisible());
    // A pin stops the hide call but not the timer: after 0.6 s the circle's 0.5 s are over, while
    // the rectangle has about 2.4 s left.
    support::stepFor(0.6f);
    EXPECT_FALSE(circle()->isVisible());
    EXPECT_TRUE(rectangle()->isVisible());

    // Shown again for longer, the circle loses its pin and a pin-respecting hide takes both.
    caster->showSkillRangeCircle(1, Character::SKILLRANGE_ALLY, {300, 300}, 3.0f, 0.0f, 0.0f, 0.0f);
    caster->hideSkillRange(1, true);
    EXPECT_FALSE(circle()->isVisible());
    EXPECT_FALSE(rectangle()->isVisible());
}

TEST_F(SkillVisualsTest, TheCircleTakesTheSkillsGeometryAndTheRangeMultiplier) {
    struct Case {
        const char* name;
        double ability46;
        float angleGiven;
        float recordAngle;
        float scale;
        int tag;
        float fill;
    };
    // A given angle of 0 falls back to the skill's own angle, and 0 there as well means a full
    // circle. The tag carries the resulting angle in degrees and the fill is its share of a turn:
    // 90 / 360 = 25 percent. A given 400 is cut to 360.
    const std::vector<Case> cases = {
        {"a sector of the record", 0.0, 0.0f, 90.0f, 1.0f, 90, 25.0f},
        {"no angle anywhere is a full circle", 0.0, 0.0f, 0.0f, 1.0f, 360, 100.0f},
        {"above 360 is a full circle", 0.0, 400.0f, 90.0f, 1.0f, 360, 100.0f},
        {"a multiplier above 1 widens", 1.2, 0.0f, 0.0f, 1.2f, 360, 100.0f},
        {"one below 1 does not", 0.8, 0.0f, 0.0f, 1.0f, 360, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caster->abilities[46] = c.ability46;
        skill->setAttackAngle(c.recordAngle);
        caster->showSkillRangeCircle(1, Character::SKILLRANGE_SPECIAL, {300, 300}, 1.0f, 0.0f, 0.0f, c.angleGiven);
        EXPECT_FLOAT_EQ(circle()->getScale(), c.scale);
        EXPECT_EQ(circle()->getTag(), c.tag);
        // The caster stores the multiplier as it is, even where the marker ignores it: 0.8 is kept
        // here while the circle's scale stays 1.
        EXPECT_FLOAT_EQ(caster->skillRangeScale, static_cast<float>(c.ability46));
        auto* fill = dynamic_cast<ZubNode::ZubSprite*>(circle()->getChildByTag(1));
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->getPercentage(), c.fill);
        // Turning the fill back by half its angle centres the sector on the marker's direction: a
        // 90 degree sector is turned by -45.
        EXPECT_FLOAT_EQ(fill->getRotation(), -static_cast<float>(c.tag) / 2.0f);
        EXPECT_EQ(fill->getColor(), platform::Color3B(120, 50, 217));
    }
    // After five shows the marker still has a single child, so showing it again must not pile up
    // fills.
    EXPECT_EQ(circle()->getChildrenCount(), 1u);
}

TEST_F(SkillVisualsTest, TheRectangleWidensAboveOneAndIsColouredByItsKind) {
    struct Case {
        const char* name;
        Character::SKILLRANGE_TYPE type;
        int classType;
        double ability46;
        float width;  // x scale
        float range;  // y scale
        platform::Color3B colour;
    };
    // Without widening the scales are 0.9 and 300 / 100 = 3. A multiplier of 1.5 stretches both,
    // to 1.35 and 4.5, while 0.8 and 0 change nothing. The class type decides the colour of attack
    // areas only: the ally row has the far attacker's type 4 and is still green.
    const std::vector<Case> cases = {
        {"a near attacker's attack is red", Character::SKILLRANGE_ATTACK, 1, 0.0, 0.9f, 3.0f, {223, 35, 47}},
        {"a far attacker's attack is blue", Character::SKILLRANGE_ATTACK, 4, 0.0, 0.9f, 3.0f, {35, 165, 223}},
        {"an ally area is green and 1.5 widens it", Character::SKILLRANGE_ALLY, 4, 1.5, 1.35f, 4.5f, {74, 223, 35}},
        {"a special area is purple and 0.8 keeps it", Character::SKILLRANGE_SPECIAL, 1, 0.8, 0.9f, 3.0f, {120, 50, 217}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record->setClassType(c.classType);
        record->settleTableData();
        // The skill is put back after settling, so slot 1 holds the fixture's skill whatever
        // settling did to the slots.
        record->setInfoSkill(1, skill);
        caster->abilities[46] = c.ability46;
        caster->showSkillRangeRectangle(1, c.type, {300, 300}, 1.0f);
        EXPECT_FLOAT_EQ(rectangle()->getScaleX(), c.width);
        EXPECT_FLOAT_EQ(rectangle()->getScaleY(), c.range);
        const platform::Node* fill = rectangle()->getChildByTag(1);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->getColor(), c.colour);
        EXPECT_EQ(fill->getOpacity(), 125);
        // The anchor is the middle of the bottom edge, so a longer range stretches the area
        // forward from the marker's position instead of to both sides of it.
        EXPECT_EQ(fill->getAnchorPoint(), platform::Vec2(0.5f, 0.0f));
    }
    EXPECT_EQ(rectangle()->getChildrenCount(), 1u);
}

TEST_F(SkillVisualsTest, ASectorTurnsTowardTheActionTargetUnlessTurnedAlready) {
    // The enemy now stands directly to the caster's right, which is a rotation of 90 degrees when
    // 0 points up.
    enemy->setPosition(600, 300);
    caster->actionTarget = enemy;
    struct Case {
        const char* name;
        float angle;
        float rotation;
        bool livingTarget;
        float shown;
    };
    const std::vector<Case> cases = {
        {"a sector turns to it", 90.0f, 0.0f, true, 90.0f},
        {"a full circle does not", 360.0f, 0.0f, true, 0.0f},
        {"nor a sector given its turn", 90.0f, 30.0f, true, 30.0f},
        {"nor one without a living target", 90.0f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only target is cleared for the last row; actionTarget still points at the enemy, which
        // shows that an action target alone does not turn the sector.
        caster->target = c.livingTarget ? enemy : nullptr;
        caster->showSkillRangeCircle(1, Character::SKILLRANGE_ATTACK, {300, 300}, 1.0f, c.rotation, 0.0f, c.angle);
        EXPECT_FLOAT_EQ(circle()->getRotation(), c.shown);
    }
}

TEST_F(SkillVisualsTest, OnlyTheLeaderABossAndAViewerShowTheirMarkers) {
    struct Case {
        const char* name;
        bool leader;
        E_CHARACTER_TYPE type;
        bool testField;
        CharacterNode::PLACE where;
        bool shown;
    };
    // Each row differs from the plain hero, who shows nothing, in what earns a marker: the lead,
    // the boss type or the test field flag. The arena row shows that the lead does not count
    // there.
    const std::vector<Case> cases = {
        {"the leader", true, E_CHARACTER_TYPE::HERO, false, CharacterNode::PLACE_FIELD, true},
        {"another hero", false, E_CHARACTER_TYPE::HERO, false, CharacterNode::PLACE_FIELD, false},
        {"the leader in the arena", true, E_CHARACTER_TYPE::HERO, false, CharacterNode::PLACE_ARENA, false},
        {"a boss", false, E_CHARACTER_TYPE::BOSS, false, CharacterNode::PLACE_FIELD, true},
        {"a viewer actor", false, E_CHARACTER_TYPE::HERO, true, CharacterNode::PLACE_FIELD, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caster->setLeader(c.leader);
        record->setType(c.type);
        caster->setTestField(c.testField);
        // The place is set on the living caster, so one actor can serve both the field and the
        // arena rows.
        caster->place = c.where;
        caster->actionTarget = enemy;
        caster->showSkillRangeRectangle(1, Character::SKILLRANGE_ATTACK, {310, 320}, 1.0f);
        EXPECT_EQ(rectangle()->isVisible(), c.shown);
        // Placed either way: the range queries read it.
        EXPECT_EQ(rectangle()->getPosition(), platform::Vec2(310, 320));
        EXPECT_FLOAT_EQ(rectangle()->getScaleX(), 90.0f / 100.0f);
        EXPECT_FLOAT_EQ(rectangle()->getScaleY(), 300.0f / 100.0f);
        EXPECT_FLOAT_EQ(rectangle()->getRotation(), 0.0f);
    }
}

TEST_F(SkillVisualsTest, EffectAnchorsMirrorWithTheFacing) {
    caster->setSpineScale(0.5f);
    caster->setPosition(100, 100);
    caster->setAttackEffectPosition({40, 60});
    caster->setSkillEffectPosition(2, {40, 60});
    caster->setDirection(CharacterNode::DIRECTION_RIGHT);
    // The offset is scaled before it is added: (40, 60) at 0.5 is (20, 30), which from (100, 100)
    // gives (120, 130). Facing left flips only x, giving 100 - 20 = 80.
    EXPECT_EQ(caster->getAttackEffectPosition(), platform::Vec2(120, 130));
    caster->setDirection(CharacterNode::DIRECTION_LEFT);
    EXPECT_EQ(caster->getAttackEffectPosition(), platform::Vec2(80, 130));
    EXPECT_EQ(caster->getSkillEffectPosition(2), platform::Vec2(80, 130));
}

TEST_F(SkillVisualsTest, ReadyingHidesAnEnemysSkillVisualsAndDropsItsAggro) {
    Character* foe = place(Character::create(hero(102), false, CharacterNode::PLACE_FIELD, false), false, {500, 300});
    // The visible nodes and the filled aggro list are set up first, so that readying has something
    // to clear.
    ASSERT_FALSE(foe->activeSkills[0].empty());
    ActiveSkill* mine = caster->getActiveSkill(1);
    ActiveSkill* theirs = foe->getActiveSkill(1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    mine->setVisible(true);
    theirs->setVisible(true);
    foe->addAggro(caster, 10.0, false);
    ASSERT_FALSE(foe->aggroList.empty());

    // Both fighters get the same call; whether the visuals survive depends on the side they belong
    // to.
    caster->readyCharacter();
    foe->readyCharacter();
    // The player's own visuals play on into the next battle.
    EXPECT_TRUE(mine->isVisible());
    EXPECT_FALSE(theirs->isVisible());
    EXPECT_TRUE(foe->aggroList.empty());
}

TEST_F(SkillVisualsTest, AHerosPooledSkillNodesGoOnTheFieldWithTheSkillsTakingTurns) {
    std::vector<int> skills;
    // Walks the field's children in order and notes the skill whose pool holds each one; children
    // in no pool, such as the fighters, are passed over. Five nodes for each of three skills give
    // 15 entries, and they must alternate 1, 2, 3 rather than come pool by pool.
    for (platform::Node* child : caster->getField()->getChildren()) {
        for (int skill = 1; skill <= 3; ++skill) {
            const auto& pool = caster->activeSkills[static_cast<std::size_t>(skill - 1)];
            if (std::find(pool.begin(), pool.end(), child) != pool.end()) skills.push_back(skill);
        }
    }
    const std::vector<int> turns = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    EXPECT_EQ(skills, turns);
}

TEST_F(SkillVisualsTest, PooledSkillNodesStartCleanAndFollowTheirTarget) {
    // Heroes start with five nodes per skill.
    ASSERT_EQ(caster->activeSkills[0].size(), 5u);
    ActiveSkill* node = caster->getActiveSkill(1);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.25f);
    EXPECT_EQ(node->followEffect, EFFECT_NONE);
    EXPECT_EQ(node->getName(), "NOT_REMOVE_NAME");

    node->setVisible(true);
    node->play("skill_loop", true);
    node->setFollowTarget(enemy, 5);
    node->setFollowAddPosition({10, 0});
    enemy->body->setScaleX(1.0f);
    // A node catches up with its target during a frame, so position, order and mirroring are read
    // only after a step.
    support::stepFrames(1);
    EXPECT_EQ(node->getPosition(), enemy->getPosition() + platform::Vec2(10, 0));
    EXPECT_EQ(node->getLocalZOrder(), enemy->getLocalZOrder() + 5);
    EXPECT_GT(node->getScaleX(), 0.0f);
    enemy->body->setScaleX(-1.0f);
    support::stepFrames(1);
    EXPECT_LT(node->getScaleX(), 0.0f);
    // From here the node keeps the sign it last copied: it stays mirrored although the enemy's
    // body turns back to a positive scale.
    node->setIgnoreScaleX(true);
    enemy->body->setScaleX(1.0f);
    support::stepFrames(1);
    EXPECT_LT(node->getScaleX(), 0.0f);

    // Watching a stun: it hides the frame after the stun ends.
    enemy->addEffectSkill(caster, EFFECT_STUN, 0.5f, 0, true);
    node->followEffect = EFFECT_STUN;
    // The first step runs with the stun still on and must leave the node visible. Once the effect
    // is cleared, the next step hides the node and also drops its follow target.
    support::stepFrames(1);
    EXPECT_TRUE(node->isVisible());
    enemy->clearEffectSkill();
    support::stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getFollowTarget(), nullptr);

    // A hidden node is the next one handed out, still watching what it watched.
    EXPECT_EQ(caster->getActiveSkill(1), node);
    // Handing a node out again does not reset followEffect, so whoever takes it for another
    // purpose has to set the field anew.
    EXPECT_EQ(node->followEffect, EFFECT_STUN);
}

TEST_F(SkillVisualsTest, SkillNodesHideAfterTheirLifeTimeTheirOneShotOrAMissingAnimation) {
    ActiveSkill* timed = caster->getActiveSkill(1);
    // A node counts as free while it is hidden. Showing it before the next getActiveSkill call is
    // what makes that call return a different one.
    timed->setVisible(true);
    timed->play("skill_loop", true);
    timed->lifeTime = 0.5f;
    ActiveSkill* once = caster->getActiveSkill(1);
    ASSERT_NE(once, timed);
    once->setVisible(true);
    EXPECT_TRUE(once->play("skill_fx", false));
    support::stepFor(0.4f);
    EXPECT_TRUE(timed->isVisible());
    EXPECT_TRUE(once->isVisible());
    // At 0.6 s in total both nodes are gone, for different reasons: the looping one has passed its
    // 0.5 s life time, the other has played its animation once.
    support::stepFor(0.2f);
    EXPECT_FALSE(timed->isVisible());
    EXPECT_FALSE(once->isVisible());

    ActiveSkill* missing = caster->getActiveSkill(1);
    missing->setVisible(true);
    // A failed play hides the node as well as returning false, so a missing animation cannot leave
    // an idle visual on screen or keep the node from being reused.
    EXPECT_FALSE(missing->play("no_such_animation", false));
    EXPECT_FALSE(missing->isVisible());

    // All busy: the pool grows by one.
    for (int taken = 0; taken < 6; ++taken) {
        // The three nodes used above are hidden again, so the first five turns take the existing
        // nodes and the sixth finds none free, taking the pool from 5 to 6.
        ActiveSkill* one = caster->getActiveSkill(1);
        one->setVisible(true);
        one->play("skill_loop", true);
    }
    EXPECT_EQ(caster->activeSkills[0].size(), 6u);
    // The hide has to reach the node added by growth too, not just the five the hero started with.
    caster->hideSkillEffAll();
    for (ActiveSkill* one : caster->activeSkills[0]) EXPECT_FALSE(one->isVisible());
}

TEST_F(SkillVisualsTest, TheDashStopsAtAttackRangeOnTheCastersSide) {
    bool called = false;
    caster->actionTarget = enemy;
    enemy->setPosition(600, 300);
    caster->moveSkillPosition([&called] { called = true; });
    support::stepFor(0.25f);
    EXPECT_TRUE(called);
    // The dash uses the record's attack range of 200, not the skill's 300. Coming from x 300
    // toward an enemy at 600, the caster stops on the near side, at 400.
    EXPECT_NEAR(caster->getPositionX(), 600.0f - 200.0f, 0.01f);
    EXPECT_NEAR(caster->getPositionY(), 300.0f, 0.01f);

    // In the arena only a supporter dashes.
    called = false;
    caster->place = CharacterNode::PLACE_ARENA;
    caster->moveSkillPosition([&called] { called = true; });
    // The same 0.25 s that was enough for the dash above passes without the callback, so a caller
    // in the arena cannot count on it to continue a skill.
    support::stepFor(0.25f);
    EXPECT_FALSE(called);
}

}  // namespace
