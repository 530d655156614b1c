/*
 * Drives boss characters one skill hook at a time on a test field and checks what each hook leaves
 * behind: hits, animations, effects, thrown objects and new minions. The fixture writes two shared
 * skeletons under the names of many looks, and its boss helper builds a record, places the actor,
 * starts it and pauses it, so a skill runs when a test calls its hook. One test resumes its boss
 * to check the timed skill flow as well. Time passes through stepSeconds, and the enemies are
 * counters that record hits by skill number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_1010.h"
#include "battle/bosses/boss_1011.h"
#include "battle/bosses/boss_1012.h"
#include "battle/bosses/boss_201.h"
#include "battle/bosses/boss_203.h"
#include "battle/bosses/boss_204.h"
#include "battle/bosses/boss_2011.h"
#include "battle/bosses/boss_205.h"
#include "battle/bosses/boss_207.h"
#include "battle/bosses/boss_2211.h"
#include "battle/effect_skill.h"
#include "battle/throw_object.h"
#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/skills/info_boss_skill_flow.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_field.h"

namespace {

// One body stands in for all the looks, so the animation names of several bosses sit side by side
// here: skill_2_A and skill_2_B for the two states of Boss_2211, b204_skill_dash for the dash of
// Boss_204. A test that expects another animation on a body needs its name in this list.
constexpr const char* kBosses201Body = R"({
  "size": {"width": 80, "height": 120},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_1", "duration": 1.0}, {"name": "skill_2", "duration": 1.0}, {"name": "skill_3", "duration": 1.0},
    {"name": "skill_2_A", "duration": 1.0}, {"name": "skill_2_B", "duration": 1.0},
    {"name": "b204_skill_dash", "duration": 0.5}, {"name": "skill_1_run", "duration": 0.5},
    {"name": "skill_1_end", "duration": 0.5}, {"name": "b204_skill_1", "duration": 1.0},
    {"name": "b204_skill_2", "duration": 1.0}, {"name": "death", "duration": 1.0}
  ]
})";

// The shown helper compares these names character by character, so skil1_fx and fire_knock back
// must stay spelled exactly as the tests ask for them. Durations count too: the shell test looks
// at skil1_fx while its 0.5 s are still running.
constexpr const char* kBosses201Looks = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "b1_skill_1_effect", "duration": 0.5}, {"name": "b1_skill_2_effect", "duration": 0.5},
    {"name": "skill_dash_effect", "duration": 0.5}, {"name": "skill_2_effect_hit", "duration": 0.5},
    {"name": "skill_1_effect_A", "duration": 0.5}, {"name": "skill_1_effect_B", "duration": 0.5},
    {"name": "skill_2_effect_A", "duration": 0.5}, {"name": "skill_2_effect_B", "duration": 0.5},
    {"name": "debuff", "duration": 1.0}, {"name": "jellyball", "duration": 0.5}, {"name": "jellyhit", "duration": 0.5},
    {"name": "skill3_shot", "duration": 0.5}, {"name": "skill3_fx", "duration": 0.5},
    {"name": "skill1_shot", "duration": 0.5}, {"name": "skil1_fx", "duration": 0.5},
    {"name": "skill_2_roof", "duration": 0.5}, {"name": "b205_effect_A", "duration": 0.5},
    {"name": "fire_knock back", "duration": 0.5}
  ]
})";

// Held as int because firstOf takes the effect kind as an int. The same constants fill the skill
// record and search the target's effects, so both sides of the stacking test stay in step.
constexpr auto kBoss1010DebuffOne = static_cast<int>(EFFECT_ATTACK_DOWN);
constexpr auto kBoss1010DebuffTwo = static_cast<int>(EFFECT_MAGIC_DOWN);

// Adds skeleton files, a typed boss factory and lookups for visible nodes and active effects to
// the base fixture. Records put in the global monster list and flows made with new outlive a test
// body, so cleaning them up is this class's task.
class Bosses201To1012Test : public SkillFieldTest {
protected:
    // The numbers in the list name looks, not rids: 201 and 204 are absent although tests create
    // bosses with those rids. The files must be written and the spine cache cleared before a test
    // creates its first actor, or a body cached under the same name could be used instead.
    void SetUp() override {
        SkillFieldTest::SetUp();
        for (int look : {1, 3, 4, 5, 6, 7, 2011, 2211, 1010, 1011, 1012}) {
            resources.write("res/character/boss/b" + std::to_string(look) + ".json", kBosses201Body);
            resources.write("res/character/boss/b" + std::to_string(look) + "_effect.json", kBosses201Looks);
        }
        resources.write("res/character/monster/m6.json", kBosses201Body);
        // Bodies and looks cached by earlier tests under the same names are read again.
        GameManager::ClearSpineData();
    }

    // The base tears down first, so monster records and flows are still alive while it runs.
    // Emptying the list and releasing the flows earlier could leave remaining actors with pointers
    // to freed data.
    void TearDown() override {
        SkillFieldTest::TearDown();
        GameManager::getInstance().characters().monsterList.clear();
        for (InfoBossSkillFlow* flow : flows) flow->release();
    }

    // Returns a started, paused boss of the wanted class, or null if the record produced another
    // class. The record index is 9000 plus the rid, so rid 201 gets 9201.
    template <typename BossClass>
    BossClass* boss(int rid, const platform::Vec2& at) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 9000 + rid, rid);
        // A range of 1000 on all three skills keeps the enemies of these tests within reach, such
        // as those standing 600 and 900 away from Boss_204. Without it the outcome would depend on
        // the default range of the record.
        for (int n = 1; n <= 3; ++n) skillOf(record, n)->setTargetRange(1000);
        auto* made = dynamic_cast<BossClass*>(onField(record, false, at));
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is only
        // recorded here. The null check that follows keeps a wrong class from crashing the run.
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            made->startCharacter();
            // Fights only through the hooks the test calls.
            made->pauseCharacter();
        }
        return made;
    }

    static const platform::TrackEntry* playing(const ActiveSkill* node) { return node->getCurrent(1); }

    // The visible skill-n nodes playing the animation.
    static std::vector<ActiveSkill*> shown(const Character* actor, int skill, const std::string& animation) {
        // Skill numbers start at 1 while the pools start at 0, so skill 2 reads activeSkills[1].
        // Passing 0 would wrap to a huge index.
        std::vector<ActiveSkill*> found;
        for (ActiveSkill* node : actor->activeSkills[static_cast<std::size_t>(skill - 1)]) {
            // Track 1 may have no current entry, so the pointer is tested before its name is read.
            // Visibility is required too, because a hidden node can still hold an old animation.
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (node->isVisible() && entry != nullptr && entry->getAnimationName() == animation) found.push_back(node);
        }
        return found;
    }

    // Gives the first active effect of the kind in list order, or null when there is none.
    // Inactive entries are passed over, so null can serve as proof that an effect was taken off.
    static const EffectSkill* firstOf(const Character* actor, int kind) {
        for (const EffectSkill* one : actor->effects) {
            if (one->isActive() && one->effect == kind) return one;
        }
        return nullptr;
    }

    // A test adds its flow here right after creating it, so the flow is released even when a
    // failed ASSERT leaves the test early.
    std::vector<InfoBossSkillFlow*> flows;
};

TEST_F(Bosses201To1012Test, EachResourceGetsItsBossClassAndSoundFiles) {
    const auto files = [](int number, const std::vector<std::string>& suffixes) {
        return soundPaths('b', number, suffixes);
    };
    // Different rids can lead to one class: 201 and 231 both give Boss_201. Class and sounds are
    // independent as well, since 216 gives Boss_206 but holds the files of 201. Rows whose sounds
    // come from mixed sources spell out the whole paths instead of using the files helper.
    const struct {
        int rid;
        const char* made;
        std::vector<std::string> sounds;
    } cases[] = {
        {201, "Boss_201", files(201, {"attack", "skill1", "skill1"})},
        {231, "Boss_201", files(201, {"attack", "skill1", "skill1"})},
        {216, "Boss_206", files(201, {"attack", "skill1", "skill1"})},
        {2111, "Boss_2011", {"sound/character/b201_skill2.mp3", "sound/character/m166_attack.mp3"}},
        {222, "Boss_202", files(202, {"attack", "skill1", "skill2"})},
        {203, "Boss_203", files(203, {"attack", "skill1", "skill2"})},
        {204, "Boss_204", files(204, {"attack", "skill1", "skill2"})},
        {205, "Boss_205", files(205, {"attack 2", "attack", "skill_A", "skill_B1"})},
        {237, "Boss_207", files(207, {"attack", "run", "skill_A", "skill_B"})},
        {2211, "Boss_2211",
         {"sound/character/b201_skill1.mp3", "sound/character/b105_skill_A.mp3", "sound/character/b109_skill_1.mp3",
          "sound/character/b109_skill_2.mp3"}},
        {1010, "Boss_1010", files(1010, {"attack", "skill_1", "skill_2", "skill_3"})},
        {1011, "Boss_1011", files(1011, {"attack", "skill_1", "skill_2", "skill_3"})},
        {1012, "Boss_1012", files(1012, {"attack", "skill_1", "skill_2", "skill_3"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rid);
        auto* actor = dynamic_cast<Boss*>(
            Character::create(skilled(E_CHARACTER_TYPE::BOSS, c.rid, c.rid), false, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        expectSoundsHeldUntilRemoved(actor, c.sounds);
    }
}

// The ASSERT proves that the enemy had aggro before the blow, so the later -1.0 is an effect of
// the hit and not the starting state. Note that the value read afterwards is -1.0 and not 0.
TEST_F(Bosses201To1012Test, Boss201sBlowMakesItChooseItsTargetAfresh) {
    auto* caster = boss<Boss_201>(201, {500, 500});
    HitCounter* first = counterAt({550, 500}, true);
    caster->addAggroDataInfo(first, 100.0);
    ASSERT_GT(caster->getAggroDataInfo(first), 0.0);
    caster->actionTarget = first;
    caster->skill1_Hit(1);
    EXPECT_EQ(first->hitsOfSkill(1), 1);
    EXPECT_EQ(caster->getAggroDataInfo(first), -1.0);
}

// The roof must end with the buff, whatever ends the buff. In the timed case the buff lasts 3.0 s:
// after 3.1 - 0.2 = 2.9 s the roof still shows, and after another 0.2 s it is gone. In the other
// case the buff is cleared long before its time, and the roof has to follow.
TEST_F(Bosses201To1012Test, Boss203sRoofLastsAsLongAsItsBuffOnTheBoss) {
    const struct {
        const char* name;
        bool buffTakenOff;
        float seconds;
    } cases[] = {{"its time runs out", false, 3.1f}, {"the buff is taken off", true, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* roofer = boss<Boss_203>(203, {500, 500});
        InfoSkill* skill = static_cast<SkilledRecord*>(roofer->getInfo())->getInfoSkill(2);
        skill->setEffectType(1, EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        skill->setEffectTime(1, 3.0f);
        roofer->skill2_Hit(2);
        EXPECT_TRUE(roofer->isEffectSkill(EFFECT_ATTACK_UP));
        const std::vector<ActiveSkill*> roofs = shown(roofer, 2, "skill_2_roof");
        ASSERT_EQ(roofs.size(), 1u);
        EXPECT_EQ(roofs[0]->getFollowTarget(), roofer);
        stepSeconds(c.seconds - 0.2f);
        if (c.buffTakenOff) roofer->clearEffectSkill(EFFECT_ATTACK_UP, nullptr, false);
        else EXPECT_TRUE(roofs[0]->isVisible());
        stepSeconds(0.2f);
        EXPECT_FALSE(roofs[0]->isVisible());
    }
}

TEST_F(Bosses201To1012Test, Boss205sSecondSkillStrikesThreeOfTheEnemiesInsideItsMarker) {
    auto* striker = boss<Boss_205>(205, {500, 500});
    std::vector<HitCounter*> inside;
    // Five enemies stand at x 450, 475, 500, 525 and 550, more than the skill may strike, so the
    // limit of three becomes visible.
    for (int i = 0; i < 5; ++i) inside.push_back(counterAt({450.0f + 25.0f * static_cast<float>(i), 520.0f}, true));
    HitCounter* outside = counterAt({950, 950}, true);
    striker->skill2_Start(2);
    EXPECT_EQ(shown(striker, 2, "b205_effect_A").size(), 1u);
    striker->skill2_Hit(2);
    int struck = 0;
    for (HitCounter* one : inside) {
        // Which three are struck is left open, so only the limits are checked. The cap of one hit
        // per enemy matters: two hits on one enemy and one on another would also add up to 3.
        EXPECT_LE(one->hitsOfSkill(2), 1);
        struck += one->hitsOfSkill(2);
    }
    EXPECT_EQ(struck, 3);
    EXPECT_EQ(outside->hitsOfSkill(2), 0);
}

// The first skill is used last on the same enemy. Its single hit shows that the enemy could be
// struck all along, so the empty record after skills 2 and 3 is their doing and not a matter of
// distance or target.
TEST_F(Bosses201To1012Test, Boss2011StrikesOnlyWithItsFirstSkill) {
    auto* caster = boss<Boss_2011>(2011, {500, 500});
    HitCounter* near = counterAt({550, 500}, true);
    caster->actionTarget = near;
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        if (n == 2) {
            caster->skill2_Start(n);
            caster->skill2_Hit(n);
        } else {
            caster->skill3_Start(n);
            caster->skill3_Hit(n);
        }
    }
    EXPECT_TRUE(near->taken.empty());
    caster->skill1_Start(1);
    caster->skill1_Hit(1);
    EXPECT_EQ(near->hitsOfSkill(1), 1);
}

TEST_F(Bosses201To1012Test, Boss207ShowsAKnockBackTurnedLikeItsMarkerAtEachAniEvent) {
    auto* thrower = boss<Boss_207>(207, {500, 500});
    thrower->skill1_Start(1);
    // As a sector marker turned toward a target stands.
    const float turned = 37.0f;
    // Set after skill1_Start and before the first Ani call, so the events find the turned marker.
    // Any angle other than 0 works, since a node left at its default rotation must fail the check.
    // Index 0 is the marker of skill 1.
    thrower->skillRangeMarker[0]->setRotation(turned);
    for (int k = 1; k <= 3; ++k) thrower->skill1_Ani(1, k);
    const std::vector<ActiveSkill*> knocks = shown(thrower, 1, "fire_knock back");
    ASSERT_EQ(knocks.size(), 3u);
    for (const ActiveSkill* node : knocks) {
        EXPECT_FLOAT_EQ(node->getRotation(), turned);
        EXPECT_EQ(node->getFollowTarget(), thrower);
    }
}

// The charger starts at x 0 and stops at 500, which is 100 short of the enemy at 600; the enemy at
// 900 must not be chosen. At 0.55 s it is still under way with the dash animation, and by 0.65 s
// it has arrived and switched to the animation of skill 1.
TEST_F(Bosses201To1012Test, Boss204sFirstDashStopsShortOfTheFirstEnemyInReach) {
    auto* charger = boss<Boss_204>(204, {0, 500});
    HitCounter* target = counterAt({600, 500}, true);
    counterAt({900, 500}, true);
    charger->skill1_Start(1);
    EXPECT_EQ(charger->getActionTarget(), target);
    EXPECT_EQ(charger->getState(), CharacterNode::STATE_SKILL1);
    stepSeconds(0.55f);
    EXPECT_LT(charger->getPositionX(), 499.0f);
    EXPECT_EQ(charger->spine->getCurrent(1)->getAnimationName(), "b204_skill_dash");
    stepSeconds(0.1f);
    EXPECT_NEAR(charger->getPositionX(), 500.0f, 0.5f);
    EXPECT_EQ(charger->spine->getCurrent(1)->getAnimationName(), charger->aniSkill1);
    charger->skill1_Hit(1);
    EXPECT_EQ(target->hitsOfSkill(1), 1);
}

// Here the Hit hook launches the dash, and the blow lands on arrival without another call from the
// test. At 0.6 s the boss stands on its target at 600, still in the skill state; 0.15 s later it
// has stepped back 25 to 575, is idle and has hidden its marker.
TEST_F(Bosses201To1012Test, Boss204sSecondDashLandsOnTheEnemyStepsBackAndIdles) {
    auto* charger = boss<Boss_204>(204, {0, 500});
    HitCounter* target = counterAt({600, 500}, true);
    charger->skill2_Start(2);
    ASSERT_EQ(charger->getActionTarget(), target);
    charger->skill2_Hit(2);
    EXPECT_EQ(charger->getState(), CharacterNode::STATE_SKILL2);
    EXPECT_EQ(shown(charger, 2, "skill_dash_effect").size(), 1u);
    stepSeconds(0.6f);
    EXPECT_NEAR(charger->getPositionX(), 600.0f, 0.5f);
    EXPECT_EQ(target->hitsOfSkill(2), 1);
    EXPECT_EQ(charger->getState(), CharacterNode::STATE_SKILL2);
    stepSeconds(0.15f);
    EXPECT_NEAR(charger->getPositionX(), 575.0f, 0.5f);
    EXPECT_EQ(charger->getState(), CharacterNode::STATE_IDLE);
    ASSERT_NE(charger->skillRangeMarker[1], nullptr);
    EXPECT_FALSE(charger->skillRangeMarker[1]->isVisible());
}

TEST_F(Bosses201To1012Test, Boss204WithADeadTargetAtItsSecondHitEndsAndItsFlowGoesOn) {
    auto* flow = new InfoBossSkillFlow;
    flow->setOrderSkill(1, 1);
    flow->setOrderTime(1, 1.0f);
    flow->settleOrderMax();
    flows.push_back(flow);
    auto* charger = boss<Boss_204>(204, {0, 500});
    // The helper leaves the boss paused, but this test needs its update to run the flow, so it is
    // resumed.
    charger->resumeCharacter();
    charger->skillFlow = flow;
    AskedBranch* asking = askingBranch(charger);
    HitCounter* fallen = counterAt({300, 500}, true);
    HitCounter* standing = counterAt({100, 500}, true);
    charger->actionTarget = fallen;
    // The target dies before the hit, so there is nobody to dash at. The skill has to return to
    // idle at once; staying in the skill state would keep the flow from asking for its next skill.
    fallen->die(nullptr);
    charger->skill2_Hit(2);
    EXPECT_EQ(charger->getState(), CharacterNode::STATE_IDLE);
    // Three frames of 0.25 s make 0.75 s, under the 1.0 s of the order, so nothing is asked yet;
    // the fourth reaches 1.0 and asks for skill 1. Quarters add up exactly in binary, so no
    // rounding shifts the frame. The living target is set before each update, so that every frame
    // begins with one.
    for (int frame = 0; frame < 3; ++frame) {
        charger->setTarget(standing);
        charger->update(0.25f);
    }
    EXPECT_TRUE(asking->asked.empty());
    charger->setTarget(standing);
    charger->update(0.25f);
    EXPECT_EQ(asking->asked, std::vector<int>{1});
}

TEST_F(Bosses201To1012Test, Boss2211sPowerLastsUntilItsNextStrike) {
    auto* caster = boss<Boss_2211>(2211, {500, 500});
    InfoSkill* third = skillOf(static_cast<SkilledRecord*>(caster->getInfo()), 3);
    third->setEffectType(1, static_cast<int>(EFFECT_ATTACK_UP));
    // Thirty seconds is far more than the test steps through, so when the buff is gone after skill
    // 1, the strike ended it and not the clock.
    third->setEffectTime(1, 30.0f);
    HitCounter* inside = counterAt({550, 500}, true);
    HitCounter* outside = counterAt({900, 900}, true);
    EXPECT_EQ(caster->aniSkill2, "skill_2_A");

    // Skill 3 deals no damage. It powers the caster, switches the animation of skill 2 and
    // confuses the enemy 50 away, which also disables that enemy's skill 1.
    caster->skill3_Hit(3);
    EXPECT_TRUE(caster->powered);
    EXPECT_EQ(caster->aniSkill2, "skill_2_B");
    EXPECT_TRUE(caster->isEffectSkill(EFFECT_ATTACK_UP));
    EXPECT_TRUE(inside->isEffectSkill(EFFECT_CONFUSION));
    EXPECT_FALSE(inside->isSkillEnable(1));
    EXPECT_FALSE(outside->isEffectSkill(EFFECT_CONFUSION));
    EXPECT_TRUE(inside->taken.empty());
    // Its effects count down only while it runs.
    inside->resumeCharacter();
    // Brackets the length of the confusion: it still holds at 1.9 s and is over at 2.1 s.
    stepSeconds(1.9f);
    EXPECT_TRUE(inside->isEffectSkill(EFFECT_CONFUSION));
    stepSeconds(0.2f);
    EXPECT_FALSE(inside->isEffectSkill(EFFECT_CONFUSION));

    caster->actionTarget = inside;
    // This strike still shows the powered B effect and only then uses the power up. Resetting the
    // power before the effect is chosen would show the A version.
    caster->skill1_Hit(1);
    EXPECT_EQ(shown(caster, 1, "skill_1_effect_B").size(), 1u);
    EXPECT_EQ(inside->hitsOfSkill(1), 1);
    EXPECT_FALSE(caster->powered);
    EXPECT_EQ(caster->aniSkill2, "skill_2_A");
    EXPECT_FALSE(caster->isEffectSkill(EFFECT_ATTACK_UP));

    caster->skill2_Hit(2);
    EXPECT_EQ(shown(caster, 2, "skill_2_effect_A").size(), 1u);
    caster->useSkill(2);
    EXPECT_EQ(caster->spine->getCurrent(1)->getAnimationName(), "skill_2_A");

    // This boss is given no action target, so its effect falls back to a rotation of -90.
    auto* aimless = boss<Boss_2211>(2211, {200, 200});
    aimless->skill2_Hit(2);
    const std::vector<ActiveSkill*> turned = shown(aimless, 2, "skill_2_effect_A");
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_FLOAT_EQ(turned[0]->getRotation(), -90.0f);
}

TEST_F(Bosses201To1012Test, Boss1010StacksItsDebuffOnOneTargetUpToThree) {
    auto* jelly = boss<Boss_1010>(1010, {500, 500});
    InfoSkill* second = skillOf(static_cast<SkilledRecord*>(jelly->getInfo()), 2);
    second->setEffectType(1, kBoss1010DebuffOne);
    second->setEffectType(2, kBoss1010DebuffTwo);
    second->setEffectValue(1, 0.1f);
    second->setEffectValue(2, 0.2f);
    second->setEffectTime(1, 5.0f);
    second->setEffectTime(2, 5.0f);
    HitCounter* a = counterAt({550, 500}, true);
    HitCounter* b = counterAt({450, 500}, true);
    // The fourth row repeats the third on purpose: another cast at three stacks still hits, but
    // count, values and scale stay put. At stack 3 the values are 0.3 and 0.6, three times the
    // record's 0.1 and 0.2.
    const struct {
        int stack;
        float scale;
    } casts[] = {{1, 1.125f}, {2, 2.7f}, {3, 4.5f}, {3, 4.5f}};
    jelly->actionTarget = a;
    for (const auto& cast : casts) {
        SCOPED_TRACE(cast.stack);
        jelly->skill2_Hit(2);
        EXPECT_EQ(jelly->stackCount, cast.stack);
        const EffectSkill* one = firstOf(a, kBoss1010DebuffOne);
        const EffectSkill* two = firstOf(a, kBoss1010DebuffTwo);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        EXPECT_NEAR(one->value, 0.1 * cast.stack, 1e-5);
        EXPECT_NEAR(two->value, 0.2 * cast.stack, 1e-5);
        // The record says 5 s, yet the debuff is given 9999, so it doesn't run out between casts.
        EXPECT_FLOAT_EQ(one->time, 9999.0f);
        EXPECT_EQ(jelly->stackNode->getFollowTarget(), a);
        EXPECT_FLOAT_EQ(jelly->stackNode->getScaleY(), cast.scale);
    }
    EXPECT_EQ(a->hitsOfSkill(2), 4);

    // A change of target starts over: both debuffs leave the first enemy, the count drops to 1,
    // and the stack node moves to the new one.
    jelly->actionTarget = b;
    jelly->skill2_Hit(2);
    EXPECT_EQ(jelly->stackCount, 1);
    EXPECT_EQ(firstOf(a, kBoss1010DebuffOne), nullptr);
    EXPECT_EQ(firstOf(a, kBoss1010DebuffTwo), nullptr);
    ASSERT_NE(firstOf(b, kBoss1010DebuffOne), nullptr);
    EXPECT_NEAR(firstOf(b, kBoss1010DebuffOne)->value, 0.1, 1e-5);
    EXPECT_EQ(jelly->stackNode->getFollowTarget(), b);
}

TEST_F(Bosses201To1012Test, Boss1011sMinionSlidesInBesideIt) {
    auto* minionRecord = new InfoMonster;
    minionRecord->setType(E_CHARACTER_TYPE::MONSTER);
    minionRecord->setIdx(116);
    minionRecord->setRid(116);
    minionRecord->setAttackRange(100.0f);
    minionRecord->setAttackSpeed(1.0f);
    // The list takes the record over, and TearDown empties it. It must be there before skill 3
    // hits, since the minion is looked up by its rid.
    GameManager::getInstance().characters().monsterList.adopt(minionRecord);
    auto* caller = boss<Boss_1011>(1011, {500, 500});
    caller->setDirection(CharacterNode::DIRECTION_LEFT);
    const platform::Rect box = caller->getBoundingBox();
    const std::size_t before = battle->enemyTeamList().size();
    caller->skill3_Hit(3);
    ASSERT_EQ(battle->enemyTeamList().size(), before + 1);
    Character* minion = battle->enemyTeamList().back();
    EXPECT_EQ(minion->getInfo()->getRid(), 116);
    EXPECT_EQ(minion->getDirection(), CharacterNode::DIRECTION_LEFT);
    EXPECT_EQ(minion->getLocalZOrder(), caller->getLocalZOrder() + 1);
    // The boss faces left, so the offsets from the middle of its box run to the left. The minion
    // starts at -20, -120, fully transparent, and within 0.25 s slides 40 further left and 100
    // down to -60, -220, where it is opaque and idle.
    EXPECT_EQ(minion->getPosition(), platform::Vec2(box.getMidX() - 20.0f, box.getMidY() - 120.0f));
    EXPECT_EQ(minion->getOpacity(), 0);
    stepSeconds(0.25f);
    EXPECT_NEAR(minion->getPositionX(), box.getMidX() - 60.0f, 0.5f);
    EXPECT_NEAR(minion->getPositionY(), box.getMidY() - 220.0f, 0.5f);
    EXPECT_EQ(minion->getOpacity(), 255);
    EXPECT_EQ(minion->getState(), CharacterNode::STATE_IDLE);
}

TEST_F(Bosses201To1012Test, Boss1012sVolleyAimsOneShotAtEachLivingEnemyFacingIt) {
    auto* gunner = boss<Boss_1012>(1012, {500, 500});
    std::vector<HitCounter*> enemies = {counterAt({300, 500}, true), counterAt({700, 500}, true),
                                        counterAt({200, 300}, true), counterAt({800, 700}, true)};
    // A dead enemy among the living ones: it must draw no shot, so four are expected and not five.
    counterAt({600, 600}, true)->die(nullptr);
    gunner->skill3_Hit(3);
    int shots = 0;
    for (platform::Node* child : gunner->getField()->getChildren()) {
        auto* shot = dynamic_cast<ThrowObject*>(child);
        // The field holds other children too, so only objects thrown by this boss are counted.
        if (shot == nullptr || shot->getCaster() != gunner) continue;
        ++shots;
        const bool left = shot->getTarget()->getPositionX() < gunner->getPositionX();
        // A negative x scale mirrors the shot. Targets at 300 and 200 lie left of the gunner at
        // 500 and need it; those at 700 and 800 do not.
        EXPECT_EQ(shot->getScaleX() < 0.0f, left);
    }
    EXPECT_EQ(shots, 4);
    stepSeconds(1.5f);
    for (HitCounter* enemy : enemies) EXPECT_EQ(enemy->hitsOfSkill(3), 1);
}

TEST_F(Bosses201To1012Test, Boss1012sShellBurstsInItsMarkerAtTheDepthOfItsTargetOrOfTheMarker) {
    // Depth is 2000 minus y. With the target kept, its new y of 450 gives 1550; without it, the
    // marker's y of 400 gives 1600. The burst's position is the marker's in both rows.
    const struct {
        bool keepsTarget;
        int zOrder;
    } cases[] = {{true, 2000 - 450}, {false, 2000 - 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepsTarget);
        auto* gunner = boss<Boss_1012>(1012, {500, 500});
        HitCounter* target = counterAt({300, 400}, true);
        gunner->actionTarget = target;
        gunner->skill1_Hit(1);
        ASSERT_NE(gunner->skillRangeMarker[0], nullptr);
        EXPECT_EQ(gunner->skillRangeMarker[0]->getPosition(), platform::Vec2(300, 400));
        // The target steps aside; the marker stays where it was shown.
        target->setPosition(300, 450);
        if (!c.keepsTarget) gunner->actionTarget = nullptr;
        // The shell flies about 0.5 s from the gun; its burst shows for 0.5 s.
        stepSeconds(0.7f);
        const std::vector<ActiveSkill*> bursts = shown(gunner, 1, "skil1_fx");
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->getPosition(), platform::Vec2(300, 400));
        EXPECT_EQ(bursts[0]->getLocalZOrder(), c.zOrder);
        target->die(nullptr);
    }
}

}  // namespace
