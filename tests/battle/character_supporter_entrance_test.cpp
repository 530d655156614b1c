/*
 * Checks how a supporter enters the fight: it appears beside the leader, or reports back when its
 * skill is not ready, and later moves into reach of its target before casting. The fixture
 * supplies a leader, a helper with one skill and a callback that records each report in a list. An
 * empty list therefore means that the supporter has reported nothing so far.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "data/characters/info_monster.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"
#include "platform/core/random.h"
#include "support/frame_stepper.h"

namespace {

class SupporterEntranceTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        leader = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        place(leader, true, {200, 300});
        leader->setLeader(true);
        skill = new InfoSkill;
        record = SkilledMonster::withSkill(78, skill);
        helper = FixedFighter::make(record, true, CharacterNode::PLACE_FIELD);
        place(helper, true, {700, 700});
        // A minimal skeleton with the summons_blue animation, so that the summon circle has a file
        // to load when the supporter enters.
        resources.write("res/ui/effect/summons.json",
                        R"({"bones": [{"name": "root"}], "animations": [{"name": "summons_blue", "duration": 1.0}]})");
        // The callback stores its arguments in the fixture instead of checking them, so a test can
        // also assert that no call was made.
        helper->isSupporter(true, [this](Character* who, bool ready) { calls.push_back({who, ready}); });
        // The supporter casts from slot 1, whose unlock flag is skillUnlock[0].
        helper->supporterSkillSlot = 1;
    }

    void TearDown() override {
        BattleFieldTest::TearDown();
        skill->release();
        static_cast<platform::Ref*>(record)->release();
    }

    FixedFighter* leader = nullptr;
    FixedFighter* helper = nullptr;
    SkilledMonster* record = nullptr;
    InfoSkill* skill = nullptr;
    std::vector<std::pair<Character*, bool>> calls;
};

TEST_F(SupporterEntranceTest, AReadySupporterStandsBesideTheLeaderAndOneNotReadyReportsBack) {
    // On each axis the offset from the leader is 60 to 100 to either side, never closer. For x =
    // 200 that allows 100 to 140 and 260 to 300.
    const auto within = [](float v, float anchor) {
        return (v >= anchor - 100 && v <= anchor - 60) || (v >= anchor + 60 && v <= anchor + 100);
    };
    // The place is drawn at random, so several seeds are tried to cover different sides and
    // distances.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        platform::Random::seedEngine(seed);
        helper->playSupportSkill();
        EXPECT_TRUE(within(helper->getPositionX(), 200)) << helper->getPositionX();
        EXPECT_TRUE(within(helper->getPositionY(), 300)) << helper->getPositionY();
        EXPECT_TRUE(helper->supporterShowing);
        EXPECT_TRUE(helper->isVisible());
    }
    EXPECT_TRUE(calls.empty());

    // With its slot locked the supporter is not ready: it reports itself with false, and exactly
    // once.
    helper->skillUnlock[0] = false;
    helper->playSupportSkill();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, helper);
    EXPECT_FALSE(calls[0].second);
}

TEST_F(SupporterEntranceTest, ASupporterOutOfReachDashesToItsTargetBeforeItCasts) {
    skill->setTargetSkill(true);
    // The enemy at (900, 300) is about 447 away from the helper at (700, 700), well outside this
    // range of 200, so a dash is needed.
    record->setAttackRange(200.0f);
    auto* enemy = FixedFighter::make(monster(7), false, CharacterNode::PLACE_FIELD);
    place(enemy, false, {900, 300});
    helper->setTarget(enemy);

    // The summon circle has played: the supporter takes its turn.
    helper->supporterEffectCompleteListener(nullptr);
    ASSERT_EQ(helper->getTarget(), enemy);
    EXPECT_EQ(helper->getPosition(), platform::Vec2(700.0f, 700.0f));
    // The turn has begun, but the helper has neither moved nor cast yet: the cast waits for the
    // dash to end.
    EXPECT_EQ(helper->getSkillUses(1), 0);

    support::stepFor(0.25f);
    // The dash ends level with the enemy, on the side the helper came from, at exactly the attack
    // range: 900 - 200 = 700. Only then is the skill counted as used.
    EXPECT_EQ(helper->getPosition(), platform::Vec2(700.0f, 300.0f));
    EXPECT_EQ(helper->getSkillUses(1), 1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
