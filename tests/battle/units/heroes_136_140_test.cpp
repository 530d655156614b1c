/*
 * Checks heroes 136 to 140, whose third skill can bring a dragon by chance, along with their
 * charges, a chain skill and marker placement. Heroes come from slotted(), which sets the dragon's
 * chance and how far the hero has evolved, and takers record the strikes and taunts they receive.
 * The tests set the targets, call the Start and Hit hooks and step the clock, since the dragon
 * strikes through animation events after the hook has returned. The fifth skill slot supplies the
 * dragon's effects and its extra share of damage, so several tests change that slot before the
 * third skill is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/units/u136_flare.h"
#include "battle/units/u137_luna.h"
#include "battle/units/u138_lampell.h"
#include "battle/units/u139_ceres.h"
#include "battle/units/u140_eco.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/random.h"
#include "slotted_heroes.h"

namespace {

using DragonHeroTest = SlottedHeroTest;

// Skill 3 with a dragon roll, for each of the five classes.
struct DragonHero {
    int idx;
    const char* made;
    // Compared with soundFiles() as a whole, so the order counts as well as the names.
    std::vector<std::string> sounds;
};

// Built once on the first call and shared by the tests that go through all five heroes.
const std::vector<DragonHero>& dragonHeroes() {
    static const std::vector<DragonHero> heroes = {
        {136, "U136_Flare",
         {"sound/character/u136_attack.mp3", "sound/character/u136_dragon.mp3",
          "sound/character/u136_skill_1_effect.mp3", "sound/character/u136_skill_2.mp3",
          "sound/character/u136_skill_3.mp3"}},
        {137, "U137_Luna",
         {"sound/character/u137_attack.mp3", "sound/character/u137_dragon.mp3", "sound/character/u137_skill2.mp3",
          "sound/character/u137_skill3.mp3"}},
        {138, "U138_Lampell",
         {"sound/character/u138_attack.mp3", "sound/character/u138_dragon.mp3", "sound/character/u138_skill1.mp3",
          "sound/character/u138_skill2.mp3", "sound/character/u138_skill3.mp3"}},
        {139, "U139_Ceres",
         {"sound/character/u139_attack.mp3", "sound/character/u139_dragon.mp3", "sound/character/u139_skill1.mp3",
          "sound/character/u139_skill2.mp3", "sound/character/u139_skill3.mp3",
          "sound/character/u139_skill_3_hit.mp3"}},
        {140, "U140_Eco",
         {"sound/character/u140_attack.mp3", "sound/character/u140_dragon.mp3", "sound/character/u140_skill2.mp3",
          "sound/character/u140_skill3.mp3"}},
    };
    return heroes;
}

TEST_F(DragonHeroTest, EachDragonHeroGetsItsClassAndSoundFiles) {
    auto& audio = platform::AudioEngine::getInstance();
    for (const DragonHero& h : dragonHeroes()) {
        SCOPED_TRACE(h.made);
        auto* actor = slotted<Unit>(h.idx, {300, 300}, 0.0f, 0.0f);
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), h.made);
        EXPECT_EQ(actor->soundFiles(), h.sounds);
        // Gives the audio engine one turn, with no time passing, before its cache is asked about
        // the files.
        audio.update(0.0f);
        for (const std::string& path : h.sounds) EXPECT_TRUE(audio.isCached(path)) << path;
        actor->removeCharacter();
        // Removing the hero has to let go of its sounds. A path still cached here would mean that
        // something else keeps hold of it.
        for (const std::string& path : h.sounds) EXPECT_FALSE(audio.isCached(path)) << path;
    }
    // Ceres keeps 20 more skill-3 nodes for her meteor lines.
    auto* ceres = slotted<U139_Ceres>(139, {300, 300}, 0.0f, 0.0f);
    EXPECT_GE(ceres->activeSkills[2].size(), 20u);
}

TEST_F(DragonHeroTest, TheDragonComesOnlyWithItsChanceALearnedSlotAndNeverForASupporter) {
    const struct {
        float chance;
        int evolution;
        bool supporter;
        bool dragon;
    } cases[] = {
        {1.0f, 4, false, true},
        {1.0f, 3, false, false},  // slot 5 not learned yet
        {1.0f, 4, true, false},   // supporters bring no passives
        {0.005f, 4, false, false},
    };
    for (const auto& c : cases) {
        for (const DragonHero& h : dragonHeroes()) {
            SCOPED_TRACE(std::string(h.made) + " chance " + std::to_string(c.chance) + " evolution " +
                         std::to_string(c.evolution) + (c.supporter ? " supporter" : ""));
            auto* actor = slotted<Unit>(h.idx, {300, 300}, 0.0f, c.chance, c.evolution);
            ASSERT_NE(actor, nullptr);
            // Makes the hero a supporter before the skill starts, so the roll already sees it as
            // one.
            if (c.supporter) actor->isSupporter(true, nullptr);
            DamageTaker* target = takerAt({350, 300});
            actor->actionTarget = target;
            actor->skill3_Start(3);
            // Three hits make three separate rolls. With a chance of 1 that leaves three dragons
            // on show together, so each must have taken a node of its own.
            for (int cast = 0; cast < 3; ++cast) actor->skill3_Hit(3);
            EXPECT_EQ(visibleNodes(actor, 3, "dragon"), c.dragon ? 3 : 0);
        }
    }
}

TEST_F(DragonHeroTest, FlaresDragonBlastsWhereTheTargetWasOnEveryHitEventAndStaysOnItsPooledNode) {
    auto* flare = slotted<U136_Flare>(136, {100, 100}, 0.0f, 1.0f);
    InfoSkill* dragon = slotOf(flare, 5);
    // The dragon reads this slot's cool time as its extra share of damage: with 0.5 a plain hit of
    // 100 becomes 100 + 50 = 150.
    dragon->setCoolTime(0.5f);
    dragon->setEffectType(1, 301);  // a taunt: each one given shows as aggro on the enemy
    DamageTaker* target = takerAt({600, 600});
    DamageTaker* beside = takerAt({650, 600});
    flare->setTarget(target);
    flare->actionTarget = target;
    flare->skill3_Start(3);
    flare->skill3_Hit(3);
    ASSERT_EQ(visibleNodes(flare, 3, "dragon"), 1);
    // The node is remembered so that the end of the test can have the pool hand out the same one
    // again.
    ActiveSkill* dragonNode = nullptr;
    for (ActiveSkill* node : flare->activeSkills[2])
        if (node->isVisible()) dragonNode = node;
    // The third skill may already have struck this enemy by itself, so the dragon's strikes are
    // counted from here.
    const std::size_t before = beside->taken.size();
    // The target dies and its body is moved far off. The blasts must still fall at (600, 600),
    // where the dragon was called, and reach the enemy standing 50 from there.
    target->die(nullptr);
    target->setPosition(900.0f, 100.0f);

    const double d = flare->getSkillDamage(3, beside, nullptr);
    // The first strike comes within 0.4 s and the second by 0.7 s, so stopping between them shows
    // one at a time.
    stepSeconds(0.4f);
    ASSERT_EQ(beside->taken.size(), before + 1);
    EXPECT_DOUBLE_EQ(beside->taken.back().damage, d + d * 0.5);
    EXPECT_EQ(beside->taken.back().skill, 3);
    EXPECT_EQ(beside->aggro.size(), 1u);
    stepSeconds(0.3f);
    ASSERT_EQ(beside->taken.size(), before + 2);
    // The second strike gives slot 5's effects again to the enemy already struck.
    EXPECT_EQ(beside->aggro.size(), 2u);

    stepSeconds(0.5f);
    EXPECT_EQ(visibleNodes(flare, 3, "dragon"), 0);
    // The dragon's listener stays on its pooled node: handed out again (the nodes before it busy),
    // its hit events strike.
    ASSERT_NE(dragonNode, nullptr);
    // The pool gives out a node that is not on show. Marking those before it as visible leaves the
    // dragon's node as the next one to be handed out.
    for (ActiveSkill* node : flare->activeSkills[2]) {
        if (node == dragonNode) break;
        node->setVisible(true);
    }
    ActiveSkill* next = flare->getActiveSkill(3);
    ASSERT_EQ(next, dragonNode);
    // No dragon roll takes place this time, so the spot for the blast is set by hand.
    flare->setTargetPos(beside->getPosition());
    next->setVisible(true);
    next->play("dragon", false);
    stepSeconds(1.2f);
    EXPECT_GT(beside->taken.size(), before + 2);
}

TEST_F(DragonHeroTest, TheBlessingBuffsTheWholeSideAndTheSweepItsMarkerWithEveryStrike) {
    // Counts the visible copies of effect 101 on a fighter; hidden entries in the list are passed
    // over as not in force.
    const auto buffed = [](const Character* actor) {
        int count = 0;
        for (const EffectSkill* one : actor->effects) count += one->isVisible() && one->effect == 101 ? 1 : 0;
        return count;
    };
    // Two of these heroes bring a blessing that reaches the whole side and strikes nobody. The
    // third brings a sweep, which strikes enemies and buffs just the allies inside its marker.
    const struct {
        int idx;
        bool sweep;
    } cases[] = {{137, false}, {138, false}, {140, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* hero = slotted<Unit>(c.idx, {300, 300}, 0.0f, 1.0f);
        for (int stat = 1; stat <= 4; ++stat) hero->getInfo()->setBaseStat(stat, 1000);
        InfoSkill* dragon = slotOf(hero, 5);
        dragon->setCoolTime(0.5f);
        dragon->setEffectType(1, 101);
        dragon->setEffectTime(1, 9.0f);
        DamageTaker* near = takerAt({330, 300}, true);
        // An ally 900 away from the hero tells the two kinds apart: a blessing reaches it, a sweep
        // does not.
        DamageTaker* far = takerAt({1200, 300}, true);
        DamageTaker* enemy = takerAt({350, 300});
        hero->actionTarget = enemy;
        hero->skill3_Start(3);
        hero->skill3_Hit(3);
        ASSERT_EQ(visibleNodes(hero, 3, "dragon"), 1);
        const std::size_t before = enemy->taken.size();
        const double d = hero->getSkillDamage(3, enemy, nullptr);
        stepSeconds(1.2f);
        // Two hit events: each strike gives slot 5's effects again.
        EXPECT_GE(buffed(near), 1);
        EXPECT_EQ(buffed(far) >= 1, !c.sweep);
        if (c.sweep) {
            // With no damage at all the comparison below would hold as 0 = 0, so a real amount is
            // required first.
            ASSERT_GT(d, 0.0);
            ASSERT_EQ(enemy->taken.size(), before + 2);
            EXPECT_DOUBLE_EQ(enemy->taken.back().damage, d + d * 0.5);
        } else {
            // A blessing must leave the enemy's record as it was, although that enemy was the
            // skill's target.
            EXPECT_EQ(enemy->taken.size(), before);
        }
    }
}

TEST_F(DragonHeroTest, EcosChainStrikesDifferentEnemiesWithAShrinkingShareAndNeverBelowNothing) {
    const struct {
        float angle;
        int enemies;
        float gap;
        // Written out as the exact float values nearest to 0.95, 0.9 and 0.85, because the damage
        // is compared without any tolerance.
        std::vector<float> factors;  // of each strike, in order
    } cases[] = {
        {3.0f, 5, 100.0f, {0.949999988079071, 0.8999999761581421, 0.8500000238418579}},
        {1.0f, 5, 100.0f, {0.949999988079071}},
        // The next enemy stands exactly at range + 1 of the struck one: not chosen.
        {3.0f, 3, 201.0f, {0.949999988079071}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " gap " + std::to_string(c.gap));
        auto* eco = slotted<U140_Eco>(140, {100, 500}, 0.0f, 0.0f);
        InfoSkill* chain = eco->getInfo()->getInfoSkill(2);
        chain->setAttackAngle(c.angle);
        chain->setAttackRange(200.0f);
        std::vector<DamageTaker*> enemies;
        for (int i = 0; i < c.enemies; ++i)
            enemies.push_back(takerAt({300.0f + c.gap * static_cast<float>(i), 500.0f}));
        eco->actionTarget = enemies.front();
        const double d = eco->getSkillDamage(2, enemies.front(), nullptr);
        eco->skill2_Hit(2);
        EXPECT_EQ(eco->getChainTarget(), enemies.front());
        // Small steps, so that the strikes, which follow one another in time, are not lumped into
        // a few long frames.
        stepSeconds(2.0f, 0.02f);
        std::size_t struck = 0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const auto& taken = enemies[i]->taken;
            if (i < c.factors.size()) {
                // Exactly one entry for each enemy also shows that the chain does not come back to
                // one already struck.
                ASSERT_EQ(taken.size(), 1u) << "enemy " << i;
                EXPECT_EQ(taken.front().damage, d * static_cast<double>(c.factors[i])) << "enemy " << i;
                ++struck;
            } else {
                EXPECT_TRUE(taken.empty()) << "enemy " << i;
            }
        }
        EXPECT_EQ(struck, c.factors.size());
    }

    // A long chain: from the 20th strike on the share is nothing, never a negative damage.
    auto* eco = slotted<U140_Eco>(140, {0, 0}, 0.0f, 0.0f);
    // The limit of 30 is above the 25 enemies made below, so it does not cut the chain short. At
    // the 25th strike the share would be 1 - 25 * 0.05 = -0.25 if it were not held at zero.
    eco->getInfo()->getInfoSkill(2)->setAttackAngle(30.0f);
    eco->getInfo()->getInfoSkill(2)->setAttackRange(1000.0f);
    std::vector<DamageTaker*> crowd;
    for (int i = 0; i < 25; ++i) crowd.push_back(takerAt({40.0f * static_cast<float>(i % 5) + 100.0f,
                                                         40.0f * static_cast<float>(i / 5) + 100.0f}));
    eco->actionTarget = crowd.front();
    eco->skill2_Hit(2);
    stepSeconds(4.0f, 0.02f);
    int strikes = 0;
    for (DamageTaker* one : crowd) {
        for (const auto& hit : one->taken) {
            ++strikes;
            EXPECT_GE(hit.damage, 0.0);
        }
    }
    EXPECT_EQ(strikes, 25);
}

// The strike falls between 0.45 and 0.55 s, at the end of the charge, and by 0.7 s the hero has
// stepped back and is idle. With a dead target the charge never begins and the hero is idle
// straight away.
TEST_F(DragonHeroTest, ChargesStrikeAtTheEndAndStepBackIntoIdle) {
    const struct {
        int idx;
        bool alive;
        int hits;
    } cases[] = {{136, true, 1}, {137, true, 1}, {140, true, 1}, {136, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + (c.alive ? "" : " dead target"));
        // No skill learned yet: the idle after the charge casts nothing else.
        auto* hero = slotted<Unit>(c.idx, {0, 0}, 0.0f, 0.0f, 0);
        DamageTaker* target = takerAt({500, 0});
        if (!c.alive) target->die(nullptr);
        hero->actionTarget = target;
        hero->skill1_Start(1);
        if (!c.alive) {
            EXPECT_EQ(hero->getState(), CharacterNode::STATE_IDLE);
            continue;
        }
        EXPECT_EQ(hero->getState(), CharacterNode::STATE_SKILL1);
        stepSeconds(0.45f);
        EXPECT_EQ(target->hitsOfSkill(1), 0);
        stepSeconds(0.1f);
        EXPECT_EQ(target->hitsOfSkill(1), c.hits);
        stepSeconds(0.15f);
        EXPECT_EQ(hero->getState(), CharacterNode::STATE_IDLE);
    }
}

// The target dies 0.2 s into the charge, before the strike is due. A bystander 20 further on shows
// whether the blow still falls at that place: for 140 it does, for 137 the strike is dropped.
TEST_F(DragonHeroTest, ATargetDyingDuringTheChargeStopsLunasStrikeButNotEcos) {
    const struct {
        int idx;
        int bystanderHits;
    } cases[] = {{137, 0}, {140, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* hero = slotted<Unit>(c.idx, {0, 0}, 0.0f, 0.0f, 0);
        DamageTaker* target = takerAt({500, 0});
        DamageTaker* bystander = takerAt({520, 0});
        hero->actionTarget = target;
        hero->skill1_Start(1);
        stepSeconds(0.2f);
        target->die(nullptr);
        stepSeconds(0.4f);
        // Eco strikes where its target lies, with no self effect needed; Luna wants it alive.
        EXPECT_EQ(bystander->hitsOfSkill(1), c.bystanderHits);
    }
}

TEST_F(DragonHeroTest, LampellsMarkersStandOnTheWeakestAllyElseOnHerself) {
    auto* lampell = slotted<U138_Lampell>(138, {300, 300}, 0.0f, 0.0f);
    // Her own health is full, so a hurt ally added later is sure to be the weaker of the two.
    lampell->setMaxHp(1000);
    lampell->setCurrentHP(1000);
    DamageTaker* nearHer = takerAt({320, 300});
    DamageTaker* nearAlly = takerAt({1020, 300});
    lampell->skill2_Hit(2);
    EXPECT_EQ(nearHer->hitsOfSkill(2), 1);
    EXPECT_EQ(nearAlly->hitsOfSkill(2), 0);

    DamageTaker* weak = takerAt({1000, 300}, true);
    weak->setMaxHp(1000);
    // At 10 of 1000 this ally becomes the centre. The enemy near it is struck, while the count of
    // the one near the hero stays at 1 from the first use.
    weak->setCurrentHP(10);
    lampell->skill2_Hit(2);
    EXPECT_EQ(nearHer->hitsOfSkill(2), 1);
    EXPECT_EQ(nearAlly->hitsOfSkill(2), 1);
}

// The chance is 1, so a missing dragon in the first half can only mean that the skill stopped at
// its dead target before rolling.
TEST_F(DragonHeroTest, CeresWithoutALivingTargetShowsNoLinesAndNeverRolls) {
    auto* ceres = slotted<U139_Ceres>(139, {300, 300}, 0.0f, 1.0f);
    DamageTaker* target = takerAt({350, 300});
    target->die(nullptr);
    ceres->actionTarget = target;
    ceres->skill3_Hit(3);
    EXPECT_EQ(visibleNodes(ceres, 3, "dragon"), 0);
    EXPECT_TRUE(target->taken.empty());

    auto* again = slotted<U139_Ceres>(139, {300, 300}, 0.0f, 1.0f);
    DamageTaker* living = takerAt({350, 300});
    again->actionTarget = living;
    again->skill3_Hit(3);
    int lines = 0;
    // Right after the hit the line nodes are visible but still at opacity 0, which sets them apart
    // from the skill's other nodes.
    for (ActiveSkill* node : again->activeSkills[2]) lines += node->isVisible() && node->getOpacity() == 0 ? 1 : 0;
    EXPECT_EQ(lines, 20);
    // Twenty lines are drawn, yet the hit itself strikes the target once.
    EXPECT_EQ(living->hitsOfSkill(3), 1);
    EXPECT_EQ(visibleNodes(again, 3, "dragon"), 1);
}

}  // namespace
