/*
 * Puts heroes 122 to 135 on a battle field, calls their attack and skill hooks by hand and checks
 * who is struck, healed or buffed, when and by how much. The fixture writes the skeleton files
 * first; hero() then makes a paused hero, and tallyAt() adds fighters that note down hits and
 * heals without losing health. A test sets up the skill record and actionTarget, calls the Start
 * or Hit hook, moves the clock with stepSeconds and reads the notes or the skill nodes on show.
 * Two tests go through cast() and a body with its own hit event instead. Summon records sit in the
 * shared GameManager, so they have to be added before a summoner makes its summons and are emptied
 * after each test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/battle.h"
#include "battle/effect_skill.h"
#include "battle/summon.h"
#include "battle/throw_object.h"
#include "battle/units/u123_sharoon.h"
#include "battle/units/u124_tomlin.h"
#include "battle/units/u125_deathscythe.h"
#include "battle/units/u126_kean.h"
#include "battle/units/u127_aruel.h"
#include "battle/units/u128_ena.h"
#include "battle/units/u130_egnoil.h"
#include "battle/units/u131_sharktus.h"
#include "battle/units/u132_turtlequeen.h"
#include "battle/units/u133_redpin.h"
#include "battle/unit.h"
#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_body.h"
#include "../skill_field.h"

namespace {

// Every visual these heroes play; one-shots last 0.5 s.
constexpr const char* kHeroes122Looks = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_2_effect", "duration": 0.5},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "skill_2_set", "duration": 0.5},
    {"name": "skill_2_roof", "duration": 1.0}, {"name": "skill_3_spear", "duration": 0.5},
    {"name": "skill_1_darkball", "duration": 0.5}, {"name": "skill_2_effect_scythe", "duration": 0.5},
    {"name": "skill_arrow", "duration": 1.0}, {"name": "skill_3_arrow", "duration": 0.5},
    {"name": "skill_2_dagger", "duration": 0.5}, {"name": "skill_3_dagger", "duration": 0.5},
    {"name": "skill_1_beam", "duration": 0.5}, {"name": "skill_2_shock", "duration": 0.5},
    {"name": "n_shark", "duration": 0.5}, {"name": "skill_2_hit", "duration": 0.5},
    {"name": "skill_2_fish", "duration": 0.5}, {"name": "skill_3_hit", "duration": 0.5},
    {"name": "skill_1_base", "duration": 0.5}, {"name": "skill_1_hit", "duration": 0.5}
  ]
})";

// One skeleton text serves both summon resources written in SetUp. Its attack carries a hit event
// halfway through, but the summon test calls attack_Hit itself and so does not wait for it.
constexpr const char* kHeroes122SummonBody = R"({
  "size": {"width": 30, "height": 50},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]}, {"name": "death", "duration": 1.0}
  ]
})";

// Plain effect numbers turned into effect kinds. Three different ones are needed where a test has
// to tell apart which slot of a skill gave an effect, as in the split heal of U128_Ena.
constexpr auto kHeroTestBuff = static_cast<E_CHARACTER_EFFECT>(101);
constexpr auto kHeroTestBuff2 = static_cast<E_CHARACTER_EFFECT>(102);
constexpr auto kHeroTestBuff3 = static_cast<E_CHARACTER_EFFECT>(103);

// A fighter that records the hits and heals it gets instead of taking them.
class HeroTally : public FixedFighter {
public:
    // One recorded call, with its arguments as they came in. A basic attack is noted with skill 0,
    // which is what the summon test counts. The pointer is kept for comparison and owns nothing.
    struct Got {
        Character* from;
        int skill;
        double amount;
    };

    // The cast back to HeroTally relies on setUpCreated returning the very object that was passed
    // to it.
    static HeroTally* make(InfoCharacter* info, bool mine) {
        return static_cast<HeroTally*>(setUpCreated(new HeroTally, info, mine, PLACE_FIELD, false));
    }

    // The base class is not called, so a recorded hit takes no health away. A tally therefore
    // stands through any number of strikes and falls when the test calls die, which keeps "dies in
    // flight" under the test's control.
    void hit(Character* attacker, int skill, double damage, bool, bool, bool) override {
        hits.push_back({attacker, skill, damage});
    }
    // Health is left as it was here too. An ally set to 500 of 1000 stays hurt after a heal, so
    // repeated heals can be counted without it filling up.
    void heal(Character* healer, int skill, double amount, bool) override { heals.push_back({healer, skill, amount}); }
    // Counts by skill number, so basic attacks fired earlier in a test do not blur the count of
    // the skill under test.
    int hitsOf(int skill) const {
        int count = 0;
        for (const Got& one : hits) count += one.skill == skill ? 1 : 0;
        return count;
    }

    // Kept in order of arrival, so back() is the latest strike.
    std::vector<Got> hits;
    std::vector<Got> heals;
};

class Heroes122To135Test : public SkillFieldTest {
protected:
    void SetUp() override {
        SkillFieldTest::SetUp();
        // Resource 2 is the default rid of hero(), so heroes made without another rid take their
        // looks from this text.
        resources.write("res/character/unit/u2_effect.json", kHeroes122Looks);
        resources.write("res/character/summon/s101.json", kHeroes122SummonBody);
        resources.write("res/character/summon/s102.json", kHeroes122SummonBody);
        // The casting resource needs a body as well as looks, because cast() relies on the hit
        // event of the body's animation rather than on a hook called by the test.
        resources.write("res/character/unit/u" + std::to_string(kCastingResource) + ".json", kCastingBodySkeleton);
        resources.write("res/character/unit/u" + std::to_string(kCastingResource) + "_effect.json", kHeroes122Looks);
        // Bodies and looks cached by earlier tests under the same names are read again.
        GameManager::ClearSpineData();
    }

    // GameManager outlives the fixture. If the summon records stayed, the test of summoners
    // without a record would find one left by an earlier test and fail.
    void TearDown() override {
        GameManager::getInstance().characters().characterSummonList.clear();
        SkillFieldTest::TearDown();
    }

    // The body of this resource lands its skills at 0.3 s, for casting through the skill use.
    static constexpr int kCastingResource = 5;

    // Builds a hero of the player's side that does nothing by itself. The type argument is a check
    // as well: when the factory makes another class the cast gives null and the test is marked as
    // failed. Tests that need just the common hooks pass Unit. skillTime goes into the skill
    // record and sets how long lasting skills run; rid picks the skeleton files.
    template <typename Hero>
    Hero* hero(int idx, const platform::Vec2& at, float skillTime = 0.0f, int rid = 2) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, rid, skillTime);
        // All four base stats get a high value so that skill damage comes out above zero and can
        // be compared as a ratio.
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 2000);
        auto* made = dynamic_cast<Hero*>(onField(record, true, at));
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            made->setMaxHp(1000);
            made->startCharacter();
            // Fights only through the hooks the test calls.
            made->pauseCharacter();
        }
        return made;
    }

    // The maximum is fixed at 1000, so hp reads directly as a share of health: 100 is a tenth. The
    // default is a fighter at full health. It is paused and so takes no action of its own during a
    // test.
    HeroTally* tallyAt(const platform::Vec2& at, bool mine, std::int64_t hp = 1000) {
        HeroTally* actor = HeroTally::make(monster(1), mine);
        place(actor, mine, at);
        actor->pauseCharacter();
        actor->setMaxHp(1000);
        actor->setCurrentHP(hp);
        return actor;
    }

    // A summon record of the hero table, as the table loads it.
    static void summonRecord(int idx) {
        // The list takes over this raw pointer through adopt, so nothing is deleted here. The
        // number serves as both index and resource id. Call this before the hero makes its
        // summons, since a summoner that finds no record makes none.
        auto* record = new InfoUnit;
        record->setType(E_CHARACTER_TYPE::SUMMON);
        record->setIdx(idx);
        record->setRid(idx);
        record->setAttackRange(100.0f);
        record->setAttackSpeed(1.0f);
        GameManager::getInstance().characters().characterSummonList.adopt(record);
    }

    static bool has(const Character* actor, E_CHARACTER_EFFECT kind) { return actor->isEffectSkill(kind); }

    // The skill as the skill flow and the skill buttons use it, at the target; the hero stays put.
    static void cast(Character* actor, int n, Character* target) {
        // Evolution 4 has every skill learned.
        static_cast<SkilledRecord*>(actor->getInfo())->setEvolution(4);
        // The pause set by hero() is lifted for this one call and put back right after it. The
        // skill still lands later through the body's hit event at 0.3 s, which is why callers step
        // 0.35 s before they look for results.
        actor->paused = false;
        actor->setTarget(target);
        if (n == 1) actor->skill1();
        else if (n == 2) actor->skill2();
        else actor->skill3();
        actor->paused = true;
    }
};

// Checks that the factory picks the right class by number alone. The names stand in order of
// number and are read at idx - 122, so 129 takes entry 7, "U129_HardSuit"; a name added or dropped
// in the middle would shift the ones after it.
TEST_F(Heroes122To135Test, EachHeroNumberGetsItsClassAndSoundFiles) {
    const char* classes[] = {"U122_Kargol", "U123_Sharoon", "U124_Tomlin",      "U125_DeathScythe", "U126_Kean",
                             "U127_Aruel",  "U128_Ena",     "U129_HardSuit",    "U130_Egnoil",      "U131_Sharktus",
                             "U132_Turtlequeen", "U133_Redpin", "U134_Sermalin", "U135_Dedoviz"};
    for (int idx = 122; idx <= 135; ++idx) {
        SCOPED_TRACE(idx);
        auto* actor = dynamic_cast<Unit*>(
            Character::create(skilled(E_CHARACTER_TYPE::HERO, idx, 2), true, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), classes[idx - 122]);
        // Number 129 has its second and third skill sounds split into parts, so it needs its own
        // list; the others share the plain four names.
        const std::vector<std::string> suffixes =
            idx == 129 ? std::vector<std::string>{"attack", "skill1", "skill2_1", "skill2_2", "skill3_1", "skill3_2",
                                                  "skill3_3"}
                       : std::vector<std::string>{"attack", "skill1", "skill2", "skill3"};
        expectSoundsHeldUntilRemoved(actor, soundPaths('u', idx, suffixes));
    }
}

// Each basic hit adds the ratio set here, 0.1, to the dark ball's damage, with at most five
// counted. Three hits give 1 + 3 * 0.1 = 1.3 times the plain damage; seven give 1.5 and not 1.7.
TEST_F(Heroes122To135Test, DeathScythesDarkBallStacksWithItsBasicAttacksUpToFive) {
    GameManager::SetSettingValue(E_SETTING::DEATH_SYTHE_STACK_RATIO, 0.1f);
    const struct {
        const char* name;
        int basicHits;
        bool diesInFlight;
        double factor;  // of the plain skill damage; 0: no hit
    } cases[] = {
        {"seven hits count as five", 7, false, 1.5},
        {"three hits", 3, false, 1.3},
        {"no hit in between", 0, false, 1.0},
        {"the target dies in flight", 4, true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scythe = hero<U125_DeathScythe>(125, {100, 500});
        HeroTally* target = tallyAt({400, 500}, false);
        scythe->actionTarget = target;
        for (int hit = 0; hit < c.basicHits; ++hit) scythe->attack_Hit();
        // The counter itself is not capped: after seven hits it reads 7. The limit of five shows
        // in the damage alone.
        EXPECT_EQ(scythe->attackCount, c.basicHits);
        // Gives the basic attacks time to finish before the plain damage is taken and the ball is
        // thrown.
        stepSeconds(1.0f);
        const double plain = scythe->getSkillDamage(1, target, nullptr);
        ASSERT_GT(plain, 0.0);
        scythe->skill1_Hit(1);
        // The ball is already on its way here. A target that falls now must not be struck, yet the
        // stack has to be used up all the same.
        if (c.diesInFlight) target->die(nullptr);
        stepSeconds(2.0f);
        ASSERT_EQ(target->hitsOf(1), c.diesInFlight ? 0 : 1);
        if (!c.diesInFlight) {
            // The tolerance is relative because the ratio is a float, and 0.1f is not exactly a
            // tenth.
            EXPECT_NEAR(target->hits.back().amount, plain * c.factor, plain * 1e-5);
        }
        // The stack is spent in each case, also when the ball strikes nobody; otherwise the next
        // ball would start with hits counted for this one.
        EXPECT_EQ(scythe->attackCount, 0);
    }
}

// The summon is made once at the start of battle and waits hidden in the dead state. The third
// skill brings it back and copies the hero's growth onto it, while a later use finds it alive and
// gives it just the effects.
TEST_F(Heroes122To135Test, DeathScythesSummonJoinsHiddenAndComesBackAtItsThirdSkill) {
    summonRecord(1001);
    auto* scythe = hero<U125_DeathScythe>(125, {300, 300});
    scythe->getInfo()->setLevel(40);
    scythe->getInfo()->setEvolution(3);
    scythe->getInfo()->setReinforce(2);
    // An unusual group number, so the check below can pass only if the summon took it over from
    // its hero.
    scythe->setGroup(7);
    InfoSkill* third = skillOf(static_cast<SkilledRecord*>(scythe->getInfo()), 3);
    third->setEffectType(1, kHeroTestBuff);
    // Besides being the buff's value, slot 1 of the third skill becomes the summon's damage rate
    // when the summon is brought back.
    third->setEffectValue(1, 0.4f);
    third->setEffectTime(1, 5.0f);
    // A hero with no summon of its own, to show that the side's set-up leaves such a hero's list
    // empty.
    auto* plain = hero<U128_Ena>(128, {300, 600});
    // The side's set-up: every fighter makes its own summons, once.
    Battle::createSummonCharacters(battle->myTeamList());
    EXPECT_TRUE(plain->summons.empty());
    ASSERT_EQ(scythe->summons.size(), 1u);
    auto* fighter = dynamic_cast<Summon*>(scythe->summons.at(0));
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(scythe->summon, fighter);
    EXPECT_FALSE(fighter->isVisible());
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(fighter->getGroup(), 7);
    EXPECT_EQ(fighter->summonOwner, scythe);
    EXPECT_EQ(fighter->getFollowTarget(), scythe);
    EXPECT_EQ(fighter->myTeam, scythe->myTeam);
    EXPECT_EQ(fighter->enemyTeam, scythe->enemyTeam);
    // A copy: what the hero writes on it stays off the table's record.
    EXPECT_NE(fighter->getInfo(), GameManager::getInstance().characters().GetCharacterSummonInfo(1001));
    EXPECT_EQ(fighter->getInfo()->getIdx(), 1001);

    scythe->skill3_Hit(3);
    EXPECT_TRUE(fighter->isVisible());
    EXPECT_TRUE(CharacterNode::isActingState(fighter->getState()));
    // The summon comes up 50 to the right of its hero at the same height: 300 + 50 = 350.
    EXPECT_EQ(fighter->getPosition(), platform::Vec2(350, 300));
    EXPECT_EQ(fighter->getInfo()->getLevel(), 40);
    EXPECT_EQ(fighter->getInfo()->getEvolution(), 3);
    EXPECT_EQ(fighter->getInfo()->getReinforce(), 2);
    // Compared with what the getter returns and not with the 0.4 written above, so the check holds
    // whatever the getter makes of the raw value.
    EXPECT_FLOAT_EQ(fighter->getInfo()->getSummonRate(), scythe->getInfo()->getSkillEffectValue(3, 1));
    EXPECT_TRUE(has(fighter, kHeroTestBuff));

    // A living summon is left where it fights; it only gets the skill's effects again.
    fighter->setPosition(600, 600);
    // The buff from the first use is taken off, so finding it again after the second use proves
    // that it was given anew.
    fighter->clearEffectSkill();
    // Lists kept for each skill are indexed by skill number less one, so 2 is the third skill. It
    // is emptied to let the second use start as a fresh one.
    scythe->skillEffectApplyCharacters[2].clear();
    scythe->skill3_Hit(3);
    EXPECT_EQ(fighter->getPosition(), platform::Vec2(600, 600));
    EXPECT_TRUE(has(fighter, kHeroTestBuff));
    // The second use must reuse the living summon and not add another to the list.
    EXPECT_EQ(scythe->summons.size(), 1u);
    scythe->removeAllSummons();
}

// Start and Hit send the scythe off and the damage follows on its arrival, over a strip fixed from
// the hero's side. The round in which the target falls in flight must therefore give the same
// result for the fighter inside the strip.
TEST_F(Heroes122To135Test, DeathScythesScytheCutsItsStripOnArrivalWhetherOrNotItsTargetStands) {
    for (const bool falls : {false, true}) {
        SCOPED_TRACE(falls);
        auto* scythe = hero<U125_DeathScythe>(125, {100, 500});
        // A strip 100 wide and 200 long from the hero toward its target.
        skillOf(static_cast<SkilledRecord*>(scythe->getInfo()), 2)->setAttackAngle(100.0f);
        HeroTally* target = tallyAt({400, 500}, false);
        // Measured from the hero at (100, 500), this one is 100 ahead and 5 off the line, so
        // inside. The next is 200 off the line, and the target is 300 ahead, past the strip's
        // length of 200.
        HeroTally* inStrip = tallyAt({200, 495}, false);
        HeroTally* beside = tallyAt({200, 700}, false);
        scythe->actionTarget = target;
        scythe->skill2_Start(2);
        scythe->skill2_Hit(2);
        EXPECT_EQ(inStrip->hitsOf(2), 0) << "before the scythe arrives";
        if (falls) target->die(nullptr);
        stepSeconds(0.5f);
        EXPECT_EQ(inStrip->hitsOf(2), 1);
        EXPECT_EQ(beside->hitsOf(2), 0);
        EXPECT_EQ(target->hitsOf(2), 0) << "beyond the strip";
        // Both rounds use the same spots, so the hero and the two bystanders are out of the fight
        // before the next ones are placed.
        scythe->die(nullptr);
        inStrip->die(nullptr);
        beside->die(nullptr);
    }
}

// No summonRecord call is made here on purpose. With nothing in the table createSummonCharacter
// leaves the list empty and the summon pointer null, and the skill that would bring the summon
// back has to cope with that.
TEST_F(Heroes122To135Test, SummonersWithoutTheirSummonRecordMakeNoneAndTheirSummonSkillDoesNothing) {
    auto* scythe = hero<U125_DeathScythe>(125, {300, 300});
    scythe->createSummonCharacter();
    EXPECT_TRUE(scythe->summons.empty());
    EXPECT_EQ(scythe->summon, nullptr);
    scythe->skill3_Hit(3);
    EXPECT_TRUE(scythe->summons.empty());

    auto* redpin = hero<U133_Redpin>(133, {300, 600});
    redpin->createSummonCharacter();
    redpin->skill1_Hit(1);
    EXPECT_TRUE(redpin->summons.empty());
}

// On the field, U133_Redpin has one healer that its first skill brings back when dead. As a
// supporter it makes a new one at each skill start and hands it over through the callback.
TEST_F(Heroes122To135Test, RedpinsHealerIsRevivedByItsFirstSkillAndASupporterMakesOneEachStart) {
    summonRecord(1002);
    auto* redpin = hero<U133_Redpin>(133, {300, 300});
    skillOf(static_cast<SkilledRecord*>(redpin->getInfo()), 1)->setEffectValue(1, 0.25f);
    redpin->createSummonCharacter();
    ASSERT_EQ(redpin->summons.size(), 1u);
    Character* healer = redpin->summons.at(0);
    redpin->skill1_Hit(1);
    EXPECT_TRUE(healer->isVisible());
    EXPECT_EQ(healer->getPosition(), platform::Vec2(350, 300));
    // The rate comes from slot 1 of the first skill, so bringing the healer back copies the 0.25
    // set above.
    EXPECT_FLOAT_EQ(healer->getInfo()->getSummonRate(), 0.25f);
    // Alive: nothing is copied and it stays where it is.
    healer->setPosition(500, 500);
    // A value the skill would never write. Were the healer brought back again, the rate would
    // return to 0.25 and the position to (350, 300).
    healer->getInfo()->setSummonRate(9.0f);
    redpin->skill1_Hit(1);
    EXPECT_EQ(healer->getPosition(), platform::Vec2(500, 500));
    EXPECT_FLOAT_EQ(healer->getInfo()->getSummonRate(), 9.0f);
    redpin->removeAllSummons();

    auto* supporting = hero<U133_Redpin>(133, {300, 700});
    std::vector<Character*> handed;
    supporting->supporter = true;
    // The callback writes into a local vector by reference, so the vector has to live as long as
    // skill starts can still call it.
    supporting->setAddSupporterSummonCallback([&handed](Character* made) { handed.push_back(made); });
    supporting->skill1_Start(1);
    supporting->skill1_Start(1);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(supporting->summons.size(), 2u);
    EXPECT_EQ(handed[0], supporting->summons.at(0));
    // A supporter's summon has nobody to follow, unlike the summon made at the start of battle,
    // which follows its owner.
    EXPECT_EQ(dynamic_cast<Summon*>(handed[0])->getFollowTarget(), nullptr);
    supporting->removeAllSummons();
}

// The summon's hit is built from its owner's attack damage times the summon rate. The other
// multiplier is set to a different number so that using the wrong one, or both, would show.
TEST_F(Heroes122To135Test, TheFighterSummonHitsWithItsSummonRateNotItsStatMultiplier) {
    summonRecord(1001);
    auto* scythe = hero<U125_DeathScythe>(125, {300, 300});
    scythe->createSummonCharacter();
    Character* fighter = scythe->summons.at(0);
    // Has to come before the rate is set below, because bringing the summon back writes the rate
    // from the skill.
    scythe->skill3_Hit(3);
    HeroTally* enemy = tallyAt({360, 300}, false);
    fighter->getInfo()->setSummonRate(2.0f);
    fighter->getInfo()->setStatRate(5.0f);
    fighter->actionTarget = enemy;
    const double owners = scythe->getAttackDamage(enemy);
    ASSERT_GT(owners, 1.0);
    fighter->attack_Hit();
    ASSERT_EQ(enemy->hitsOf(0), 1);
    // The owner's damage is cut to a whole number first and the product is cut again. With 123.7
    // and a rate of 2 that gives 123, then 246. Using the stat multiplier instead would give about
    // 615, far outside the tolerance of 1.
    EXPECT_NEAR(enemy->hits.back().amount, static_cast<double>(static_cast<int>(2.0 * static_cast<int>(owners))),
                1.0);
    scythe->removeAllSummons();
}

// Heals fall at 0.5, 1.5 and 2.5 s and stop with the skill time. For 3 s that makes three, and the
// one due at 3.5 s never comes. For 1.5 s it makes one, since a heal due exactly at the end is no
// longer given.
TEST_F(Heroes122To135Test, SharoonsFieldHealsEverySecondFromHalfASecondForTheSkillTime) {
    const struct {
        float skillTime;
        std::vector<int> healsAt;  // at 0.4, 0.6, 1.6, 2.6 and 3.6 s
        bool visibleAt29;
    } cases[] = {
        {3.0f, {0, 1, 2, 3, 3}, true},
        {1.5f, {0, 1, 1, 1, 1}, false},
    };
    const float at[] = {0.4f, 0.6f, 1.6f, 2.6f, 3.6f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillTime);
        auto* sharoon = hero<U123_Sharoon>(123, {300, 300}, c.skillTime);
        HeroTally* ally = tallyAt({320, 300}, true, 500);
        // Hurt as well but well away from the field, so that a missing heal is down to its
        // distance and not to full health.
        HeroTally* far = tallyAt({900, 900}, true, 500);
        sharoon->skill2_Hit(2);
        EXPECT_EQ(visibleNodes(sharoon, 2, "skill_2_roof", 2), 1);
        float now = 0.0f;
        for (std::size_t i = 0; i < std::size(at); ++i) {
            // Between the samples at 2.6 and 3.6 s the clock stops once at 2.9 s, just before the
            // longer field ends, to see that the roof is still up. Keeping now in step leaves the
            // later samples at their planned times.
            if (now < 2.9f && at[i] > 2.9f) {
                stepSeconds(2.9f - now);
                now = 2.9f;
                EXPECT_EQ(visibleNodes(sharoon, 2, "skill_2_roof", 2), c.visibleAt29 ? 1 : 0);
            }
            stepSeconds(at[i] - now);
            now = at[i];
            EXPECT_EQ(static_cast<int>(ally->heals.size()), c.healsAt[i]) << "at " << at[i];
        }
        EXPECT_TRUE(far->heals.empty());
        EXPECT_EQ(visibleNodes(sharoon, 2, "skill_2_roof", 2), 0);
    }
}

// Each use makes a field with its own clock, and a second one does not replace the first. At 0.6 s
// both have given their first heal, so the ally has two.
TEST_F(Heroes122To135Test, AnAllyInsideTwoSharoonFieldsIsHealedByEach) {
    auto* sharoon = hero<U123_Sharoon>(123, {300, 300}, 3.0f);
    HeroTally* ally = tallyAt({320, 300}, true, 500);
    sharoon->skill2_Hit(2);
    sharoon->skill2_Hit(2);
    EXPECT_EQ(visibleNodes(sharoon, 2, "skill_2_roof", 2), 2);
    stepSeconds(0.6f);
    EXPECT_EQ(ally->heals.size(), 2u);
}

// Strikes fall at 1, 2, 3 and 4 s, so a skill time of 4 s gives four; here the one due at the very
// end still counts. Each sample lies 0.1 s to one side of a strike, and the one at 6 s shows that
// nothing follows.
TEST_F(Heroes122To135Test, AruelsRainShowsThirtyArrowsAndStrikesWhereItStoodOnceASecond) {
    auto* aruel = hero<U127_Aruel>(127, {300, 300}, 4.0f);
    HeroTally* enemy = tallyAt({350, 300}, false);
    aruel->skill3_Start(3);
    aruel->skill3_Hit(3);
    EXPECT_EQ(visibleNodes(aruel, 3, "skill_arrow"), 30);
    // The hero leaves after the hit. The enemy stays 50 from the old spot and far from the new
    // one, so strikes that followed the hero would miss it.
    aruel->setPosition(900.0f, 900.0f);
    const struct {
        float at;
        int hits;
    } checks[] = {{0.9f, 0}, {1.1f, 1}, {2.1f, 2}, {3.1f, 3}, {4.1f, 4}, {6.0f, 4}};
    float now = 0.0f;
    for (const auto& check : checks) {
        stepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(enemy->hitsOf(3), check.hits) << check.at;
    }
    EXPECT_EQ(visibleNodes(aruel, 3, "skill_arrow"), 0);
}

// Cast through the body's own hit event, then watched frame by frame, because an arrow changes its
// animation, its rotation and its depth at the moment it lands.
TEST_F(Heroes122To135Test, AruelsArrowsFallUpsideDownAndStandUprightOnceLanded) {
    HeroTally* enemy = tallyAt({350, 300}, false);
    auto* aruel = hero<U127_Aruel>(127, {300, 300}, 4.0f, kCastingResource);
    cast(aruel, 3, enemy);
    stepSeconds(0.35f);
    ASSERT_EQ(visibleNodes(aruel, 3, "skill_arrow"), 30) << "the rain of the skill's hit event";
    // Frames seen of falling and of landed arrows, and of those turned otherwise.
    int falling = 0;
    int landed = 0;
    int misturned = 0;
    // 100 frames of 0.05 s cover 5 s, enough for the whole 4 s of rain and the landing of its last
    // arrows.
    for (int frame = 0; frame < 100; ++frame) {
        for (ActiveSkill* node : aruel->activeSkills[2]) {
            // The nodes are pooled, so hidden ones and those with nothing playing on track 1 are
            // passed over; what an arrow is doing is read from the name of its animation.
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (!node->isVisible() || entry == nullptr) continue;
            if (entry->getAnimationName() == "skill_arrow") {
                ++falling;
                misturned += node->getRotation() == 180.0f ? 0 : 1;
            } else if (entry->getAnimationName() == "skill_3_arrow") {
                ++landed;
                // A landed arrow must be turned back to 0 and also drop to depth 0; missing either
                // one counts it as wrong.
                misturned += node->getRotation() == 0.0f && node->getLocalZOrder() == 0 ? 0 : 1;
            }
        }
        stepSeconds(0.05f);
    }
    // Without these two checks the count of wrong arrows would also be zero if no arrow had been
    // seen at all.
    EXPECT_GT(falling, 0);
    EXPECT_GT(landed, 0);
    EXPECT_EQ(misturned, 0);
    EXPECT_EQ(enemy->hitsOf(3), 4) << "one tick a second of the 4 s";
    aruel->die(nullptr);
}

// The height is given half a unit on purpose, so that the cut to a whole number shows: 2000 -
// 300.5 = 1699.5, which becomes 1699 and is not rounded up to 1700.
TEST_F(Heroes122To135Test, EgnoilsShockStandsAtTheWholePartOfTwoThousandLessItsHeight) {
    HeroTally* enemy = tallyAt({340.0f, 300.5f}, false);
    auto* egnoil = hero<U130_Egnoil>(130, {300, 300}, 0.0f, kCastingResource);
    cast(egnoil, 2, enemy);
    stepSeconds(0.35f);
    ASSERT_EQ(enemy->hitsOf(2), 1);
    int shocks = 0;
    for (ActiveSkill* node : egnoil->activeSkills[1]) {
        const platform::TrackEntry* entry = node->getCurrent(1);
        if (!node->isVisible() || entry == nullptr || entry->getAnimationName() != "skill_2_shock") continue;
        ++shocks;
        EXPECT_EQ(node->getPosition(), enemy->getPosition());
        EXPECT_EQ(node->getLocalZOrder(), 1699) << "2000 - 300.5, cut to a whole number";
    }
    // The checks inside the loop run just for nodes that show the shock, so this count makes sure
    // that one was really found.
    EXPECT_EQ(shocks, 1);
    egnoil->die(nullptr);
}

// Slot 1 goes with the heal to the one ally worst off, while slots 2 and 3 go to those around that
// ally. Three different effect kinds let the test see which way each slot went.
TEST_F(Heroes122To135Test, EnasSplitHealHealsTheMostHurtAndGivesEveryoneAroundItTheOtherSlots) {
    auto* ena = hero<U128_Ena>(128, {900, 100});
    InfoSkill* second = skillOf(static_cast<SkilledRecord*>(ena->getInfo()), 2);
    second->setEffectType(1, kHeroTestBuff);
    second->setEffectType(2, kHeroTestBuff2);
    second->setEffectType(3, kHeroTestBuff3);
    for (int slot = 1; slot <= 3; ++slot) second->setEffectTime(slot, 5.0f);
    // At a tenth of its health this is the worst off. The next ally stands 50 away, inside the
    // marker; the third is hurt too but stands hundreds of units off and must get nothing.
    HeroTally* hurt = tallyAt({300, 300}, true, 100);
    HeroTally* near = tallyAt({350, 300}, true, 600);
    HeroTally* far = tallyAt({700, 800}, true, 800);
    ena->skill2_Hit(2);
    ASSERT_EQ(hurt->heals.size(), 1u);
    EXPECT_EQ(hurt->heals[0].from, ena);
    // Slot 1 with the heal, then slots 2 and 3 as the centre of its own marker.
    EXPECT_TRUE(has(hurt, kHeroTestBuff));
    EXPECT_TRUE(has(hurt, kHeroTestBuff2));
    EXPECT_TRUE(has(hurt, kHeroTestBuff3));
    EXPECT_TRUE(near->heals.empty());
    EXPECT_FALSE(has(near, kHeroTestBuff));
    EXPECT_TRUE(has(near, kHeroTestBuff2));
    EXPECT_TRUE(has(near, kHeroTestBuff3));
    EXPECT_TRUE(far->heals.empty());
    EXPECT_FALSE(has(far, kHeroTestBuff2));
    // The marker of the second skill is at index 1. It has to stand on the healed ally and not on
    // the hero, who is far away at (900, 100).
    ASSERT_NE(ena->skillRangeMarker[1], nullptr);
    EXPECT_EQ(ena->skillRangeMarker[1]->getPosition(), hurt->getPosition());
}

// The caster belongs to her own side, so she has to be dead too before there is nobody left to
// heal.
TEST_F(Heroes122To135Test, ASplitHealWithNoLivingAllyDoesNothing) {
    auto* ena = hero<U128_Ena>(128, {300, 300});
    skillOf(static_cast<SkilledRecord*>(ena->getInfo()), 2)->setEffectType(1, kHeroTestBuff);
    ena->die(nullptr);
    auto* other = hero<U128_Ena>(128, {600, 600});
    other->die(nullptr);
    ena->skill2_Hit(2);
    EXPECT_FALSE(has(other, kHeroTestBuff));
    // The marker may never have been made or may just be hidden; the null test comes first, so a
    // missing one is not read.
    EXPECT_TRUE(ena->skillRangeMarker[1] == nullptr || !ena->skillRangeMarker[1]->isVisible());
}

// The wave's look is mirrored by a negative scale. The target stays on the left in both rounds, so
// the sign can come only from the way the hero faces and not from the target's side.
TEST_F(Heroes122To135Test, TurtlequeensWaveFacesTheHeroAndItsShellLastsAsLongAsItsBuff) {
    for (const auto facing : {CharacterNode::DIRECTION_RIGHT, CharacterNode::DIRECTION_LEFT}) {
        SCOPED_TRACE(facing);
        auto* queen = hero<U132_Turtlequeen>(132, {500, 500});
        HeroTally* target = tallyAt({300, 500}, false);
        queen->actionTarget = target;
        queen->setDirection(facing);
        queen->skill1_Hit(1);
        const ThrowObject* wave = nullptr;
        // Earlier throws can still be children of the field, so the caster is compared to pick out
        // this round's wave.
        for (platform::Node* child : queen->getField()->getChildren()) {
            if (auto* shot = dynamic_cast<ThrowObject*>(child); shot != nullptr && shot->getCaster() == queen) wave = shot;
        }
        ASSERT_NE(wave, nullptr);
        EXPECT_FLOAT_EQ(wave->getScaleX(), facing == CharacterNode::DIRECTION_RIGHT ? 2.25f : -2.25f);
        EXPECT_EQ(wave->getTargetOffset(), platform::Vec2(0.0f, 0.0f));
    }

    auto* queen = hero<U132_Turtlequeen>(132, {500, 800});
    InfoSkill* third = skillOf(static_cast<SkilledRecord*>(queen->getInfo()), 3);
    third->setEffectType(1, kHeroTestBuff);
    // The effect's animation lasts 0.5 s. Still seeing it after 1 s shows that the shell stays up
    // with the buff and not for one play of its animation.
    third->setEffectTime(1, 10.0f);
    queen->skill3_Hit(3);
    ASSERT_TRUE(has(queen, kHeroTestBuff));
    EXPECT_EQ(visibleNodes(queen, 3, "skill_3_effect"), 1);
    stepSeconds(1.0f);
    EXPECT_EQ(visibleNodes(queen, 3, "skill_3_effect"), 1);
    // A dispel ends the look with the buff, long before its time.
    queen->clearEffectSkill(kHeroTestBuff, nullptr, true);
    // A short step lets the look notice that its buff is gone. At 1.1 s the buff's own 10 s are
    // far from over, so the dispel must be the cause.
    stepSeconds(0.1f);
    EXPECT_EQ(visibleNodes(queen, 3, "skill_3_effect"), 0);
}

TEST_F(Heroes122To135Test, SharktusGivesItsThirdSkillsEffectsFromTheTargetsPlace) {
    auto* shark = hero<U131_Sharktus>(131, {100, 500});
    InfoSkill* third = skillOf(static_cast<SkilledRecord*>(shark->getInfo()), 3);
    // A push of 50 from wherever the effect is given from.
    third->setEffectType(1, static_cast<int>(EFFECT_PUSH));
    third->setEffectValue(1, 50.0f);
    // Seen from the target, the second enemy is straight up, so a push leaves its x at 300. Pushed
    // from the hero at (100, 500) it would move about 45 to the right and fail the check.
    HeroTally* target = tallyAt({300, 500}, false);
    HeroTally* beside = tallyAt({300, 600}, false);
    shark->actionTarget = target;
    shark->skill3_Hit(3);
    stepSeconds(0.5f);
    EXPECT_EQ(target->hitsOf(3), 1);
    EXPECT_EQ(beside->hitsOf(3), 1);
    // Measured from the target, the one beside it goes up, away from it, not right, away from the hero.
    EXPECT_NEAR(beside->getPositionX(), 300.0f, 1.0f);
    EXPECT_GT(beside->getPositionY(), 600.0f);
}

// The throw gives the caster its buff at once, while the burst around the target waits for the
// shot to land and needs the target alive at that moment. The cases pair each thrown skill with a
// standing and a falling target.
TEST_F(Heroes122To135Test, ABurstingShotHitsAroundALivingTargetOnlyAndBuffsItsCasterAtTheThrow) {
    const struct {
        int idx;
        int skill;
        bool falls;
    } cases[] = {
        {131, 1, false}, {131, 1, true}, {132, 1, false}, {132, 1, true}, {132, 2, false},
        {132, 2, true},  {134, 2, false}, {134, 2, true}, {135, 2, false}, {135, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + " skill " + std::to_string(c.skill) + (c.falls ? " falls" : ""));
        auto* thrower = hero<Unit>(c.idx, {100, 500});
        InfoSkill* skill = skillOf(static_cast<SkilledRecord*>(thrower->getInfo()), c.skill);
        skill->setEffectType(1, kHeroTestBuff);
        skill->setEffectTime(1, 5.0f);
        HeroTally* target = tallyAt({400, 500}, false);
        HeroTally* near = tallyAt({430, 500}, false);
        thrower->actionTarget = target;
        if (c.skill == 1) thrower->skill1_Hit(1);
        else thrower->skill2_Hit(2);
        // Checked before the clock moves, which proves that the buff does not wait for the
        // landing.
        EXPECT_TRUE(has(thrower, kHeroTestBuff));
        if (c.falls) target->die(nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(near->hitsOf(c.skill), c.falls ? 0 : 1);
        const platform::Node* marker = thrower->skillRangeMarker[static_cast<std::size_t>(c.skill - 1)];
        // The marker is moved onto the target by the burst. When the target falls it is either not
        // there at all or somewhere else, so both sides of the comparison have to agree.
        EXPECT_EQ(marker != nullptr && marker->getPosition() == target->getPosition(), !c.falls);
        thrower->die(nullptr);
        near->die(nullptr);
    }
}

// One Start call runs the whole skill: the charge, the strike between 0.25 and 0.35 s, and the
// step back. By 0.5 s the hero is idle at x = 250, which is 50 short of its target at 300.
TEST_F(Heroes122To135Test, TomlinChargesStrikesAroundItsTargetAndStepsBack) {
    auto* tomlin = hero<U124_Tomlin>(124, {0, 0});
    HeroTally* target = tallyAt({300, 0}, false);
    tomlin->actionTarget = target;
    tomlin->skill2_Start(2);
    EXPECT_EQ(tomlin->getState(), CharacterNode::STATE_SKILL2);
    stepSeconds(0.25f);
    EXPECT_EQ(target->hitsOf(2), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(target->hitsOf(2), 1);
    stepSeconds(0.15f);
    EXPECT_NEAR(tomlin->getPositionX(), 250.0f, 0.5f);
    EXPECT_EQ(tomlin->getState(), CharacterNode::STATE_IDLE);

    auto* alone = hero<U124_Tomlin>(124, {0, 300});
    // The state is set by hand because the hook is called directly. Without it the hero would
    // already be idle and the check below would prove nothing; with no target the start has to end
    // the skill at once.
    alone->setState(CharacterNode::STATE_SKILL2);
    alone->skill2_Start(2);
    EXPECT_EQ(alone->getState(), CharacterNode::STATE_IDLE);
}

// One mark is expected for each enemy struck, at that enemy's place and depth. The last case has
// no enemy in reach and shows that the hero's own buff does not depend on striking somebody.
TEST_F(Heroes122To135Test, StruckMarksShowOnEveryEnemyStruckAtItsDepthAndTheHeroKeepsItsBuff) {
    const struct {
        int skill;
        const char* mark;
        int enemiesInside;
    } cases[] = {{2, "skill_2_dagger", 2}, {3, "skill_3_dagger", 3}, {2, "skill_2_dagger", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " x" + std::to_string(c.enemiesInside));
        auto* kean = hero<U126_Kean>(126, {500, 500});
        skillOf(static_cast<SkilledRecord*>(kean->getInfo()), c.skill)->setEffectType(1, kHeroTestBuff);
        skillOf(static_cast<SkilledRecord*>(kean->getInfo()), c.skill)->setEffectTime(1, 5.0f);
        std::vector<HeroTally*> inside;
        for (int made = 0; made < c.enemiesInside; ++made) {
            // Each enemy gets its own place and depth, (520, 480) with 100, (540, 495) with 101
            // and so on, so a mark can match just one of them.
            inside.push_back(tallyAt({520.0f + 20.0f * static_cast<float>(made), 480.0f + 15.0f * static_cast<float>(made)},
                                     false));
            inside.back()->setLocalZOrder(100 + made);
        }
        HeroTally* outside = tallyAt({900, 100}, false);
        if (c.skill == 2) {
            kean->skill2_Start(2);
            kean->skill2_Hit(2);
        } else {
            kean->skill3_Start(3);
            kean->skill3_Hit(3);
        }
        // Picks the marks out of the skill's pooled nodes by the animation on track 1, since the
        // same skill may have other visuals on show.
        const std::vector<ActiveSkill*> marks = [&] {
            std::vector<ActiveSkill*> found;
            for (ActiveSkill* node : kean->activeSkills[static_cast<std::size_t>(c.skill - 1)]) {
                const platform::TrackEntry* entry = node->getCurrent(1);
                if (node->isVisible() && entry != nullptr && entry->getAnimationName() == c.mark) found.push_back(node);
            }
            return found;
        }();
        ASSERT_EQ(marks.size(), inside.size());
        for (std::size_t i = 0; i < inside.size(); ++i) {
            EXPECT_EQ(inside[i]->hitsOf(c.skill), 1);
            bool placed = false;
            // The order of the marks does not matter, so an enemy is satisfied by any mark that
            // has both its place and its depth.
            for (const ActiveSkill* mark : marks)
                placed = placed || (mark->getPosition() == inside[i]->getPosition() &&
                                    mark->getLocalZOrder() == inside[i]->getLocalZOrder());
            EXPECT_TRUE(placed) << "enemy " << i;
        }
        EXPECT_EQ(outside->hitsOf(c.skill), 0);
        EXPECT_TRUE(has(kean, kHeroTestBuff));
        // The next round puts its hero on the same spot. Enemies left standing would be struck
        // again and add marks, and the round with no enemies would no longer see zero.
        for (HeroTally* enemy : inside) enemy->die(nullptr);
    }
}

}  // namespace
