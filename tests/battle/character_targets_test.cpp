/*
 * Covers how a fighter finds others: its own attack target, the members of a skill's range marker,
 * and lists sorted by distance, health or chance. Fighters are placed at chosen points so that
 * each distance can be worked out by hand, often right on a limit or just past it. Queries return
 * a team, which is copied into a plain vector so that members and order can be compared together.
 * Random draws are seeded where the result has to repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "fixed_fighter.h"
#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr float kTargetsTestPi = 3.14159265f;

// The point `distance` away from `from` in the compass direction (0 up, clockwise).
platform::Vec2 toward(const platform::Vec2& from, float degrees, float distance) {
    // Angles run clockwise from up, so x takes the sine and y the cosine: 90 degrees at distance
    // 100 lands 100 to the right.
    const float radians = degrees * kTargetsTestPi / 180.0f;
    return {from.x + std::sin(radians) * distance, from.y + std::cos(radians) * distance};
}

std::vector<Character*> membersOf(const Character::Team& team) { return {team.begin(), team.end()}; }

// Fighters start with 1000 HP and a vision of 300 unless a test asks for something else, so
// distances under 300 are visible by default.
class CharacterTargetsTest : public BattleFieldTest {
protected:
    void TearDown() override {
        // Auto battle is a setting of a singleton, and leaving it on would widen the vision of
        // leaders in later tests.
        UserInfo::getInstance().setLocalAutoBattle(false);
        BattleFieldTest::TearDown();
    }

    FixedFighter* fighter(bool mine, const platform::Vec2& at, int vision = 300,
                          CharacterNode::PLACE where = CharacterNode::PLACE_FIELD) {
        InfoCharacter* record = mine ? static_cast<InfoCharacter*>(hero(101)) : monster(7);
        // The vision belongs to the record, so it is set before the fighter is made from it.
        record->setManualVision(vision);
        auto* made = FixedFighter::make(record, mine, where);
        place(made, mine, at);
        made->setMaxHp(1000);
        return made;
    }

    // A fighter of the content's third party, on the battle's list of them.
    FixedFighter* thirdParty(const platform::Vec2& at) {
        auto* made = FixedFighter::make(monster(30), false, CharacterNode::PLACE_FIELD);
        GameScene::getInstance()->getField()->addChild(made);
        made->setPosition(at);
        made->startCharacter();
        // The battle's list holds plain pointers, so the fighter takes an extra reference for its
        // place there.
        made->retain();
        battle->anotherTeamList().push_back(made);
        return made;
    }

    // A range marker of skill 1: centre, rotation, scale (radius 300 each) and opening angle.
    platform::Node* marker(FixedFighter* owner, const platform::Vec2& centre, float rotation, int angle) {
        platform::Node* node = platform::Node::create();
        node->setPosition(centre);
        node->setRotation(rotation);
        // The marker node carries the opening angle of its sector in its tag.
        node->setTag(angle);
        GameScene::getInstance()->getField()->addChild(node);
        // Skill numbers start at 1 and marker indexes at 0, so skill 1 uses entry 0.
        owner->skillRangeMarker[0] = node;
        return node;
    }
};

// The first two enemies are both 100 away, so the one earlier in the list wins. The third, 400
// away, lies outside the vision of 300. When no candidate is left, the search returns false and
// also clears the old target.
TEST_F(CharacterTargetsTest, TheNearestActingEnemyInVisionIsChosenAndTiesKeepListOrder) {
    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* first = fighter(false, {600, 500});
    FixedFighter* second = fighter(false, {400, 500});
    fighter(false, {500, 900});  // outside vision
    ASSERT_TRUE(me->isFindTarget(false));
    EXPECT_EQ(me->getTarget(), first);
    EXPECT_EQ(me->getTargetPos(), first->getPosition());

    // A target that stops acting is replaced at the next search; one respawning is never chosen.
    first->setState(CharacterNode::STATE_DIE);
    ASSERT_TRUE(me->isFindTarget(false));
    EXPECT_EQ(me->getTarget(), second);
    second->setState(CharacterNode::STATE_RESPAWN);
    EXPECT_FALSE(me->isFindTarget(false));
    EXPECT_EQ(me->getTarget(), nullptr);
}

// The row reaches 100 up or down, limit included. The enemy at y 601 is just 103 away but off the
// row by 1, so the one at y 600 is chosen although it is 316 away.
TEST_F(CharacterTargetsTest, InTheMonsterParkEnemiesOffTheRowAreIgnored) {
    FixedFighter* me = fighter(true, {500, 500}, 1000, CharacterNode::PLACE_MONPARK);
    fighter(false, {520, 601}, 300, CharacterNode::PLACE_MONPARK);
    FixedFighter* onRow = fighter(false, {800, 600}, 300, CharacterNode::PLACE_MONPARK);
    ASSERT_TRUE(me->isFindTarget(false));
    EXPECT_EQ(me->getTarget(), onRow);
}

TEST_F(CharacterTargetsTest, ATeamMateOfTheSameGroupLendsItsTarget) {
    struct Case {
        const char* name;
        int mateGroup;
        bool useTeamTarget;
        bool leader;
        bool autoBattle;
        bool lent;
    };
    // The near enemy is 100 from the searcher and the mate's target about 566, beyond the vision
    // of 300. Getting the far one therefore proves that it was lent, and that a lent target need
    // not be in vision. A leader steered by hand borrows nothing.
    const std::vector<Case> cases = {
        {"same group", 1, true, false, false, true},
        {"other group", 2, true, false, false, false},
        {"not asked", 1, false, false, false, false},
        {"leader by hand", 1, true, true, false, false},
        {"leader on auto", 1, true, true, true, true},
    };
    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* mate = fighter(true, {100, 100});
    FixedFighter* near = fighter(false, {600, 500});
    FixedFighter* far = fighter(false, {100, 900});
    me->setGroup(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the target found in the previous row could be kept and hide the result of
        // this one.
        me->setTarget(nullptr);
        me->setLeader(c.leader);
        UserInfo::getInstance().setLocalAutoBattle(c.autoBattle);
        mate->setGroup(c.mateGroup);
        mate->setTarget(far);
        ASSERT_TRUE(me->isFindTarget(c.useTeamTarget));
        EXPECT_EQ(me->getTarget(), c.lent ? far : near);
    }
}

TEST_F(CharacterTargetsTest, TheVisionFollowsTheContentTheSideAndTheLeader) {
    struct Case {
        const char* name;
        CharacterNode::PLACE where;
        bool mine;
        bool leader;
        bool autoBattle;
        float vision;
    };
    // 9999 stands for the whole field. The arena, enemies in the tower and a leader on auto get
    // it, while the others keep the 250 of their record.
    const std::vector<Case> cases = {
        {"arena", CharacterNode::PLACE_ARENA, true, false, false, 9999},
        {"park keeps its own", CharacterNode::PLACE_MONPARK, false, false, false, 250},
        {"enemy in the tower", CharacterNode::PLACE_TOWER, false, false, false, 9999},
        {"mine in the tower", CharacterNode::PLACE_TOWER, true, false, false, 250},
        {"field enemy", CharacterNode::PLACE_FIELD, false, false, false, 250},
        {"leader by hand", CharacterNode::PLACE_FIELD, true, true, false, 250},
        {"leader on auto", CharacterNode::PLACE_FIELD, true, true, true, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().setLocalAutoBattle(c.autoBattle);
        FixedFighter* one = fighter(c.mine, {500, 500}, 250, c.where);
        one->setLeader(c.leader);
        EXPECT_FLOAT_EQ(one->getFindTargetVision(), c.vision);
    }
}

// The two limits differ: cycling accepts an enemy at exactly the vision of 200, while the button
// needs one closer than that. The enemy 400 away is skipped, so cycling goes from the first to the
// edge and back to the first.
TEST_F(CharacterTargetsTest, CyclingTakesTheNextEnemyInVisionAndEnableNeedsOneStrictlyInside) {
    FixedFighter* me = fighter(true, {500, 500}, 200);
    FixedFighter* first = fighter(false, {600, 500});
    FixedFighter* edge = fighter(false, {700, 500});
    fighter(false, {900, 500});
    me->setTarget(first);
    ASSERT_TRUE(me->isFindTargetNext());
    EXPECT_EQ(me->getTarget(), edge);
    ASSERT_TRUE(me->isFindTargetNext());
    EXPECT_EQ(me->getTarget(), first);
    EXPECT_TRUE(me->isFindTargetEnable());

    first->setState(CharacterNode::STATE_DIE);
    me->setTarget(edge);
    // Alone in vision: the target stays.
    EXPECT_TRUE(me->isFindTargetNext());
    EXPECT_EQ(me->getTarget(), edge);
    // Exactly at the vision distance is not enough to enable the button.
    EXPECT_FALSE(me->isFindTargetEnable());
}

TEST_F(CharacterTargetsTest, SectorsWrapAroundUpExceptForTheThirdParty) {
    FixedFighter* me = fighter(true, {100, 100});
    const platform::Vec2 centre(500, 500);
    // Rotation 10 with an opening of 60 covers 30 to each side, from -20 to 40 degrees. 350 is the
    // same direction as -10 and so lies inside once angles wrap; 90 is outside.
    marker(me, centre, 10, 60);
    FixedFighter* enemyInside = fighter(false, toward(centre, 350, 100));
    fighter(false, toward(centre, 90, 100));
    FixedFighter* allyInside = fighter(true, toward(centre, 350, 100));
    FixedFighter* another = thirdParty(toward(centre, 350, 100));
    FixedFighter* anotherUnwrapped = thirdParty(toward(centre, 20, 100));
    // Third-party fighters are reached through this pointer to the battle's list, which has to be
    // set before the query.
    me->anotherTeam = &battle->anotherTeamList();

    EXPECT_EQ(membersOf(me->getSkillRangeInEnemy(1)), std::vector<Character*>{enemyInside});
    EXPECT_EQ(membersOf(me->getSkillRangeInAlly(1)), std::vector<Character*>{allyInside});
    // For the third party 350 is compared as it stands, against -20 to 40, and falls outside. The
    // one at 20 degrees needs no wrapping and is found.
    EXPECT_EQ(membersOf(me->getSkillRangeInAnother(1)), std::vector<Character*>{anotherUnwrapped});
    // Skill 2 has been given no marker, so its range is empty.
    EXPECT_TRUE(me->getSkillRangeInEnemy(2).empty());

    another->removeCharacter();
    anotherUnwrapped->removeCharacter();
}

TEST_F(CharacterTargetsTest, TheRangeAbilityWidensOnlyTheEnemySectors) {
    FixedFighter* me = fighter(true, {100, 100});
    const platform::Vec2 centre(500, 500);
    // A full circle leaves distance as the one thing that decides.
    marker(me, centre, 0, 360);
    FixedFighter* beyond = fighter(false, toward(centre, 45, 330));
    fighter(true, toward(centre, 45, 330));
    struct Case {
        double range;
        bool reached;
    };
    // The marker's radius of 300 is multiplied by ability 46. The enemy at 330 is missed at 1.0
    // and 0.5, but 1.2 gives 360 and reaches it.
    for (const Case& c : {Case{1.0, false}, Case{0.5, false}, Case{1.2, true}}) {
        SCOPED_TRACE(c.range);
        me->abilities[46] = c.range;
        EXPECT_EQ(membersOf(me->getSkillRangeInEnemy(1)), c.reached ? std::vector<Character*>{beyond} : std::vector<Character*>{});
        // The query also stores the scale it used on the fighter, even when it finds nobody.
        EXPECT_FLOAT_EQ(me->skillRangeScale, static_cast<float>(c.range));
        // The ally sectors keep the marker's own radius.
        EXPECT_TRUE(me->getSkillRangeInAlly(1).empty());
    }
}

// By distance the order is 0, 100, 200 and 300, and the asker itself comes first because it
// belongs to its own allies. The health orders compare HP as a share of the max, so a max of 0
// needs its own answer instead of a division.
TEST_F(CharacterTargetsTest, NearestAndHealthOrdersSortAsAskedAndGuardAZeroMaximum) {
    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* far = fighter(true, {800, 500});
    FixedFighter* near = fighter(true, {600, 500});
    FixedFighter* mid = fighter(true, {500, 700});
    EXPECT_EQ(membersOf(me->getNearAlly()), (std::vector<Character*>{me, near, mid, far}));

    far->currentHP = 500;   // 0.5
    near->currentHP = 200;  // 0.2
    mid->setMaxHp(0);       // no maximum: ratio 0
    EXPECT_EQ(membersOf(me->getLowHpAlly()), (std::vector<Character*>{mid, near, far, me}));
    // The battle's own list is left in that order.
    EXPECT_EQ(battle->myTeamList(), (std::vector<Character*>{mid, near, far, me}));
    EXPECT_EQ(membersOf(me->getHighHpAlly()), (std::vector<Character*>{me, far, near, mid}));
    // 100 % and 50 % and 20 %; the actor without a maximum is left out.
    EXPECT_NEAR(me->getAllyPercentHP(), (1.0f + 0.5f + 0.2f) / 3.0f * 100.0f, 0.01f);
}

// Two distances matter here: the one to the centre decides who is in, limit included, and the one
// to the asker decides the order. That is why inner, 250 from the asker, comes before rim, 400
// away. Enemies that are hidden or not acting are left out.
TEST_F(CharacterTargetsTest, RangeQueriesFilterAroundTheirCentreAndPutTheAskerNearestFirst) {
    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* rim = fighter(false, {900, 500});     // 100 from the centre, 400 from me
    FixedFighter* inner = fighter(false, {750, 500});   // 50 from the centre, 250 from me
    FixedFighter* hidden = fighter(false, {700, 500});  // 100 from the centre, 200 from me, unseen
    hidden->setCompulsionVisible(false);
    FixedFighter* down = fighter(false, {800, 401});    // 99 from the centre
    down->setState(CharacterNode::STATE_DIE);
    fighter(false, {800, 399});                         // 101 from the centre
    const platform::Vec2 centre(800, 500);
    EXPECT_EQ(membersOf(me->getRangeInEnemy(centre, 100.0f)), (std::vector<Character*>{inner, rim}));
    // The random form with a count of at least its candidates keeps that order.
    EXPECT_EQ(membersOf(me->getRangeInRandomEnemy(5, centre, 100.0f)), (std::vector<Character*>{inner, rim}));

    FixedFighter* mateFar = fighter(true, {850, 500});
    FixedFighter* mateHidden = fighter(true, {790, 500});
    mateHidden->setCompulsionVisible(false);
    // Allies need not be seen; the asker itself is 300 from the centre, outside.
    EXPECT_EQ(membersOf(me->getRangeInAlly(centre, 100.0f)), (std::vector<Character*>{mateHidden, mateFar}));

    // The unseen enemy 200 away does not count.
    EXPECT_TRUE(me->isRangeInEnemy(250.0f));
    EXPECT_FALSE(me->isRangeInEnemy(249.0f));
}

TEST_F(CharacterTargetsTest, AZuvuvorsShortReachIsSevenTenthsOfTheRange) {
    struct Case {
        const char* name;
        bool zuvuvor;
        bool shortened;
        bool reached;
    };
    // The other fighter stands 80 away with a range of 100. Shortened to 70 the range no longer
    // reaches, and this needs both the zuvuvor flag on the record and the caller's request.
    const std::vector<Case> cases = {
        {"a hero, shortening asked", false, true, true},
        {"a zuvuvor, shortening not asked", true, false, true},
        {"a zuvuvor, shortening asked", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMonster* record = monster(7);
        record->setIsZuvuvor(c.zuvuvor);
        auto* asker = FixedFighter::make(record, true, CharacterNode::PLACE_FIELD);
        place(asker, true, {500, 500});
        FixedFighter* other = fighter(false, {580, 500});
        EXPECT_EQ(asker->isAttackEnable(asker->getPosition(), other, 100.0f, c.shortened), c.reached);
        // A target that is not acting cannot be attacked, even within the full range.
        other->setState(CharacterNode::STATE_DIE);
        EXPECT_FALSE(asker->isAttackEnable(asker->getPosition(), other, 100.0f, false));
    }
}

TEST_F(CharacterTargetsTest, RandomPicksDrawDistinctMembersAndAllOfThemInListOrder) {
    FixedFighter* me = fighter(true, {500, 500});
    std::vector<Character*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(fighter(false, {600.0f + 10.0f * i, 500}));
    EXPECT_EQ(membersOf(me->getRandomEnemy(4)), enemies);
    // Asking for more than there are returns what there is, in list order and without repeats.
    // Asking for 0 returns nobody.
    EXPECT_EQ(membersOf(me->getRandomEnemy(9)), enemies);
    EXPECT_TRUE(me->getRandomEnemy(0).empty());

    platform::Random::seedEngine(7);
    const std::vector<Character*> drawn = membersOf(me->getRandomEnemy(2));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
    // The same seed has to give the same draw, in the same order, so the choice depends on the
    // shared random engine alone.
    platform::Random::seedEngine(7);
    EXPECT_EQ(membersOf(me->getRandomEnemy(2)), drawn);
}

// Class 5 is the healer. It comes before the dealer although it was added to the team later,
// because a debuffed healer ranks first. Asking for 3 when just two are debuffed fills the last
// place with an ally that has no debuff.
TEST_F(CharacterTargetsTest, DebuffedHealersComeFirstThenOtherDebuffedAllies) {
    FixedFighter* me = fighter(true, {500, 500});
    me->getInfo()->setClassType(1);
    FixedFighter* dealer = fighter(true, {510, 500});
    dealer->getInfo()->setClassType(2);
    FixedFighter* healer = fighter(true, {520, 500});
    healer->getInfo()->setClassType(5);
    dealer->addEffectSkill(me, EFFECT_STUN, 5.0f, 0, false);
    healer->addEffectSkill(me, EFFECT_STUN, 5.0f, 0, false);
    EXPECT_EQ(membersOf(me->getRandomDebuffAlly(2)), (std::vector<Character*>{healer, dealer}));
    EXPECT_EQ(membersOf(me->getRandomDebuffAlly(3)), (std::vector<Character*>{healer, dealer, me}));
}

TEST_F(CharacterTargetsTest, TheTeamTargetGroupNeedsAMateWithATarget) {
    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* mate = fighter(true, {510, 500});
    FixedFighter* groupTwo = fighter(false, {600, 500});
    groupTwo->setGroup(2);
    FixedFighter* alsoTwo = fighter(false, {610, 500});
    alsoTwo->setGroup(2);
    fighter(false, {620, 500})->setGroup(3);
    // With no mate holding a target the group is 0, and the query built on it returns nobody.
    EXPECT_EQ(me->getTeamTarget(), 0);
    EXPECT_TRUE(me->getRandomTeamTargetGroup(5).empty());
    mate->setTarget(groupTwo);
    // The mate's target belongs to group 2, so 2 is the answer. The query then returns both
    // members of that group, fewer than the 5 asked for, and leaves out the enemy of group 3.
    EXPECT_EQ(me->getTeamTarget(), 2);
    EXPECT_EQ(membersOf(me->getRandomTeamTargetGroup(5)), (std::vector<Character*>{groupTwo, alsoTwo}));
}

}  // namespace
