/*
 * Runs hero skills by calling their hooks on a field whose clock the tests step by hand, and
 * checks hits, heals, buffs, visible nodes and positions. The fixture first swaps in a wider set
 * of skill animations, then places heroes that are started but paused, so that projectiles report
 * back while the hero does nothing on its own. A buff under test is written into the caster's
 * record before the hook, and its arrival shows whether the skill grants it at the throw, at the
 * burst or after a charge. Many cases run twice, with the target standing and with it felled in
 * between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/throw_object.h"
#include "battle/unit.h"
#include "battle/units/u111_swordmaster.h"
#include "battle/units/u112_darkarrow.h"
#include "battle/units/u113_deathnun.h"
#include "battle/units/u114_bender.h"
#include "battle/units/u115_whiteflame.h"
#include "battle/units/u117_hicks.h"
#include "battle/units/u119_truga.h"
#include "battle/units/u120_otics.h"
#include "data/game_manager.h"
#include "platform/core/random.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"
#include "../skill_field.h"

namespace {

// The skill visuals of the heroes under test, beside those of the shared field.
constexpr const char* kHeroesVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_2_effect", "duration": 0.5},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "skill_2_light", "duration": 0.5},
    {"name": "skill_1_icebolt", "duration": 0.5}, {"name": "skill_2_icespear", "duration": 0.5},
    {"name": "skill_3_roof", "duration": 1.0}, {"name": "skill_arrow", "duration": 0.5},
    {"name": "skill2_effect", "duration": 1.0}, {"name": "skill3_effect", "duration": 0.5},
    {"name": "skill3_roof", "duration": 1.0}, {"name": "skill_2_ball", "duration": 0.5},
    {"name": "skill_3_ball", "duration": 1.0}, {"name": "skill_3_hit", "duration": 0.5},
    {"name": "skill_beam", "duration": 0.5}, {"name": "skill_3_mine", "duration": 0.5},
    {"name": "skill_3_mine_activate", "duration": 0.5}, {"name": "skill_1_comet", "duration": 0.5},
    {"name": "skill_1_hit", "duration": 0.5}, {"name": "skill_2_fire", "duration": 0.5},
    {"name": "skill_2_hit", "duration": 0.5}, {"name": "skill_3_comet", "duration": 1.0}
  ]
})";

// An ally that notes the heals it is given.
class HealCounter : public HitCounter {
public:
    // Made on the heroes' side, which the first flag sets, so that skills looking for allies can
    // find it.
    static HealCounter* make(InfoCharacter* info) {
        return static_cast<HealCounter*>(setUpCreated(new HealCounter, info, true, PLACE_FIELD, false));
    }
    // Notes the skill number and restores no HP, so the order of weakest to strongest that a test
    // sets up stays as it was.
    void heal(Character*, int skill, double, bool) override { heals.push_back(skill); }
    std::vector<int> heals;
};

// Hides two helpers of the shared field on purpose: hero() also starts and pauses what it makes,
// and visibleNodes() returns the nodes themselves instead of their number.
class HeroSkillsTest : public SkillFieldTest {
protected:
    // The shared field is set up first, as its resources are written to here. The heroes of a test
    // are made later and so load these visuals.
    void SetUp() override {
        SkillFieldTest::SetUp();
        resources.write("res/character/unit/u2_effect.json", kHeroesVisuals);
        // An earlier test may have cached the shared field's visuals under the same name.
        GameManager::ClearSpineData();
    }

    // Unlike the counters, a hero has to be started before it is paused. A failed cast is reported
    // and returns null before the members are touched. Tests that only need the hooks pass Unit as
    // the type and go by the number.
    template <typename Hero>
    Hero* hero(int idx, const platform::Vec2& at, float skillTime = 0.0f) {
        auto* made = dynamic_cast<Hero*>(onField(skilled(E_CHARACTER_TYPE::HERO, idx, 2, skillTime), true, at));
        EXPECT_NE(made, nullptr);
        if (made == nullptr) return nullptr;
        // Fighting, so that its projectiles report back, but held still: the tests call the hooks.
        made->startCharacter();
        made->pauseCharacter();
        // Full HP on the scale of 100 that allyAt() uses too, so a hurt ally always ranks below
        // the hero when a skill seeks the weakest.
        made->maxHP = 100;
        made->setCurrentHP(100);
        return made;
    }

    // The skill's first slot lends its caster's side a short attack buff.
    void buffing(Character* caster, int n) {
        // n is the skill number counted from 1. The change is made on the caster's own record and
        // has to come before the hook that grants the effect. Its 4 s outlast the waits in the
        // tests, so a buff that is gone was taken away and did not run out.
        InfoSkill* skill = skillOf(static_cast<SkilledRecord*>(caster->getInfo()), n);
        skill->setEffectType(1, EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        skill->setEffectTime(1, 4.0f);
    }

    static bool buffed(const Character* actor) { return actor->isEffectSkill(EFFECT_ATTACK_UP); }

    // hp is out of 100, which makes the value passed a percentage as well: an ally with 1 is
    // weaker than one with 50 whether the skill compares points or shares.
    HealCounter* allyAt(const platform::Vec2& at, std::int64_t hp) {
        HealCounter* ally = HealCounter::make(monster(1));
        place(ally, true, at);
        ally->pauseCharacter();
        ally->maxHP = 100;
        ally->setCurrentHP(hp);
        return ally;
    }

    // Finds the projectiles that are direct children of the field, in the order of the child list.
    // The fan test relies on that order to match arrow i with offset i.
    static std::vector<ThrowObject*> shots() {
        std::vector<ThrowObject*> found;
        for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
            if (auto* shot = dynamic_cast<ThrowObject*>(child)) found.push_back(shot);
        }
        return found;
    }

    // Looks at track 1 only. A test that needs another track has to name
    // SkillFieldTest::visibleNodes explicitly, because this function hides the inherited one
    // whatever its parameters are.
    static std::vector<ActiveSkill*> visibleNodes(const Character* actor, int skill, const std::string& playing) {
        std::vector<ActiveSkill*> found;
        for (ActiveSkill* node : actor->activeSkills[static_cast<std::size_t>(skill - 1)]) {
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (node->isVisible() && entry != nullptr && entry->getAnimationName() == playing) found.push_back(node);
        }
        return found;
    }

    // Half a unit of tolerance takes up what stepping in frames adds to a movement.
    static void expectAt(const Character* actor, float x, float y) {
        EXPECT_NEAR(actor->getPositionX(), x, 0.5f);
        EXPECT_NEAR(actor->getPositionY(), y, 0.5f);
    }
};

// The suffixes follow no single pattern and are therefore listed per hero: 108 has two attack
// sounds, 114 none for skill2 and 119 none for skill1.
TEST_F(HeroSkillsTest, EachHeroNumberGetsItsClassAndSoundFiles) {
    const std::vector<std::string> standard = {"attack", "skill1", "skill2", "skill3"};
    const std::vector<std::string> five = {"attack", "skill1", "skill2", "skill3_1", "skill3_2"};
    const struct {
        int idx;
        const char* made;
        std::vector<std::string> suffixes;
    } cases[] = {
        {108, "U108_Michael", {"attack_1", "attack_2", "skill1", "skill2", "skill3"}},
        {109, "U109_Obel", standard},
        {110, "U110_Mithril", standard},
        {111, "U111_SwordMaster", standard},
        {112, "U112_DarkArrow", standard},
        {113, "U113_DeathNun", standard},
        {114, "U114_Bender", {"attack", "skill1", "skill3"}},
        {115, "U115_WhiteFlame", five},
        {116, "U116_Mong", standard},
        {117, "U117_Hicks", five},
        {118, "U118_Gnaz", standard},
        {119, "U119_Truga", {"attack", "skill2", "skill3"}},
        {120, "U120_Otics", five},
        {121, "U121_Snicher", standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        auto* actor = dynamic_cast<Unit*>(Character::create(skilled(E_CHARACTER_TYPE::HERO, c.idx, 2), true,
                                                            CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        expectSoundsHeldUntilRemoved(actor, soundPaths('u', c.idx, c.suffixes));
    }
}

TEST_F(HeroSkillsTest, DarkArrowsFanStartsEachArrowBesideTheLineToItsTarget) {
    auto* archer = hero<U112_DarkArrow>(112, {0, 0});
    HitCounter* target = counterAt({400, 0});
    archer->actionTarget = target;
    archer->skill3_Start(3);
    // No time passes between the seven events, so every arrow is still on the field when they are
    // collected.
    for (int event = 0; event < 7; ++event) archer->skill3_Hit(3);
    const std::vector<ThrowObject*> fan = shots();
    // The target lies along the x axis, so x reads as the distance ahead and y as the distance to
    // the side. The second arrow, for example, starts 76.5 ahead and 54 off the line, while the
    // last two start at the hero itself.
    const platform::Vec2 expected[] = {{135, 0}, {76.5f, -54}, {90, 45}, {54, 13.5f}, {67.5f, -36}, {0, 0}, {0, 0}};
    ASSERT_EQ(fan.size(), 7u);
    for (std::size_t i = 0; i < fan.size(); ++i) {
        EXPECT_NEAR(fan[i]->getStartPosition().x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(fan[i]->getStartPosition().y, expected[i].y, 0.01f) << i;
    }
    EXPECT_EQ(archer->skill3ArrowCount, 7);

    // Started without a living target, the count runs on: the next fan begins past its offsets.
    target->die(nullptr);
    archer->skill3_Start(3);
    archer->skill3_Hit(3);
    // The count rises from 7 to 8 although no arrow was thrown, as the number of shots below stays
    // at 7.
    EXPECT_EQ(archer->skill3ArrowCount, 8);
    EXPECT_EQ(shots().size(), 7u);
}

// The third ally stands only 50 units from the caster yet must get no buff, while the one 50 units
// from the weakest must. This pins the centre of the area to the weakest ally. The heal goes to
// that ally alone.
TEST_F(HeroSkillsTest, DeathNunsSecondSkillSharesItsEffectsAroundTheWeakestAlly) {
    auto* nun = hero<U113_DeathNun>(113, {0, 500});
    // Markers show for the leader.
    nun->setLeader(true);
    buffing(nun, 2);
    HealCounter* weakest = allyAt({600, 500}, 1);
    HealCounter* besideWeakest = allyAt({650, 500}, 50);
    HealCounter* besideHero = allyAt({50, 500}, 60);
    nun->skill2_Hit(2);
    EXPECT_EQ(weakest->heals, std::vector<int>{2});
    EXPECT_TRUE(besideWeakest->heals.empty());
    EXPECT_TRUE(buffed(weakest));
    EXPECT_TRUE(buffed(besideWeakest));
    EXPECT_FALSE(buffed(besideHero));
    platform::Node* marker = nun->skillRangeMarker[1];
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), weakest->getPosition());
    EXPECT_TRUE(marker->isVisible());
    stepSeconds(0.6f);
    EXPECT_FALSE(marker->isVisible());
}

// The caster has to fall as well, since it is on its own side and would otherwise count as a
// living ally.
TEST_F(HeroSkillsTest, DeathNunsSecondSkillDoesNothingWithoutALivingAlly) {
    auto* nun = hero<U113_DeathNun>(113, {0, 500});
    buffing(nun, 2);
    // Its side holds only fallen actors.
    nun->die(nullptr);
    HealCounter* fallen = allyAt({50, 500}, 1);
    fallen->die(nullptr);
    nun->skill2_Hit(2);
    EXPECT_TRUE(fallen->heals.empty());
    // Both outcomes mean that nothing is shown: the marker was never made, or it was made and
    // stays hidden.
    platform::Node* marker = nun->skillRangeMarker[1];
    EXPECT_TRUE(marker == nullptr || !marker->isVisible());
}

// Both charges cover 1000 units a second, so Bender arrives over 300 units after 0.3 s and Truga
// over 500 after 0.5 s. The step back then ends at x 275 and 450. The skill number of a row also
// selects the hero: 2 stands for Bender, 1 for Truga.
TEST_F(HeroSkillsTest, ChargingHeroesStrikeAtArrivalAndStepBackToIdle) {
    const struct {
        const char* name;
        int skill;
        float distance;
        float stepBack;
    } cases[] = {{"Bender", 2, 300.0f, 25.0f}, {"Truga", 1, 500.0f, 50.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows run 600 units apart, so that the actors left over from the first are out of
        // reach of the second.
        const float y = c.skill == 2 ? 0.0f : 600.0f;
        Character* charger = c.skill == 2 ? static_cast<Character*>(hero<U114_Bender>(114, {0, y}))
                                          : static_cast<Character*>(hero<U119_Truga>(119, {0, y}));
        HitCounter* target = counterAt({c.distance, y});
        HitCounter* near = counterAt({c.distance + 30.0f, y});
        charger->actionTarget = target;
        if (c.skill == 2) charger->skill2_Start(2);
        else charger->skill1_Start(1);
        // Relies on the skill states being numbered in a row, each one above its skill: skill 2 is
        // expected in state 3.
        EXPECT_EQ(charger->getState(), static_cast<CharacterNode::STATE>(c.skill + 1));
        const float arrival = c.distance / 1000.0f;
        // Stops a twentieth of a second short of the target, where nothing may have been hit yet.
        // The next step completes the run and must hit the target and the neighbour 30 units
        // behind it.
        stepSeconds(arrival - 0.05f);
        EXPECT_EQ(target->hitsOfSkill(c.skill), 0);
        stepSeconds(0.05f);
        EXPECT_EQ(target->hitsOfSkill(c.skill), 1);
        EXPECT_EQ(near->hitsOfSkill(c.skill), 1);
        // The trail lasts the run and a tenth of a second more.
        const char* trail = c.skill == 2 ? "skill2_effect" : "skill_1_effect";
        EXPECT_EQ(visibleNodes(charger, c.skill, trail).size(), 1u);
        stepSeconds(0.1f);
        expectAt(charger, c.distance - c.stepBack, y);
        EXPECT_EQ(charger->getState(), CharacterNode::STATE_IDLE);
        stepSeconds(0.05f);
        EXPECT_EQ(visibleNodes(charger, c.skill, trail).size(), 0u);
        // The range displays may never have been made, so null passes as well as hidden.
        for (const platform::Node* marker : {charger->skillRangeMarker[static_cast<std::size_t>(c.skill - 1)],
                                             charger->skillRangeArea[static_cast<std::size_t>(c.skill - 1)]})
            EXPECT_TRUE(marker == nullptr || !marker->isVisible());
    }
}

TEST_F(HeroSkillsTest, AChargeAtAFallenTargetEndsAtOnceWhereTheHeroStands) {
    auto* bender = hero<U114_Bender>(114, {0, 0});
    HitCounter* target = counterAt({300, 0});
    target->die(nullptr);
    bender->actionTarget = target;
    bender->skill2_Start(2);
    EXPECT_EQ(bender->getState(), CharacterNode::STATE_IDLE);
    // A run of 300 units would be over after 0.3 s, so a charge that had begun in spite of the
    // idle state would show in the position.
    stepSeconds(0.5f);
    expectAt(bender, 0.0f, 0.0f);
}

// Losing the target costs only the blow. The rest of the charge, with the step back, the buff and
// the return to idle, must still happen, or the hero would be stuck in its skill state.
TEST_F(HeroSkillsTest, TrugaStillStepsBackAndBuffsItselfWhenItsTargetFallsDuringTheCharge) {
    auto* truga = hero<U119_Truga>(119, {0, 0});
    buffing(truga, 1);
    HitCounter* target = counterAt({500, 0});
    HitCounter* near = counterAt({530, 0});
    truga->actionTarget = target;
    truga->skill1_Start(1);
    // Half of the 0.5 s that the run of 500 units takes, so the target falls while the hero is
    // under way.
    stepSeconds(0.25f);
    target->die(nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(near->hitsOfSkill(1), 0);
    EXPECT_TRUE(buffed(truga));
    EXPECT_EQ(truga->getState(), CharacterNode::STATE_IDLE);
}

// The buff is checked before any time is stepped, which ties it to the throw, so it is granted
// whether or not the shot later hits. A target that falls in flight takes no hit.
TEST_F(HeroSkillsTest, ASkillShotHitsOnlyATargetStillStandingAndBuffsItsCasterAtTheThrow) {
    const struct {
        int idx;
        int skill;
    } shots[] = {{110, 1}, {112, 1}, {115, 2}, {117, 1}, {122, 1}, {127, 2}, {134, 1}};
    // The local table hides the helper shots() of the same name inside this test.
    for (const auto& shot : shots) {
        for (const bool falls : {false, true}) {
            SCOPED_TRACE(std::to_string(shot.idx) + " skill " + std::to_string(shot.skill) + (falls ? " falls" : ""));
            auto* shooter = hero<Unit>(shot.idx, {100, 300});
            buffing(shooter, shot.skill);
            HitCounter* target = counterAt({400, 300});
            shooter->actionTarget = target;
            if (shot.skill == 1) shooter->skill1_Hit(1);
            else shooter->skill2_Hit(2);
            EXPECT_TRUE(buffed(shooter));
            if (falls) target->die(nullptr);
            stepSeconds(1.0f);
            EXPECT_EQ(target->hitsOfSkill(shot.skill), falls ? 0 : 1);
            shooter->die(nullptr);
            target->die(nullptr);
        }
    }
}

// The look has no end of its own to wait for: it follows the buff, which these rows set to 4 s.
// The visuals differ in name and in the track they play on, so each row carries both.
TEST_F(HeroSkillsTest, ARoofOverTheHeroLastsWhileTheBuffItCameWithDoes) {
    const struct {
        int idx;
        const char* roof;
        int track;
    } cases[] = {{111, "skill_3_effect", 2}, {114, "skill3_roof", 1}, {119, "skill_3_roof", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* roofed = hero<Unit>(c.idx, {300, 300});
        buffing(roofed, 3);
        roofed->skill3_Hit(3);
        ASSERT_TRUE(buffed(roofed));
        // The shared helper is named in full because the roof of 111 plays on track 2, which the
        // local version does not look at.
        EXPECT_EQ(SkillFieldTest::visibleNodes(roofed, 3, c.roof, c.track), 1);
        stepSeconds(1.0f);
        // From here visibility alone is counted, whatever is playing. The animations last at most
        // 1 s, so a node still shown after that second is held by the buff.
        int shown = 0;
        for (const ActiveSkill* node : roofed->activeSkills[2]) shown += node->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        // A dispel ends the look with the buff, long before its time.
        roofed->clearEffectSkill(EFFECT_ATTACK_UP, nullptr, true);
        stepSeconds(0.1f);
        shown = 0;
        for (const ActiveSkill* node : roofed->activeSkills[2]) shown += node->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 0);
        roofed->die(nullptr);
    }
}

// Only costume 86 brings a blade at the start of skill 2. Costume 0 is the counterpart that must
// show none and have the larger roof.
TEST_F(HeroSkillsTest, SwordMastersCostumeBringsItsOwnBladeAndASmallerRoof) {
    for (const int costume : {86, 0}) {
        SCOPED_TRACE(costume);
        auto* master = hero<U111_SwordMaster>(111, {300, 300});
        // Set after the hero was made, so the skills have to read the costume when they are cast.
        master->getInfo()->setCostumeIdx(costume);
        HitCounter* target = counterAt({500, 300});
        master->actionTarget = target;
        master->skill2_Start(2);
        ActiveSkill* blade = nullptr;
        for (ActiveSkill* node : master->activeSkills[1]) {
            if (node->isVisible()) blade = node;
        }
        if (costume == 86) {
            ASSERT_NE(blade, nullptr);
            ASSERT_NE(blade->getCurrent(2), nullptr);
            EXPECT_EQ(blade->getCurrent(2)->getAnimationName(), "skill_2_effect");
            EXPECT_FLOAT_EQ(blade->getScaleX(), 1.5f);
            EXPECT_FLOAT_EQ(blade->getScaleY(), 1.5f);
            // The blade follows the hero but keeps its own horizontal scale.
            EXPECT_TRUE(blade->getIgnoreScaleX());
            EXPECT_EQ(blade->getFollowTarget(), master);
        } else {
            EXPECT_EQ(blade, nullptr);
        }
        master->skill3_Hit(3);
        ActiveSkill* roof = nullptr;
        for (ActiveSkill* node : master->activeSkills[2]) {
            if (node->isVisible()) roof = node;
        }
        ASSERT_NE(roof, nullptr);
        // The sign is dropped because a negative X scale only mirrors the node; the size is what
        // the costume changes.
        EXPECT_FLOAT_EQ(std::fabs(roof->getScaleX()), costume == 86 ? 0.7f : 2.25f);
        master->die(nullptr);
        target->die(nullptr);
    }
}

// A hit falls on each whole second within the skill's time. With 1.5 s that is the one at 1 s, as
// the next would come at 2 s; with 5 s there are five, the last at the very end.
TEST_F(HeroSkillsTest, RainsBurnTheirStartMarkerOnceASecondForTheSkillsTime) {
    const struct {
        int idx;
        float skillTime;
        std::vector<int> hitsBySecond;  // after 0.5, 1.5, 2.5, ... s
    } cases[] = {
        {115, 5.0f, {0, 1, 2, 3, 4, 5, 5}},
        {115, 1.5f, {0, 1, 1, 1}},
        {120, 5.0f, {0, 1, 2, 3, 4, 5, 5}},
        {120, 1.5f, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + " for " + std::to_string(c.skillTime));
        Character* caster = c.idx == 115 ? static_cast<Character*>(hero<U115_WhiteFlame>(115, {300, 300}, c.skillTime))
                                         : static_cast<Character*>(hero<U120_Otics>(120, {300, 300}, c.skillTime));
        HitCounter* enemy = counterAt({350, 300});
        caster->skill3_Start(3);
        caster->skill3_Hit(3);
        // Counts the whole pool, shown or not, so it only sets a lower bound of one node for each
        // of the twenty drops.
        EXPECT_GE(caster->activeSkills[2].size(), 20u);
        // The ground is the marker of the skill's start, wherever the hero goes.
        caster->setPosition(900.0f, 900.0f);
        float now = 0.0f;
        for (std::size_t second = 0; second < c.hitsBySecond.size(); ++second) {
            const float until = static_cast<float>(second) + 0.5f;
            stepSeconds(until - now);
            now = until;
            EXPECT_EQ(enemy->hitsOfSkill(3), c.hitsBySecond[second]) << "at " << until << " s";
        }
        // Both actors leave the field, since the next row places its own on the same spots and an
        // old rain or enemy would mix with them.
        caster->removeCharacter();
        enemy->removeCharacter();
    }
}

// Repeats the skill's random draws beside it and compares where and when each drop comes down.
// This fixes the order of the draws as well: angle, distance, delay, one drop after the other.
// Drawing in another order, or once more in between, shifts every later value and fails the test.
TEST_F(HeroSkillsTest, EachRainNodeFallsAtTheAngleDistanceAndDelayDrawnForIt) {
    auto* flame = hero<U115_WhiteFlame>(115, {500, 300}, 5.0f);
    const InfoSkill* skill = skillOf(static_cast<SkilledRecord*>(flame->getInfo()), 3);
    flame->skill3_Start(3);
    // Seeded between start and hit, so that nothing drawn before the hit can shift the sequence.
    // The second engine gets the same seed and therefore yields the same numbers.
    platform::Random::seedEngine(20260);
    std::mt19937 script(20260);
    flame->skill3_Hit(3);
    const std::vector<ActiveSkill*> drops = visibleNodes(flame, 3, "skill_3_ball");
    ASSERT_EQ(drops.size(), 20u);
    std::vector<platform::Vec2> spots;
    std::vector<float> delays;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const int angle = std::uniform_int_distribution<int>(1, 360)(script);
        // The engine gives 32 bits, and dividing by 2 to the power of 32 maps them to 0 up to but
        // not including 1.
        const double u = static_cast<double>(script()) / 4294967296.0;
        const double later = static_cast<double>(script()) / 4294967296.0;
        // Runs from 1 up to the attack range. With a range of 201 and u at 0.5 it would be 1 + 200
        // * 0.5 = 101, so no drop lands exactly on the centre.
        const auto distance = static_cast<float>(1.0 + (skill->getAttackRange() - 1.0f) * u);
        spots.push_back(ZubUtils::getPosition(flame->getPosition(), static_cast<float>(angle), distance, false));
        // The 5.0 is the skill time given to the hero above; a draw of 0.5 means a fall that
        // starts after 2.5 s.
        delays.push_back(static_cast<float>(5.0 * later));
    }
    // The pool hands its nodes out in order, so node i took draw i.
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_NEAR(drops[i]->getPositionX(), spots[i].x, 0.01f) << i;
        // Every drop waits 300 units above the spot where it will land.
        EXPECT_NEAR(drops[i]->getPositionY(), spots[i].y + 300.0f, 0.01f) << i;
    }
    // -1 marks a drop that has not landed. One that never does keeps it and fails the comparison
    // at the end.
    std::vector<float> landed(drops.size(), -1.0f);
    const float dt = 0.01f;
    // 530 frames of 0.01 s make 5.3 s, which covers the longest delay of just under 5 s, the fall
    // of 0.1 s and some slack.
    for (int frame = 1; frame <= 530; ++frame) {
        stepSeconds(dt, dt);
        for (std::size_t i = 0; i < drops.size(); ++i) {
            // Only the first frame on the spot is noted; later ones would overwrite the landing
            // time while the drop lies there.
            if (landed[i] < 0.0f && std::fabs(drops[i]->getPositionY() - spots[i].y) < 0.01f)
                landed[i] = static_cast<float>(frame) * dt;
        }
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(drops[i]->getPositionX(), spots[i].x, 0.01f);
        // Landed 0.1 s after its delay, within a frame or two.
        EXPECT_NEAR(landed[i], delays[i] + 0.1f, 0.025f);
    }
}

// The mine goes by the place and not by the target's life: the neighbour 30 units away is hit
// although the target fell right after the throw. The counter far off shows that the burst has an
// edge.
TEST_F(HeroSkillsTest, AMineWhoseTargetFellStillBurstsWhereItLies) {
    auto* hicks = hero<U117_Hicks>(117, {100, 500});
    buffing(hicks, 3);
    HitCounter* target = counterAt({400, 500});
    HitCounter* near = counterAt({430, 500});
    HitCounter* far = counterAt({900, 100});
    hicks->actionTarget = target;
    hicks->skill3_Hit(3);
    // Like the burst, the buff is still to come at this point.
    EXPECT_FALSE(buffed(hicks));
    target->die(nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(near->hitsOfSkill(3), 1);
    EXPECT_EQ(far->hitsOfSkill(3), 0);
    EXPECT_TRUE(buffed(hicks));
    ASSERT_NE(hicks->skillRangeMarker[2], nullptr);
    EXPECT_EQ(hicks->skillRangeMarker[2]->getPosition(), target->getPosition());
}

// Being taken off the field differs from falling: the target is no longer there to be aimed at or
// hit, while the mine thrown at it is still under way.
TEST_F(HeroSkillsTest, AMineNeverTouchesATargetTakenOffTheField) {
    auto* hicks = hero<U117_Hicks>(117, {100, 500});
    HitCounter* target = counterAt({400, 500});
    hicks->actionTarget = target;
    hicks->skill3_Hit(3);
    // Kept by the test to look at it afterwards.
    target->retain();
    // The extra reference has to be held before these two calls, as removal may give up the last
    // one otherwise. The release further down balances it once the hits have been read.
    target->removeCharacter();
    target->removeFromParent();
    stepSeconds(1.0f);
    EXPECT_EQ(target->hitsOfSkill(3), 0);
    target->release();
    // Without a living target at the hit nothing is thrown at all.
    const std::size_t before = shots().size();
    hicks->skill3_Hit(3);
    EXPECT_EQ(shots().size(), before);
}

// The counterpart to the mine: here a fallen target cancels the burst, so the neighbour is spared,
// yet the caster gets its buff in both rows.
TEST_F(HeroSkillsTest, ACometWhoseTargetFellBurstsOnNothingButStillBuffsItsCaster) {
    const struct {
        bool falls;
        int hits;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.falls);
        auto* otics = hero<U120_Otics>(120, {100, 300});
        buffing(otics, 1);
        HitCounter* target = counterAt({400, 300});
        HitCounter* near = counterAt({430, 300});
        otics->actionTarget = target;
        otics->skill1_Hit(1);
        // The buff comes with the end of the flight, whether or not anything is hit there.
        EXPECT_FALSE(buffed(otics));
        if (c.falls) target->die(nullptr);
        stepSeconds(0.5f);
        EXPECT_EQ(near->hitsOfSkill(1), c.hits);
        EXPECT_TRUE(buffed(otics));
        const platform::Node* marker = otics->skillRangeMarker[0];
        ASSERT_NE(marker, nullptr);
        // One comparison serves both rows: the marker must stand on the target when it lived and
        // anywhere else when it fell.
        EXPECT_EQ(marker->getPosition() == target->getPosition(), !c.falls);
        otics->removeCharacter();
        target->removeCharacter();
        near->removeCharacter();
    }
}

}  // namespace
