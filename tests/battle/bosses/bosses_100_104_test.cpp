/*
 * Casts the skills of bosses 100 to 104 by calling their start, animation and hit callbacks
 * directly, then checks what reached the enemies around the caster. The fixture puts a boss on the
 * field from a fresh record, HitCounter enemies tally hits by skill number, and stepSeconds moves
 * time on for skills that work by timers or flight. Cases of one test share a field, so the loops
 * that place enemies remove them and the caster before the next case. Skill numbers start at 1 but
 * a boss's per-skill arrays start at 0, so skill 3 is found at index 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_100.h"
#include "battle/bosses/boss_101.h"
#include "battle/bosses/boss_102.h"
#include "battle/bosses/boss_103.h"
#include "battle/bosses/boss_104.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_field.h"

namespace {

class BossSkillTest : public SkillFieldTest {
protected:
    template <typename BossClass>
    BossClass* boss(int rid, const platform::Vec2& at, float skillTime = 0.0f) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 9000 + rid, rid, skillTime);
        auto* made = dynamic_cast<BossClass*>(onField(record, false, at));
        // A fatal ASSERT cannot stand in a function that returns a value, so a wrong class is
        // recorded as a failure here and null still goes back to the caller.
        EXPECT_NE(made, nullptr);
        return made;
    }
};

TEST_F(BossSkillTest, BossesOfResources100To104GetTheirClassesAndSounds) {
    const struct {
        int rid;
        const char* made;
        std::vector<std::string> suffixes;
    } cases[] = {
        {100, "Boss_100", {"attack", "skill_1_1", "skill_1_2", "skill_2_1", "skill_3"}},
        {101, "Boss_101", {"attack", "frying", "meteo", "run", "skill_A", "skill_B", "skill_C"}},
        {102, "Boss_102", {"attack", "skill_A", "skill_B1", "skill_B2", "skill_C"}},
        {103, "Boss_103", {"attack", "skill_A", "skill_B", "skill_C1", "skill_C2", "skill_C3"}},
        {104, "Boss_104", {"attack", "skill_A", "skill_B", "skill_C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        auto* actor = dynamic_cast<Boss*>(
            Character::create(skilled(E_CHARACTER_TYPE::BOSS, c.rid, c.rid), false, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        expectSoundsHeldUntilRemoved(actor, soundPaths('b', c.rid, c.suffixes));
    }
}

TEST_F(BossSkillTest, ThunderStrikesTheFirstFiveMarkedOnePerHitEvent) {
    const struct {
        int enemies;
        // The first case sends one event more than the cap of five, the second two events more
        // than there are enemies, so both ways of running out of targets are covered.
        int events;
    } cases[] = {{7, 6}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        auto* caster = boss<Boss_100>(100, {500, 500});
        std::vector<HitCounter*> marked;
        for (int made = 0; made < c.enemies; ++made)
            marked.push_back(counterAt({450.0f + 10.0f * static_cast<float>(made), 500.0f}, true));
        caster->skill3_Start(3);
        for (int event = 1; event <= c.events; ++event) {
            caster->skill3_Hit(3);
            for (int i = 0; i < c.enemies; ++i) {
                // With seven enemies, event 3 leaves enemies 0 to 2 with one hit each, and event 6
                // changes nothing because index 5 is past the cap. Checking all enemies after each
                // event also catches a second hit on an earlier one.
                const bool struck = i < event && i < 5;
                EXPECT_EQ(marked[static_cast<std::size_t>(i)]->hitsOfSkill(3), struck ? 1 : 0)
                    << "enemy " << i << " after event " << event;
            }
        }
        EXPECT_EQ(caster->thunderCount, std::min(c.enemies, 5));
        caster->removeCharacter();
        for (HitCounter* enemy : marked) enemy->removeCharacter();
    }
}

TEST_F(BossSkillTest, TheFlameFanSpreadsNineFlamesOverTheAttackAngle) {
    auto* caster = boss<Boss_101>(101, {500, 500});
    skillOf(static_cast<SkilledRecord*>(caster->getInfo()), 3)->setAttackAngle(80.0f);
    HitCounter* target = counterAt({500, 650}, true);
    HitCounter* behind = counterAt({500, 350}, true);
    caster->actionTarget = target;
    caster->setTarget(target);
    caster->skill3_Start(3);
    // The flames are measured against the range marker, so its rotation is read after the start
    // callback has run and before the hit.
    const float rotation = caster->skillRangeMarker[2]->getRotation();
    caster->skill3_Hit(3);
    std::vector<float> flames;
    for (ActiveSkill* node : caster->activeSkills[2]) {
        const platform::TrackEntry* entry = node->getCurrent(1);
        // The skill's node list can hold nodes that are hidden or play something else, so a flame
        // counts by being visible with that animation on track 1.
        if (node->isVisible() && entry != nullptr && entry->getAnimationName() == "flame")
            flames.push_back(node->getRotation() - rotation);
    }
    ASSERT_EQ(flames.size(), 9u);
    // An angle of 80 split among nine flames gives steps of 10: k = 0 is at -40, k = 4 points
    // along the marker and k = 8 is at 40. The check relies on the node list keeping that order.
    for (std::size_t k = 0; k < flames.size(); ++k)
        EXPECT_NEAR(flames[k], -40.0f + 10.0f * static_cast<float>(k), 1e-3f) << k;
    // The fan hits what it faces, without the skill's effects, and not what is behind.
    EXPECT_EQ(target->hitsOfSkill(3), 1);
    EXPECT_EQ(behind->hitsOfSkill(3), 0);
    stepSeconds(1.1f);
    for (ActiveSkill* node : caster->activeSkills[2]) EXPECT_FALSE(node->isVisible());
}

TEST_F(BossSkillTest, MeteorsBurnTheirCircleEachSecondUntilTheBossFalls) {
    const struct {
        float killAt;  // below 0: not killed
        // With a skill time of 5 seconds, one burn a second makes 5. A boss killed at 2.5 seconds
        // has burnt at 1 and 2, which leaves 2.
        int burns;
    } cases[] = {{-1.0f, 5}, {2.5f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killAt);
        auto* caster = boss<Boss_101>(101, {500, 500}, 5.0f);
        HitCounter* hero = counterAt({550, 500}, true);
        caster->skill2_Start(2);
        caster->skill2_Hit(2);
        int meteors = 0;
        for (ActiveSkill* node : caster->activeSkills[1]) meteors += node->isVisible() ? 1 : 0;
        EXPECT_EQ(meteors, 20);
        if (c.killAt >= 0.0f) {
            stepSeconds(c.killAt);
            caster->die(nullptr);
        }
        // Runs well past the skill's 5 seconds, so that a burn too many would show in the count.
        stepSeconds(7.0f);
        EXPECT_EQ(hero->hitsOfSkill(2), c.burns);
        caster->removeCharacter();
        hero->removeCharacter();
    }
}

TEST_F(BossSkillTest, TheWebBossesWornBuffGoesOutWithItsBuffOrItsTime) {
    const struct {
        bool buffCleared;
        // The buff lasts 10 seconds and 0.1 has already passed when this wait begins, so the
        // second case ends at 10.1, just after it runs out. The first needs just a moment after
        // the clearing.
        float seconds;
    } cases[] = {{true, 0.1f}, {false, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buffCleared);
        auto* caster = boss<Boss_102>(102, {500, 500});
        caster->startCharacter();
        caster->pauseCharacter();
        InfoSkill* skill = skillOf(static_cast<SkilledRecord*>(caster->getInfo()), 3);
        skill->setEffectType(1, EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        skill->setEffectTime(1, 10.0f);
        ASSERT_TRUE(caster->buffNode);
        EXPECT_EQ(caster->buffNode->getParent(), caster->spine);
        caster->skill3_Hit(3);
        EXPECT_TRUE(caster->isEffectSkill(EFFECT_ATTACK_UP));
        stepSeconds(0.1f);
        EXPECT_TRUE(caster->buffNode->isVisible());
        if (c.buffCleared) caster->clearEffectSkill(EFFECT_ATTACK_UP, caster, true);
        stepSeconds(c.seconds);
        EXPECT_FALSE(caster->buffNode->isVisible());
        caster->removeCharacter();
    }
}

TEST_F(BossSkillTest, TheDuellistsMarksOnItsTargetStrikeAgainAtTheHit) {
    auto* caster = boss<Boss_103>(103, {500, 500});
    std::vector<HitCounter*> enemies;
    for (int made = 0; made < 3; ++made)
        enemies.push_back(counterAt({480.0f + 20.0f * static_cast<float>(made), 520.0f}, true));
    caster->actionTarget = enemies[0];
    caster->skill3_Start(3);
    caster->skill3_Ani(3, 1);
    int marks = 0;
    // Counts the nodes that both show and follow the first enemy; marks on another enemy would not
    // be added.
    for (ActiveSkill* node : caster->activeSkills[2]) marks += node->isVisible() && node->getFollowTarget() == enemies[0];
    EXPECT_EQ(marks, 3);
    for (HitCounter* enemy : enemies) EXPECT_EQ(enemy->hitsOfSkill(3), 1);
    caster->skill3_Hit(3);
    // One hit came from the animation callback, which struck all three enemies, and one more from
    // each of the three marks: 1 + 3 = 4. The others keep their single hit.
    EXPECT_EQ(enemies[0]->hitsOfSkill(3), 4);
    EXPECT_EQ(enemies[1]->hitsOfSkill(3), 1);
    EXPECT_EQ(enemies[2]->hitsOfSkill(3), 1);
}

TEST_F(BossSkillTest, TheStompTakesTwoAndTheRocketsAtMostThreeDistinctEnemies) {
    const struct {
        int enemies;
        int stomped;
        int rocketed;
    } cases[] = {{5, 2, 3}, {3, 2, 3}, {1, 1, 1}, {6, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        auto* caster = boss<Boss_104>(104, {500, 500});
        // On the field and fighting, so that its rockets fly; held still.
        caster->startCharacter();
        caster->pauseCharacter();
        // The farthest of six enemies stands at x = 570, 70 from the boss, so the range of 300
        // takes them all in and it is the skill's own limit that stops at two.
        skillOf(static_cast<SkilledRecord*>(caster->getInfo()), 1)->setTargetRange(300);
        std::vector<HitCounter*> enemies;
        for (int made = 0; made < c.enemies; ++made)
            enemies.push_back(counterAt({520.0f + 10.0f * static_cast<float>(made), 500.0f}, true));
        caster->skill1_Hit(1);
        int stomped = 0;
        for (HitCounter* enemy : enemies) stomped += enemy->hitsOfSkill(1);
        EXPECT_EQ(stomped, c.stomped);
        // The nearest come first.
        EXPECT_EQ(enemies[0]->hitsOfSkill(1), 1);
        caster->skill3_Start(3);
        caster->skill3_Hit(3);
        stepSeconds(1.0f);
        int rocketed = 0;
        for (HitCounter* enemy : enemies) {
            // No enemy may be hit twice, otherwise the sum below could reach three with fewer than
            // three distinct enemies.
            EXPECT_LE(enemy->hitsOfSkill(3), 1);
            rocketed += enemy->hitsOfSkill(3);
        }
        EXPECT_EQ(rocketed, c.rocketed);
        caster->removeCharacter();
        for (HitCounter* enemy : enemies) enemy->removeCharacter();
    }
}

}  // namespace
