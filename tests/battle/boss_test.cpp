/*
 * Checks how a boss works through its skill flow, by elapsed time or by falling health, and how it
 * makes, reuses and brings in summons. The fixture puts a boss on the enemy side and hands it a
 * flow; a test then gives it a target, steps frames and reads from the asking branch which skills
 * were requested. Frames last 0.25 s, which adds up exactly in binary, so an order falls due on a
 * predictable frame. Summon tests that need a new actor first put its record in the game's shared
 * monster table, which is emptied after every test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/boss.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/skills/info_boss_skill_flow.h"
#include "skill_field.h"

namespace {

class BossTest : public SkillFieldTest {
protected:
    void TearDown() override {
        // The field is torn down before the flows are released, because each boss holds a plain
        // pointer to its flow.
        SkillFieldTest::TearDown();
        for (InfoBossSkillFlow* flow : flows) flow->release();
        // The table record a summon was copied from goes with the case.
        GameManager::getInstance().characters().monsterList.clear();
    }

    // A boss of resource 500 (the base class of every boss without one of its own) on the enemy
    // side, with a flow of (skill, time) orders.
    Boss* bossWithFlow(const std::vector<std::pair<int, float>>& orders) {
        auto* flow = new InfoBossSkillFlow;
        // Orders are numbered from 1 in the setters, so element 0 of the list becomes order 1.
        for (std::size_t i = 0; i < orders.size(); ++i) {
            flow->setOrderSkill(static_cast<int>(i) + 1, orders[i].first);
            flow->setOrderTime(static_cast<int>(i) + 1, orders[i].second);
        }
        // Must follow the loop, since the maximum is settled from the orders set there. It is the
        // zero-based place of the last order: three orders give 2.
        flow->settleOrderMax();
        flows.push_back(flow);
        auto* boss = dynamic_cast<Boss*>(onField(skilled(E_CHARACTER_TYPE::BOSS, 9001, 500), false, {500, 500}));
        EXPECT_NE(boss, nullptr);
        boss->skillFlow = flow;
        return boss;
    }

    std::vector<InfoBossSkillFlow*> flows;
};

// Frames (from 1) on which each skill was asked.
using Asks = std::vector<std::pair<int, int>>;

// At 0.25 s a frame, 5, 10 and 12 s fall on frames 20, 40 and 48. The clock then restarts from
// zero, so skill 1 comes again 20 frames later, on frame 68. In the second case the first 8 frames
// have no target and every ask moves back by 8.
TEST_F(BossTest, TimedFlowAsksEachOrderWhenItsTimeComesThenStartsOver) {
    const struct {
        int targetFromFrame;
        Asks asks;
    } cases[] = {
        {1, {{20, 1}, {40, 2}, {48, 3}, {68, 1}}},
        // The clock stands while there is no living target.
        {9, {{28, 1}, {48, 2}, {56, 3}, {76, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetFromFrame);
        Boss* boss = bossWithFlow({{1, 5.0f}, {2, 10.0f}, {3, 12.0f}});
        ASSERT_EQ(boss->skillFlow->getOrderMax(), 2);
        AskedBranch* asking = askingBranch(boss);
        HitCounter* hero = counterAt({550, 500}, true);
        Asks asked;
        for (int frame = 1; frame <= 80; ++frame) {
            boss->setTarget(frame >= c.targetFromFrame ? hero : nullptr);
            // Remembering the count before the update lets the loop below credit each new request
            // to this frame, even if one update made several.
            const std::size_t before = asking->asked.size();
            boss->update(0.25f);
            for (std::size_t i = before; i < asking->asked.size(); ++i) asked.emplace_back(frame, asking->asked[i]);
        }
        EXPECT_EQ(asked, c.asks);
        // The boss leaves before the next case, so its successor starts with a flow clock of its
        // own.
        boss->removeCharacter();
    }
}

TEST_F(BossTest, TimedFlowHoldsWhileCastingAndSpendsAnOrderItCannotCast) {
    Boss* boss = bossWithFlow({{1, 1.0f}, {2, 2.0f}, {3, 3.0f}});
    AskedBranch* asking = askingBranch(boss);
    boss->setTarget(counterAt({550, 500}, true));
    // The unlock flags count from 0, so index 1 is skill 2.
    boss->skillUnlock[1] = false;
    for (int frame = 0; frame < 4; ++frame) boss->update(0.25f);
    ASSERT_EQ(asking->asked, std::vector<int>{1});
    // Four frames of casting do not count.
    boss->setState(CharacterNode::STATE_SKILL1);
    for (int frame = 0; frame < 4; ++frame) boss->update(0.25f);
    boss->setState(CharacterNode::STATE_NONE);
    // Three idle frames bring the clock to 1.75 s, just short of the second order. Had the casting
    // frames counted, skill 3 would have been asked by now.
    for (int frame = 0; frame < 3; ++frame) boss->update(0.25f);
    EXPECT_EQ(asking->asked, std::vector<int>{1});
    // This frame reaches 2.0 s, where the order of the locked skill is spent without a request.
    boss->update(0.25f);
    // Skill 2 is locked: its turn passes and skill 3 follows at 3 s.
    for (int frame = 0; frame < 4; ++frame) boss->update(0.25f);
    EXPECT_EQ(asking->asked, (std::vector<int>{1, 3}));
}

TEST_F(BossTest, HealthFlowFiresEachThresholdOnceInTableOrder) {
    Boss* boss = bossWithFlow({{1, 0.7f}, {2, 0.3f}});
    boss->skillFlowMode = Boss::SKILL_FLOW_HEALTH;
    AskedBranch* asking = askingBranch(boss);
    boss->setTarget(counterAt({550, 500}, true));
    boss->setMaxHp(1000);
    const struct {
        std::int64_t hp;
        std::vector<int> asked;
    } steps[] = {{800, {}}, {690, {1}}, {500, {1}}, {250, {1, 2}}, {1000, {1, 2}}, {100, {1, 2}}, {100, {1, 2}}};
    for (const auto& step : steps) {
        boss->setCurrentHP(step.hp);
        boss->update(0.25f);
        EXPECT_EQ(asking->asked, step.asked) << step.hp;
    }
}

TEST_F(BossTest, HealthFlowStaysAtAThresholdThatAlreadyFired) {
    Boss* boss = bossWithFlow({{1, 0.5f}, {2, 0.5f}, {3, 0.2f}});
    boss->skillFlowMode = Boss::SKILL_FLOW_HEALTH;
    AskedBranch* asking = askingBranch(boss);
    boss->setTarget(counterAt({550, 500}, true));
    boss->setMaxHp(1000);
    // 400 of 1000 is below both 0.5 thresholds, yet one update asks for the first skill alone.
    boss->setCurrentHP(400);
    boss->update(0.25f);
    ASSERT_EQ(asking->asked, std::vector<int>{1});
    // The second 0.5 counts as fired already, so the 0.2 behind it is never reached.
    boss->setCurrentHP(100);
    for (int frame = 0; frame < 4; ++frame) boss->update(0.25f);
    EXPECT_EQ(asking->asked, std::vector<int>{1});
    // The position counts from 0, so 1 means the flow is held at the second order.
    EXPECT_EQ(boss->flowOrder, 1);
}

// Twenty frames make 5 s, well past both orders, so an empty list shows the flow is off and not
// merely waiting. The clock staying at 0 shows that time is not even gathered.
TEST_F(BossTest, ATamedBossOrOneOnTheTestFieldCastsNothingFromItsFlow) {
    const struct {
        bool tamed;
        bool testField;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tamed);
        Boss* boss = bossWithFlow({{1, 0.5f}, {2, 1.0f}});
        static_cast<InfoMonster*>(boss->getInfo())->setIsZuvuvor(c.tamed);
        boss->setTestField(c.testField);
        AskedBranch* asking = askingBranch(boss);
        boss->setTarget(counterAt({550, 500}, true));
        for (int frame = 0; frame < 20; ++frame) boss->update(0.25f);
        EXPECT_TRUE(asking->asked.empty());
        EXPECT_FLOAT_EQ(boss->flowClock, 0.0f);
        boss->removeCharacter();
    }
}

// Which skills a summon may use depends on its resource: 109 gets the first alone, 177 gets all
// three. The summon still stands 2.8 s after being brought in and is down at 3.2 s, which brackets
// the three seconds.
TEST_F(BossTest, ATamedBossesSummonIsItsOwnAndFallsAfterThreeSeconds) {
    const struct {
        int resource;
        std::array<bool, 3> skills;
    } cases[] = {{109, {true, false, false}}, {177, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        auto* table = new InfoMonster;
        table->setType(E_CHARACTER_TYPE::MONSTER);
        table->setIdx(c.resource * 10);
        table->setRid(c.resource);
        // The record has to be in the table before the summon is asked for, as the new actor is
        // built from it.
        GameManager::getInstance().characters().monsterList.adopt(table);
        Boss* boss = bossWithFlow({{1, 5.0f}});
        static_cast<InfoMonster*>(boss->getInfo())->setIsZuvuvor(true);
        // Taken after the boss joined, so any growth seen later could come only from the summon.
        const std::size_t length = battle->enemyTeamList().size();
        Character* summon = boss->createSummonMonster(c.resource, false);
        ASSERT_NE(summon, nullptr);
        EXPECT_EQ(summon->skillUnlock, c.skills);
        EXPECT_TRUE(summon->getIsForcedTamedMonster());
        // Kept in the boss's own summon list, not its side's.
        EXPECT_TRUE(boss->summons.contains(summon));
        EXPECT_EQ(battle->enemyTeamList().size(), length);
        boss->bringInSummon(summon, {600, 500});
        stepSeconds(2.8f);
        EXPECT_NE(summon->getState(), CharacterNode::STATE_DIE);
        stepSeconds(0.4f);
        EXPECT_EQ(summon->getState(), CharacterNode::STATE_DIE);
        boss->removeCharacter();
        GameManager::getInstance().characters().monsterList.clear();
    }
}

TEST_F(BossTest, ABossStaysDownWhateverItsRespawnFlagSays) {
    Boss* boss = bossWithFlow({{1, 5.0f}});
    boss->startCharacter();
    boss->setIsRespawnNow(true);
    boss->die(nullptr);
    // A minute gives any respawn ample time; the death must also be reported exactly once.
    stepSeconds(60.0f, 0.2f);
    EXPECT_EQ(boss->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(battle->enemyDeaths, std::vector<Character*>{boss});
}

TEST_F(BossTest, AnEnemyBossWithoutATargetIdlesWhereItStands) {
    Boss* boss = bossWithFlow({{1, 5.0f}});
    boss->setState(CharacterNode::STATE_MOVE);
    boss->wait(0.25f);
    EXPECT_EQ(boss->getState(), CharacterNode::STATE_IDLE);
    EXPECT_EQ(boss->getPosition(), platform::Vec2(500, 500));
}

// Two fallen actors and a living one share resource 177, the living one placed last. The pick must
// therefore go by state as well as by order, and it takes the second fallen one. The team list
// does not grow, because no actor is made.
TEST_F(BossTest, SummonsReuseTheLastFallenActorOfTheResource) {
    Boss* boss = bossWithFlow({{1, 5.0f}});
    std::vector<Character*> fallen;
    for (int made = 0; made < 2; ++made) {
        Character* monster = onField(skilled(E_CHARACTER_TYPE::MONSTER, 1770, 177), false, {300, 300});
        ASSERT_NE(monster, nullptr);
        monster->setState(CharacterNode::STATE_DIE);
        fallen.push_back(monster);
    }
    // A living one of the resource is no candidate.
    onField(skilled(E_CHARACTER_TYPE::MONSTER, 1770, 177), false, {300, 300})->setState(CharacterNode::STATE_IDLE);
    const std::size_t length = battle->enemyTeamList().size();
    Character* summon = boss->createSummonMonster(177, false);
    EXPECT_EQ(summon, fallen[1]);
    // Reused as it is: a fallen wave monster keeps its own kill reward.
    EXPECT_TRUE(summon->getDieReward());
    EXPECT_EQ(battle->enemyTeamList().size(), length);
}

// A new summon joins the team list hidden and in the dead state, which makes it a candidate for
// the later entry by resource. That entry returns the same actor, shows it, places it and sets it
// idle.
TEST_F(BossTest, ANewSummonFightsOnACopyOfItsRecord) {
    auto* table = new InfoMonster;
    table->setType(E_CHARACTER_TYPE::MONSTER);
    table->setIdx(1770);
    table->setRid(177);
    table->setLevel(3);
    GameManager::getInstance().characters().monsterList.adopt(table);
    Boss* boss = bossWithFlow({{1, 5.0f}});
    // Level 40 differs from the record's 3, so the checks below can tell the boss's level from the
    // table's.
    boss->getInfo()->setLevel(40);
    const std::size_t length = battle->enemyTeamList().size();
    Character* summon = boss->createSummonMonster(177, false);
    ASSERT_NE(summon, nullptr);
    EXPECT_NE(summon->getInfo(), table);
    EXPECT_EQ(summon->getInfo()->getRid(), 177);
    EXPECT_FALSE(summon->isVisible());
    EXPECT_EQ(summon->getState(), CharacterNode::STATE_DIE);
    EXPECT_FALSE(summon->getDieReward());
    EXPECT_EQ(battle->enemyTeamList().size(), length + 1);
    EXPECT_EQ(battle->enemyTeamList().back(), summon);
    EXPECT_EQ(summon->enemyTeam, boss->enemyTeam);

    // Brought in, it takes the boss's levels and fights; the table's record keeps its own.
    EXPECT_EQ(boss->summonEntry(177, {600, 400}), summon);
    EXPECT_EQ(summon->getInfo()->getLevel(), 40);
    EXPECT_EQ(table->getLevel(), 3);
    EXPECT_TRUE(summon->isVisible());
    EXPECT_EQ(summon->getPosition(), platform::Vec2(600, 400));
    EXPECT_EQ(summon->getState(), CharacterNode::STATE_IDLE);
}

}  // namespace
