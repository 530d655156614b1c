#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "battle_join_field.h"
#include "data/e_setting.h"
#include "scene/game_scene_ui.h"

namespace {

// A world tile run: the leader and one enemy on a 1242 × 1242 field, the battle running. Laps are
// timed by the battle's own tick and closed by the last kill of the tile.
class BattleLapTimeTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        scene()->getField()->setContentSize(platform::Size(1242.0f, 1242.0f));
        standAt(3, 7, 1);
        leader = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
        leader->setEquip(1);
        leader->setLeader(true);
        scene()->setLeaderCharacter(leader);
        foe = place(Character::create(tableMonster(1001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
        foe->setDieReward(false);
        battle->setBattleState(Battle::kStateRunning);
    }

    // The tile's last enemy falls after `seconds` of the lap.
    void lap(float seconds) {
        step(seconds);
        foe->setState(CharacterNode::STATE_DIE);
        battle->Battle::killEnemy(foe);
    }

    Character* leader = nullptr;
    Character* foe = nullptr;
};

TEST_F(BattleLapTimeTest, EachLapReportsTheAverageAndTheTenthEndsTheRun) {
    std::vector<std::pair<int, double>> laps;
    std::vector<double> finished;
    battle->startLapTime([&](double average) {
        // The last lap is told before the finish, and the finish comes before the run is wound up.
        EXPECT_EQ(laps.size(), 10u);
        EXPECT_EQ(battle->lapTimes.size(), 10u);
        EXPECT_TRUE(battle->getIsLapTimeNow());
        EXPECT_FALSE(scene()->getHud()->getBottomButtonsShown());
        finished.push_back(average);
    });
    battle->onLapTimeLap = [&](int count, double average) { laps.emplace_back(count, average); };
    EXPECT_TRUE(battle->getIsLapTimeNow());
    EXPECT_FALSE(scene()->getHud()->getBottomButtonsShown());

    lap(12.0f);
    lap(10.0f);
    lap(11.0f);
    ASSERT_EQ(laps.size(), 3u);
    EXPECT_EQ(laps[2].first, 3);
    EXPECT_NEAR(laps[2].second, 11000.0, 1.0);
    EXPECT_TRUE(finished.empty());

    for (int k = 0; k < 7; ++k) lap(11.0f);
    ASSERT_EQ(laps.size(), 10u);
    EXPECT_EQ(laps[9].first, 10);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NEAR(finished[0], laps[9].second, 1e-6);
    EXPECT_NEAR(finished[0], 11000.0, 1.0);
    EXPECT_TRUE(battle->lapTimes.empty());
    EXPECT_FALSE(battle->getIsLapTimeNow());
    EXPECT_TRUE(scene()->getHud()->getBottomButtonsShown());

    // The run is over: another clear is no lap.
    lap(5.0f);
    EXPECT_EQ(laps.size(), 10u);
}

TEST_F(BattleLapTimeTest, StoppingDropsTheCallbacksAndKeepsTheLaps) {
    int calls = 0;
    battle->startLapTime([&](double) { ++calls; });
    battle->onLapTimeLap = [&](int, double) { ++calls; };
    lap(3.0f);
    battle->stopLapTime();
    EXPECT_FALSE(battle->getIsLapTimeNow());
    EXPECT_TRUE(scene()->getHud()->getBottomButtonsShown());
    EXPECT_EQ(battle->lapTimes.size(), 1u);
    lap(3.0f);
    EXPECT_EQ(calls, 1);
    // The next start clears the old laps.
    battle->startLapTime(nullptr);
    EXPECT_TRUE(battle->lapTimes.empty());
    EXPECT_DOUBLE_EQ(battle->lapTime, 0.0);
}

TEST_F(BattleLapTimeTest, ReadyPutsTheTeamOnTheStartPointAndLeavesTheFallenDown) {
    Character* second = place(Character::create(hero(102), true, CharacterNode::PLACE_FIELD, false), true, {800, 900});
    second->setEquip(2);
    Character* fallen = place(Character::create(hero(103), true, CharacterNode::PLACE_FIELD, false), true, {50, 50});
    fallen->setEquip(3);
    fallen->setState(CharacterNode::STATE_DIE);

    battle->readyLapTime();
    const platform::Vec2 start(621.0f, 496.8f);
    for (Character* member : battle->getMyTeam()) {
        EXPECT_NEAR(member->getPositionX(), start.x, 0.01f);
        EXPECT_NEAR(member->getPositionY(), start.y, 0.01f);
    }
    EXPECT_FALSE(foe->isVisible());
    EXPECT_EQ(foe->getState(), CharacterNode::STATE_NONE);
    EXPECT_EQ(fallen->getState(), CharacterNode::STATE_DIE);

    battle->startLapTime(nullptr);
    EXPECT_EQ(fallen->getState(), CharacterNode::STATE_DIE);
}

TEST_F(BattleLapTimeTest, TwoCancelsRestoreTheEnemiesOnceAfterTheSecondDelay) {
    setting(E_SETTING::MONSTER_RESPAWN_TIME, 5.0f);
    // Nobody fights, so only the restore shows the enemy again.
    leader->pauseCharacter();
    battle->cancelLapTime();
    EXPECT_FALSE(foe->isVisible());
    step(3.0f);
    battle->cancelLapTime();
    step(4.0f);
    // The first cancel's restore was replaced.
    EXPECT_FALSE(foe->isVisible());
    step(1.2f);
    EXPECT_TRUE(foe->isVisible());
    // Nothing else is pending.
    EXPECT_EQ(battle->getActionByTag(Battle::kLapTimeRestoreTag), nullptr);
}

}  // namespace
