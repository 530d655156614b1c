/*
 * Exercises a boss whose HP and shield come from a dungeon stage: its regeneration, its rage
 * phases, and the skills that execute one hero, mark a group or strike everyone near. The fixture
 * installs the stage and the settings before a boss is made, then resets the boss so that it
 * starts from them. Most tests break the shield or set HP, phase and clocks by hand, then step
 * time or call a skill hook directly. Random choices are steered by seeding the C generator and
 * the shared engine separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "battle/bosses/boss_30005.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "../units/enforce_field.h"

namespace {

// The adopted stage record and the user's current stage must carry the same number, or the boss
// would not find its HP there.
constexpr int kSpywareStage = 7;

class SpywareBossTest : public EnforceFieldTest {
protected:
    void SetUp() override {
        EnforceFieldTest::SetUp();
        auto* stage = new InfoContaminatedLab;
        stage->setStage(kSpywareStage);
        // With 100000 HP and a shield share of 0.3, the boss starts with a shield of 30000 and the
        // other 70000 as current HP.
        stage->setSpywareHp(100000);
        stage->setSpywareShieldHp(0.3f);
        GameManager::getInstance().dungeons().labStageList.adopt(stage);
        UserInfo::getInstance().setContaminatedLabStage(kSpywareStage);
        // No passive heal unless a test asks for one.
        setting(276, -1.0f);
        // This and the next setting give the regeneration the tests count on: every 5 s the boss
        // gains 0.01 of its maximum, 1000 of 100000.
        setting(277, 5.0f);
        setting(278, 0.01f);
        // The screens are shared by the whole process, so the installed set is kept and put back
        // in TearDown. The toast handler captures this fixture and must not outlive it.
        installed = PacketManager::screens();
        PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        PacketManager::screens() = installed;
        EnforceFieldTest::TearDown();
    }

    static void setting(int number, float value) { GameManager::SetSettingValue(static_cast<E_SETTING>(number), value); }

    Boss_30005* spyware() {
        auto* made = dynamic_cast<Boss_30005*>(
            onField(skilled(E_CHARACTER_TYPE::BOSS, 30005, 30005), false, platform::Vec2(500, 500)));
        EXPECT_NE(made, nullptr);
        // The reset comes after the boss is on the field; tests rely on the shield and HP it
        // starts with.
        if (made != nullptr) made->resetCharacter();
        return made;
    }
    // The shield broken by blows: as a blow that empties it leaves it, spent to nothing and hidden.
    static void breakShield(Boss_30005* boss) {
        EffectSkill* shield = heldEffect(boss, EFFECT_SHIELD);
        // A failed assertion returns from this helper alone, so the calling test goes on.
        ASSERT_NE(shield, nullptr);
        // The value is what regeneration looks at: a shield hidden with some value left would
        // still hold it off.
        shield->value = 0.0f;
        shield->setVisible(false);
        shield->caster = nullptr;
    }

    // A seed of the C generator whose next draw, over 2^31, is below one half (or at or above it).
    static unsigned cSeed(bool low) {
        // Seeds are tried in turn because the same seed may give different draws in different C
        // libraries. The search itself uses up a draw, so a caller must pass the result to srand
        // again before the code under test draws.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if ((std::rand() / 2147483648.0 < 0.5) == low) return seed;
        }
    }

    // A standing hero of the player's side on a record of its own, whose attack type follows the class.
    DamageTaker* classedHero(int idx, int classType, const platform::Vec2& at) {
        InfoUnit* own = hero(idx);
        own->setClassType(classType);
        // Must come after the class is set, since the attack type is worked out from it here.
        own->settleTableData();
        DamageTaker* actor = DamageTaker::make(own, true, CharacterNode::PLACE_FIELD);
        place(actor, true, at);
        // Paused, the hero neither walks nor strikes, so hits and distances stay as the test laid
        // them out.
        actor->pauseCharacter();
        return actor;
    }

    MessageScreens installed;
    std::vector<std::string> toasts;
};

TEST_F(SpywareBossTest, StartsBehindItsShieldAndRegeneratesOnlyUpToTheCap) {
    Boss_30005* boss = spyware();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getMaxHP(), 100000);
    EXPECT_EQ(boss->currentHP, 70000);
    const EffectSkill* shield = heldEffect(boss, EFFECT_SHIELD);
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->value, 30000.0f);
    EXPECT_FLOAT_EQ(shield->time, 99999.0f);

    // Behind a standing shield nothing comes back.
    boss->currentHP = 60000;
    // Slightly more than one 5 s period, so a heal would have come if the shield allowed it.
    stepSeconds(5.05f);
    EXPECT_EQ(boss->currentHP, 60000);

    breakShield(boss);
    // One heal is worth 1000. From 69500 that would give 70500, but the cap is the 70000 the boss
    // started with, not its maximum of 100000.
    const struct {
        std::int64_t from;
        std::int64_t after;
    } cases[] = {{60000, 61000}, {69500, 70000}, {70000, 70000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        boss->currentHP = c.from;
        // Each case starts a fresh period, so nothing is due at 4.9 s and exactly one heal at 5.05
        // s.
        boss->regenerationClock = 0.0f;
        stepSeconds(4.9f);
        EXPECT_EQ(boss->currentHP, c.from);
        stepSeconds(0.15f);
        EXPECT_EQ(boss->currentHP, c.after);
    }
}

// Both cases leave no shield in force, yet only the one spent to zero lets the boss heal from
// 60000 to 61000. Regeneration depends on the value left in the shield, not on whether the effect
// is active.
TEST_F(SpywareBossTest, AShieldEndedWithSomethingLeftStillHoldsRegenerationOff) {
    const struct {
        const char* name;
        bool brokenByBlows;
        std::int64_t after;
    } cases[] = {{"broken by blows", true, 61000}, {"ended with its value left", false, 60000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boss_30005* boss = spyware();
        ASSERT_NE(boss, nullptr);
        if (c.brokenByBlows) breakShield(boss);
        else boss->clearEffectSkill(EFFECT_SHIELD, nullptr, true);
        // No shield in force either way.
        EXPECT_FALSE(boss->isEffectSkill(EFFECT_SHIELD));
        boss->currentHP = 60000;
        boss->regenerationClock = 0.0f;
        stepSeconds(5.05f);
        EXPECT_EQ(boss->currentHP, c.after);
        // Clears the boss and its effects away so that the next case builds its own.
        clearField();
    }
}

// At 30000 of 100000 HP, or 31000 after the heal, the boss is below a third either way and goes
// straight from phase 0 to 2. The phase is checked when the regeneration period ends, so the drop
// alone changes nothing until then.
TEST_F(SpywareBossTest, AFallToAThirdEntersTheSecondRageAtTheNextHeal) {
    // This setting becomes the strength of the attack bonus in the second rage.
    setting(282, 0.4f);
    Language::SetTextTable(0, {{"common_2175", "Rage %d"}});
    Boss_30005* boss = spyware();
    ASSERT_NE(boss, nullptr);
    breakShield(boss);
    boss->currentHP = 30000;
    boss->regenerationClock = 0.0f;
    stepSeconds(5.05f);
    EXPECT_EQ(boss->phase, 2);
    const EffectSkill* rage = heldEffect(boss, EFFECT_ALL_ATTACK_UP);
    ASSERT_NE(rage, nullptr);
    EXPECT_FLOAT_EQ(rage->value, 0.4f);
    // The effect may already have run for a moment within the stepped time, hence the tolerance.
    EXPECT_NEAR(rage->time, 99999.0f, 0.1f);
    EXPECT_EQ(toasts, std::vector<std::string>{"Rage 2"});
    ASSERT_NE(boss->rageAura, nullptr);
    ASSERT_NE(boss->rageAura->getCurrent(1), nullptr);
    EXPECT_EQ(boss->rageAura->getCurrent(1)->getAnimationName(), "anger_3");
    ASSERT_NE(boss->hpBar, nullptr);
    EXPECT_EQ(boss->hpBar->hpImage, "battle_monster_hp_5.png");

    // The phase never goes down, and a text of another conversion shows as it is.
    Language::SetTextTable(0, {{"common_2175", "Rage %s"}});
    boss->currentHP = 10000;
    // Called directly, the check needs no further regeneration period.
    boss->checkBerserkerRage();
    EXPECT_EQ(boss->phase, 3);
    EXPECT_EQ(toasts.back(), "Rage %s");
    boss->currentHP = 90000;
    boss->checkBerserkerRage();
    EXPECT_EQ(boss->phase, 3);
}

TEST_F(SpywareBossTest, RageNeedsAMaximumToMeasureAgainst) {
    Boss_30005* boss = spyware();
    ASSERT_NE(boss, nullptr);
    // A share of a zero maximum has no meaning, so the check must leave phase 0 alone and show no
    // toast.
    boss->setMaxHp(0);
    boss->checkBerserkerRage();
    EXPECT_EQ(boss->phase, 0);
    EXPECT_TRUE(toasts.empty());
}

// With setting 283 at 0.5, a hero of 10000 maximum HP takes one hit of 4950, just under half. The
// other hero stands 450 away on both axes, out of the storm's reach, and is not struck.
TEST_F(SpywareBossTest, TheStormOfTheThirdRageTakesAShareOfEachMaximum) {
    setting(283, 0.5f);
    Boss_30005* boss = spyware();
    ASSERT_NE(boss, nullptr);
    DamageTaker* near = takerAt({520, 500}, true);
    near->setMaxHp(10000);
    DamageTaker* far = takerAt({950, 950}, true);
    // The phase is set by hand; HP plays no part in reaching it here.
    boss->phase = 3;
    boss->skill3_Start(3);
    boss->scheduleSkill3(1.0f);
    ASSERT_EQ(near->ofSkill(3).size(), 1u);
    EXPECT_NEAR(near->ofSkill(3)[0].damage, 4950.0, 1e-6);
    EXPECT_TRUE(far->ofSkill(3).empty());
}

// The nearer tanker stands first in the team, so a hit on the other shows that the later one wins.
// A standing victim takes the ordinary skill damage, a stunned one half its maximum: 0.5 of 8000
// is 4000.
TEST_F(SpywareBossTest, TheExecuteStrikesTheLaterTankerAndHalvesAStunnedOne) {
    for (bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "standing");
        Boss_30005* boss = spyware();
        ASSERT_NE(boss, nullptr);
        DamageTaker* first = takerAt({520, 500}, true, 1);
        takerAt({530, 500}, true, 2);
        DamageTaker* later = takerAt({540, 500}, true, 1);
        later->setMaxHp(8000);
        if (stunned) later->addEffectSkill(boss, EFFECT_STUN, 3.0f, 0.0, true);
        // Worked out before the strike, while the victim is still in the state the blow will meet.
        const double skillDamage = boss->getSkillDamage(1, later, nullptr);
        boss->skill1_End(1);
        EXPECT_TRUE(first->ofSkill(1).empty());
        ASSERT_EQ(later->ofSkill(1).size(), 1u);
        EXPECT_DOUBLE_EQ(later->ofSkill(1)[0].damage, stunned ? 4000.0 : skillDamage);
        clearField();
    }
}

// Every victim here is stunned, so the damage is a share of its 8000 maximum: 0.7 gives 5600 for
// the dealer, and 1.0 gives 8000 when neither class is present.
TEST_F(SpywareBossTest, WithoutATankerTheExecuteFallsToTheLaterDealerThenToTheActionTarget) {
    const struct {
        const char* name;
        std::vector<int> classes;
        std::size_t victim;
        double share;
    } cases[] = {{"two dealers", {2, 3, 2}, 2, 0.7}, {"neither tanker nor dealer", {3, 4}, 0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boss_30005* boss = spyware();
        ASSERT_NE(boss, nullptr);
        std::vector<DamageTaker*> team;
        for (std::size_t i = 0; i < c.classes.size(); ++i)
            team.push_back(takerAt({520.0f + 10.0f * static_cast<float>(i), 500.0f}, true, c.classes[i]));
        DamageTaker* victim = team[c.victim];
        victim->setMaxHp(8000);
        victim->addEffectSkill(boss, EFFECT_STUN, 3.0f, 0.0, true);
        // In the first case this hero is a dealer too but not the victim, which shows that the
        // choice by class overrides the action target.
        boss->actionTarget = team[0];
        boss->skill1_End(1);
        for (std::size_t i = 0; i < team.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(team[i]->ofSkill(1).size(), i == c.victim ? 1u : 0u);
        }
        ASSERT_EQ(victim->ofSkill(1).size(), 1u);
        EXPECT_DOUBLE_EQ(victim->ofSkill(1)[0].damage, c.share * 8000.0);
        clearField();
    }
}

TEST_F(SpywareBossTest, TheGroupsBlowLaysItsEffectsPastResistanceAndTheBossesDeathLiftsMarksAndFrost) {
    Boss_30005* boss = spyware();
    ASSERT_NE(boss, nullptr);
    // The effect goes into the boss's own skill record, which both the ordinary way and the group
    // blow read.
    InfoSkill* mark = static_cast<SkilledRecord*>(boss->getInfo())->getInfoSkill(2);
    mark->setEffectType(1, EFFECT_STUN);
    mark->setEffectTime(1, 10.0f);
    // Both sure to resist a stun.
    DamageTaker* tanker = classedHero(31, 1, {520, 500});
    DamageTaker* caster = classedHero(32, 4, {540, 500});
    for (DamageTaker* one : {tanker, caster}) one->abilities[27] = 1.0;
    // Laid the ordinary way, the stun is resisted.
    caster->applySkillEffect(boss, 2, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
    EXPECT_FALSE(caster->isEffectSkill(EFFECT_STUN));
    caster->addEffectSkill(boss, EFFECT_FROZEN, 10.0f, 0.0, true);

    // A low draw picks the tanker's group, leaving the caster unmarked and unstruck.
    std::srand(cSeed(true));
    boss->skill2_Start(2);
    ASSERT_EQ(boss->markedHeroes.size(), 1u);
    EXPECT_EQ(boss->markedHeroes.at(0), static_cast<Character*>(tanker));
    boss->skill2_Hit(2);
    EXPECT_EQ(tanker->ofSkill(2).size(), 1u);
    EXPECT_TRUE(caster->ofSkill(2).empty());
    EXPECT_TRUE(tanker->isEffectSkill(EFFECT_STUN));

    // Looks for a visible node, since a mark that has been lifted may still sit hidden in the
    // list.
    const auto markShown = [](const Character* actor) {
        return std::any_of(actor->effects.begin(), actor->effects.end(), [](const EffectSkill* node) {
            return node->isVisible() && node->effect == EFFECT_MARK_TARGET1_CENTRE;
        });
    };
    EXPECT_TRUE(markShown(tanker));
    // The death has to lift the frost from the caster too, although the mark was on the tanker
    // alone.
    boss->die(nullptr);
    EXPECT_FALSE(markShown(tanker));
    EXPECT_FALSE(caster->isEffectSkill(EFFECT_FROZEN));
}

// Setting 276 is the chance of the passive heal. A C draw below 0.5 heals 0.1 of 100000, from
// 50000 to 60000, and picks the tanker's group; a higher one heals nothing and picks the caster's.
TEST_F(SpywareBossTest, ThePassiveHealAndTheMarkedGroupFollowTheCGeneratorAndLeaveTheSharedOneAlone) {
    setting(276, 0.5f);
    for (bool low : {true, false}) {
        SCOPED_TRACE(low ? "low draw" : "high draw");
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 30005, 30005);
        auto* passive = new InfoSkill;
        passive->setIdx(30005);
        passive->setNum(4);
        passive->setTime(1.0f);
        passive->setValue(0.1f);
        record->setInfoSkill(4, passive);
        auto* boss = dynamic_cast<Boss_30005*>(onField(record, false, platform::Vec2(500, 500)));
        ASSERT_NE(boss, nullptr);
        boss->resetCharacter();
        breakShield(boss);
        DamageTaker* tanker = classedHero(31, 1, {520, 500});
        DamageTaker* caster = classedHero(32, 4, {540, 500});

        // A frame without the passive period, then the same frame with it: when the roll fails,
        // the shared generator ends both alike (a heal makes draws of its own).
        boss->currentHP = 50000;
        // Zeroed before both frames, so the ordinary regeneration cannot add to the HP being
        // compared.
        boss->regenerationClock = 0.0f;
        boss->passiveClock = 0.0f;
        platform::Random::engine().seed(17);
        boss->update(0.02f);
        const auto withoutRoll = platform::Random::engine();
        // A frame of 0.02 s takes the clock from 0.99 past the passive's period of 1.0, so the
        // roll falls in this update.
        boss->passiveClock = 0.99f;
        boss->regenerationClock = 0.0f;
        std::srand(cSeed(low));
        platform::Random::engine().seed(17);
        boss->update(0.02f);
        EXPECT_EQ(boss->currentHP, low ? 60000 : 50000);
        if (!low) EXPECT_TRUE(platform::Random::engine() == withoutRoll);

        // The same shared sequence each time: only the C draw picks the group.
        std::srand(cSeed(low));
        platform::Random::engine().seed(17);
        boss->skill2_Start(2);
        ASSERT_EQ(boss->markedHeroes.size(), 1u);
        EXPECT_EQ(boss->markedHeroes.at(0), low ? static_cast<Character*>(tanker) : static_cast<Character*>(caster));
        clearField();
        // The slot is emptied before the release, so the record is not left pointing at a freed
        // skill. The field was cleared first, as the boss on it used the record.
        record->setInfoSkill(4, nullptr);
        passive->release();
    }
}

}  // namespace
