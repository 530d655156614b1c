/*
 * Feeds JSON rows to the character loaders and checks the records CharacterTables then hands back.
 * A column list from character_rows becomes JSON through rowJson, whose second argument overrides
 * values, and goes in through loadRow, with drain before the records are read. The update flag
 * separates a full load, which adds records, from a refresh, which rewrites a known index in place
 * and also reaches the copies a player holds. The tables belong to the one GameManager, so rows
 * stay visible to later steps until loader_kit::reset empties them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/player_double.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::rowJson;
namespace rows = character_rows;

// Holds the values that hero, pet, monster, boss and creature rows have in common, so a change to
// the shared row columns must be matched here. Only the index, resource index and name keys depend
// on id: for 101 the resource index is 106 and both name keys are unit_name_101.
void expectCommon(const InfoCharacter& r, int id) {
    EXPECT_EQ(r.getIdx(), id);
    EXPECT_EQ(r.getRid(), id + 5);
    EXPECT_EQ(r.getNameKey(), "unit_name_" + std::to_string(id));
    EXPECT_EQ(r.getOriginalNameKey(), "unit_name_" + std::to_string(id));
    EXPECT_EQ(r.getClassType(), 2);
    EXPECT_EQ(r.getAttackType(), E_CHARACTER_ATTACKTYPE::NEAR);
    EXPECT_EQ(r.getSize(), 1);
    EXPECT_EQ(r.getBaseStat(1), 400);
    EXPECT_EQ(r.getBaseStat(4), 10);
    EXPECT_EQ(r.getHitCount(), 2);
    EXPECT_FLOAT_EQ(r.getAttackSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(r.getAttackRange(), 70.5f);
    EXPECT_FLOAT_EQ(r.getAttackSplashArea(), 40.5f);
    EXPECT_FLOAT_EQ(r.getAttackSplashRatio(), 0.5f);
    // Truncated toward zero.
    EXPECT_FLOAT_EQ(r.getManualVision(), 12.0f);
}

TEST(CharacterTableLoaders, LoaderKitForHeroesPetsMonstersBossesAndCreatures) {
    // Each checkTable call gets the table name, a valid row, a lookup and a check of the found
    // record; the optional Rules name the columns that break the usual demand for presence. Here
    // is_release may be absent, which AHeroWithoutReleaseColumnIsReleasedAlsoAfterARefresh covers
    // in detail.
    loader_kit::checkTable<InfoUnit>({"character", rows::hero(101),
                                      [](GameManager& m) { return m.characters().GetCharacterInfo(101); },
                                      [](const InfoUnit& r) {
                                          expectCommon(r, 101);
                                          EXPECT_EQ(r.getType(), E_CHARACTER_TYPE::HERO);
                                          EXPECT_FLOAT_EQ(r.getMoveSpeed(), 110.0f);
                                          EXPECT_EQ(r.getTribe(), 3);
                                          EXPECT_EQ(r.getOrder(), 40);
                                          EXPECT_EQ(r.getReinforceMaterialIndex1(), 102);
                                          EXPECT_EQ(r.getReinforceMaterialIndex3(), 104);
                                          EXPECT_EQ(r.getStory(), "story_101");
                                          EXPECT_EQ(r.getRelease(), 0);
                                      },
                                      loader_kit::Rules().ifPresent({"is_release"})});
    loader_kit::checkTable<InfoPet>({"pet", rows::common(5001),
                                     [](GameManager& m) { return m.characters().GetPetInfo(5001); },
                                     [](const InfoPet& r) {
                                         expectCommon(r, 5001);
                                         EXPECT_EQ(r.getType(), E_CHARACTER_TYPE::PET);
                                         // Pets report 250 whatever the row says:
                                         // APetRowStillNeedsItsMoveSpeed loads a row with 80 and
                                         // reads 250 as well.
                                         EXPECT_FLOAT_EQ(r.getMoveSpeed(), 250.0f);
                                     }});
    loader_kit::checkTable<InfoMonster>({"monster", rows::with(rows::common(1001), {{"elite", "1"}}),
                                         [](GameManager& m) { return m.characters().GetMonsterInfo(1001); },
                                         [](const InfoMonster& r) {
                                             expectCommon(r, 1001);
                                             EXPECT_EQ(r.getType(), E_CHARACTER_TYPE::MONSTER);
                                             EXPECT_EQ(r.getElite(), 1);
                                         }});
    // Bosses share the InfoMonster record with monsters but sit in a list of their own; the type
    // is what tells the two apart once a record is in hand.
    loader_kit::checkTable<InfoMonster>({"boss", rows::common(2001),
                                         [](GameManager& m) { return m.characters().GetBossInfo(2001); },
                                         [](const InfoMonster& r) {
                                             expectCommon(r, 2001);
                                             EXPECT_EQ(r.getType(), E_CHARACTER_TYPE::BOSS);
                                         }});
    loader_kit::checkTable<InfoMonster>({"zuvuvor", rows::zuvuvor(3001, 3),
                                         [](GameManager& m) { return m.characters().GetZuvuvorInfo(3001); },
                                         [](const InfoMonster& r) {
                                             expectCommon(r, 3001);
                                             EXPECT_EQ(r.getRarity(), 3);
                                             EXPECT_EQ(r.getBornArea(), 2);
                                             EXPECT_EQ(r.getReinforceMaterialIndex2(), 12);
                                             EXPECT_EQ(r.getParkCost(), 30);
                                             EXPECT_EQ(r.getParkCooltime(), 90);
                                             EXPECT_EQ(r.getParkMoveSpeed(), 120);
                                             // The row fills seals 1 and 3 with 7 and 8. The seal
                                             // test further down relies on these two numbers when
                                             // it loads skills with the same indexes.
                                             EXPECT_EQ(r.getSealIdx(1), 7);
                                             EXPECT_EQ(r.getSealIdx(3), 8);
                                             // Loading from this table does not set the flag; the
                                             // refresh test below sets it by hand on the player's
                                             // copy.
                                             EXPECT_FALSE(r.getIsZuvuvor());
                                         }});
}

TEST(ZuvuvorRarityOrder, ARarityAtTheEdgeOfItsRangeKeepsTheOrderInRangeInsteadOfOverflowing) {
    // The order is 5 minus the rarity, so 3 gives 2. For the smallest int the result would be
    // 2147483653, which does not fit and is held at 2147483647; for the largest it is -2147483642,
    // which still fits. The smallest int is written as a subtraction because 2147483648 is no int
    // literal, and the pair would otherwise get another type.
    for (const auto& [rarity, order] : {std::pair{3, 2}, std::pair{-2147483647 - 1, 2147483647}, std::pair{2147483647, -2147483642}}) {
        // Each round loads index 3001 again, so the tables are emptied first; otherwise the lookup
        // could find the creature of the round before.
        loader_kit::reset();
        ASSERT_TRUE(loader_kit::loadRow("zuvuvor", false, loader_test::rowJson(rows::zuvuvor(3001, rarity), {})));
        loader_kit::drain();
        const InfoMonster* creature = GameManager::getInstance().characters().GetZuvuvorInfo(3001);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->getOrder(), order) << rarity;
    }
    // This test has no fixture, so it clears the shared tables itself and leaves no creature
    // behind for the next one.
    loader_kit::reset();
}

// The name passed to TableTest is the table that the inherited load writes to; rows for other
// tables go through loadInto.
class CharacterTableTest : public loader_kit::TableTest {
protected:
    CharacterTableTest() : TableTest("character") {}

    bool loadInto(const std::string& name, bool update, const std::string& json) {
        // The verdict is kept before draining, so the caller gets the answer for this row, and the
        // drain runs for a rejected row too.
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    // Bound to the inherited manager, which is ready by then because the base class is constructed
    // first.
    CharacterTables& characters = manager.characters();
};

TEST_F(CharacterTableTest, SummonedUnitsLiveApartAndNeedNoHeroColumns) {
    // The index alone sends this row to the summoned units: it comes from the character table like
    // a hero, but carries just the common columns and is accepted. The hero lookup must not find
    // it.
    ASSERT_TRUE(load(false, rowJson(rows::common(1000), {})));
    const InfoUnit* unit = characters.GetCharacterSummonInfo(1000);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getType(), E_CHARACTER_TYPE::SUMMON);
    EXPECT_EQ(characters.GetCharacterInfo(1000), nullptr);

    // Index 999 is still a hero, which cannot do without its story.
    loader_test::Columns withoutStory = rows::hero(999);
    std::erase_if(withoutStory, [](const auto& column) { return column.first == "story"; });
    EXPECT_FALSE(load(false, rowJson(withoutStory, {})));
    // The message names the first thing the loader could not read, and the lookup after it shows
    // that a rejected row leaves no half-filled record behind.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[story] is Not Found, version 9300");
    EXPECT_EQ(characters.GetCharacterInfo(999), nullptr);
}

TEST_F(CharacterTableTest, TheSummonedUnitTableHoldsOnlyTheUnitsInRowOrder) {
    // The hero is loaded between two summoned units, and the higher unit index comes first. The
    // expected 1002, 1001 therefore proves both that the hero stays out and that the list keeps
    // load order instead of sorting.
    ASSERT_TRUE(load(false, rowJson(rows::common(1002), {})));
    ASSERT_TRUE(load(false, rowJson(rows::hero(5), {})));
    ASSERT_TRUE(load(false, rowJson(rows::common(1001), {})));

    std::vector<int> units;
    for (const InfoUnit* unit : characters.GetCharacterSummonInfo().records()) units.push_back(unit->getIdx());
    EXPECT_EQ(units, (std::vector<int>{1002, 1001}));
    ASSERT_EQ(characters.GetCharacterInfo().size(), 1u);
    EXPECT_EQ(characters.GetCharacterInfo().records().front()->getIdx(), 5);
}

TEST_F(CharacterTableTest, AHeroWithoutReleaseColumnIsReleasedAlsoAfterARefresh) {
    ASSERT_TRUE(load(false, rowJson(rows::hero(101), {})));
    InfoUnit* hero = characters.GetCharacterInfo(101);
    ASSERT_EQ(hero->getRelease(), 0);
    loader_test::Columns withoutRelease = rows::hero(101);
    // Relies on is_release being the last column that rows::hero gives; a column added after it
    // there would be the one dropped here.
    withoutRelease.pop_back();
    ASSERT_TRUE(load(true, rowJson(withoutRelease, {})));
    // The refresh writes into the existing record, so pointers taken earlier stay valid and see
    // the new values. The missing column turned the release value from 0 into the default 1.
    EXPECT_EQ(characters.GetCharacterInfo(101), hero);
    EXPECT_EQ(hero->getRelease(), 1);
    // Optional means the column may be absent, not that it may hold anything: a fraction where an
    // integer belongs still rejects the row.
    EXPECT_FALSE(load(false, rowJson(rows::hero(102), {{"is_release", "1.5"}})));
}

TEST_F(CharacterTableTest, APetRowStillNeedsItsMoveSpeed) {
    loader_test::Columns pet = rows::common(5001);
    ASSERT_TRUE(loadInto("pet", false, rowJson(pet, {{"move_speed", "80"}})));
    EXPECT_FLOAT_EQ(characters.GetPetInfo(5001)->getMoveSpeed(), 250.0f);
    // The value of move_speed is ignored, yet the column must be there. The second row gets the
    // new index 5002, so its rejection cannot come from 5001 being loaded already.
    std::erase_if(pet, [](const auto& column) { return column.first == "move_speed"; });
    EXPECT_FALSE(loadInto("pet", false, rowJson(pet, {{"id", "5002"}})));
}

TEST_F(CharacterTableTest, CreatureRarityGivesKindAndOrder) {
    struct Case {
        int rarity;
        E_CHARACTER_TYPE kind;
        int order;
    };
    // Rarity 3 is still a monster, while 4 and 5 are bosses. The order falls as the rarity rises,
    // 5 - 4 = 1 and 5 - 5 = 0, so the rarest creature gets the lowest order.
    const Case cases[] = {
        {3, E_CHARACTER_TYPE::MONSTER, 2}, {4, E_CHARACTER_TYPE::BOSS, 1}, {5, E_CHARACTER_TYPE::BOSS, 0}};
    int id = 3001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(id, c.rarity), {})));
        // The index moves on only after the lookup, so the load above and this line use the same
        // one and the next case gets a fresh creature.
        const InfoMonster* creature = characters.GetZuvuvorInfo(id++);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->getType(), c.kind);
        EXPECT_EQ(creature->getOrder(), c.order);
    }
}

TEST_F(CharacterTableTest, ACreatureOutOfUseIsSkippedOnceItsSwitchIsRead) {
    loader_test::Columns row = rows::common(3009);
    row.push_back({"use_unuse", "0"});
    // Accepted means here that the row was handled, not that it was stored: with the switch at 0
    // the loader stops without an error and adds nothing. If the switch itself is missing, as in
    // the second load, the row is rejected.
    EXPECT_TRUE(loadInto("zuvuvor", false, rowJson(row, {})));
    EXPECT_EQ(characters.GetZuvuvorInfo(3009), nullptr);
    EXPECT_FALSE(loadInto("zuvuvor", false, rowJson(rows::common(3009), {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[use_unuse] is Not Found, version 9300");
}

TEST_F(CharacterTableTest, ARefreshAppendsAnUnknownIndexAndRewritesAKnownOne) {
    ASSERT_TRUE(load(false, rowJson(rows::hero(101), {})));
    InfoUnit* hero = characters.GetCharacterInfo(101);
    ASSERT_TRUE(load(true, rowJson(rows::hero(101), {{"stat1", "999"}})));
    ASSERT_TRUE(load(true, rowJson(rows::hero(102), {})));
    // Two records and not three: the refresh of 101 reused its record, and only 102 was added.
    EXPECT_EQ(characters.GetCharacterInfo().size(), 2u);
    EXPECT_EQ(characters.GetCharacterInfo(101), hero);
    EXPECT_EQ(hero->getBaseStat(1), 999);
}

TEST_F(CharacterTableTest, ARefreshRewritesThePlayersCopiesButNotTheirProgress) {
    PlayerDouble player;
    ASSERT_TRUE(load(false, rowJson(rows::hero(101), {})));
    ASSERT_TRUE(loadInto("pet", false, rowJson(rows::common(5001), {})));
    // The copy is a separate object from the table's record, so the values checked at the end can
    // only have come from the refresh reaching the player's own units.
    InfoUnit* hero = player.addHero(new InfoUnit(*characters.GetCharacterInfo(101)));
    hero->setLevel(30);
    hero->setEvolution(4);
    InfoPet* pet = player.addPet(new InfoPet(*characters.GetPetInfo(5001)));
    EXPECT_EQ(pet->getRid(), 5001) << "a pet copy carries its index as resource index";

    // Row columns such as stat1 and tribe overwrite the copy, while the level and evolution set
    // above are the player's and must survive.
    ASSERT_TRUE(load(true, rowJson(rows::hero(101), {{"stat1", "777"}, {"tribe", "5"}})));
    ASSERT_TRUE(loadInto("pet", true, rowJson(rows::common(5001), {{"stat2", "88"}, {"move_speed", "80"}})));

    EXPECT_EQ(hero->getBaseStat(1), 777);
    EXPECT_EQ(hero->getTribe(), 5);
    EXPECT_EQ(hero->getLevel(), 30);
    EXPECT_EQ(hero->getEvolution(), 4);
    EXPECT_EQ(pet->getBaseStat(2), 88);
    EXPECT_FLOAT_EQ(pet->getMoveSpeed(), 250.0f);
    // The copy started with its index, 5001, as resource index; the refresh writes the row's
    // value, 5001 + 5.
    EXPECT_EQ(pet->getRid(), 5006);
}

TEST_F(CharacterTableTest, CreatureSealsAreStoredAfterTheSkillsAreBuilt) {
    // The skill and growth rows use indexes 7 and 8 because those are the seals in rows::zuvuvor.
    // They must be loaded before the creature, so that its seals have something to build passives
    // from.
    for (int idx : {7, 8}) {
        ASSERT_TRUE(
            loadInto("character_passive_skill", false,
                     "{\"idx\": " + std::to_string(idx) +
                         ", \"rare\": \"a\", \"desc\": \"d\", \"info\": \"i\", \"prob\": 1, \"min\": 1,"
                         " \"max\": 2, \"mon_prob\": 1, \"mon_min\": 1, \"mon_add\": 1}"));
        ASSERT_TRUE(loadInto("zuvuvor_groth", false,
                             "{\"idx\": " + std::to_string(idx) + ", \"buff_idx\": " + std::to_string(idx) +
                                 ", \"default_value\": 1, \"stat_add_value\": 1, \"r_default_value\": 1,"
                                 " \"r_decrease_value\": 1}"));
    }
    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3001, 3), {})));
    InfoMonster* creature = characters.GetZuvuvorInfo(3001);
    // Both seals are stored although no passive exists yet: on a first load the passives are built
    // while the record still has no seals.
    EXPECT_EQ(creature->getSealCount(), 2);
    EXPECT_EQ(creature->getZazidudiPassiveCount(), 0) << "a fresh creature has no seal passives";

    // A refresh builds the passives from the seals the record held before the row.
    ASSERT_TRUE(loadInto("zuvuvor", true, rowJson(rows::zuvuvor(3001, 3), {{"seal1", "0"}, {"seal3", "0"}})));
    // The passives come from the old seals 7 and 8, the count from the new row, where 0 stands for
    // an empty slot. Storing the seals before building the passives would give 0 for both.
    EXPECT_EQ(creature->getZazidudiPassiveCount(), 2);
    EXPECT_EQ(creature->getSealCount(), 0);
}

TEST_F(CharacterTableTest, ARefreshGivesTheCreatureCopyTheRowsSealsAndKeepsItsOrder) {
    PlayerDouble player;
    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3001, 3), {})));
    InfoMonster* copy = player.addZuvuvor(new InfoMonster(*characters.GetZuvuvorInfo(3001)));
    copy->setIsZuvuvor(true);
    copy->setOrder(9);
    // Seal 1 now differs from the loaded 7 and from the 4 in the refresh, so the check shows which
    // source won.
    copy->setSealIdx(1, 1);

    ASSERT_TRUE(
        loadInto("zuvuvor", true, rowJson(rows::zuvuvor(3001, 2), {{"seal1", "4"}, {"park_cost", "55"}})));
    EXPECT_EQ(copy->getSealIdx(1), 4);
    EXPECT_EQ(copy->getSealIdx(3), 8);
    EXPECT_EQ(copy->getRarity(), 2);
    EXPECT_EQ(copy->getParkCost(), 55);
    EXPECT_EQ(copy->getOrder(), 9);
    // The table's own record follows the new rarity, 5 - 2 = 3, while the copy keeps the 9 set on
    // it.
    EXPECT_EQ(characters.GetZuvuvorInfo(3001)->getOrder(), 3);
}

TEST_F(CharacterTableTest, TheTableResetEmptiesEveryList) {
    // Puts at least one row in each list checked below, and asserts each load, since a list that
    // was never filled would pass the check for emptiness without proving anything.
    ASSERT_TRUE(load(false, rowJson(rows::hero(101), {})));
    ASSERT_TRUE(load(false, rowJson(rows::common(1000), {})));
    ASSERT_TRUE(loadInto("pet", false, rowJson(rows::common(5001), {})));
    ASSERT_TRUE(loadInto("monster", false, rowJson(rows::with(rows::common(1001), {{"elite", "0"}}), {})));
    ASSERT_TRUE(loadInto("boss", false, rowJson(rows::common(2001), {})));
    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3001, 3), {})));
    ASSERT_TRUE(loadInto("legend_character", false, rowJson(rows::legend(101), {})));
    ASSERT_TRUE(loadInto("character_costume", false, rowJson(rows::costume(1, 101), {})));
    ASSERT_TRUE(loadInto("portrait", false, rowJson(rows::portrait(1), {})));
    ASSERT_TRUE(loadInto("character_artifact", false, rowJson(rows::artifact(101, 10), {})));
    ASSERT_TRUE(loadInto("character_recommend", false, rowJson(rows::recommend(1, 1), {})));
    const std::string none[5] = {"1", "0", "0", "0", "0"};
    ASSERT_TRUE(loadInto("deck_passive", false, rowJson(rows::deckPassive(1, 1, 2, none), {})));
    rows::Columns weights = {{"type", "1"}, {"class_type", "1"}, {"skilllevel_value", "1"}};
    // Builds the columns stat1_value to stat17_value; the upper bound has to match the number of
    // stats the battle_power loader reads.
    for (int n = 1; n <= 17; ++n) weights.push_back({"stat" + std::to_string(n) + "_value", "1"});
    ASSERT_TRUE(loadInto("battle_power", false, rowJson(weights, {})));

    loader_kit::reset();
    EXPECT_TRUE(characters.GetCharacterInfo().empty());
    // Summoned units and legends are checked by index, where a missing record gives nullptr, and
    // the others by their list.
    EXPECT_EQ(characters.GetCharacterSummonInfo(1000), nullptr);
    EXPECT_TRUE(characters.GetPetInfo().empty());
    EXPECT_TRUE(characters.GetMonsterInfo().empty());
    EXPECT_TRUE(characters.GetBossInfo().empty());
    EXPECT_TRUE(characters.GetZuvuvorInfo().empty());
    EXPECT_EQ(characters.GetLegendCharacterInfo(101), nullptr);
    EXPECT_TRUE(characters.GetCharacterCostume().empty());
    EXPECT_TRUE(characters.GetPortrait().empty());
    EXPECT_TRUE(characters.GetInfoCharacterArtifact().empty());
    EXPECT_TRUE(characters.GetInfoCharacterRecommend().empty());
    EXPECT_TRUE(characters.GetDeckPassiveInfo().empty());
    EXPECT_TRUE(characters.GetInfoBattleScore().empty());
}

}  // namespace
