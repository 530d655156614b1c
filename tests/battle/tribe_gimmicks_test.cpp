// The tribe tower's gimmicks: when the timed ones fire, the plates and the lightning, the
// provoked bosses and the class counter.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle.h"
#include "battle/effect_skill.h"
#include "battle/info_aggro_data.h"
#include "battle/gimmicks/tribe_aggro_gimmick.h"
#include "battle/gimmicks/tribe_counter_gimmick.h"
#include "battle/gimmicks/tribe_plate_gimmick.h"
#include "battle_join_field.h"
#include "test_boss_body.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "platform/core/random.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

constexpr int kTribe = 3;

// Half a second long, so the lightning test's last 0.6 s outlasts it. The counter test writes the
// same text as the sniper's file, because it holds none of the sniper's animations.
constexpr const char* kThunderSkeleton = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [{"name": "skill_3_thunder", "duration": 0.5}]
})";

// The fixture keeps the floor and lists the gimmicks it makes, so that TearDown can take them
// apart in order. Tests set the floor's times, make a gimmick, then drive two clocks by hand:
// updateGimmick for the gimmick's own time and the director for what a firing has started.
class TribeGimmicksTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        // The skill skeletons are cached by name across tests.
        GameManager::ClearSpineData();
        resources.write("res/character/boss/b1_effect.json", kThunderSkeleton);
        resources.write("res/character/boss/b1.json", kTestBossBody);
        UserInfo::getInstance().setSelectedTribeTower(kTribe);
        floor = new InfoTribeTower();
        // The tests use 5 as a boss stage and 1 as a stage outside them.
        floor->setStageType(5);
    }
    void TearDown() override {
        // Gimmicks go first because they were handed the floor, which is released right after the
        // loop.
        for (BattleGimmick* gimmick : gimmicks) {
            gimmick->clearGimmick();
            gimmick->removeFromParent();
        }
        floor->release();
        UserInfo::getInstance().setSelectedTribeTower(0);
        UserInfo::getInstance().setCharacters({});
        // The enemies go before the tables that hold their records.
        battle->removeEnemyTeam();
        BattleJoinTest::TearDown();
        GameManager::ClearSpineData();
    }

    // Times already set on the floor are in place when setTribeTower hands it over, so tests set
    // them before this call. The gimmick stays on the field until TearDown, also when a test makes
    // several in a loop.
    template <class Gimmick>
    Gimmick* made(const platform::Size& size = {1242.0f, 1242.0f}) {
        Gimmick* gimmick = Gimmick::create(size);
        battle->getBattleField()->addChild(gimmick);
        gimmicks.push_back(gimmick);
        gimmick->setTribeTower(floor);
        return gimmick;
    }

    // A hero of the tribe in the team; its record is the player's too.
    Character* tribeHero(int idx, int classType, const platform::Vec2& at) {
        InfoUnit* record = hero(idx);
        record->setTribe(kTribe);
        record->setClassType(classType);
        ownHeroes.push_back(record);
        // The player's list takes one reference of each and lets the old ones go.
        for (InfoUnit* own : ownHeroes) own->retain();
        UserInfo::getInstance().setCharacters(ownHeroes);
        Character* member = place(Character::create(record, true, CharacterNode::PLACE_FIELD, false), true, at);
        member->setState(CharacterNode::STATE_IDLE);
        return member;
    }

    Character* boss(int idx) {
        Character* actor = place(Character::create(tableMonster(idx, true), false, CharacterNode::PLACE_FIELD, false), false,
                                {600, 600});
        actor->setState(CharacterNode::STATE_IDLE);
        return actor;
    }

    // Goes by kind and by isActive, so a held but inactive effect of the kind is passed over and
    // the search goes on to a later one.
    static const EffectSkill* activeEffect(const Character* actor, E_CHARACTER_EFFECT kind) {
        for (const EffectSkill* effect : actor->effects)
            if (effect->effect == kind && effect->isActive()) return effect;
        return nullptr;
    }

    // Steps in tenths up to the given time; the 0.001 keeps rounding in the running sum from
    // adding a step, so play(0.2f) makes two steps. It does not itself call updateGimmick, which
    // the tests do by hand.
    static void play(float seconds) {
        for (float done = 0.0f; done < seconds - 0.001f; done += 0.1f) platform::Director::getInstance()->step(0.1f);
    }

    InfoTribeTower* floor = nullptr;
    std::vector<BattleGimmick*> gimmicks;
    std::vector<InfoUnit*> ownHeroes;
};

// A time of 1030 is expected to fire at 30, 60 and 90, while 20 and 45 are expected once each. The
// run is 200 ticks of 0.5 s, so 100 s in all, and 90 is the last firing inside it.
TEST_F(TribeGimmicksTest, TimedGimmicksFireAtTheirTimesOrEveryIntervalOfARepeatingTime) {
    const struct {
        std::array<int, 3> times;
        std::vector<float> firings;
    } cases[] = {
        {{1030, 0, 0}, {30.0f, 60.0f, 90.0f}},
        {{20, 45, 0}, {20.0f, 45.0f}},
        // A repeating second time leaves nothing awaited first: the row never fires.
        {{0, 1030, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times[0] + c.times[1]);
        for (int n = 1; n <= 3; ++n) floor->setGimmickTimeOf(n, c.times[static_cast<std::size_t>(n - 1)]);
        auto* plate = made<TribePlateGimmick>();
        std::vector<float> fired;
        for (int tick = 0; tick < 200; ++tick) {
            const int before = plate->getGimmickCount();
            // Read before the update, so an entry is the clock that the firing update found: the
            // tick that takes it from 29.5 to 30 fires nothing, the next one fires and logs 30.
            // That is why other tests call updateGimmick twice to get a firing.
            const float at = plate->getTiming().elapsed;
            plate->updateGimmick(0.5f);
            if (plate->getGimmickCount() != before) fired.push_back(at);
            platform::Director::getInstance()->step(0.5f);
        }
        // Half seconds add up without rounding in binary, so the times can be compared exactly.
        EXPECT_EQ(fired, c.firings);
    }
}

// A cell is 1242 / 5 = 248.4 wide, and a plate stands at its column and row times that: column 1
// gives 248.4, column 5 gives 1242. Plates are numbered from 1: 1 and 2 in row 5, 3 and 4 in row
// 1, the lower x first.
TEST_F(TribeGimmicksTest, ThePlatesStandInTheCornerCellsOfAFiveByFiveGrid) {
    auto* plate = made<TribePlateGimmick>();
    const platform::Vec2 expected[] = {{248.4f, 1242.0f}, {1242.0f, 1242.0f}, {248.4f, 248.4f}, {1242.0f, 248.4f}};
    for (int k = 1; k <= TribePlateGimmick::kPlates; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(plate->getPlate(k), nullptr);
        EXPECT_NEAR(plate->getPlate(k)->getPosition().x, expected[k - 1].x, 0.01f);
        EXPECT_NEAR(plate->getPlate(k)->getPosition().y, expected[k - 1].y, 0.01f);
    }
}

TEST_F(TribeGimmicksTest, TheAskedClassOnTheLitPlateTurnsItOff) {
    floor->setGimmickTimeOf(1, 1);
    std::vector<Character*> team;
    for (int classType = 1; classType <= 5; ++classType)
        team.push_back(tribeHero(300 + classType, classType, {500, 500}));
    // Makes the drawn plate and class repeatable. The checks ask the gimmick for both, so another
    // seed would only change which hero has to move.
    platform::Random::seedEngine(7);
    auto* plate = made<TribePlateGimmick>();
    plate->updateGimmick(1.0f);
    plate->updateGimmick(0.1f);
    ASSERT_EQ(plate->getGimmickCount(), 1);
    play(0.2f);
    const int lit = plate->getPlateIndex();
    ASSERT_EQ(plate->getPlateState(lit), TribePlateGimmick::kLit);
    EXPECT_TRUE(plate->getUiRoot()->isVisible());

    // A hero of another class on the plate changes nothing.
    Character* asked = team[static_cast<std::size_t>(plate->getPlateClass() - 1)];
    // The class after the asked one, wrapping round: for class 2 this is index 2, the hero of
    // class 3; for class 5 it is index 0, the hero of class 1.
    Character* other = team[static_cast<std::size_t>(plate->getPlateClass() % 5)];
    other->setPosition(plate->getPlate(lit)->getPosition());
    play(0.2f);
    EXPECT_EQ(plate->getPlateState(lit), TribePlateGimmick::kLit);

    asked->setPosition(plate->getPlate(lit)->getPosition());
    play(0.2f);
    EXPECT_EQ(plate->getPlateState(lit), TribePlateGimmick::kSteppedOn);
    EXPECT_FALSE(plate->getUiRoot()->isVisible());
    // The window ends without lightning.
    play(5.0f);
    for (Character* member : team) EXPECT_NE(member->getState(), CharacterNode::STATE_DIE);
    // By now 0.2 + 0.2 + 0.2 + 5.0 = 5.6 s have passed since the firing, and the plate is back to
    // idle rather than still stepped on.
    EXPECT_EQ(plate->getPlateState(lit), TribePlateGimmick::kIdle);
}

TEST_F(TribeGimmicksTest, WithNoHeroOfTheClassOnThePlateLightningStrikesEveryLivingTribeHero) {
    tableMonster(100, true);
    floor->setGimmickTimeOf(1, 1);
    Character* first = tribeHero(301, 1, {100, 500});
    Character* second = tribeHero(302, 2, {150, 500});
    Character* fallen = tribeHero(303, 3, {200, 500});
    fallen->setState(CharacterNode::STATE_DIE);
    auto* plate = made<TribePlateGimmick>();
    ASSERT_NE(plate->getThunder(0), nullptr);
    plate->updateGimmick(1.0f);
    plate->updateGimmick(0.1f);
    play(5.2f);
    for (Character* struck : {first, second}) EXPECT_TRUE(struck->paused);
    EXPECT_TRUE(plate->getThunder(0)->isVisible());
    play(0.6f);
    EXPECT_EQ(battle->myDeaths, (std::vector<Character*>{first, second}));
    EXPECT_EQ(first->currentHP, 0);
}

// The guard is of class 3, yet is expected to hold the boss like the class 1 tank; its record is
// 137. The dealer comes last because the final check needs the provoke that its case leaves
// behind.
TEST_F(TribeGimmicksTest, ABossStaysUnprovokedOnlyWhileATankerHoldsItsAttention) {
    Character* tank = tribeHero(301, 1, {500, 500});
    Character* dealer = tribeHero(302, 2, {510, 500});
    Character* guard = tribeHero(137, 3, {520, 500});
    Character* target = boss(3001);
    auto* aggro = made<TribeAggroGimmick>();
    const struct {
        Character* top;
        bool provoked;
    } cases[] = {{tank, false}, {guard, false}, {dealer, true}};
    double level = 100.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top->getInfo()->getIdx());
        // The level grows by 100 before each use, giving 200, 300 and 400, so the case's hero
        // outranks those set before it, whose aggro is not lowered here.
        target->findAggroDataInfo(c.top)->setAggro(level += 100.0);
        aggro->updateGimmick(0.1f);
        const EffectSkill* provoke = activeEffect(target, EFFECT_PROVOKE_GUARD);
        EXPECT_EQ(provoke != nullptr, c.provoked);
        if (provoke != nullptr) { EXPECT_FLOAT_EQ(provoke->time, 999.0f); }
    }
    // Outside boss stages the gimmick leaves the boss alone.
    floor->setStageType(1);
    // The tank now leads with 500, but the effect from the dealer's case has to remain. The stage
    // type changed after the gimmick was made, so it has to be looked up at update time.
    target->findAggroDataInfo(tank)->setAggro(level += 100.0);
    aggro->updateGimmick(0.1f);
    EXPECT_NE(activeEffect(target, EFFECT_PROVOKE_GUARD), nullptr);
}

TEST_F(TribeGimmicksTest, TheCounterMarksEveryUnmarkedBossWithTheDrawnClass) {
    tribeHero(301, 1, {500, 500});
    Character* fresh = boss(3001);
    Character* marked = boss(3002);
    marked->addEffectSkill(nullptr, EFFECT_CLASS_COUNTER, 100.0f, 4.0, false);
    floor->setGimmickTimeOf(1, 10);
    auto* counter = made<TribeCounterGimmick>();
    counter->updateGimmick(10.0f);
    counter->updateGimmick(0.1f);
    ASSERT_EQ(counter->getGimmickCount(), 1);
    const int drawn = counter->getCounterClass();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 5);
    play(3.3f);
    const EffectSkill* mark = activeEffect(fresh, EFFECT_CLASS_COUNTER);
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->value, static_cast<float>(drawn));
    EXPECT_GT(mark->time, 2.5f);
    EXPECT_EQ(activeEffect(marked, EFFECT_CLASS_COUNTER), nullptr);
}

// Each boss the counter marks ends its firing once: with two bosses a repeating counter's next
// time moves on twice; with none marked the firing never ends, its sniper stays and nothing more
// fires.
TEST_F(TribeGimmicksTest, EachMarkedBossMovesARepeatingCountersNextTimeOn) {
    tribeHero(301, 1, {500, 500});
    // A sniper without its animations: the warning follows at once.
    resources.write("res/ui/tribe_gimmick/tribe_gimmicksniping.json", kThunderSkeleton);
    const struct {
        int bosses;
        int premarked;
        std::vector<float> firings;
    } cases[] = {
        {1, 0, {30.0f, 60.0f}},
        {2, 0, {30.0f, 120.0f}},
        {1, 1, {30.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bosses << " bosses, " << c.premarked << " marked before");
        battle->removeEnemyTeam();
        for (int k = 0; k < c.bosses; ++k) {
            Character* target = boss(3001 + k);
            if (k < c.premarked) target->addEffectSkill(nullptr, EFFECT_CLASS_COUNTER, 1000.0f, 2.0, false);
        }
        floor->setGimmickTimeOf(1, 1030);
        auto* counter = made<TribeCounterGimmick>();
        std::vector<float> fired;
        // Up to 150 s of clock, enough for the 120 of the two-boss case; the loop ends early at a
        // second firing, while the premarked case uses it up.
        for (int tick = 0; tick < 300 && fired.size() < 2; ++tick) {
            const int before = counter->getGimmickCount();
            const float at = counter->getTiming().elapsed;
            counter->updateGimmick(0.5f);
            if (counter->getGimmickCount() != before) fired.push_back(at);
            platform::Director::getInstance()->step(0.5f);
        }
        EXPECT_EQ(fired, c.firings);
        // The last firing runs its course on the clock alone.
        play(7.0f);
        ASSERT_NE(counter->getSnipingSkeleton(), nullptr);
        // True only in the last case, 1 == 1; the other two give 0 == 1 and 0 == 2, where the
        // sniper has to be hidden.
        EXPECT_EQ(counter->getSnipingSkeleton()->isVisible(), c.premarked == c.bosses);
        // TearDown clears the same gimmick again, so clearGimmick has to bear a second call.
        counter->clearGimmick();
    }
}

// The sniper, the countdown (its digits at size 40) and the plate pointer stand on the HUD's
// field-UI node and are laid out on its size, not the whole HUD's.
TEST_F(TribeGimmicksTest, TheScreenPartsStandOnTheHudsFieldUiNode) {
    platform::Node* fieldUi = GameSceneUI::getInstance()->getChildByName("fieldLayer");
    ASSERT_NE(fieldUi, nullptr);
    const platform::Size ui = fieldUi->getContentSize();
    // With equal heights the positions below would come out the same for either node and prove
    // nothing.
    ASSERT_NE(ui.height, GameSceneUI::getInstance()->getContentSize().height) << "the bars take part of the HUD";

    resources.write("fonts/font_critical.fnt", "font");
    auto* counter = made<TribeCounterGimmick>();
    EXPECT_EQ(counter->getUiRoot()->getParent(), fieldUi);
    EXPECT_EQ(counter->getCountdownLabel()->getBMFontFilePath(), "fonts/font_critical.fnt");
    EXPECT_FLOAT_EQ(counter->getCountdownLabel()->getBMFontSize(), 40.0f);
    const platform::Vec2 marker(ui.width * 0.5f, ui.height * 0.7f);
    EXPECT_EQ(counter->getCountdownLabel()->getPosition(), marker);
    if (counter->getSnipingSkeleton() != nullptr) EXPECT_EQ(counter->getSnipingSkeleton()->getPosition(), marker);

    tribeHero(301, 1, {500, 500});
    floor->setGimmickTimeOf(1, 1);
    auto* plate = made<TribePlateGimmick>();
    EXPECT_EQ(plate->getUiRoot()->getParent(), fieldUi);
    plate->updateGimmick(1.0f);
    plate->updateGimmick(0.1f);
    ASSERT_EQ(plate->getGimmickCount(), 1);
    const platform::Vec2 centre(ui.width * 0.5f, ui.height * 0.5f);
    // The plate is drawn without a seed here, so the pointer's direction may vary; only its 200
    // points from the centre are fixed.
    EXPECT_NEAR(plate->getPointerSprite()->getPosition().distance(centre), 200.0f, 0.01f);
}

TEST_F(TribeGimmicksTest, TheCounterNeitherFiresNorCountsTimeOutsideBossStages) {
    floor->setStageType(1);
    floor->setGimmickTimeOf(1, 10);
    Character* target = boss(3001);
    auto* counter = made<TribeCounterGimmick>();
    // In a boss stage this pair of updates fires, as the marking test shows. Here the clock has to
    // read exactly 0 afterwards, so the update must not add any time.
    counter->updateGimmick(10.0f);
    counter->updateGimmick(0.1f);
    play(3.3f);
    EXPECT_EQ(counter->getGimmickCount(), 0);
    EXPECT_EQ(counter->getTiming().elapsed, 0.0f);
    EXPECT_EQ(activeEffect(target, EFFECT_CLASS_COUNTER), nullptr);
}

}  // namespace
