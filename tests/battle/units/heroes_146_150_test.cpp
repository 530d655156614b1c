/*
 * Checks the skills of heroes 146 to 150 and the two passives in slots 4 and 5 that add strikes,
 * buffs or visuals to them. A hero from hero() stands paused and the tests call its Start, Hit and
 * End steps themselves; one from caster() has a casting skeleton, so the skill's own animation
 * brings those steps about. Either way stepSeconds() moves the time on, and the tests compare
 * hits, damages, effect nodes and visible skill nodes between the expected moments. Passive values
 * of 1 or 0 make the random roll certain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "battle/throw_object.h"
#include "battle/units/u146_aftermath.h"
#include "battle/units/u147_catastrophe.h"
#include "battle/units/u148_toto.h"
#include "battle/units/u149_narrative.h"
#include "battle/units/u150_pneuma.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "../damage_taker.h"
#include "../skill_body.h"
#include "../skill_field.h"

namespace {

// The passive strike of hero 149 hits at its "hit" event; scattered hits stay up for the test.
constexpr const char* kPassiveHeroVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_1_hit", "duration": 0.5},
    {"name": "skill_2_effect", "duration": 0.5}, {"name": "skill_2_passive", "duration": 0.5,
     "events": [{"name": "hit", "time": 0.1}]},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "skill_3_effect_1", "duration": 0.5},
    {"name": "skill_3_effect_2", "duration": 0.5}, {"name": "skill_3_passive", "duration": 0.5},
    {"name": "skill_3_hit", "duration": 5.0}, {"name": "skill_3_hit_passive", "duration": 5.0},
    {"name": "drone", "duration": 0.5}, {"name": "n_light_2", "duration": 0.5}
  ]
})";

// The resource of the casting heroes: their own number plus this.
constexpr int kCastingRid = 1000;

// Buff kinds and a slow used as markers: each passive under test gets a kind of its own, so
// counting the nodes of that kind shows whether it was applied and to whom.
constexpr auto kPassiveAttackUp = EFFECT_ATTACK_UP;
constexpr auto kPassiveMoveUp = EFFECT_MOVE_SPEED_UP;
constexpr auto kPassiveSlow = EFFECT_MOVE_SPEED_DOWN;

class PassiveHeroTest : public SkillFieldTest {
protected:
    void SetUp() override {
        SkillFieldTest::SetUp();
        for (int idx = 146; idx <= 150; ++idx) {
            // Each number gets two sets of files, for example u146 with the plain body and u1146
            // with the casting body. Both share the same effect visuals.
            resources.write("res/character/unit/u" + std::to_string(idx) + ".json", kSkillBodySkeleton);
            resources.write("res/character/unit/u" + std::to_string(idx) + "_effect.json", kPassiveHeroVisuals);
            const std::string casting = "res/character/unit/u" + std::to_string(idx + kCastingRid);
            resources.write(casting + ".json", kCastingBodySkeleton);
            resources.write(casting + "_effect.json", kPassiveHeroVisuals);
        }
    }

    void TearDown() override {
        SkillFieldTest::TearDown();
        // The fixture still holds the reference from each new in hero(), and gives it back only
        // after the base class has taken down the field that uses these skills.
        for (InfoSkill* skill : passives) skill->release();
        // The list belongs to a singleton that outlives the test, so rows from addOnRows() would
        // otherwise be drawn from by the next test.
        GameManager::getInstance().skills().characterRandomSkillList.clear();
    }

    // A started hero of the number with its two passives (values p4 and p5), standing still; evolution
    // 4 has both passives learned, 3 only the first.
    template <typename Hero>
    Hero* hero(int idx, const platform::Vec2& at, float p4, float p5, int evolution = 4,
               float skillTime = 0.0f, int rid = 0) {
        // A resource number of 0 means the hero's own number; caster() passes number + 1000 to
        // pick the casting body.
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, rid != 0 ? rid : idx, skillTime);
        record->setEvolution(evolution);
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 1000);
        for (int slot : {4, 5}) {
            auto* passive = new InfoSkill;
            passive->setIdx(idx);
            passive->setNum(slot);
            passive->setAttackRange(100.0f);
            passive->setValue(slot == 4 ? p4 : p5);
            // The cool time of a passive doubles as a damage factor. The 2.0 in the expected
            // damages of the Narrative and Pneuma tests is this default.
            passive->setCoolTime(2.0f);
            // The attack count also serves as a divisor of damage or as a number of strikes,
            // depending on the hero, so 1 is the neutral default that tests override.
            passive->setAttackCount(1);
            record->setInfoSkill(slot, passive);
            passives.push_back(passive);
        }
        auto* made = dynamic_cast<Hero*>(onField(record, true, at));
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns a pointer.
        EXPECT_NE(made, nullptr);
        made->startCharacter();
        // Paused, so the hero starts nothing on its own and the only skills are those the test
        // triggers.
        made->pauseCharacter();
        return made;
    }

    InfoSkill* slotOf(Character* actor, int slot) { return actor->getInfo()->getInfoSkill(slot); }

    DamageTaker* enemyAt(const platform::Vec2& at) {
        DamageTaker* actor = DamageTaker::make(monster(1), false, CharacterNode::PLACE_FIELD);
        place(actor, false, at);
        actor->pauseCharacter();
        return actor;
    }

    static void addOnRows(int idx, std::vector<int> kinds) {
        for (int kind : kinds) {
            auto* row = new InfoCharacterRandomSkill;
            // Rows are grouped by this number, and a skill slot refers to the group through
            // setSkillAddon(). The tests use three groups: 1481, 1482 and 1483.
            row->setIdx(idx);
            row->setNum(1);
            row->setEffect(kind);
            row->setEffectContinue(5);
            row->setEffectValue(0.1f);
            GameManager::getInstance().skills().characterRandomSkillList.adopt(row);
        }
    }

    static int effectNodes(const Character* actor, int kind) {
        int count = 0;
        // Nodes are counted rather than looked up, so that a refreshed effect, still 1, can be
        // told from a second one beside it, which would make 2.
        for (const EffectSkill* node : actor->effects) count += node->isActive() && node->effect == kind ? 1 : 0;
        return count;
    }

    // A hero of the casting body, able to use its skills at once, aiming at the target.
    template <typename Hero>
    Hero* caster(int idx, const platform::Vec2& at, float p4, float p5, Character* target,
                 int evolution = 4) {
        Hero* made = hero<Hero>(idx, at, p4, p5, evolution, 0.0f, idx + kCastingRid);
        // Undoes the pause set by hero(), since this hero has to be able to begin a skill.
        made->paused = false;
        made->setTarget(target);
        return made;
    }

    // The skill as the skill flow and the skill buttons use it; the hero stays put meanwhile.
    static void cast(Character* actor, int n) {
        if (n == 1) actor->skill1();
        else if (n == 2) actor->skill2();
        else actor->skill3();
        // The pause comes after the skill has begun, and the animation still runs on to its
        // events. A test that casts a second time must first set paused back to false.
        actor->paused = true;
    }

    // One entry for each passive made by hero(), kept until TearDown() releases it.
    std::vector<InfoSkill*> passives;
};

TEST_F(PassiveHeroTest, EachPassiveHeroGetsItsClassAndSoundFiles) {
    const auto own = [](int idx, const std::vector<std::string>& suffixes) { return soundPaths('u', idx, suffixes); };
    std::vector<std::string> catastrophe = own(147, {"passive1", "passive2", "skill1", "skill2_1", "skill3_1", "skill3_2"});
    // Its attack sound carries another hero's number, so it cannot come from own() and is
    // appended. It has to stay last, because the comparison below depends on the order.
    catastrophe.emplace_back("sound/character/u109_attack.mp3");
    const struct {
        int idx;
        const char* made;
        std::vector<std::string> sounds;
    } cases[] = {
        {146, "U146_Aftermath", own(146, {"attack", "passive1", "skill1", "skill2", "skill3"})},
        {147, "U147_Catastrophe", catastrophe},
        {148, "U148_Toto", own(148, {"attack", "passive1", "passive2", "skill1", "skill2", "skill3"})},
        {149, "U149_Narrative",
         {"sound/character/u149_attack.mp3", "sound/character/u149_passive2.mp3", "sound/character/u149_skill3.mp3",
          "sound/character/u130_skill3.mp3", "sound/character/u115_skill2.mp3", "sound/character/u139_skill3.mp3",
          "sound/character/u117_skill2.mp3"}},
        {150, "U150_Pneuma", own(150, {"attack", "passive1", "skill1", "skill2", "skill3_1", "skill3_2"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        // The class is chosen by create() from the number in the record; the cast checks only that
        // it is a Unit, and the type name below tells which one.
        auto* actor = dynamic_cast<Unit*>(
            Character::create(skilled(E_CHARACTER_TYPE::HERO, c.idx, c.idx), true, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        EXPECT_EQ(actor->soundFiles(), c.sounds);
        actor->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, APassiveFiresOnlyWhenLearnedAndOfFullValueNeverForASupporter) {
    // The first row is the one where both passives fire. Each other row changes one condition:
    // evolution 3 leaves slot 5 unlearned, a supporter fires neither, and a value of 0 fires
    // neither even when learned.
    const struct {
        float value;
        int evolution;
        bool supporter;
        bool fires4;
        bool fires5;
    } cases[] = {
        {1.0f, 4, false, true, true},
        {1.0f, 3, false, true, false},
        {1.0f, 4, true, false, false},
        {0.0f, 4, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " evolution " + std::to_string(c.evolution) +
                     (c.supporter ? " supporter" : ""));
        auto* actor = hero<U146_Aftermath>(146, {300, 300}, c.value, c.value, c.evolution);
        if (c.supporter) actor->isSupporter(true, {});
        // The outcome must be the same for each of 20 rolls, which a chance between 0 and 1 would
        // be very unlikely to achieve.
        for (int roll = 0; roll < 20; ++roll) {
            EXPECT_EQ(skill_steps::passiveProc(*actor, 4), c.fires4);
            EXPECT_EQ(skill_steps::passiveProc(*actor, 5), c.fires5);
        }
    }
    for (int roll = 0; roll < 100; ++roll) {
        // These bounds are what make the test values certain: a roll stays below 1, so a value of
        // 1 is never missed, and it is at least 0.01, so a value of 0 is never reached.
        const double r = skill_steps::passiveChanceRoll();
        EXPECT_GE(r, 0.01);
        EXPECT_LT(r, 1.0);
    }
}

TEST_F(PassiveHeroTest, SkillThreeTicksComeAtTheirMoments) {
    // Hero 146 takes its number of ticks from the attack count, 0.2 s apart, with 0 counting as 1.
    // Hero 147 takes it from the skill's time: 3 s give three ticks one second apart, although its
    // attack count is 1.
    const struct {
        int idx;
        int attackCount;
        float skillTime;
        std::vector<float> at;
        std::vector<int> hits;
    } cases[] = {
        {146, 3, 0.0f, {0.1f, 0.3f, 0.5f, 0.7f, 1.0f}, {0, 1, 2, 3, 3}},
        {146, 1, 0.0f, {0.1f, 0.3f, 0.5f, 1.0f}, {0, 1, 1, 1}},
        {146, 0, 0.0f, {0.1f, 0.3f, 0.5f, 1.0f}, {0, 1, 1, 1}},
        {147, 1, 3.0f, {0.6f, 0.8f, 1.6f, 1.8f, 2.8f, 4.0f}, {0, 1, 1, 2, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + " count " + std::to_string(c.attackCount));
        // The two branches of the conditional have unrelated pointer types. Casting one to
        // Character* gives the expression a common type, to which the other converts.
        Character* actor = c.idx == 146 ? static_cast<Character*>(hero<U146_Aftermath>(146, {300, 300}, 0, 0, 4, c.skillTime))
                                        : hero<U147_Catastrophe>(147, {300, 300}, 0, 0, 4, c.skillTime);
        slotOf(actor, 3)->setAttackCount(c.attackCount);
        DamageTaker* enemy = enemyAt({350, 300});
        actor->actionTarget = enemy;
        actor->skill3_Start(3);
        actor->skill3_Hit(3);
        float now = 0.0f;
        for (std::size_t k = 0; k < c.at.size(); ++k) {
            // The moments are counted from the hit, so each step covers only the difference to the
            // previous one: from 0.1 to 0.3 s it is 0.2 s.
            stepSeconds(c.at[k] - now);
            now = c.at[k];
            EXPECT_EQ(enemy->hitsOfSkill(3), c.hits[k]) << "at " << now << " s";
        }
        actor->die(nullptr);
        // The next case puts its own hero and enemy at the same places, so the ones of this case
        // leave first.
        enemy->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, TheSecondPassiveStrikeBuffsTheSideAndOnlyCatastropheItself) {
    const struct {
        int idx;
        bool self;
    } cases[] = {{146, false}, {147, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        Character* actor = c.idx == 146 ? static_cast<Character*>(hero<U146_Aftermath>(146, {300, 300}, 1.0f, 0))
                                        : hero<U147_Catastrophe>(147, {300, 300}, 1.0f, 0);
        slotOf(actor, 4)->setEffectType(1, kPassiveAttackUp);
        // Effect 1 of slot 4 is the buff the strike hands out; it lasts 5 s, long enough to be
        // there still when it is counted after 0.6 s.
        slotOf(actor, 4)->setEffectTime(1, 5.0f);
        Character* ally = hero<U148_Toto>(148, {250, 300}, 0, 0);
        DamageTaker* enemy = enemyAt({350, 300});
        actor->actionTarget = enemy;
        actor->skill2_Start(2);
        actor->skill2_Hit(2);
        // No buff yet: it comes with the delayed strike, not with the hit of the skill.
        EXPECT_EQ(effectNodes(actor, kPassiveAttackUp), 0);
        const int before = enemy->hitsOfSkill(2);
        // Long enough for both heroes, whose passive strikes follow the hit by 0.5 s for 146 and
        // 0.3 s for 147. The count before is taken just ahead, so exactly one more hit must be the
        // strike.
        stepSeconds(0.6f);
        EXPECT_EQ(enemy->hitsOfSkill(2), before + 1);
        EXPECT_EQ(effectNodes(actor, kPassiveAttackUp), c.self ? 1 : 0);
        EXPECT_EQ(effectNodes(ally, kPassiveAttackUp), 1);
        actor->die(nullptr);
        ally->die(nullptr);
        enemy->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, TotosThirdSkillRefreshesItsOwnBuffOnAnAllyAndNamesIt) {
    // Both rows are of the same kind, so the result does not depend on which one is drawn.
    addOnRows(1483, {kPassiveAttackUp, kPassiveAttackUp});
    auto* toto = hero<U148_Toto>(148, {300, 300}, 0, 0);
    slotOf(toto, 3)->setSkillAddon(1483);
    FixedFighter* ally = FixedFighter::make(monster(1), true, CharacterNode::PLACE_FIELD);
    place(ally, true, {320, 300});
    // The buff already comes from Toto and has 1 s to run. The skill must find it by giver and
    // kind and renew it instead of adding another.
    ASSERT_NE(ally->addEffectSkill(toto, kPassiveAttackUp, 1.0f, 0.1, false), nullptr);
    // Drops the text shown for the buff given above, so that only those of the skill itself remain
    // to be compared.
    ally->buffTexts.clear();
    toto->skill3_Start(3);
    toto->skill3_Hit(3);
    EXPECT_EQ(effectNodes(ally, kPassiveAttackUp), 1);
    EffectSkill* buff = ally->findEffectBuffSkill(toto, kPassiveAttackUp);
    ASSERT_NE(buff, nullptr);
    // The 5 s are the duration addOnRows() gives its rows, against the 1 s the buff started with.
    EXPECT_FLOAT_EQ(buff->getTime(), 5.0f);
    EXPECT_EQ(ally->buffTexts, std::vector<std::string>{GameManager::GetCharacterEffectName(kPassiveAttackUp)});
    // Toto had none of its own: it gets one.
    EXPECT_EQ(effectNodes(toto, kPassiveAttackUp), 1);
}

TEST_F(PassiveHeroTest, TotosSecondPassiveLeavesOutTheKindsItsSkillChose) {
    // The skill and the passive draw from separate groups with the same two kinds. Whatever the
    // skill picks, the passive could pick it too, unless that kind is left out.
    addOnRows(1481, {kPassiveAttackUp, kPassiveMoveUp});
    addOnRows(1482, {kPassiveAttackUp, kPassiveMoveUp});
    auto* toto = hero<U148_Toto>(148, {300, 300}, 1.0f, 0);
    slotOf(toto, 2)->setSkillAddon(1481);
    slotOf(toto, 4)->setSkillAddon(1482);
    // Buff kinds, which no resistance refuses, so that every drawn row lands.
    DamageTaker* near = enemyAt({350, 300});
    DamageTaker* far = enemyAt({800, 300});
    toto->actionTarget = far;
    std::set<int> farKinds;
    for (int cast = 0; cast < 12; ++cast) {
        // Both are cleared before each cast, so the counts belong to this cast alone. Twelve casts
        // let the random draw vary.
        near->clearEffectSkill();
        far->clearEffectSkill();
        toto->skill2_Start(2);
        toto->skill2_Hit(2);
        // The kind the skill drew is read from the near enemy; the check on the next line confirms
        // that it got exactly one. The far enemy, reached by the passive, must not have that same
        // kind.
        const int chosen = effectNodes(near, kPassiveAttackUp) == 1 ? kPassiveAttackUp : kPassiveMoveUp;
        EXPECT_EQ(effectNodes(near, kPassiveAttackUp) + effectNodes(near, kPassiveMoveUp), 1) << cast;
        EXPECT_EQ(effectNodes(far, chosen), 0) << cast;
        for (int kind : {kPassiveAttackUp, kPassiveMoveUp})
            if (effectNodes(far, kind) > 0) farKinds.insert(kind);
    }
    // If the passive had given nothing at all, each check for the absence of the chosen kind would
    // have held anyway. This one rules that out.
    EXPECT_FALSE(farKinds.empty());
}

TEST_F(PassiveHeroTest, NarrativesSecondPassiveReplacesTheSelfEffectAndStrikesForThatUseOnly) {
    const struct {
        float p4;
        int count;  // passive 4's attack count, the divisor of its damage
        double divisor;
    } cases[] = {{0.0f, 1, 1.0}, {1.0f, 2, 2.0}, {1.0f, 0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p4) + " count " + std::to_string(c.count));
        auto* narrative = hero<U149_Narrative>(149, {300, 300}, c.p4, 0);
        // Slot 2 and slot 4 carry different kinds, so the nodes on the hero tell which of the two
        // effects it received.
        slotOf(narrative, 2)->setEffectType(1, kPassiveAttackUp);
        slotOf(narrative, 2)->setEffectTime(1, 5.0f);
        slotOf(narrative, 4)->setEffectType(1, kPassiveMoveUp);
        slotOf(narrative, 4)->setEffectTime(1, 5.0f);
        slotOf(narrative, 4)->setAttackCount(c.count);
        // At 450, this enemy stands halfway between the hero at 300 and the skill's point at 600.
        DamageTaker* struck = enemyAt({450, 300});
        narrative->skill2Pos = platform::Vec2(600.0f, 300.0f);
        narrative->skill2_End(2);
        const bool procs = c.p4 >= 1.0f;
        EXPECT_EQ(effectNodes(narrative, kPassiveAttackUp), procs ? 0 : 1);
        // The passive's effect is not there at once even when it fires. It arrives within the next
        // 0.25 s, whereas the skill's own effect, without the passive, is there immediately.
        EXPECT_EQ(effectNodes(narrative, kPassiveMoveUp), 0);
        stepSeconds(0.25f);
        EXPECT_EQ(effectNodes(narrative, kPassiveMoveUp), procs ? 1 : 0);
        EXPECT_EQ(effectNodes(narrative, kPassiveAttackUp), procs ? 0 : 1);
        stepSeconds(0.5f);
        ASSERT_EQ(struck->hitsOfSkill(2), procs ? 1 : 0);
        if (!procs) continue;
        // The factor 2.0 is the passive's default cool time, and the divisor its attack count, at
        // least 1. A count of 2 therefore gives 2 / 2, the plain damage, and a count of 0 gives
        // twice the plain damage.
        const double expected = narrative->getSkillDamage(2, struck, nullptr) * 2.0 / c.divisor;
        ASSERT_GT(expected, 0.0);
        EXPECT_DOUBLE_EQ(struck->taken.back().damage, expected);
        // The node keeps the strike's listener: a later animation of it with a hit strikes again.
        int replaced = 0;
        for (ActiveSkill* node : narrative->activeSkills[1]) {
            // The animation is replayed on the whole pool, yet the hits rise only from 1 to 2, so
            // a single node carries the listener.
            node->setVisible(true);
            replaced += node->play("skill_2_passive", false) ? 1 : 0;
        }
        ASSERT_GT(replaced, 0);
        stepSeconds(0.6f);
        EXPECT_EQ(struck->hitsOfSkill(2), 2);
        EXPECT_DOUBLE_EQ(struck->taken.back().damage, expected);
        narrative->die(nullptr);
        struck->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, NarrativesFirstSkillTicksWhereItsTargetStoodWhenItStarted) {
    auto* narrative = hero<U149_Narrative>(149, {300, 300}, 0.0f, 0.0f, 4, 2.0f);
    DamageTaker* target = enemyAt({400, 300});
    DamageTaker* bystander = enemyAt({420, 300});
    narrative->actionTarget = target;
    narrative->skill1_Start(1);
    // The target leaves before the first tick. The hits must go to the bystander next to the old
    // place and none to the target itself, which shows that the position was kept and not the
    // character.
    target->setPosition(900.0f, 900.0f);
    // Ticks 0.1 s after the start and then every second, one per whole second of the skill's time.
    const struct {
        float at;
        int hits;
    } checks[] = {{0.05f, 0}, {0.15f, 1}, {1.05f, 1}, {1.15f, 2}, {3.0f, 2}};
    float now = 0.0f;
    for (const auto& check : checks) {
        stepSeconds(check.at - now, 0.01f);
        now = check.at;
        EXPECT_EQ(bystander->hitsOfSkill(1), check.hits) << check.at;
    }
    EXPECT_EQ(target->hitsOfSkill(1), 0);
    narrative->die(nullptr);
}

TEST_F(PassiveHeroTest, PneumasThirdSkillScattersOneHitOrSixPassiveOnesWithSplitStrikes) {
    // With a value of 0 the skill shows its single ordinary hit and no passive one, whatever the
    // count. With 1 it shows six passive ones, of which only as many strike as the attack count
    // says, at least one.
    const struct {
        float p5;
        int count;
        int passiveHits;
        double divisor;
    } cases[] = {{0.0f, 3, 0, 1.0}, {1.0f, 3, 3, 3.0}, {1.0f, 0, 1, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p5) + " count " + std::to_string(c.count));
        auto* pneuma = hero<U150_Pneuma>(150, {300, 300}, 0, c.p5);
        slotOf(pneuma, 5)->setAttackCount(c.count);
        DamageTaker* enemy = enemyAt({500, 300});
        pneuma->actionTarget = enemy;
        pneuma->skill3_Start(3);
        pneuma->skill3_Hit(3);
        // This hit comes at once and with either outcome of the passive; the delayed strikes are
        // counted on top of it.
        ASSERT_EQ(enemy->hitsOfSkill(3), 1);
        const bool procs = c.p5 >= 1.0f;
        EXPECT_EQ(visibleNodes(pneuma, 3, "skill_3_hit"), procs ? 0 : 1);
        // The checks lie between the moments. The first passive visual appears between 0.75 and
        // 0.85 s and the others follow 0.2 s apart, up to six.
        const std::vector<float> at{0.75f, 0.85f, 1.05f, 1.25f, 1.45f, 1.65f, 1.85f, 2.5f};
        const std::vector<int> shown{0, 1, 2, 3, 4, 5, 6, 6};
        // Strikes run about one visual behind: at 1.05 s two visuals are up but one strike has
        // landed. The list is for three strikes; min() below caps it at the number of the case, so
        // a count of 0 stays at one strike.
        const std::vector<int> struck{0, 0, 1, 2, 3, 3, 3, 3};
        float now = 0.0f;
        for (std::size_t k = 0; k < at.size(); ++k) {
            stepSeconds(at[k] - now);
            now = at[k];
            EXPECT_EQ(visibleNodes(pneuma, 3, "skill_3_hit_passive"), procs ? shown[k] : 0) << "at " << now;
            EXPECT_EQ(enemy->hitsOfSkill(3), 1 + std::min(struck[k], c.passiveHits)) << "at " << now;
        }
        EXPECT_EQ(visibleNodes(pneuma, 3, "skill_3_hit"), procs ? 0 : 1);
        // The default cool time 2.0 is shared out among the strikes: with a count of 3 each deals
        // 2/3 of the plain damage, so all three together deal twice the plain damage.
        const double expected = pneuma->getSkillDamage(3, enemy, nullptr) * 2.0 / c.divisor;
        ASSERT_GT(expected, 0.0);
        // Starts at 1 because entry 0 is the immediate hit, which carries neither the factor nor
        // the divisor.
        for (std::size_t k = 1; k < enemy->taken.size(); ++k) EXPECT_DOUBLE_EQ(enemy->taken[k].damage, expected);
        pneuma->die(nullptr);
        enemy->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, AftermathsSecondSkillHitsThenItsPassiveStrikesWithTheCoolTimeFactor) {
    DamageTaker* enemy = enemyAt({360, 300});
    auto* aftermath = caster<U146_Aftermath>(146, {300, 300}, 1.0f, 0.0f, enemy);
    slotOf(aftermath, 4)->setCoolTime(3.0f);  // C4, a damage factor
    cast(aftermath, 2);
    // The enemy's position is already stored when the cast begins, before any hit event has been
    // reached.
    EXPECT_EQ(aftermath->skill2Pos, enemy->getPosition());
    // The casting body's hit event comes at 0.3 s, so 0.35 s is just after it, and the passive
    // strike due at 0.8 s is still to come.
    stepSeconds(0.35f);
    const double plain = aftermath->getSkillDamage(2, enemy, nullptr);
    ASSERT_GT(plain, 0.0);
    ASSERT_EQ(enemy->hitsOfSkill(2), 1);
    EXPECT_DOUBLE_EQ(enemy->taken.back().damage, plain);
    EXPECT_EQ(visibleNodes(aftermath, 2, "skill_2_passive"), 0);
    stepSeconds(0.5f);
    ASSERT_EQ(enemy->hitsOfSkill(2), 2) << "the passive strike 0.5 s after the hit";
    // The factor 3 is the cool time set for slot 4 above, applied to the damage of skill 2.
    EXPECT_DOUBLE_EQ(enemy->taken.back().damage, plain * 3.0);
    ASSERT_EQ(visibleNodes(aftermath, 2, "skill_2_passive"), 1);
    for (ActiveSkill* node : aftermath->activeSkills[1]) {
        // The pool also holds nodes of the skill's other visuals, so the passive one is picked by
        // the animation on track 1. The track can be empty and is checked before its name is read.
        if (node->isVisible() && node->getCurrent(1) != nullptr &&
            node->getCurrent(1)->getAnimationName() == "skill_2_passive") {
            EXPECT_EQ(node->getPosition(), enemy->getPosition());
            const bool left = aftermath->getDirection() == CharacterNode::DIRECTION_LEFT;
            EXPECT_FLOAT_EQ(node->getRotation(), left ? 270.0f : 90.0f);
        }
    }
    aftermath->die(nullptr);
}

TEST_F(PassiveHeroTest, AftermathsThirdSkillEndsInAPassiveChainOfFactoredStrikes) {
    // The hit at 0.3 s starts one tick 0.2 s later; the skill ends at 1 s, the passive check 0.5 s
    // after, and its two strikes 0.1 s and 0.3 s after that. Unlearned (evolution 3), passive 5
    // never fires.
    const struct {
        int evolution;
        std::vector<int> hits;
    } cases[] = {
        {4, {0, 1, 1, 1, 2, 3, 3}},
        {3, {0, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evolution);
        DamageTaker* enemy = enemyAt({360, 300});
        auto* aftermath = caster<U146_Aftermath>(146, {300, 300}, 0.0f, 1.0f, enemy, c.evolution);
        slotOf(aftermath, 3)->setAttackCount(1);
        slotOf(aftermath, 5)->setCoolTime(4.0f);  // C5
        slotOf(aftermath, 5)->setAttackCount(2);  // N5 strikes
        // Taken before the cast, as the reference for the plain tick and for the strikes with the
        // factor.
        const double plain = aftermath->getSkillDamage(3, enemy, nullptr);
        ASSERT_GT(plain, 0.0);
        cast(aftermath, 3);
        // The tick falls at 0.5 s, the passive check at 1.5 s and the strikes at 1.6 and 1.8 s, so
        // each check follows or precedes one of them by 0.05 s or more. At 0.45 s there is still
        // no damage: the hit event itself deals none.
        const std::vector<float> at{0.45f, 0.55f, 1.45f, 1.55f, 1.65f, 1.85f, 2.5f};
        float now = 0.0f;
        for (std::size_t k = 0; k < at.size(); ++k) {
            stepSeconds(at[k] - now);
            now = at[k];
            EXPECT_EQ(enemy->hitsOfSkill(3), c.hits[k]) << "at " << now << " s";
        }
        ASSERT_EQ(enemy->taken.size(), static_cast<std::size_t>(c.hits.back()));
        EXPECT_DOUBLE_EQ(enemy->taken[0].damage, plain);
        // Only the first entry is plain. Both strikes carry the whole factor 4 from slot 5's cool
        // time and are not split by the count of 2; with evolution 3 there is no second entry and
        // the loop does not run.
        for (std::size_t k = 1; k < enemy->taken.size(); ++k)
            EXPECT_DOUBLE_EQ(enemy->taken[k].damage, plain * 4.0);
        aftermath->die(nullptr);
        enemy->removeCharacter();
    }
}

TEST_F(PassiveHeroTest, CatastrophesPassivesStrikeWithTheCoolTimeFactorAndSendItsDrone) {
    DamageTaker* enemy = enemyAt({360, 300});
    auto* catastrophe = caster<U147_Catastrophe>(147, {300, 300}, 1.0f, 1.0f, enemy);
    slotOf(catastrophe, 4)->setCoolTime(2.5f);
    slotOf(catastrophe, 5)->setAttackRange(150.0f);
    slotOf(catastrophe, 5)->setEffectType(1, kPassiveSlow);
    slotOf(catastrophe, 5)->setEffectTime(1, 5.0f);
    cast(catastrophe, 2);
    stepSeconds(0.35f);
    const double plain = catastrophe->getSkillDamage(2, enemy, nullptr);
    ASSERT_GT(plain, 0.0);
    ASSERT_EQ(enemy->hitsOfSkill(2), 1);
    EXPECT_DOUBLE_EQ(enemy->taken.back().damage, plain);
    // Hit at 0.3 s plus 0.3 s makes 0.6 s, and the clock now stands at 0.65 s.
    stepSeconds(0.3f);
    ASSERT_EQ(enemy->hitsOfSkill(2), 2) << "the passive strike 0.3 s after the hit";
    EXPECT_DOUBLE_EQ(enemy->taken.back().damage, plain * 2.5);
    // Lets the second skill run out before the third one is cast.
    stepSeconds(1.0f);

    // The third skill's end: the drone above the hero and the purple curse at the target's point.
    catastrophe->paused = false;
    // The current cool time counts upwards, so a large value makes each skill ready at once.
    catastrophe->skillCoolTime.fill(100.0f);
    // The entries up to here belong to the second skill; the loop at the end looks only at what
    // came after.
    const std::size_t before = enemy->taken.size();
    cast(catastrophe, 3);
    // The drone belongs to the end of the skill, so it must not be visible right after the cast.
    // The step of 1.05 s then goes just past the end at 1 s.
    EXPECT_EQ(visibleNodes(catastrophe, 3, "drone"), 0);
    stepSeconds(1.05f);
    ASSERT_EQ(visibleNodes(catastrophe, 3, "drone"), 1);
    for (ActiveSkill* node : catastrophe->activeSkills[2]) {
        const platform::TrackEntry* entry = node->getCurrent(1);
        if (!node->isVisible() || entry == nullptr || entry->getAnimationName() != "drone") continue;
        const bool left = catastrophe->getDirection() == CharacterNode::DIRECTION_LEFT;
        // The sign of the horizontal scale mirrors the drone to the side the hero faces; its size
        // stays 2.25.
        EXPECT_FLOAT_EQ(node->getScaleX(), left ? -2.25f : 2.25f);
        EXPECT_EQ(node->getPosition(), catastrophe->getPosition() + platform::Vec2(0.0f, 30.0f));
    }
    // Markers are indexed like the skill nodes, by skill number minus 1, so 2 stands for the third
    // skill.
    platform::Node* curse = catastrophe->skillRangeMarker[2];
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->getPosition(), enemy->getPosition());
    ASSERT_NE(curse->getChildByTag(1), nullptr);
    const platform::Color3B purple = curse->getChildByTag(1)->getColor();
    EXPECT_EQ(std::vector<int>({purple.r, purple.g, purple.b}), std::vector<int>({120, 50, 217}));
    // The slow set for slot 5 reaches the enemy as an effect only. The loop below makes sure that
    // no damage was entered under another number than 3.
    EXPECT_EQ(effectNodes(enemy, kPassiveSlow), 1);
    for (std::size_t k = before; k < enemy->taken.size(); ++k)
        EXPECT_EQ(enemy->taken[k].skill, 3) << "no damage of 5";
    catastrophe->die(nullptr);
}

// An ally that keeps the heals it is given.
class HealTaker : public FixedFighter {
public:
    static HealTaker* make(InfoCharacter* info, bool mine, PLACE place) {
        return static_cast<HealTaker*>(setUpCreated(new HealTaker, info, mine, place, false));
    }
    void heal(Character* healer, int skill, double amount, bool noMarker) override {
        // The call is recorded first and then passed on to the base class, so the ally is healed
        // as usual and the test still sees giver, skill and amount.
        heals.push_back({healer, skill, amount});
        Character::heal(healer, skill, amount, noMarker);
    }
    struct Healed {
        Character* from;
        int skill;
        double amount;
    };
    std::vector<Healed> heals;
};

TEST_F(PassiveHeroTest, TotoShootsItsAttackAndHealsTheLowestAllyWithItsFirstSkill) {
    DamageTaker* enemy = enemyAt({400, 300});
    auto* toto = caster<U148_Toto>(148, {300, 300}, 0.0f, 0.0f, enemy);
    toto->actionTarget = enemy;
    toto->attack();
    // Does for the attack what cast() does for a skill: the attack has begun, and the hero stays
    // put until the projectile is out.
    toto->paused = true;
    stepSeconds(0.55f);
    bool shot = false;
    // The projectile is a child of the field, not of the hero, so it is searched for there while
    // still in flight, and the damage is checked only after another 1.5 s.
    for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
        auto* thrown = dynamic_cast<ThrowObject*>(child);
        if (thrown != nullptr && thrown->getType() == static_cast<ThrowObject::TYPE>(31)) {
            shot = true;
            EXPECT_EQ(thrown->getTarget(), enemy);
        }
    }
    EXPECT_TRUE(shot) << "a projectile of type 31";
    stepSeconds(1.5f);
    // Skill number 0 stands for the ordinary attack in the recorded hits.
    ASSERT_EQ(enemy->hitsOfSkill(0), 1) << "the attack lands on arrival";

    HealTaker* ally = HealTaker::make(monster(1), true, CharacterNode::PLACE_FIELD);
    place(ally, true, {320, 300});
    ally->pauseCharacter();
    toto->setMaxHp(1000);  // whole, so the half-healthy ally is the lowest
    ally->setMaxHp(1000);
    ally->currentHP = 500;
    // The attack above left the hero paused, so it has to be freed before the next cast.
    toto->paused = false;
    cast(toto, 1);
    stepSeconds(0.35f);
    // One entry means the ally was healed once by the hit of the skill; Toto, at full HP, was not
    // the one chosen.
    ASSERT_EQ(ally->heals.size(), 1u);
    EXPECT_EQ(ally->heals[0].from, toto);
    EXPECT_EQ(ally->heals[0].skill, 1);
    // The heal uses the damage formula of skill 1 with the ally as its target, without any further
    // factor.
    EXPECT_DOUBLE_EQ(ally->heals[0].amount, toto->getSkillDamage(1, ally, nullptr));
    EXPECT_EQ(visibleNodes(toto, 1, "skill_1_effect"), 1);
}

}  // namespace
