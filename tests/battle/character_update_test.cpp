/*
 * Puts one player fighter and one enemy on a battle field and checks how the fighter picks
 * targets, attacks, casts, moves and ages its timers. A test sets the fields it depends on,
 * advances time, then reads back the state or what the hook fighter recorded. Time moves in three
 * ways: the frame stepper runs frames, a direct update call takes a chosen delta, and an update of
 * the skeleton alone reaches animation moments while the actor is paused. Settings in singletons
 * such as UserInfo and GameScene are shared between tests, hence the resets at the end of several
 * of them.
 */
#include <gtest/gtest.h>

#include "battle/character.h"
#include "battle_field.h"
#include "skill_field.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"

namespace {

class CharacterUpdateTest : public BattleFieldTest {
protected:
    // My fighter at (100, 100) with an enemy monster 50 points to its right.
    void SetUp() override {
        // The base fixture supplies hero, monster and place, so its set-up has to run before they
        // are used.
        BattleFieldTest::SetUp();
        InfoUnit* record = hero(101);
        // A fighter that is not the leader searches within its record's vision.
        record->setManualVision(1000);
        // The player's side gets the hook fighter, whose recorded hits, skill starts and attack
        // ends let a test count what an animation triggered; the enemy is a plain Character.
        fighter = HookFighter::make(record, true, CharacterNode::PLACE_FIELD);
        place(fighter, true, {100, 100});
        enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {150, 100});
    }

    HookFighter* fighter = nullptr;
    Character* enemy = nullptr;
};

// Follows one attack from target search to rest: after one frame the leader has chosen the enemy
// and started swinging, by 0.6 s the hit has landed, and by 1.1 s the animation is over. Automatic
// battle is on because a leader outside it chooses no target by itself.
TEST_F(CharacterUpdateTest, AnAttackHitsItsCapturedTargetOnceAndReturnsToIdle) {
    int supporterTurns = 0;
    fighter->setLeader(true);
    UserInfo::getInstance().setLocalAutoBattle(true);
    fighter->hitCallback = [&supporterTurns] { ++supporterTurns; };
    // Longer than the animation, so that the end of the attack is followed by a rest.
    fighter->attackSpeed = 3.0f;
    // This timer counts up from the last attack. 5.0 is past the interval of 3.0, so the first
    // frame may attack, and the start sets the timer back, which is why it reads below 0.1
    // afterwards.
    fighter->attackDelayTime = 5.0f;
    support::stepFrames(1);
    ASSERT_EQ(fighter->getState(), CharacterNode::STATE_ATTACK);
    EXPECT_EQ(fighter->getActionTarget(), enemy);
    EXPECT_EQ(fighter->getDirection(), CharacterNode::DIRECTION_RIGHT);
    EXPECT_LT(fighter->attackDelayTime, 0.1f);

    support::stepFor(0.6f);
    ASSERT_EQ(fighter->hits.size(), 1u);
    EXPECT_EQ(fighter->hits.front(), enemy);
    EXPECT_EQ(supporterTurns, 1);
    // The hit falls inside the animation, so the state has not left attack yet; the end comes in
    // the next step, between 0.6 and 1.1 s.
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_ATTACK);

    support::stepFor(0.5f);
    EXPECT_EQ(fighter->attackEnds, 1);
    EXPECT_EQ(fighter->hits.size(), 1u);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
    UserInfo::getInstance().setLocalAutoBattle(false);
}

TEST_F(CharacterUpdateTest, AHitWithoutACapturedTargetRunsNoHook) {
    fighter->hitCallback = [] { FAIL() << "no hit happened"; };
    fighter->setLeader(true);
    fighter->changeAnimation(CharacterNode::STATE_ATTACK, false);
    fighter->pauseCharacter();
    // 0.6 s is the span within which the captured attack above lands its hit, so an empty list
    // means the hit moment passed without a target, not that it was still to come.
    fighter->spine->update(0.6f);
    EXPECT_TRUE(fighter->hits.empty());
}

// A refused start must cost nothing: the state does not turn to attack, and the timer holds its
// 5.0 plus the frame's 1/60 instead of going back to zero, so the fighter is still due for an
// attack.
TEST_F(CharacterUpdateTest, ARefusedAttackStartLeavesStateAndIntervalAlone) {
    fighter->startAllowed = false;
    fighter->attackDelayTime = 5.0f;
    fighter->update(1.0f / 60.0f);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
    EXPECT_GT(fighter->attackDelayTime, 5.0f);
}

// Showing an effect and being under it are separate. A duration of 0 gives the fighter the display
// only, and the attack that starts in the next frame shows that the display does not hold it back.
TEST_F(CharacterUpdateTest, AnEffectAddedWithNoTimeShowsButIsNotInForce) {
    fighter->setLeader(true);
    UserInfo::getInstance().setLocalAutoBattle(true);
    fighter->attackDelayTime = 5.0f;
    ASSERT_NE(fighter->addEffectSkill(enemy, EFFECT_BLIND, 0.0f, 0.0, true), nullptr);
    EXPECT_TRUE(showsEffect(fighter, EFFECT_BLIND));
    EXPECT_FALSE(fighter->isEffectSkill(EFFECT_BLIND));
    EXPECT_FALSE(fighter->isDebuff());
    support::stepFrames(1);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_ATTACK);
    UserInfo::getInstance().setLocalAutoBattle(false);
}

TEST_F(CharacterUpdateTest, ALongFrameAdvancesEveryTimerByAFifthOfASecond) {
    // With no target and the enemy dead there is nothing to attack. An attack would set
    // attackDelayTime back and spoil the reading of 0.2.
    fighter->setTarget(nullptr);
    enemy->setState(CharacterNode::STATE_DIE);
    fighter->update(0.5f);
    EXPECT_FLOAT_EQ(fighter->attackDelayTime, 0.2f);
    // The expected value is the float 0.2f widened to double, about 0.200000003. The double
    // literal 0.2 differs from it by more than this comparison allows.
    EXPECT_DOUBLE_EQ(fighter->meterTime, 0.2f);
    for (float elapsed : fighter->atkPerTime) EXPECT_FLOAT_EQ(elapsed, 0.2f);

    // This timer runs down while the ones above run up, but the same cap applies: a frame of 0.5
    // counts as 0.2, so 1.0 becomes 0.8.
    fighter->dieAfterFewSec = true;
    fighter->dieAfterFewSecTime = 1.0f;
    fighter->update(0.5f);
    EXPECT_FLOAT_EQ(fighter->dieAfterFewSecTime, 0.8f);
}

// The interval is ready and an enemy stands 50 points away, so nothing but the stun keeps the
// fighter idle. The timer still goes from 5.0 to 5.1; the frame of 0.1 is below the 0.2 cap and
// counts in full.
TEST_F(CharacterUpdateTest, AStunnedActorKeepsItsTimersButDoesNothing) {
    fighter->attackDelayTime = 5.0f;
    fighter->addEffectSkill(enemy, EFFECT_STUN, 2.0f, 0.0, false);
    fighter->update(0.1f);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
    EXPECT_FLOAT_EQ(fighter->attackDelayTime, 5.1f);
    EXPECT_EQ(fighter->getPosition(), platform::Vec2(100.0f, 100.0f));
}

// At x 600 the enemy is 500 points off: inside the vision of 1000 set by the fixture, but beyond
// attack range. At 60 points per second, 0.1 s gives 6 points, from 100 to 106.
TEST_F(CharacterUpdateTest, AnOutOfRangeTargetIsWalkedToward) {
    fighter->moveSpeed = 60.0f;
    enemy->setPosition(600.0f, 100.0f);
    fighter->update(0.1f);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_MOVE);
    EXPECT_NEAR(fighter->getPositionX(), 106.0f, 0.01f);
    EXPECT_NEAR(fighter->getPositionY(), 100.0f, 0.01f);
    EXPECT_EQ(fighter->getMoveDirection(), E_DIRECTION_RIGHT);
    EXPECT_EQ(fighter->getLocalZOrder(), 1900);
}

TEST_F(CharacterUpdateTest, TheLeaderWalksHalfAsFastAgainOnTheWorldFieldsMarkedTiles) {
    struct Case {
        const char* name;
        int fieldType;
        int tileType;
        bool leader;
        float x;
    };
    // The plain step is 60 * 0.1 = 6 points and the faster one 6 * 1.5 = 9. The first row meets
    // the three conditions (leader, tile type 2, field type 5), and each later row drops exactly
    // one of them.
    const Case cases[] = {
        {"the leader on a marked tile of a world field", 5, 2, true, 109.0f},
        {"the leader on another tile", 5, 1, true, 106.0f},
        {"the leader on a marked tile outside the world fields", 3, 2, true, 106.0f},
        {"another hero on a marked tile", 5, 2, false, 106.0f},
    };
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 40;
    user.fieldY = 41;
    // The table adopts the tile, while this pointer stays in use to change the tile's type between
    // rows. It must not be used after the table is cleared below.
    auto* tile = new InfoWorldMap();
    tile->setX(40);
    tile->setY(41);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(40, 41), tile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile->setFieldType(c.tileType);
        GameScene::getInstance()->setCurrentFieldType(c.fieldType);
        // Comes after the tile type and field type are set, so that the scene works from this
        // row's values.
        GameScene::getInstance()->setCurrentWorldMapData();
        fighter->setLeader(c.leader);
        fighter->setPosition(100.0f, 100.0f);
        fighter->moveSpeed = 60.0f;
        enemy->setPosition(600.0f, 100.0f);
        fighter->setTarget(enemy);
        fighter->update(0.1f);
        EXPECT_NEAR(fighter->getPositionX(), c.x, 0.01f);
        // Ends the walk, so that the next row starts from standing like the first.
        fighter->changeAnimation(CharacterNode::STATE_IDLE, true);
    }
    GameManager::getInstance().world().worldMap.clear();
    // Repeated after the clear, so that the scene looks its tile up again rather than going on
    // with one the table has dropped.
    GameScene::getInstance()->setCurrentWorldMapData();
    GameScene::getInstance()->setCurrentFieldType(1);
}

// With the follow option on, the player's other fighters take the leader's target (and where it
// stood) and the leader keeps its own, even none; off, they search, and a leader off automatic
// battle chooses none.
TEST_F(CharacterUpdateTest, TheTeamTakesTheLeadersTargetWhenItFollowsIt) {
    // This enemy is 600 points from the fighter, the other only 50. When the fighter ends up with
    // the distant one, the choice came from the leader and not from distance.
    Character* far = place(Character::create(monster(8), false, CharacterNode::PLACE_FIELD, false), false, {700, 100});
    Character* leading = place(Character::create(hero(102), true, CharacterNode::PLACE_FIELD, false), true, {600, 100});
    leading->setLeader(true);
    leading->pauseCharacter();
    fighter->pauseCharacter();
    UserInfo& user = UserInfo::getInstance();
    const float frame = 1.0f / 60.0f;

    // Its own acting target gives way to the leader's.
    user.setFollowLeaderTarget(true);
    leading->setTarget(far);
    fighter->setTarget(enemy);
    // Behaviour is called by hand, one actor at a time, so the order in which leader and follower
    // act is fixed and each result belongs to a single call.
    fighter->playBehaviorByState(frame);
    EXPECT_EQ(fighter->getTarget(), far);
    EXPECT_EQ(fighter->getTargetPos(), far->getPosition());
    leading->setTarget(nullptr);
    leading->playBehaviorByState(frame);
    EXPECT_EQ(leading->getTarget(), nullptr);

    // Its own search takes a team-mate's target first; here nobody has one.
    user.setFollowLeaderTarget(false);
    fighter->setTarget(nullptr);
    fighter->playBehaviorByState(frame);
    EXPECT_EQ(fighter->getTarget(), enemy);

    // The two calls that follow start from the same empty target and differ only in the automatic
    // battle setting, so that setting alone decides whether the leader searches.
    user.setLocalAutoBattle(false);
    leading->setTarget(nullptr);
    leading->playBehaviorByState(frame);
    EXPECT_EQ(leading->getTarget(), nullptr);
    user.setLocalAutoBattle(true);
    leading->playBehaviorByState(frame);
    EXPECT_NE(leading->getTarget(), nullptr);
    user.setLocalAutoBattle(false);
}

// A step is judged per axis. The area spans x 130 to 170, so the move from 100 to 140 is dropped,
// while y still goes from 100 to 120. An obstacle thus makes the actor slide along it instead of
// stopping it.
TEST_F(CharacterUpdateTest, AStepBlockedAlongXStillMovesAlongY) {
    GameScene::getInstance()->getBlockedAreas().push_back(platform::Rect(130.0f, 0.0f, 40.0f, 90.0f));
    fighter->move(platform::Vec2(140.0f, 120.0f), CharacterNode::STATE_MOVE);
    EXPECT_FLOAT_EQ(fighter->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(fighter->getPositionY(), 120.0f);
    GameScene::getInstance()->getBlockedAreas().clear();
}

// A step steered by the player raises skipAutoSkill, and the next check uses it up, so the flag
// lasts for one check. Under confusion the step is refused as a whole: the position stays, and the
// flag, already false from that check, is not raised.
TEST_F(CharacterUpdateTest, APlayerStepSkipsTheNextSkillCheckUnlessConfused) {
    fighter->move(0.1f, 90.0f, 1.0f, CharacterNode::STATE_FOLLOW);
    EXPECT_TRUE(fighter->skipAutoSkill);
    fighter->checkAndPlayAutoSkill();
    EXPECT_FALSE(fighter->skipAutoSkill);

    fighter->addEffectSkill(enemy, EFFECT_CONFUSION, 2.0f, 0.0, false);
    const platform::Vec2 before = fighter->getPosition();
    fighter->move(0.1f, 90.0f, 1.0f, CharacterNode::STATE_FOLLOW);
    EXPECT_FALSE(fighter->skipAutoSkill);
    EXPECT_EQ(fighter->getPosition(), before);
}

// The caller asks for one run of skill 1, but both the state and the animation become idle, and
// idle loops. The state therefore does not name an action that is not playing.
TEST_F(CharacterUpdateTest, AMissingAnimationFallsBackToLoopingIdle) {
    fighter->aniSkill1 = "no_such_animation";
    fighter->changeAnimation(CharacterNode::STATE_SKILL1, false);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
    EXPECT_EQ(fighter->trackEntry, nullptr);
    // trackEntry is null after the fallback, so what plays has to be read from the skeleton's
    // track 1.
    platform::TrackEntry* playing = fighter->spine->getCurrent(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getAnimationName(), "idle");
    EXPECT_TRUE(playing->getLoop());
}

TEST_F(CharacterUpdateTest, EnforcedSkillsPlayTheirExtendedAnimation) {
    // The flag changes which animation name is looked up, so the same call can fail with it and
    // succeed without it.
    fighter->enforceSkill = true;
    fighter->changeAnimation(CharacterNode::STATE_SKILL3, false);
    // No "skill_3_ex" in the skeleton: the actor stands idle instead.
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
    fighter->enforceSkill = false;
    fighter->changeAnimation(CharacterNode::STATE_SKILL3, false);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_SKILL3);
}

TEST_F(CharacterUpdateTest, ASkillRunsItsHooksAndEndsBackInIdle) {
    fighter->pauseCharacter();
    fighter->useSkill(3);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_SKILL3);
    EXPECT_EQ(fighter->skillStarts, std::vector<int>{3});
    // Set once the cast is under way, so the start cannot be what clears them. The hit, passed
    // within the next 0.6 s, drops the flag and takes the count from 4 to 0.
    fighter->enforceSkill = true;
    fighter->enforceSkillCount = 4;
    fighter->spine->update(0.6f);
    EXPECT_EQ(fighter->skillHits, std::vector<int>{3});
    EXPECT_FALSE(fighter->enforceSkill);
    EXPECT_EQ(fighter->enforceSkillCount, 0);
    fighter->spine->update(0.5f);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
}

// The end of a skill hides its range unless the range was given less than one second: 0.5 stays,
// while 0 stands for the default of two seconds and is hidden.
TEST_F(CharacterUpdateTest, ASkillEndKeepsARangeShownForLessThanASecond) {
    struct Case {
        const char* name;
        float duration;
        bool staysShown;
    };
    const Case cases[] = {{"pinned", 0.5f, true}, {"default two seconds", 0.0f, false}};
    fighter->setLeader(true);
    fighter->pauseCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->useSkill(3);
        // The rectangle gets 2 seconds in both rows. The circle is shown after it for the same
        // skill, so the circle's duration decides the outcome.
        fighter->showSkillRangeRectangle(3, Character::SKILLRANGE_ATTACK, fighter->getPosition(), 2.0f);
        fighter->showSkillRangeCircle(3, Character::SKILLRANGE_ATTACK, fighter->getPosition(), c.duration, 0.0f, 100.0f,
                                      360.0f);
        fighter->spine->update(1.1f);
        ASSERT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
        // Skills are numbered from 1 and these arrays from 0, so skill 3 is at index 2.
        EXPECT_EQ(fighter->skillRangeMarker[2]->isVisible(), c.staysShown);
        EXPECT_EQ(fighter->skillRangeArea[2]->isVisible(), c.staysShown);
    }
}

// The leader's move decides what hides it, and the frames after it carry out the fade, hence the
// 0.3 s before each opacity check. At (600, 600) the fighter is well clear of the 200-point tree,
// and the second move brings it back to 255.
TEST_F(CharacterUpdateTest, ObjectsInFrontOfTheWalkingLeaderFadeWhileTheyHideIt) {
    auto* tree = platform::Node::create();
    tree->setContentSize(platform::Size(200.0f, 200.0f));
    GameScene::getInstance()->getField()->addChild(tree, 5000);
    GameScene::getInstance()->getBlockingObjects().pushBack(tree);
    fighter->setLeader(true);
    fighter->move(platform::Vec2(101.0f, 100.0f), CharacterNode::STATE_MOVE);
    support::stepFor(0.3f);
    EXPECT_EQ(tree->getOpacity(), 150);
    EXPECT_EQ(UserInfo::getInstance().getLocalFieldPosition(), fighter->getPosition());

    fighter->setPosition(600.0f, 600.0f);
    fighter->move(platform::Vec2(601.0f, 600.0f), CharacterNode::STATE_MOVE);
    support::stepFor(0.3f);
    EXPECT_EQ(tree->getOpacity(), 255);
    GameScene::getInstance()->getBlockingObjects().clear();
}

// Both axes start out of bounds, x below 0 and y above 1000, and one update must correct both. The
// checks are bounds rather than exact values because the fighter may also take a step in that
// frame.
TEST_F(CharacterUpdateTest, ActorsStayInsideTheField) {
    fighter->setPosition(-20.0f, 1200.0f);
    fighter->update(1.0f / 60.0f);
    EXPECT_GE(fighter->getPositionX(), 0.0f);
    EXPECT_LE(fighter->getPositionY(), 1000.0f);
}

// Every skill of the actor is ready and needs no target, its branch only notes what the frame's
// own skill choice asks of it, and it has an acting foe for a target.
class AutoSkillTest : public SkillFieldTest {
protected:
    // googletest runs this even when a fatal assertion ends a test early, so the automatic battle
    // and field type set by a row do not reach the next test.
    void TearDown() override {
        UserInfo::getInstance().setLocalAutoBattle(false);
        GameScene::getInstance()->setCurrentFieldType(1);
        SkillFieldTest::TearDown();
    }
};

TEST_F(AutoSkillTest, WhoCastsByItselfFollowsThePlaceTheSideTheKindAndTheAutomaticBattle) {
    constexpr auto HERO = E_CHARACTER_TYPE::HERO;
    constexpr auto MONSTER = E_CHARACTER_TYPE::MONSTER;
    constexpr auto PET = E_CHARACTER_TYPE::PET;
    constexpr auto NPC = E_CHARACTER_TYPE::NPC;
    constexpr auto FIELD = CharacterNode::PLACE_FIELD;
    struct Case {
        const char* name;
        bool mine;
        E_CHARACTER_TYPE type;
        bool zuvuvor;
        bool leader;
        bool autoBattle;
        CharacterNode::PLACE where;
        int fieldType;
        std::vector<int> asked;
    };
    // The last column lists the skills the branch must be asked for; empty means no cast was
    // tried. A lone 3 with all skills ready shows that the check stops at its first cast. Outside
    // automatic battle a leading hero holds back in the field but not in the arena or monster
    // park. Field types 2 and 108 stop my heroes, yet type 2 does not stop an enemy monster.
    const Case cases[] = {
        {"my leader off automatic battle", true, HERO, false, true, false, FIELD, 1, {}},
        {"my leader in automatic battle takes skill 3 first", true, HERO, false, true, true, FIELD, 1, {3}},
        {"my other heroes always", true, HERO, false, false, false, FIELD, 1, {3}},
        {"my leader in the arena", true, HERO, false, true, false, CharacterNode::PLACE_ARENA, 1, {3}},
        {"my leader in the monster park", true, HERO, false, true, false, CharacterNode::PLACE_MONPARK, 1, {3}},
        {"my heroes in the town", true, HERO, false, false, true, FIELD, 2, {}},
        {"my heroes in the pub field", true, HERO, false, false, true, FIELD, 108, {}},
        {"my creature leader off automatic battle", true, MONSTER, true, true, false, FIELD, 1, {3}},
        {"an enemy leader off automatic battle", false, HERO, false, true, false, FIELD, 1, {}},
        {"an enemy monster in the town", false, MONSTER, false, false, false, FIELD, 2, {3}},
        {"an enemy pet casts its one skill", false, PET, false, false, false, FIELD, 1, {1}},
        {"an enemy NPC fighter never", false, NPC, false, false, true, FIELD, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().setLocalAutoBattle(c.autoBattle);
        GameScene::getInstance()->setCurrentFieldType(c.fieldType);
        SkilledRecord* record = skilled(c.type, c.type == PET ? 9001 : 101, 2);
        // Far enough for every skill to have a level.
        record->setEvolution(3);
        record->setIsZuvuvor(c.zuvuvor);
        Character* caster = onField(record, c.mine, {300, 300});
        Character* foe = onField(skilled(MONSTER, 7, 2), !c.mine, {350, 300});
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(foe, nullptr);
        caster->setPlace(c.where);
        caster->setLeader(c.leader);
        caster->resetCharacter();
        foe->resetCharacter();
        // Cool times and target are set after the reset, so that nothing it restores can undo
        // them.
        caster->resetSkillCooltime(1.0f);
        caster->setTarget(foe);
        AskedBranch* branch = askingBranch(caster);
        const int ready = c.type == PET ? 1 : 3;
        // Without this check, a skill that was not ready or had no valid target would satisfy the
        // rows expecting no cast for the wrong reason.
        ASSERT_TRUE(caster->isSkillEnable(ready) && caster->isTargetSkillEnable(ready, false));
        caster->checkAndPlayAutoSkill();
        EXPECT_EQ(branch->asked, c.asked);
        // Both actors leave before the next row, so that no earlier caster or foe can serve as its
        // target or leader.
        for (Character* gone : {caster, foe}) {
            gone->removeCharacter();
            gone->setState(CharacterNode::STATE_DIE);
            gone->removeFromParent();
        }
    }
}

// A use takes one full cool time off what has run (a skill readied twice over starts again from
// 0); the enforce count grows up to one past its period, and a cast that is already enforced or
// a supporter's leaves it alone.
TEST_F(AutoSkillTest, AUseSpendsOneCoolTimeAndCountsTowardTheEnforcedCast) {
    Character* caster = onField(skilled(E_CHARACTER_TYPE::MONSTER, 7, 2), true, {300, 300});
    ASSERT_NE(caster, nullptr);
    caster->resetCharacter();
    caster->coolTimeRate = 1.0f;
    caster->pauseCharacter();
    struct Spend {
        float elapsed;
        float after;
    };
    // The cool time is 10. 12.5 leaves 2.5, and 20 leaves exactly 10, which is kept, so the skill
    // is ready again at once. 25 would leave 15, more than one cool time, and goes to 0.
    for (const Spend& spend : {Spend{10.0f, 0.0f}, Spend{12.5f, 2.5f}, Spend{20.0f, 10.0f}, Spend{25.0f, 0.0f}}) {
        SCOPED_TRACE(spend.elapsed);
        caster->setSkillCoolTime(1, spend.elapsed);
        caster->useSkill(1);
        EXPECT_FLOAT_EQ(caster->getSkillCooltimeCurrent(1), spend.after);
    }

    caster->enforceSkillPeriod = 2;
    caster->enforceSkillCount = 0;
    caster->enforceSkill = false;
    struct Count {
        int count;
        bool enforced;
        bool reached;
    };
    // With a period of 2, the first use only counts, the second reaches the period and sets
    // enforceSkill2, and the third passes it and sets enforceSkill. The fourth finds that flag set
    // and leaves the count at 3.
    for (const Count& step : {Count{1, false, false}, Count{2, false, true}, Count{3, true, true}, Count{3, true, true}}) {
        caster->useSkill(2);
        EXPECT_EQ(caster->enforceSkillCount, step.count);
        EXPECT_EQ(caster->enforceSkill, step.enforced);
        EXPECT_EQ(caster->enforceSkill2, step.reached);
    }
    // Flag and count are cleared first, so only the supporter flag can keep the count at 0;
    // without it this use would count to 1.
    caster->enforceSkill = false;
    caster->enforceSkillCount = 0;
    caster->supporter = true;
    caster->useSkill(2);
    EXPECT_EQ(caster->enforceSkillCount, 0);
    caster->supporter = false;
}

}  // namespace
