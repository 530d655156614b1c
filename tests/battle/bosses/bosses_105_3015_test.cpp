/*
 * Writes small skeleton files for bosses 105 to 109 and the 300s bosses, casts their skills by
 * hand and checks hits, heals, positions and states over stepped time. The fixture writes the
 * files and clears the skeleton cache before a test, and empties the character tables after it,
 * since the minion and clone tests add rows there. Helpers build a wild or tamed boss, give a
 * skill a buff and add table rows. Most distances are chosen so that one actor lies just inside a
 * skill's reach and another clearly outside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_105.h"
#include "battle/bosses/boss_106.h"
#include "battle/bosses/boss_107.h"
#include "battle/bosses/boss_108.h"
#include "battle/bosses/boss_109.h"
#include "battle/bosses/boss_302.h"
#include "battle/bosses/boss_306.h"
#include "battle/bosses/boss_307.h"
#include "battle/bosses/boss_3012.h"
#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "platform/core/random.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_field.h"

namespace {

// The attack animation is the one with a hit event. The skill animations have none, so the tests
// call the skill hit callbacks themselves. Durations matter where a test waits for an animation to
// finish.
constexpr const char* kBossesBody = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_1", "duration": 1.0}, {"name": "skill_2", "duration": 1.0},
    {"name": "skill_3", "duration": 1.0}, {"name": "skill_3b", "duration": 1.0},
    {"name": "death", "duration": 1.0}
  ]
})";

// Tests look nodes up by these animation names, such as "tornado", "time bomb" and
// "b107_effect_B_ice", so a name changed here must be changed there too.
constexpr const char* kBossesVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "tornado", "duration": 1.0}, {"name": "debuff", "duration": 1.0}, {"name": "fog", "duration": 1.0},
    {"name": "gas", "duration": 0.5}, {"name": "bomb", "duration": 0.5}, {"name": "time bomb", "duration": 1.0},
    {"name": "explode", "duration": 0.5}, {"name": "animation", "duration": 0.5}, {"name": "magma", "duration": 0.5},
    {"name": "b107_effect_B_ice", "duration": 0.5}
  ]
})";

// An actor of the player's side that notes the heals it is given.
class HealTaker : public HitCounter {
public:
    static HealTaker* make(InfoCharacter* info) {
        // Goes through setUpCreated, as a bare new would leave the actor without its record and
        // side; the first true puts it on the player's side.
        return static_cast<HealTaker*>(setUpCreated(new HealTaker, info, true, PLACE_FIELD, false));
    }
    // Replaces the base heal without calling it, so the list is the record of what arrived: one
    // entry per call, in order, with the skill number and the amount.
    void heal(Character*, int skill, double amount, bool) override { heals.push_back({skill, amount}); }
    std::vector<std::pair<int, double>> heals;
};

class BossesTest : public SkillFieldTest {
protected:
    void SetUp() override {
        SkillFieldTest::SetUp();
        // The 300s bosses share skeletons: 3TU takes U, 3T10 takes 10 and 3012 to 3015 take 12.
        for (int rid : {105, 106, 107, 108, 109, 2, 6, 7, 10, 12, 399}) {
            // The files differ by name alone. Resource 332 takes 2 as its last digit and so loads
            // b2.json and b2_effect.json, the same pair as resource 302.
            resources.write("res/character/boss/b" + std::to_string(rid) + ".json", kBossesBody);
            resources.write("res/character/boss/b" + std::to_string(rid) + "_effect.json", kBossesVisuals);
        }
        // Earlier tests may have cached other skeletons under the same names.
        GameManager::ClearSpineData();
    }
    void TearDown() override {
        // The table records summons and clones were copied from go with the case.
        CharacterTables& tables = GameManager::getInstance().characters();
        // The tables belong to the GameManager singleton and outlast the fixture, so a row left in
        // them would be found by later tests.
        tables.monsterList.clear();
        tables.bossList.clear();
        SkillFieldTest::TearDown();
    }

    template <typename BossClass>
    BossClass* boss(int rid, const platform::Vec2& at, float skillTime = 0.0f, bool tamed = false) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 9000 + rid, rid, skillTime);
        // Being tamed takes two settings that must agree: the flag on the record, set before the
        // record is handed to the field, and the side the actor is placed on.
        record->setIsZuvuvor(tamed);
        auto* made = dynamic_cast<BossClass*>(onField(record, tamed, at));
        EXPECT_NE(made, nullptr);
        return made;
    }

    static InfoSkill* skillOfActor(Character* actor, int n) {
        return static_cast<SkilledRecord*>(actor->getInfo())->getInfoSkill(n);
    }

    static void buffing(Character* caster, int n) {
        InfoSkill* skill = skillOfActor(caster, n);
        skill->setEffectType(1, EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        // Ten seconds outlast the three-second channel that uses this buff, so it cannot run out
        // while the test is looking at it.
        skill->setEffectTime(1, 10.0f);
    }

    // A table record of the resource that summons and clones are copied from.
    static void tableRecord(int rid, bool bossTable) {
        auto* row = new InfoMonster;
        row->setType(bossTable ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::MONSTER);
        // The index is kept different from the resource id, 1770 for resource 177, so that the two
        // cannot be mistaken for each other unnoticed.
        row->setIdx(rid * 10);
        row->setRid(rid);
        CharacterTables& tables = GameManager::getInstance().characters();
        // The list takes the row over, which is why nothing here deletes it; clearing the lists in
        // TearDown ends its use.
        if (bossTable) tables.bossList.adopt(row);
        else tables.monsterList.adopt(row);
    }

    static std::vector<Character*> ofResource(const std::vector<Character*>& side, int rid) {
        std::vector<Character*> found;
        for (Character* actor : side) {
            if (actor->getInfo() != nullptr && actor->getInfo()->getRid() == rid) found.push_back(actor);
        }
        return found;
    }
};

TEST_F(BossesTest, BossResourcesGetTheirClassesAndSounds) {
    const struct {
        int rid;
        const char* made;
        // Kept apart from the resource id because several resources share a class and its sounds:
        // 332 uses those of 302, 3110 those of 3010, and 399 those of 301.
        int soundNumber;
        std::vector<std::string> suffixes;
    } cases[] = {
        {105, "Boss_105", 105, {"attack", "skill_A", "skill_B", "skill_C"}},
        {106, "Boss_106", 106, {"attack", "skill_A", "skill_B", "skill_C1", "skill_C2"}},
        {107, "Boss_107", 107, {"attack_", "skill_A1", "skill_A2", "skill_B", "skill_C1", "skill_C2"}},
        {108, "Boss_108", 108, {"attack", "skill_1", "skill_2", "skill_3"}},
        {109, "Boss_109", 109, {"attack", "skill_1", "skill_2", "skill_3"}},
        {302, "Boss_302", 302, {"attack", "skill_1"}},
        {332, "Boss_302", 302, {"attack", "skill_1"}},
        {307, "Boss_307", 307, {"attack", "skill_1"}},
        {3110, "Boss_3010", 3010, {"attack", "skill_1"}},
        {3012, "Boss_3012", 3012, {"attack", "skill_1"}},
        {3015, "Boss_3015", 3015, {"attack", "skill_1"}},
        {399, "Boss_301", 301, {"attack", "skill_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rid);
        auto* actor = dynamic_cast<Boss*>(
            Character::create(skilled(E_CHARACTER_TYPE::BOSS, c.rid, c.rid), false, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        expectSoundsHeldUntilRemoved(actor, soundPaths('b', c.soundNumber, c.suffixes));
    }
}

TEST_F(BossesTest, TheTornadoShowsForTheSkillsTimeAndStrikesOnceASecondUntilTheBossFalls) {
    const struct {
        float killAt;  // below 0: not killed
        // A skill time of 4 seconds gives strikes at 1, 2, 3 and 4. Killed at 2.5 seconds, the
        // boss has struck twice and the remaining two never come.
        int ticks;
    } cases[] = {{-1.0f, 4}, {2.5f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killAt);
        auto* caster = boss<Boss_105>(105, {500, 500}, 4.0f);
        HitCounter* hero = counterAt({550, 500}, true);
        caster->skill3_Start(3);
        caster->skill3_Hit(3);
        ActiveSkill* tornado = nullptr;
        for (ActiveSkill* node : caster->activeSkills[2]) {
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (node->isVisible() && entry != nullptr && entry->getAnimationName() == "tornado") tornado = node;
        }
        ASSERT_NE(tornado, nullptr);
        if (c.killAt >= 0.0f) {
            stepSeconds(c.killAt);
            caster->die(nullptr);
        } else {
            // At 3.5 seconds three strikes are in and the tornado still shows. The next 0.8 brings
            // the time to 4.3, past the fourth strike and the end of the skill.
            stepSeconds(3.5f);
            EXPECT_EQ(hero->hitsOfSkill(3), 3);
            EXPECT_TRUE(tornado->isVisible());
            stepSeconds(0.8f);
            EXPECT_FALSE(tornado->isVisible());
        }
        // Two more seconds would let a fifth strike, or one after the boss's death, show up in the
        // total.
        stepSeconds(2.0f);
        EXPECT_EQ(hero->hitsOfSkill(3), c.ticks);
        caster->removeCharacter();
        hero->removeCharacter();
    }
}

TEST_F(BossesTest, TheChannelHealsATamedBossesWholeSideButAWildBossOnlyItself) {
    const struct {
        bool tamed;
        // One heal a second over a channel of 3 seconds makes 3 for an ally of a tamed boss. For a
        // wild boss the same actor is on the other side and gets none.
        std::size_t allyHeals;
    } cases[] = {{true, 3}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tamed);
        auto* caster = boss<Boss_106>(106, {500, 500}, 3.0f, c.tamed);
        // Held still, so that a tamed one does not walk off once idle.
        caster->pauseCharacter();
        buffing(caster, 3);
        HealTaker* ally = HealTaker::make(monster(1));
        // Stands 400 away from the boss on both axes, so the heals and the buff must come from
        // sharing its side and not from standing close.
        place(ally, true, {900, 900});
        ally->pauseCharacter();
        caster->skill3_Start(3);
        caster->skill3_Hit(3);
        EXPECT_EQ(ally->isEffectSkill(EFFECT_ATTACK_UP), c.tamed);
        EXPECT_TRUE(caster->isEffectSkill(EFFECT_ATTACK_UP));
        // Stops just short of the 3 seconds to find the boss still channelling; the 0.2 after it
        // crosses the end, at 3.1, and the boss must be idle again.
        stepSeconds(2.9f);
        EXPECT_EQ(caster->getState(), CharacterNode::STATE_SKILL3);
        stepSeconds(0.2f);
        EXPECT_EQ(caster->getState(), CharacterNode::STATE_IDLE);
        stepSeconds(1.0f);
        ASSERT_EQ(ally->heals.size(), c.allyHeals);
        const double amount = caster->getSkillDamage(3, caster, nullptr);
        for (const auto& [skill, healed] : ally->heals) {
            EXPECT_EQ(skill, 3);
            // Exact equality holds because the expected amount comes from the same getSkillDamage
            // call, with the caster as its own target, and not from a figure worked out here.
            EXPECT_DOUBLE_EQ(healed, amount);
        }
        caster->removeCharacter();
        ally->removeCharacter();
    }
}

TEST_F(BossesTest, MinionsComeWhereTheDrawsPutThemAndFallWithTheBoss) {
    // The minions are copied from a monster record of resource 177, so the table needs this row
    // before the skill is cast.
    tableRecord(177, false);
    const struct {
        bool tamed;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tamed);
        auto* caster = boss<Boss_108>(108, {500, 500}, 0.0f, c.tamed);
        // The fraction is dropped, so 2.9 gives two minions and not three.
        skillOfActor(caster, 2)->setValue(2.9f);
        // Another of the boss's side, which an enemy boss takes down with it.
        HitCounter* sideMate = counterAt({100, 100}, c.tamed);
        // One of that side already down and on its way back goes down with the boss as well.
        HitCounter* respawning = counterAt({120, 100}, c.tamed);
        respawning->setState(CharacterNode::STATE_RESPAWN);
        platform::Random::seedEngine(108);
        // A second generator with the seed given to the game's engine repeats its draws. This
        // holds as long as the skill draws x and then y for each minion, in list order, with
        // nothing else drawn in between.
        std::mt19937 script(108);
        caster->skill2_Hit(2);
        ASSERT_EQ(caster->minions.size(), 2u);
        for (Character* minion : caster->minions) {
            SCOPED_TRACE(minion->getPositionX());
            // The offsets are added to the boss's position, so from 500 a minion can land between
            // 100 and 900 on each axis.
            const int dx = std::uniform_int_distribution<int>(-400, 400)(script);
            const int dy = std::uniform_int_distribution<int>(-400, 400)(script);
            EXPECT_EQ(minion->getInfo()->getRid(), 177);
            EXPECT_FLOAT_EQ(minion->getPositionX(), 500.0f + static_cast<float>(dx));
            EXPECT_FLOAT_EQ(minion->getPositionY(), 500.0f + static_cast<float>(dy));
            EXPECT_TRUE(minion->isVisible());
            EXPECT_NE(minion->getState(), CharacterNode::STATE_DIE);
        }
        caster->die(nullptr);
        for (Character* minion : caster->minions) EXPECT_EQ(minion->getState(), CharacterNode::STATE_DIE);
        // Tamed, its side is the player's: only its own minions fall.
        EXPECT_EQ(sideMate->getState() == CharacterNode::STATE_DIE, !c.tamed);
        EXPECT_EQ(respawning->getState(), c.tamed ? CharacterNode::STATE_RESPAWN : CharacterNode::STATE_DIE);
        for (Character* minion : caster->minions) minion->removeCharacter();
        caster->removeCharacter();
        sideMate->removeCharacter();
        respawning->removeCharacter();
    }
}

TEST_F(BossesTest, TheChargeRunsOntoTheEnemyInReachStrikesAroundItAndStepsBack) {
    auto* caster = boss<Boss_106>(106, {500, 500});
    caster->startCharacter();
    // The target is 200 away and within reach. The one beside it is about 292 from the boss, out
    // of reach, but about 158 from the target; the last is 400 from the target.
    skillOfActor(caster, 1)->setTargetRange(250);
    HitCounter* target = counterAt({700, 500}, true);
    // Out of reach of the boss, but inside the landing's circle.
    HitCounter* beside = counterAt({750, 650}, true);
    HitCounter* away = counterAt({700, 900}, true);
    caster->skill1_Start(1);
    EXPECT_EQ(caster->getState(), CharacterNode::STATE_SKILL1);
    caster->skill1_Hit(1);
    EXPECT_EQ(caster->getActionTarget(), target);
    // The target lies straight along the x axis and the angle is 90, so zero points along the y
    // axis.
    EXPECT_FLOAT_EQ(caster->chargeAngle, 90.0f);
    // The hit callback just starts the run. The blow falls on arrival, so no hit may be counted
    // before time is stepped.
    EXPECT_EQ(target->hitsOfSkill(1), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(target->hitsOfSkill(1), 1);
    EXPECT_EQ(beside->hitsOfSkill(1), 1);
    EXPECT_EQ(away->hitsOfSkill(1), 0);
    EXPECT_EQ(caster->getState(), CharacterNode::STATE_IDLE);
    // Landed on the target, then 50 back the way it came.
    EXPECT_NEAR(caster->getPositionX(), 650.0f, 0.5f);
    EXPECT_NEAR(caster->getPositionY(), 500.0f, 0.5f);
    caster->removeCharacter();
}

TEST_F(BossesTest, TheIceBurstStrikesAroundItsTargetOnlyWhileTheTargetStands) {
    const struct {
        bool standing;
        int hits;
        int bursts;
    } cases[] = {{true, 1, 1}, {false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standing);
        auto* caster = boss<Boss_107>(107, {500, 500});
        HitCounter* target = counterAt({600, 400}, true);
        // About 54 from the target, inside the burst, while the third enemy is 300 away and
        // outside it.
        HitCounter* beside = counterAt({650, 420}, true);
        HitCounter* away = counterAt({900, 400}, true);
        // Sets the state directly, so the target is still on the field and still the action target
        // when the hit comes.
        if (!c.standing) target->setState(CharacterNode::STATE_DIE);
        caster->actionTarget = target;
        caster->skill2_Hit(2);
        EXPECT_EQ(target->hitsOfSkill(2), c.hits);
        EXPECT_EQ(beside->hitsOfSkill(2), c.hits);
        EXPECT_EQ(away->hitsOfSkill(2), 0);
        EXPECT_EQ(visibleNodes(caster, 2, "b107_effect_B_ice"), c.bursts);
        for (ActiveSkill* node : caster->activeSkills[1]) {
            // Drawn by its depth on the field: the lower, the nearer.
            if (node->isVisible()) EXPECT_EQ(node->getLocalZOrder(), 1600);
        }
        caster->removeCharacter();
        battle->clearMyTeam();
    }
}

TEST_F(BossesTest, TheTimeBombGoesOffWhereItsBearerStandsOnceItsTickingEnds) {
    auto* caster = boss<Boss_108>(108, {500, 500});
    caster->startCharacter();
    caster->pauseCharacter();
    // The bearer is 200 away and so the one enemy in reach: the others are 250 and about 707 from
    // the boss.
    skillOfActor(caster, 3)->setTargetRange(210);
    HitCounter* bearer = counterAt({700, 500}, true);
    // Beside where the bearer was struck, and beside where it walks to.
    HitCounter* besideFirst = counterAt({700, 650}, true);
    HitCounter* besideLater = counterAt({1200, 600}, true);
    caster->skill3_Hit(3);
    EXPECT_EQ(caster->getActionTarget(), bearer);
    // Waits for the bomb to appear in steps of 0.05, for at most 120 steps or 6 seconds. The limit
    // makes a bomb that never shows fail at the ASSERT below instead of looping forever.
    for (int frame = 0; frame < 120 && visibleNodes(caster, 3, "time bomb") == 0; ++frame) stepSeconds(0.05f);
    ASSERT_EQ(visibleNodes(caster, 3, "time bomb"), 1);
    EXPECT_EQ(bearer->hitsOfSkill(3), 0);
    // Moved while the bomb ticks, the bearer is now 100 from the later neighbour and more than 500
    // from the first. The hits below tell whether the blast used its new place or the old one.
    bearer->setPosition(1200, 500);
    // A little longer than the 1.0 second that the "time bomb" animation lasts in the effect
    // skeleton.
    stepSeconds(1.2f);
    EXPECT_EQ(visibleNodes(caster, 3, "time bomb"), 0);
    EXPECT_EQ(bearer->hitsOfSkill(3), 1);
    EXPECT_EQ(besideLater->hitsOfSkill(3), 1);
    EXPECT_EQ(besideFirst->hitsOfSkill(3), 0);
    caster->removeCharacter();
}

TEST_F(BossesTest, GrowthRaisesScaleAndStatsUpToTheirCaps) {
    auto* grower = boss<Boss_109>(109, {500, 500});
    EXPECT_FLOAT_EQ(grower->getInfo()->getStatRate(), 1.0f);
    skillOfActor(grower, 2)->setValueAdd(2.0f);
    grower->setSpineScale(10.0f);
    const float scales[] = {12.0f, 13.5f, 13.5f, 13.5f, 13.5f, 13.5f};
    // Each cast adds 2 to a rate that starts at 1: 3, 5, 7, 9, then 10 because 11 is over the cap.
    // The scale stops at 13.5 from the second cast on, and the rate must go on rising without it.
    const float rates[] = {3.0f, 5.0f, 7.0f, 9.0f, 10.0f, 10.0f};
    for (int cast = 0; cast < 6; ++cast) {
        SCOPED_TRACE(cast);
        grower->skill2_Hit(2);
        EXPECT_FLOAT_EQ(grower->getSpineScale(), scales[cast]);
        ASSERT_NE(grower->spine, nullptr);
        // The sign is dropped so that the size alone is compared; the skeleton on screen must
        // follow the stored scale.
        EXPECT_FLOAT_EQ(std::fabs(grower->spine->getScaleY()), scales[cast]);
        EXPECT_FLOAT_EQ(grower->getInfo()->getStatRate(), rates[cast]);
    }
}

TEST_F(BossesTest, TheCloneStandsOppositeTheBossForTheSkillsTimeAndComesBackAtTheNextCast) {
    // The clone is copied from the boss table, hence true here, where the minions use the monster
    // table.
    tableRecord(109, true);
    auto* grower = boss<Boss_109>(109, {500, 500}, 2.0f);
    // Puts the boss at the caps of both rate and scale without casting the growth skill, so the
    // clone test does not depend on it.
    grower->getInfo()->setStatRate(10.0f);
    grower->setSpineScale(13.5f);
    grower->startCharacter();
    grower->skill3_Start(3);
    ASSERT_TRUE(grower->clone);
    Character* clone = grower->clone.get();
    // The clone must have a record of its own, or changes made to it would reach the boss's stats
    // as well.
    EXPECT_NE(clone->getInfo(), grower->getInfo());
    grower->skill3_Hit(3);
    EXPECT_NEAR(std::fabs(clone->getPositionX() - grower->getPositionX()), 675.0f, 0.01f);
    // The two stand 675 apart with their midpoint still at 500, so each is 337.5 from it, at 162.5
    // and 837.5. The boss is therefore moved too, not just the clone.
    EXPECT_NEAR(clone->getPositionX() + grower->getPositionX(), 1000.0f, 0.01f);
    EXPECT_FLOAT_EQ(clone->getPositionY(), 500.0f);
    EXPECT_FLOAT_EQ(clone->getSpineScale(), 13.5f);
    EXPECT_FLOAT_EQ(grower->getInfo()->getStatRate(), 10.0f);
    EXPECT_TRUE(clone->isVisible());
    EXPECT_NE(clone->getState(), CharacterNode::STATE_DIE);
    // The skill time is 2 seconds: the clone still stands at 1.8 and has fallen by 2.2.
    stepSeconds(1.8f);
    EXPECT_NE(clone->getState(), CharacterNode::STATE_DIE);
    stepSeconds(0.4f);
    EXPECT_EQ(clone->getState(), CharacterNode::STATE_DIE);
    // The fallen copy is the one the next cast brings back.
    grower->skill3_Start(3);
    EXPECT_EQ(grower->clone.get(), clone);
    grower->skill3_Hit(3);
    EXPECT_NE(clone->getState(), CharacterNode::STATE_DIE);
}

TEST_F(BossesTest, AroundTheBossTheWarningHidesAfterThreeQuartersOfASecondButTheBlowStillLands) {
    auto* caster = boss<Boss_3012>(3012, {500, 500});
    HitCounter* inside = counterAt({550, 500}, true);
    HitCounter* outside = counterAt({900, 900}, true);
    caster->skill1_Start(1);
    platform::Node* marker = caster->skillRangeMarker[0];
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), caster->getPosition());
    // Just past the 0.75 seconds after which the marker hides; the hit is called later, so the
    // blow cannot depend on the marker being visible.
    stepSeconds(0.8f);
    EXPECT_FALSE(marker->isVisible());
    caster->skill1_Hit(1);
    EXPECT_EQ(inside->hitsOfSkill(1), 1);
    EXPECT_EQ(outside->hitsOfSkill(1), 0);
    // Its second and third skills are empty.
    caster->skill2_Start(2);
    caster->skill2_Hit(2);
    caster->skill3_Hit(3);
    // The list holds all hits taken, whatever the skill, so a size of one shows that the two empty
    // skills added nothing to the first blow.
    EXPECT_EQ(inside->taken.size(), 1u);
}

TEST_F(BossesTest, MarkedAtTheStartStrikesThereThoughTheTargetWalkedAway) {
    auto* caster = boss<Boss_302>(302, {500, 500});
    HitCounter* target = counterAt({600, 500}, true);
    HitCounter* stayed = counterAt({620, 500}, true);
    caster->actionTarget = target;
    caster->skill2_Start(2);
    // The start callback has already fixed the spot at x = 600. The target leaves it, while the
    // other enemy stays 20 away from it and takes the blow.
    target->setPosition(950.0f, 950.0f);
    caster->skill2_Hit(2);
    EXPECT_EQ(target->hitsOfSkill(2), 0);
    EXPECT_EQ(stayed->hitsOfSkill(2), 1);
}

TEST_F(BossesTest, AtTheTargetTheBlowLandsAroundWhereItLiesEvenFallen) {
    auto* caster = boss<Boss_306>(306, {500, 500});
    HitCounter* target = counterAt({600, 500}, true);
    HitCounter* near = counterAt({620, 500}, true);
    caster->actionTarget = target;
    caster->skill1_Start(1);
    // The target falls between start and hit. This boss reads the target's position at the hit and
    // does not need it standing, so the enemy 20 away is still struck.
    target->die(nullptr);
    caster->skill1_Hit(1);
    EXPECT_EQ(caster->skillRangeMarker[0]->getPosition(), target->getPosition());
    EXPECT_EQ(near->hitsOfSkill(1), 1);
}

TEST_F(BossesTest, TheFireballBurstsOnEveryEnemyWithinTheSkillsRadiusOfWhatItReachedStanding) {
    const struct {
        bool fallenOnTheWay;
        int struckHits;
        // The burst depends on the target standing when the fireball arrives: if it fell on the
        // way, the enemies around it are spared as well.
        int aroundHits;
    } cases[] = {{false, 1, 1}, {true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fallenOnTheWay ? "target fallen on the way" : "target standing");
        auto* caster = boss<Boss_307>(307, {200, 500});
        caster->startCharacter();
        caster->pauseCharacter();
        HitCounter* struck = counterAt({600, 500}, true);
        // These stand 50, 80 and about 89 from the struck enemy, on different sides of it, and the
        // one beyond is 300 away.
        std::vector<HitCounter*> around = {counterAt({650, 500}, true), counterAt({600, 420}, true),
                                           counterAt({520, 540}, true)};
        HitCounter* beyond = counterAt({900, 500}, true);
        caster->actionTarget = struck;
        caster->skill1_Hit(1);
        // The hit callback launches the fireball, which has 400 to cover, so nothing may be struck
        // yet. This gap is also what lets the second case fell the target in flight.
        EXPECT_EQ(struck->hitsOfSkill(1), 0);
        if (c.fallenOnTheWay) struck->die(nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(struck->hitsOfSkill(1), c.struckHits);
        for (HitCounter* other : around) EXPECT_EQ(other->hitsOfSkill(1), c.aroundHits);
        EXPECT_EQ(beyond->hitsOfSkill(1), 0);
        // The next case's burst must not reach this one's heroes.
        battle->clearMyTeam();
    }
}

}  // namespace
