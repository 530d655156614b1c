/*
 * Tests two raid bosses: one whose skills change strength with the number of victims and mark
 * their chosen target, and one that changes from a first to a second phase without dying. The
 * fixture writes small skeletons with known animation lengths, and fills the boss and guild tables
 * that the second boss reads. Tests then call the skill hooks in their real order, start, hit and
 * end, and step time so that projectiles land or animations finish. Table contents are shared by
 * the whole process and go only after the actors have left the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_10001.h"
#include "battle/bosses/boss_20001.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/throw_object.h"
#include "data/game_manager.h"
#include "data/characters/character_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "platform/scene/label.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "../units/slotted_heroes.h"

namespace {

// The tile changes last 1.25 s, which sets the moment of the phase change in the tests below. The
// skill animations carry no events, so the hit hooks are called by hand.
constexpr const char* kRaidBody = R"({
  "size": {"width": 80, "height": 120},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_1", "duration": 1.0}, {"name": "skill_2", "duration": 1.0},
    {"name": "skill_3", "duration": 1.0}, {"name": "death", "duration": 1.0},
    {"name": "tile1_change", "duration": 1.25}, {"name": "tile2_change", "duration": 1.25}
  ]
})";

// The visuals are shorter than the time the tests step, so an effect can run out within a single
// step.
constexpr const char* kRaidVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "bomb", "duration": 0.3}, {"name": "pumpkin", "duration": 0.3},
    {"name": "skill1_effect", "duration": 0.5}, {"name": "skill2_effect", "duration": 0.5},
    {"name": "skill3_effect", "duration": 0.5}, {"name": "tile1_skill1_beam", "duration": 0.3},
    {"name": "tile1_attack_misile", "duration": 0.3}
  ]
})";

class RaidBossTest : public SlottedHeroTest {
protected:
    void SetUp() override {
        SlottedHeroTest::SetUp();
        // Skeletons have to be in place before a boss is made. A test that uses another index
        // writes that body itself.
        for (int rid : {10001, 20001, 20002}) {
            resources.write("res/character/boss/b" + std::to_string(rid) + ".json", kRaidBody);
            resources.write("res/character/boss/b" + std::to_string(rid) + "_effect.json", kRaidVisuals);
        }
    }
    void TearDown() override {
        // The actors leave first: a raid boss may fight on with a row of the table.
        SlottedHeroTest::TearDown();
        GameManager& game = GameManager::getInstance();
        game.characters().bossList.clear();
        game.guild().guildRaidBossList.clear();
        game.guild().guildRaidLevelList.clear();
        // The fixture holds the skills of the table rows itself and releases them after the lists
        // that refer to them are cleared.
        for (InfoSkill* skill : tableSkills) skill->release();
        Language::ClearLoadText();
    }

    // Makes a boss of the wanted class on the enemy side and sets it idle, but does not reset it.
    // A raid test that needs HP and phase taken from the tables calls resetCharacter itself. If
    // the resource gives another class, the test fails and gets null.
    template <typename BossClass>
    BossClass* boss(int idx, int rid, const platform::Vec2& at) {
        auto* made = dynamic_cast<BossClass*>(onField(skilled(E_CHARACTER_TYPE::BOSS, idx, rid), false, at));
        EXPECT_NE(made, nullptr);
        if (made != nullptr) made->setState(CharacterNode::STATE_IDLE);
        return made;
    }

    // A boss row in the game's table, with three skills.
    InfoMonster* bossRow(int idx, int rid) {
        auto* row = new SkilledRecord;
        row->setType(E_CHARACTER_TYPE::BOSS);
        row->setIdx(idx);
        row->setRid(rid);
        row->setAttackRange(200.0f);
        row->setAttackSpeed(1.0f);
        for (int n = 1; n <= 3; ++n) {
            auto* skill = new InfoSkill;
            skill->setIdx(idx);
            skill->setNum(n);
            skill->setAttackRange(200.0f);
            skill->setCoolTime(10.0f);
            skill->setValue(1.0f);
            row->setInfoSkill(n, skill);
            // Kept here because the rows do not free their skills; TearDown does.
            tableSkills.push_back(skill);
        }
        GameManager::getInstance().characters().bossList.adopt(row);
        return row;
    }

    // The raid of index 1 on the tile: a level of maximum HP 1000 and the tile's boss with its HP.
    void raid(int tile, std::int64_t hp) {
        // Must run before the boss is reset, since the phase and HP are taken from these records.
        GuildTables& guild = GameManager::getInstance().guild();
        auto* level = new InfoGuildRaidLevel;
        // 37, 3 and 4 are the level, evolution and reinforce the boss takes on in phase two. The
        // 1000 is the whole raid's HP, half of it for each phase.
        level->setGuildRaidLevelData(1, 100, 37, 3, 4, 1000);
        guild.guildRaidLevelList.adopt(level);
        auto* raidBoss = new InfoGuildRaidBoss;
        raidBoss->setIdx(1);
        raidBoss->setTile(tile);
        raidBoss->setHp(hp);
        guild.guildRaidBossList.adopt(raidBoss);
        // Index and tile must match the records above, as the battle finds its raid through them.
        battle->setGuildRaidIndex(1);
        battle->setGuildRaidTile(tile);
    }

    std::vector<ThrowObject*> projectiles() const {
        // Shots come in the order of the field's children, so the newest is last.
        std::vector<ThrowObject*> found;
        for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
            if (auto* shot = dynamic_cast<ThrowObject*>(child)) found.push_back(shot);
        }
        return found;
    }

private:
    std::vector<InfoSkill*> tableSkills;
};

// Each victim beyond the first changes the share of maximum HP by the increase. For three victims
// the bomb gives 0.25 + 2 x 0.125 = 0.5, or 5000 of 10000, and the pumpkin 0.5 - 2 x 0.125 = 0.25,
// or 2500. The last case comes to -0.125 and is held at 0.
TEST_F(RaidBossTest, TheBombGrowsWithItsVictimsAndThePumpkinIsSharedOut) {
    const struct {
        int skill;
        float value;
        float increase;
        double each;
    } cases[] = {
        {2, 0.25f, 0.125f, 5000.0},
        {3, 0.5f, 0.125f, 2500.0},
        {3, 0.125f, 0.125f, 0.0},  // below nothing: a hit of 0 that still gives the effects
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill) + " value " + std::to_string(c.value));
        // Each case on its own row of the field, out of the others' reach.
        const float y = 100.0f + 400.0f * static_cast<float>(&c - cases);
        auto* pumpkin = boss<Boss_10001>(10001, 10001, {300, y});
        InfoSkill* skill = pumpkin->getInfo()->getInfoSkill(c.skill);
        skill->setValue(c.value);
        skill->setValueAdd(c.increase);
        skill->setTargetRange(300);
        skill->setEffectType(1, 301);  // a taunt, seen as aggro
        std::vector<DamageTaker*> victims;
        for (int i = 0; i < 3; ++i) {
            victims.push_back(takerAt({500.0f + 20.0f * static_cast<float>(i), y}, true));
            victims.back()->setMaxHp(10000);
        }
        if (c.skill == 2) pumpkin->skill2_Start(2);
        else pumpkin->skill3_Start(3);
        // The start hook chooses the target that the hit hook then throws at, so it has to be
        // checked between the two.
        ASSERT_NE(pumpkin->getActionTarget(), nullptr);
        if (c.skill == 2) pumpkin->skill2_Hit(2);
        else pumpkin->skill3_Hit(3);
        // Long enough for the projectile to arrive and burst.
        stepSeconds(1.5f);
        for (DamageTaker* victim : victims) {
            ASSERT_EQ(victim->hitsOfSkill(c.skill), 1);
            EXPECT_DOUBLE_EQ(victim->taken.front().damage, c.each);
            // The taunt must reach every victim, including those hit for 0.
            EXPECT_EQ(victim->aggro.size(), 1u);
        }
    }

    // A Zuvuvor boss deals its ordinary skill damage instead.
    SkilledRecord* tame = skilled(E_CHARACTER_TYPE::BOSS, 10001, 10001);
    // Set before the actor is made. The flag switches off the share of maximum HP, so the expected
    // number comes from the boss's own skill damage.
    tame->setIsZuvuvor(true);
    auto* zuvuvor = dynamic_cast<Boss_10001*>(onField(tame, false, {100, 700}));
    ASSERT_NE(zuvuvor, nullptr);
    zuvuvor->setState(CharacterNode::STATE_IDLE);
    tame->getInfoSkill(2)->setTargetRange(300);
    DamageTaker* victim = takerAt({250, 700}, true);
    victim->setMaxHp(10000);
    zuvuvor->skill2_Start(2);
    zuvuvor->skill2_Hit(2);
    stepSeconds(0.5f);
    ASSERT_EQ(victim->hitsOfSkill(2), 1);
    EXPECT_DOUBLE_EQ(victim->taken.front().damage, zuvuvor->getSkillDamage(2, victim, nullptr));
}

// The faster pace depends on the level being exactly 400: 399 and 401 both keep a scale of 1.
TEST_F(RaidBossTest, ThePumpkinBossPlaysItsSkillsAThirdFasterAtLevel400Only) {
    const struct {
        int level;
        float scale;
    } cases[] = {{399, 1.0f}, {400, 1.33f}, {401, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 10001, 10001);
        // The level must be on the record before the boss is built, since the scale is read right
        // after it.
        record->setLevel(c.level);
        auto* pumpkin = dynamic_cast<Boss_10001*>(onField(record, false, {300, 300}));
        ASSERT_NE(pumpkin, nullptr);
        EXPECT_FLOAT_EQ(pumpkin->skillTimeScale, c.scale);
    }
}

// The enemy stands 400 away with a reach of 100, so the start hook finds nobody and returns the
// boss to idle. It leaves the skeleton at 1.33, and the next end hook is what restores 1.0.
TEST_F(RaidBossTest, AFastPumpkinKeepsItsSkillTimeScaleFromADroppedSkillUntilTheNextSkillEnds) {
    SkilledRecord* record = skilled(E_CHARACTER_TYPE::BOSS, 10001, 10001);
    record->setLevel(400);
    auto* pumpkin = dynamic_cast<Boss_10001*>(onField(record, false, {300, 300}));
    ASSERT_NE(pumpkin, nullptr);
    pumpkin->getInfo()->getInfoSkill(3)->setTargetRange(100);
    takerAt({700, 300}, true);
    pumpkin->setState(CharacterNode::STATE_SKILL3);
    pumpkin->skill3_Start(3);
    ASSERT_EQ(pumpkin->getState(), CharacterNode::STATE_IDLE);
    EXPECT_FLOAT_EQ(pumpkin->spine->getTimeScale(), 1.33f) << "no candidate: the skill is dropped, not its pace";
    pumpkin->skill3_End(3);
    EXPECT_FLOAT_EQ(pumpkin->spine->getTimeScale(), 1.0f);
}

// Whether the actor was given an effect node of the kind (its visual may have hidden it already).
bool givenMark(const Character* actor, int kind) {
    for (const EffectSkill* node : actor->effects) {
        if (node->effect == kind) return true;
    }
    return false;
}

TEST_F(RaidBossTest, ThePumpkinsChosenTargetIsMarkedThroughTheBossesSkillUse) {
    // The skill flow's own entry: the boss's skill use, then its start hook.
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        // Rows 400 apart keep the two cases from choosing each other's heroes.
        const float y = 100.0f + 400.0f * static_cast<float>(n - 2);
        auto* pumpkin = boss<Boss_10001>(10001, 10001, {300, y});
        pumpkin->getInfo()->getInfoSkill(n)->setTargetRange(500);
        DamageTaker* chosen = takerAt({450, y}, true);
        pumpkin->setTarget(chosen);
        if (n == 2) pumpkin->skill2();
        else pumpkin->skill3();
        ASSERT_EQ(pumpkin->getActionTarget(), chosen);
        // The numbers run against the order of the skills: skill 2 lays mark 6 and skill 3 lays
        // mark 5.
        const int kind = n == 2 ? 6 : 5;
        EXPECT_TRUE(givenMark(chosen, kind));
        // Markers count from 0, so skill 2 uses marker 1.
        const platform::Node* marker = pumpkin->skillRangeMarker[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(marker->getPosition(), chosen->getPosition());
    }
}

// First the hero is 400 away with a reach of 100: no target, no mark, and the boss goes idle. With
// the reach at 500 the same hero is chosen and marked.
TEST_F(RaidBossTest, ThePumpkinBossIdlesWithoutAnEnemyInReachAndItsMarkerFollowsTheChosenOne) {
    auto* pumpkin = boss<Boss_10001>(10001, 10001, {300, 300});
    pumpkin->getInfo()->getInfoSkill(2)->setTargetRange(100);
    DamageTaker* far = takerAt({700, 300}, true);
    pumpkin->setState(CharacterNode::STATE_SKILL2);
    pumpkin->skill2_Start(2);
    EXPECT_EQ(pumpkin->getActionTarget(), nullptr);
    EXPECT_EQ(pumpkin->getState(), CharacterNode::STATE_IDLE);
    EXPECT_FALSE(givenMark(far, 6));

    pumpkin->getInfo()->getInfoSkill(2)->setTargetRange(500);
    pumpkin->setState(CharacterNode::STATE_SKILL2);
    pumpkin->skill2_Start(2);
    ASSERT_EQ(pumpkin->getActionTarget(), far);
    EXPECT_TRUE(givenMark(far, 6));
    // The marker follows on every update, not just once at the start, hence two moves.
    for (const platform::Vec2& to : {platform::Vec2(650, 350), platform::Vec2(600, 420)}) {
        far->setPosition(to);
        pumpkin->update(0.016f);
        EXPECT_EQ(pumpkin->skillRangeMarker[1]->getPosition(), to);
    }
    pumpkin->skill2_End(2);
    EXPECT_FALSE(far->isEffectSkill(6)) << "the mark goes with the skill";
}

// Of 900 HP left in a raid of 1000, the first phase holds what lies above 500, so the boss starts
// with 400 of 500. A deadly blow puts it in the dead state while the 1.25 s change plays, without
// reporting a death. It then takes the second record and a full 500 HP.
TEST_F(RaidBossTest, ThePhaseOneRaidBossChangesInPlaceIntoPhaseTwo) {
    Language::SetTextTable(0, {{"str_guild_raid_boss_before1", "Golem"}, {"str_guild_raid_boss_after1", "Awakened"}});
    raid(1, 900);
    // The row the boss changes into has to be in the table before the blow falls.
    bossRow(20002, 20002);
    auto* raidBoss = boss<Boss_20001>(20001, 20001, {500, 500});
    ASSERT_NE(raidBoss, nullptr);
    raidBoss->resetCharacter();
    raidBoss->setState(CharacterNode::STATE_IDLE);
    EXPECT_EQ(raidBoss->phase, 1);
    EXPECT_EQ(raidBoss->raidTile, 1);
    EXPECT_EQ(raidBoss->getMaxHP(), 500);
    EXPECT_EQ(raidBoss->currentHP, 400);
    ASSERT_NE(raidBoss->hpBar, nullptr);
    EXPECT_EQ(raidBoss->hpBar->getNameLabel()->getString().find("Awakened"), std::string::npos);

    DamageTaker* hero = takerAt({550, 500}, true);
    // 5000 is far more than the 400 left, yet the excess does not carry over into the second
    // phase.
    raidBoss->hit(hero, 1, 5000.0, false, false, false);
    EXPECT_TRUE(battle->enemyDeaths.empty()) << "the change is no death";
    EXPECT_EQ(raidBoss->getState(), CharacterNode::STATE_DIE);
    // 1.2 s is just short of the change; the next 0.1 s passes 1.25 s and completes it.
    stepSeconds(1.2f);
    EXPECT_EQ(raidBoss->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(raidBoss->getInfo()->getIdx(), 20001);
    stepSeconds(0.1f);
    InfoCharacter* after = raidBoss->getInfo();
    EXPECT_EQ(after->getIdx(), 20002);
    EXPECT_EQ(after->getLevel(), 37);
    EXPECT_EQ(after->getEvolution(), 3);
    EXPECT_EQ(after->getReinforce(), 4);
    EXPECT_EQ(raidBoss->phase, 2);
    EXPECT_EQ(raidBoss->currentHP, 500);
    EXPECT_EQ(raidBoss->getState(), CharacterNode::STATE_IDLE);
    // The skill flow starts again from its first order, with no time carried over from phase one.
    EXPECT_EQ(raidBoss->flowOrder, 0);
    EXPECT_FLOAT_EQ(raidBoss->flowClock, 0.0f);
    ASSERT_NE(raidBoss->hpBar, nullptr);
    ASSERT_NE(raidBoss->hpBar->getNameLabel(), nullptr);
    const std::string name = raidBoss->hpBar->getNameLabel()->getString();
    EXPECT_NE(name.find("Awakened"), std::string::npos) << name;

    // The phase-2 boss dies the ordinary way.
    raidBoss->hit(hero, 1, 5000.0, false, false, false);
    EXPECT_EQ(battle->enemyDeaths.size(), 1u);
}

// 300 is less than the 500 of the second phase, so the boss starts there, keeping all 300.
TEST_F(RaidBossTest, ARaidBossBelowHalfStartsInPhaseTwo) {
    raid(1, 300);
    bossRow(20002, 20002);
    auto* late = boss<Boss_20001>(20002, 20002, {500, 500});
    late->resetCharacter();
    EXPECT_EQ(late->phase, 2);
    EXPECT_EQ(late->currentHP, 300);
}

// The boss of tile 2 has index 20011, but the change still loads row 20002. The tile does count
// for the name, which comes from the text ending in 2.
TEST_F(RaidBossTest, ThePhaseChangeLoadsRecord20002WhateverTheTile) {
    Language::SetTextTable(0, {{"str_guild_raid_boss_after2", "Risen"}});
    raid(2, 900);
    bossRow(20012, 20002);  // the tile's own even row is not the one the change takes
    bossRow(20002, 20002);
    // SetUp writes no body for this index, so the test adds it before making the boss.
    resources.write("res/character/boss/b20011.json", kRaidBody);
    auto* raidBoss = boss<Boss_20001>(20011, 20001, {500, 500});
    ASSERT_NE(raidBoss, nullptr);
    raidBoss->resetCharacter();
    EXPECT_EQ(raidBoss->raidTile, 2);
    DamageTaker* hero = takerAt({550, 500}, true);
    raidBoss->hit(hero, 1, 5000.0, false, false, false);
    stepSeconds(1.3f);
    ASSERT_EQ(raidBoss->phase, 2);
    EXPECT_EQ(raidBoss->getInfo()->getIdx(), 20002);
    EXPECT_EQ(raidBoss->getInfo()->getLevel(), 37);
    EXPECT_EQ(raidBoss->currentHP, 500);
    EXPECT_NE(raidBoss->hpBar->getNameLabel()->getString().find("Risen"), std::string::npos);
}

// The beams go round the three enemies, one for each hit event. The second turn belongs to the
// fallen hero and fires nothing instead of passing to the next, and the fourth comes back to the
// first.
TEST_F(RaidBossTest, PhaseOneBeamsGoToTheEnemiesInTurnAndAFallenOneUsesUpItsTurn) {
    raid(1, 900);
    auto* raidBoss = boss<Boss_20001>(20001, 20001, {500, 500});
    DamageTaker* a = takerAt({600, 400}, true);
    DamageTaker* b = takerAt({600, 500}, true);
    DamageTaker* c = takerAt({600, 600}, true);
    b->die(nullptr);
    b->setState(CharacterNode::STATE_DIE);  // down, not yet respawning
    raidBoss->skill1_Start(1);
    std::vector<Character*> aims;
    for (int event = 0; event < 4; ++event) {
        // No time passes between the events, so earlier shots are still on the field and a larger
        // count means a new one was fired.
        const std::size_t before = projectiles().size();
        raidBoss->skill1_Hit(1);
        const std::vector<ThrowObject*> shots = projectiles();
        aims.push_back(shots.size() > before ? shots.back()->getTarget() : nullptr);
    }
    EXPECT_EQ(aims, (std::vector<Character*>{a, nullptr, c, a}));
}

}  // namespace
