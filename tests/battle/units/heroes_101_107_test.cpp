/*
 * Calls the start and hit hooks of single hero skills by hand, then steps the field's clock and
 * reads the outcome from counters standing on it. A test puts a hero on the field through hero(),
 * adds counters at chosen distances and usually points actionTarget at one before the hook runs,
 * since targeted skills look there. Hits are then compared per skill number, together with visible
 * skill nodes, positions and states. Time moves only when a test steps it, so a check placed right
 * after a hook sees what the hook did by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/units/u101_harvot.h"
#include "battle/units/u102_durake.h"
#include "battle/units/u104_kurak.h"
#include "battle/units/u105_espina.h"
#include "battle/units/u106_sashimi.h"
#include "battle/units/u107_jude.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_field.h"

namespace {

// Adds typed access to heroes on top of the shared skill field, so that the tests can call the
// hooks and read the members of one class.
class HeroSkillTest : public SkillFieldTest {
protected:
    // The cast checks that the hero number gave the expected class. A mismatch is reported and
    // null is returned, as EXPECT_NE does not end the test. The skill time is handed on to the
    // record; tests of lasting skills set it, the others leave it at 0.
    template <typename Hero>
    Hero* hero(int idx, const platform::Vec2& at, float skillTime = 0.0f) {
        auto* made = dynamic_cast<Hero*>(onField(skilled(E_CHARACTER_TYPE::HERO, idx, 2, skillTime), true, at));
        EXPECT_NE(made, nullptr);
        return made;
    }
};

// The number alone does not settle the class: 101 gives U201_Bormic or U101_Harvot depending on
// the legend flag, and 161 shares both the class and the sound files of 101.
TEST_F(HeroSkillTest, EachHeroNumberGetsItsClassAndSoundFiles) {
    const struct {
        int idx;
        bool legend;
        const char* made;
        std::vector<std::string> sounds;  // empty: not checked
    } cases[] = {
        {101, true, "U201_Bormic", {}},
        {101, false, "U101_Harvot", soundPaths('u', 101, {"attack", "skill1", "skill2", "skill3"})},
        {161, false, "U101_Harvot", soundPaths('u', 101, {"attack", "skill1", "skill2", "skill3"})},
        {102, false, "U102_Durake", soundPaths('u', 102, {"attack", "skill1", "skill2", "skill3_1", "skill3_2"})},
        {104, false, "U104_Kurak", soundPaths('u', 104, {"attack", "skill1_1", "skill2_2", "skill3"})},
        {107, false, "U107_Jude",
         soundPaths('u', 107, {"attack", "skill1_1", "skill1", "skill2_1", "skill2_2", "skill3_1", "skill3_2"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx));
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, c.idx, 2);
        // The flag has to be on the record before create() runs, because the class is chosen
        // there.
        record->isLegend(c.legend);
        auto* actor = dynamic_cast<Unit*>(Character::create(record, true, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        if (c.sounds.empty()) continue;
        expectSoundsHeldUntilRemoved(actor, c.sounds);
    }
}

// Samples lie half a second off the whole seconds on which the rain hits, so small stepping errors
// cannot move a hit across a check. With 5 s the hits come at 1, 2, 3, 4 and 5 s and then stop.
// Killed at 2.5 s, the hero leaves the two hits already made and adds none.
TEST_F(HeroSkillTest, DurakeRainsOverWhereItStoodAndHitsThereOnceASecond) {
    const struct {
        float skillTime;
        float killAt;  // below 0: not killed
        std::vector<int> hitsBySecond;  // after 0.5, 1.5, 2.5, ... s
    } cases[] = {
        {5.0f, -1.0f, {0, 1, 2, 3, 4, 5, 5}},
        {5.0f, 2.5f, {0, 1, 2, 2, 2, 2, 2}},
        {1.0f, -1.0f, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skillTime) + " kill " + std::to_string(c.killAt));
        auto* durake = hero<U102_Durake>(102, {300, 300}, c.skillTime);
        HitCounter* enemy = counterAt({350, 300});
        durake->skill3_Start(3);
        durake->skill3_Hit(3);
        // The hook shows all twenty shells at once, before any time has passed.
        EXPECT_EQ(visibleNodes(durake, 3, "skill_3_move"), 20);
        // The ground is the marker of the skill's start, wherever the hero goes.
        durake->setPosition(900.0f, 900.0f);
        float now = 0.0f;
        for (std::size_t second = 0; second < c.hitsBySecond.size(); ++second) {
            const float until = static_cast<float>(second) + 0.5f;
            // Splits the step in which the kill falls. With killAt 2.5 the third round starts at
            // 1.5, steps 1.0, kills and sets now to 2.5, which leaves a step of 0 below. In later
            // rounds now is no longer under killAt, so the hero dies once.
            if (c.killAt >= 0.0f && now < c.killAt && until >= c.killAt) {
                stepSeconds(c.killAt - now);
                durake->die(nullptr);
                now = c.killAt;
            }
            stepSeconds(until - now);
            now = until;
            EXPECT_EQ(enemy->hitsOfSkill(3), c.hitsBySecond[second]) << "at " << until << " s";
        }
        // Every shell has landed and gone by the end of the skill's time.
        EXPECT_EQ(visibleNodes(durake, 3, "skill_3_move"), 0);
    }
}

// The counters stand on the vine, 50 beside it and 500 away from it. The first two must be bitten
// alike and the third not at all, which shows that the bite is an area around the vine and not a
// hit on the target alone.
TEST_F(HeroSkillTest, EspinasVinesBiteAroundEveryVisibleVineAtTheHitAndTwoSecondsMore) {
    auto* espina = hero<U105_Espina>(105, {100, 500}, 4.0f);
    HitCounter* target = counterAt({600, 500});
    HitCounter* nearby = counterAt({650, 500});
    HitCounter* far = counterAt({900, 900});
    espina->actionTarget = target;
    espina->skill2_Hit(2);
    int vines = 0;
    // activeSkills is indexed by skill number less one, so slot 1 holds the nodes of skill 2.
    // Hidden nodes are passed over, as the pool may hold more than are in use.
    for (ActiveSkill* node : espina->activeSkills[1]) {
        if (!node->isVisible()) continue;
        ++vines;
        EXPECT_EQ(node->getPosition(), target->getPosition());
        ASSERT_NE(node->getCurrent(2), nullptr);
        EXPECT_EQ(node->getCurrent(2)->getAnimationName(), "skill_2_vine_roof");
    }
    EXPECT_EQ(vines, 1);
    const struct {
        float at;
        int bites;
    } checks[] = {{0.0f, 1}, {0.9f, 1}, {1.1f, 2}, {2.1f, 3}, {3.5f, 3}};
    float now = 0.0f;
    // The times count from the cast, so each round steps only the difference. The first step is 0
    // and already expects one bite, made by the hook itself; 0.9 and 1.1 enclose the second.
    for (const auto& check : checks) {
        stepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(target->hitsOfSkill(2), check.bites) << check.at;
        EXPECT_EQ(nearby->hitsOfSkill(2), check.bites) << check.at;
        EXPECT_EQ(far->hitsOfSkill(2), 0) << check.at;
    }

    // A cast at a fallen target plants no vine, but the one still standing bites again.
    target->die(nullptr);
    espina->skill2_Hit(2);
    EXPECT_EQ(visibleNodes(espina, 2, "skill_2_vine_roof", 2), 1);
    // Three bites from the first cast and one from this hook, made around the vine that is still
    // up.
    EXPECT_EQ(nearby->hitsOfSkill(2), 4);
    // That vine's time ends at 4 s, before the next tick.
    stepSeconds(1.1f);
    EXPECT_EQ(visibleNodes(espina, 2, "skill_2_vine_roof", 2), 0);
    EXPECT_EQ(nearby->hitsOfSkill(2), 4);
}

// The half in the enemy's y tells cutting off from rounding: 2001 - 300.5 = 1700.5 must give 1700,
// where rounding would give 1701. In the same way 1699.5 gives 1699.
TEST_F(HeroSkillTest, GroundMarksStandAtTheWholePartOfTheirDepthLessTheirHeight) {
    const struct {
        int idx;
        const char* mark;
        int zOrder;
    } cases[] = {
        {102, "skill_1_explosion", 1700},  // 2001 - 300.5
        {105, "skill_3_hit", 1699},        // 2000 - 300.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        HitCounter* enemy = counterAt({340.0f, 300.5f});
        // Both branches are cast to the base class because the conditional operator needs one
        // common type.
        Character* caster = c.idx == 102 ? static_cast<Character*>(hero<U102_Durake>(102, {300, 300}))
                                         : static_cast<Character*>(hero<U105_Espina>(105, {300, 300}));
        caster->actionTarget = enemy;
        if (c.idx == 102) {
            caster->skill1_Start(1);
            caster->skill1_Hit(1);
        } else {
            caster->skill3_Start(3);
            caster->skill3_Hit(3);
        }
        const int skill = c.idx == 102 ? 1 : 3;
        int marks = 0;
        // A node counts as a mark only while it is visible and plays the expected animation on
        // track 1; a track with no entry yields null and is skipped.
        for (ActiveSkill* node : caster->activeSkills[static_cast<std::size_t>(skill - 1)]) {
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (!node->isVisible() || entry == nullptr || entry->getAnimationName() != c.mark) continue;
            ++marks;
            EXPECT_EQ(node->getPosition(), enemy->getPosition());
            EXPECT_EQ(node->getLocalZOrder(), c.zOrder);
        }
        EXPECT_EQ(marks, 1);
        EXPECT_EQ(enemy->hitsOfSkill(skill), 1);
        // The next row puts a fresh enemy on the same spot, so this one is felled first.
        enemy->die(nullptr);
    }
}

// Each of the two skills is run with a target that stays up and with one that falls after the
// throw. The neighbour 30 units further on must be hit in both cases, so the burst depends on the
// place and not on the target's life.
TEST_F(HeroSkillTest, JudesChargesBurstWhereTheirTargetLiesAndBuffHimOnlyThen) {
    const struct {
        int skill;
        bool falls;
    } cases[] = {{2, false}, {2, true}, {3, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + (c.falls ? " falls" : ""));
        auto* jude = hero<U107_Jude>(107, {100, 500});
        // Fighting, so that its charges fly, but held still.
        jude->startCharacter();
        jude->pauseCharacter();
        // The effect is written into the hero's own record before the hook runs. Its 5 s outlast
        // the one second stepped below, so a buff given at the burst is still there when checked.
        InfoSkill* skill = skillOf(static_cast<SkilledRecord*>(jude->getInfo()), c.skill);
        skill->setEffectType(1, EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        skill->setEffectTime(1, 5.0f);
        HitCounter* target = counterAt({400, 500});
        HitCounter* near = counterAt({430, 500});
        jude->actionTarget = target;
        if (c.skill == 2) jude->skill2_Hit(2);
        else jude->skill3_Hit(3);
        // At the throw there is no buff yet; it has to wait for the burst.
        EXPECT_FALSE(jude->isEffectSkill(EFFECT_ATTACK_UP));
        if (c.falls) target->die(nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(near->hitsOfSkill(c.skill), 1);
        EXPECT_TRUE(jude->isEffectSkill(EFFECT_ATTACK_UP));
        const platform::Node* marker = jude->skillRangeMarker[static_cast<std::size_t>(c.skill - 1)];
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), target->getPosition());
        jude->die(nullptr);
        near->die(nullptr);
    }
}

// The run covers 500 units in 0.5 s, so there is no hit at 0.45 s and one at 0.5 s. A tenth of a
// second later the hero stands 50 units short of the target, at x 450, and is idle again.
TEST_F(HeroSkillTest, KurakChargesOntoItsTargetAndStepsBack) {
    auto* kurak = hero<U104_Kurak>(104, {0, 0});
    HitCounter* target = counterAt({500, 0});
    kurak->actionTarget = target;
    kurak->skill2_Start(2);
    EXPECT_EQ(kurak->getState(), CharacterNode::STATE_SKILL2);
    stepSeconds(0.45f);
    EXPECT_EQ(target->hitsOfSkill(2), 0);
    stepSeconds(0.05f);
    EXPECT_EQ(target->hitsOfSkill(2), 1);
    stepSeconds(0.1f);
    EXPECT_NEAR(kurak->getPositionX(), 450.0f, 0.5f);
    EXPECT_NEAR(kurak->getPositionY(), 0.0f, 0.5f);
    EXPECT_EQ(kurak->getState(), CharacterNode::STATE_IDLE);

    // Without a living target the skill ends at once.
    auto* alone = hero<U104_Kurak>(104, {0, 300});
    alone->skill2_Start(2);
    EXPECT_EQ(alone->getState(), CharacterNode::STATE_IDLE);
}

TEST_F(HeroSkillTest, SashimisFlurryLandsOnlyOnItsTenthStrike) {
    auto* sashimi = hero<U106_Sashimi>(106, {300, 300});
    HitCounter* target = counterAt({350, 300});
    sashimi->actionTarget = target;
    sashimi->skill3_Start(3);
    // Strikes eleven and twelve must add nothing: the hit belongs to the tenth strike alone, not
    // to every strike from the tenth on.
    for (int strike = 1; strike <= 12; ++strike) {
        sashimi->skill3_Hit(3);
        EXPECT_EQ(target->hitsOfSkill(3), strike >= 10 ? 1 : 0) << "strike " << strike;
    }
    // A new cast counts again from the start.
    sashimi->skill3_Start(3);
    // If the count were not reset by the start, it would go on from the twelve strikes above and
    // this cast would never meet its own tenth.
    for (int strike = 1; strike <= 10; ++strike) sashimi->skill3_Hit(3);
    EXPECT_EQ(target->hitsOfSkill(3), 2);

    // Losing the target mid-flurry ends it.
    sashimi->setState(CharacterNode::STATE_SKILL3);
    sashimi->setTarget(nullptr);
    // A single frame is enough, as the loss of the target is noticed in update() and not in
    // setTarget().
    sashimi->update(0.016f);
    EXPECT_EQ(sashimi->getState(), CharacterNode::STATE_IDLE);
}

// The second blow looks at actionTarget when it falls due, not at the target of the first. It also
// reaches the neighbour 20 units away, which the first does not: with the target left standing the
// hits are 2 and 1, with it fallen 1 and 0.
TEST_F(HeroSkillTest, HarvotsSecondBlowNeedsItsActionTargetStanding) {
    const struct {
        const char* name;
        bool killed;
        bool retargeted;  // an attack on the standing neighbour began within the second
        int targetHits;
        int neighbourHits;
    } cases[] = {
        {"the target stands", false, false, 2, 1},
        {"the target fell", true, false, 1, 0},
        {"the target fell, the hero attacks another", true, true, 1, 1},
        {"the target stands, the hero attacks a fallen one", false, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* harvot = hero<U101_Harvot>(101, {300, 300});
        HitCounter* target = counterAt({350, 300});
        HitCounter* neighbour = counterAt({370, 300});
        harvot->actionTarget = target;
        harvot->skill2_Hit(2);
        EXPECT_EQ(target->hitsOfSkill(2), 1);
        stepSeconds(0.5f);
        if (c.killed) target->die(nullptr);
        if (c.retargeted) {
            // In the last row the neighbour must be down before it becomes the action target. The
            // first target still stands close by, yet gets no second hit, so the blow is dropped
            // as a whole.
            if (!c.killed) neighbour->die(nullptr);
            harvot->actionTarget = neighbour;
        }
        // Together with the half second above this makes 1.1 s, enough for the second blow to have
        // come due.
        stepSeconds(0.6f);
        EXPECT_EQ(target->hitsOfSkill(2), c.targetHits);
        EXPECT_EQ(neighbour->hitsOfSkill(2), c.neighbourHits);
    }
}

}  // namespace
