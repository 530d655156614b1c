/*
 * These tests cover growth for heroes, pets and creatures: when a summon, reinforcement, evolution
 * or level-up can be paid for, and what is reported about pieces, artifacts and equipment. The
 * fixture loads small cost tables and supplies gold and items through the purse, while the player
 * double holds the records, the teams and the lists of announcements. Each answer combines the
 * record's own progress with a cost row, so the rows are loaded before the record is asked.
 */
#include "data/characters/info_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/player_double.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

using loader_test::rowJson;
namespace rows = character_rows;

// Growth tables of heroes, pets and creatures, and a player holding gold and items.
class GrowthRecordTest : public loader_kit::TableTest {
protected:
    GrowthRecordTest() : TableTest("character") {}

    void SetUp() override {
        TableTest::SetUp();
        // The pet skill item is counted apart from all others, which share levelItems. The
        // functions read the fixture's members at each call, so a test only assigns gold or items;
        // TearDown removes them before the fixture is gone.
        manager.growth().SetPurse(
            {[this](int item) { return item == InfoPet::kSkillItem ? petItems : levelItems; },
             [this] { return gold; }});
    }
    void TearDown() override {
        manager.growth().SetPurse({});
        TableTest::TearDown();
    }

    void row(const char* table, const std::string& json) {
        ASSERT_TRUE(loader_kit::loadRow(table, false, json)) << table << json;
        loader_kit::drain();
    }
    // Writes rows for levels 0 to rows - 1 at one price. The name of the amount column is passed
    // in because some tables call it "piece" and others "count".
    void costRows(const char* table, const char* amount, int rows, int each, int goldEach) {
        for (int level = 0; level < rows; ++level) {
            row(table, "{\"level\": " + std::to_string(level) + ", \"" + amount +
                           "\": " + std::to_string(each) + ", \"gold\": " + std::to_string(goldEach) + "}");
        }
    }
    // The content lock of that index; the double opens every lock while `contentsOpen` is set.
    void lock(int idx) {
        row("content_lock",
            "{\"idx\": " + std::to_string(idx) +
                ", \"order\": 1, \"week_order\": 0, \"month_order\": 0, \"unlock_type\": 3,"
                " \"unlock_idx\": 1, \"unlock_toast\": \"t\", \"tutorial_idx\": 0, \"quest_idx\": 0,"
                " \"tile_open\": 0, \"tile_x\": 0, \"tile_y\": 0}");
    }
    void capRows(const char* table, int rows, int cap) {
        for (int level = 0; level < rows; ++level) {
            row(table,
                "{\"level\": " + std::to_string(level) + ", \"max_level\": " + std::to_string(cap) + "}");
        }
    }

    PlayerDouble player;
    long long gold = 0;
    long long levelItems = 0;
    long long petItems = 0;
};

// Evolution 0 marks a hero not yet owned, so the row of level 0 sets the price: 20 pieces and 1000
// gold. Exactly that much is enough, and one gold less is not.
TEST_F(GrowthRecordTest, ASummonNeedsTheFirstEvolutionRowsPiecesAndGold) {
    costRows("character_data_evolution", "piece", 3, 20, 1000);
    InfoUnit* hero = player.addHero(101);
    hero->setPiece(20, false);
    gold = 1000;
    EXPECT_TRUE(hero->isSummon());
    gold = 999;
    EXPECT_FALSE(hero->isSummon());
    gold = 1000;
    hero->setEvolution(1);
    EXPECT_FALSE(hero->isSummon()) << "an owned hero is summoned no more";
}

TEST_F(GrowthRecordTest, APieceGainAnnouncesOnlyTheStepToSummonable) {
    costRows("character_data_evolution", "piece", 1, 20, 0);
    InfoUnit* hero = player.addHero(101);
    // 25 pieces are past the price of 20, yet setPiece with false announces nothing.
    hero->setPiece(25, false);
    EXPECT_TRUE(player.newHeroes.empty());
    hero->setPiece(10, false);
    // The count goes from 10 to 15, 20 and 25. Only the step that reaches 20 is announced, so the
    // hero is listed once and not again at 25.
    hero->addPiece(5);
    EXPECT_TRUE(player.newHeroes.empty());
    hero->addPiece(5);
    hero->addPiece(5);
    EXPECT_EQ(player.newHeroes, std::vector<int>{101});

    // A creature copy goes to the creature list.
    costRows("zuvuvor_evolution", "piece", 1, 20, 0);
    auto* creature = new InfoMonster();
    creature->setIdx(3001);
    creature->setType(E_CHARACTER_TYPE::MONSTER);
    creature->setIsZuvuvor(true);
    // The creature is handed to the player double, and the gain goes through the record it
    // returns. Creatures have their own price table and announcement list.
    player.addZuvuvor(creature)->addPiece(20);
    EXPECT_EQ(player.newZuvuvors, std::vector<int>{3001});
}

TEST_F(GrowthRecordTest, ReinforceIsCappedByEvolutionAndTenAndNeedsEveryMaterial) {
    // Twelve rows reach past ten, so the refusal at reinforce 10 comes from the fixed limit and
    // not from the end of the table.
    costRows("character_data_reinforce", "piece", 12, 5, 100);
    lock(15);
    InfoUnit* hero = player.addHero(101);
    hero->setReinforceMaterialIndex(1, 102);
    hero->setReinforceMaterialIndex(2, 103);
    hero->setReinforceMaterialIndex(3, 104);
    for (int id : {102, 103, 104}) player.addHero(id)->setPiece(5, false);
    hero->setLevel(10);
    gold = 100;
    struct Case {
        int reinforce;
        int evolution;
        bool enabled;
    };
    // Reinforce 7 is refused at evolution 6 but allowed at 15, 10 is refused even at evolution 15,
    // and 5 is allowed at 6: the next step must stay within both the evolution and ten.
    for (const Case& c : {Case{7, 6, false}, Case{7, 15, true}, Case{10, 15, false}, Case{5, 6, true}}) {
        SCOPED_TRACE(c.reinforce * 100 + c.evolution);
        hero->setReinforce(c.reinforce);
        hero->setEvolution(c.evolution);
        EXPECT_EQ(hero->isUpgradeReinforceEnable(), c.enabled);
    }
    player.contentsOpen = false;
    EXPECT_FALSE(hero->isUpgradeReinforceEnable());
    player.contentsOpen = true;
    // One piece less in one of the three material heroes is enough to refuse, even with the lock
    // open and the gold at hand.
    manager.characters().GetPlayerHero(104)->setPiece(4, false);
    EXPECT_FALSE(hero->isUpgradeReinforceEnable());
}

TEST_F(GrowthRecordTest, PercentagesOfTheLevelAndEvolutionCosts) {
    row("character_data_exp", "{\"level\": 1, \"count\": 20, \"gold\": 5}");
    row("character_data_exp", "{\"level\": 2, \"count\": 0, \"gold\": 5}");
    costRows("character_data_evolution", "piece", 2, 20, 0);
    InfoUnit* hero = player.addHero(101);
    hero->setLevel(1);
    levelItems = 30;
    // The share of the level cost isn't capped: 30 items against 20 give 150. A price of 0, as at
    // level 2, counts as 100 and avoids a division by zero.
    EXPECT_FLOAT_EQ(hero->getUpgradeLevelNeedItemPercent(), 150.0f);
    // Two levels from level 1 cost 20 + 0 items. Three levels cost 5 + 5 + 5 gold, the third taken
    // from the row of level 2 again.
    EXPECT_EQ(hero->getUpgradeLevelNTimesNeedItem(2), 20);
    EXPECT_EQ(hero->getUpgradeLevelNTimesNeedGold(3), 15) << "past the table the last row repeats";
    hero->setLevel(2);
    EXPECT_FLOAT_EQ(hero->getUpgradeLevelNeedItemPercent(), 100.0f);

    struct Case {
        int pieces;
        float percent;
    };
    // The evolution share, unlike the level share, stops at 100: 25 pieces against 20 give 100,
    // and 5 give 25.
    for (const Case& c : {Case{25, 100.0f}, Case{5, 25.0f}, Case{0, 0.0f}, Case{20, 100.0f}}) {
        hero->setPiece(c.pieces, false);
        EXPECT_FLOAT_EQ(hero->getUpgradeEvolutionNeedPiecePercent(), c.percent) << c.pieces;
    }
}

TEST_F(GrowthRecordTest, ArtifactUniqueValuesStartAtTheirLevels) {
    row("character_artifact", rowJson(rows::artifact(101, 20), {}));
    InfoUnit* hero = player.addHero(101);
    // Unique value 1 opens at artifact level 20, so 19 still gives nothing.
    hero->setArtifactLevel(19);
    EXPECT_FLOAT_EQ(hero->getArtifactUniqueAddValue(1), 0.0f);
    hero->setArtifactLevel(20);
    EXPECT_FLOAT_EQ(hero->getArtifactUniqueAddValue(1), 202.0f);
    EXPECT_FLOAT_EQ(hero->getArtifactUniqueAddValue(0), 0.0f) << "the table has no level-10 row";
    EXPECT_FLOAT_EQ(hero->getArtifactUniqueAddValue(3), 0.0f);
}

TEST_F(GrowthRecordTest, AHeroOutsideTheMainTeamNeverReportsBetterEquipmentAndMaterialsFallBack) {
    InfoUnit* hero = player.addHero(101);
    EXPECT_FALSE(hero->isHigherEquipExist());
    // Team 1 is not the main team; the equipment check counts only the heroes of team 0, as the
    // next test shows.
    player.teams[1] = {101};
    EXPECT_FALSE(hero->isHigherEquipExist());

    InfoUnit* first = player.addHero(100);
    // Hero 101 was added first, yet the fallback is 100, so the list isn't in the order of adding.
    EXPECT_EQ(hero->getUpgradeReinforceUnit(0), first) << "no material hero: the first of the list";
    // The setter counts materials from 1 and getUpgradeReinforceUnit from 0, so material 2 is read
    // back with index 1. An index without a material falls back to the first hero.
    hero->setReinforceMaterialIndex(2, 101);
    EXPECT_EQ(hero->getUpgradeReinforceUnit(1), hero);
    EXPECT_EQ(hero->getUpgradeReinforceUnit(5), first);
}

TEST_F(GrowthRecordTest, AFreePieceTheClassMayWearIsBetterThanAnEmptySlot) {
    row("equipment", equipment_rows::piece(1001, 1, 1, 1));
    row("equipment", equipment_rows::piece(1002, 1, 2, 1));
    InfoEquip* otherClass = manager.equipment().GetEquip(1001);
    InfoEquip* ownClass = manager.equipment().GetEquip(1002);
    std::vector<InfoEquip*> owned = {otherClass};
    // The function refers to the local vector, so the piece pushed later is seen at once. For the
    // same reason it has to be removed before the test ends.
    manager.equipment().SetPlayer({.allPieces = [&owned] { return owned; }});
    InfoUnit* hero = player.addHero(101, 0, 2);
    // The leading 0 is an empty place in the main team and must not keep hero 101 from being
    // found.
    player.teams[0] = {0, 101};
    EXPECT_FALSE(hero->isHigherEquipExist()) << "a class-1 weapon does not fit a class-2 hero";
    owned.push_back(ownClass);
    EXPECT_TRUE(hero->isHigherEquipExist());
    ownClass->setStorage(true);
    EXPECT_FALSE(hero->isHigherEquipExist()) << "a stored piece is not offered";
    manager.equipment().SetPlayer({});
}

TEST_F(GrowthRecordTest, AHeroWithoutIllustrationFilesHasNone) {
    InfoUnit* hero = player.addHero(101);
    EXPECT_TRUE(hero->getIllustPath().empty());
    EXPECT_TRUE(hero->getIllustName().empty());
    EXPECT_FALSE(hero->isIllust());
    EXPECT_EQ(CharacterTables::GetCharacterIllustPath(7, "summer"),
              "res/icon/character/illustration/u7_illust_summer.png");
}

TEST_F(GrowthRecordTest, AHeroCopyHoldsTheTableValuesAndStartsItsProgressAfresh) {
    ASSERT_TRUE(load(false, rowJson(rows::hero(101), {})));
    InfoUnit* table = manager.characters().GetCharacterInfo(101);
    // Level and costume level are progress and start again in a copy, at 0 and 1. The legend
    // unlock set beside them is carried over like the table values.
    table->setLevel(9);
    table->setCostumeLv(4);
    table->setLegendUnlocked(true);
    const InfoUnit copy(*table);
    EXPECT_EQ(copy.getBaseStat(1), 400);
    EXPECT_EQ(copy.getReinforceMaterialIndex2(), 103);
    EXPECT_EQ(copy.getStory(), "story_101");
    EXPECT_TRUE(copy.getLegendUnlocked());
    EXPECT_EQ(copy.getLevel(), 0);
    EXPECT_EQ(copy.getCostumeLv(), 1);
}

TEST_F(GrowthRecordTest, PetSkillsFollowEvolutionAndTheirCaps) {
    costRows("pet_data_exp", "count", 40, 1, 10);
    capRows("pet_data_maxlevel", 12, 30);
    auto* pet = player.addPet(new InfoPet());
    pet->setEvolution(3);
    EXPECT_EQ(pet->getPetSkillLevel(1), 3);
    // Skill 1 of a pet is tied to its evolution, so setting its level has no effect.
    pet->setPetSkillLevel(1, 9);
    EXPECT_EQ(pet->getPetSkillLevel(1), 3);

    gold = 1000;
    petItems = 100;
    pet->setPetSkillLevel(2, 30);
    pet->setPetSkillLevel(3, 5);
    // The check of all skills respects the evolution that unlocks each one, while the check of a
    // single skill on the next lines doesn't: skill 3 at level 5 passes there even at evolution 3.
    EXPECT_FALSE(pet->isUpgradeLevelEnableCheckAll())
        << "skill 3 unlocks at evolution 4, skill 2 is at its cap";
    EXPECT_TRUE(pet->isUpgradeLevelEnable(3));
    EXPECT_FALSE(pet->isUpgradeLevelEnable(4)) << "a skill at level 0 is locked";
    pet->setEvolution(4);
    EXPECT_TRUE(pet->isUpgradeLevelEnableCheckAll());

    struct Case {
        int level;
        int steps;
    };
    // The number of steps is the room left under the cap of 30, at most ten: 25 leaves 5 and 12
    // gives the full 10. At the cap itself the answer is 10 again, not 0. Gold and items suffice
    // for ten steps in each case.
    for (const Case& c : {Case{25, 5}, Case{30, 10}, Case{12, 10}, Case{20, 10}}) {
        pet->setPetSkillLevel(2, c.level);
        EXPECT_EQ(pet->getAvailableLevelUpMax10(2), c.steps) << c.level;
    }
}

TEST_F(GrowthRecordTest, APetStopsEvolvingAtTheMaxGrade) {
    // The table has rows well past 20 and the pet can pay, so at evolution 20 only the maximum
    // grade setting stops it.
    costRows("pet_data_evolution", "piece", 25, 1, 1);
    GameManager::SetSettingValue(E_SETTING::PET_MAX_GRADE, 20.0f);
    auto* pet = player.addPet(new InfoPet());
    pet->setPiece(10, false);
    gold = 10;
    pet->setEvolution(19);
    EXPECT_TRUE(pet->isUpgradeEvolutionEnable());
    pet->setEvolution(20);
    EXPECT_FALSE(pet->isUpgradeEvolutionEnable());
    EXPECT_EQ(InfoPet::getPetSkillCondition(4), 7);
    EXPECT_EQ(InfoPet::getPetSkillCondition(5), 0);
}

TEST_F(GrowthRecordTest, CreatureEvolutionSpendsThePiecesOfEveryCreatureOfItsRarity) {
    costRows("zuvuvor_evolution", "piece", 5, 30, 0);
    capRows("zuvuvor_maxlevel", 5, 10);
    lock(14);
    auto* creature = new InfoMonster();
    creature->setIdx(3001);
    creature->setType(E_CHARACTER_TYPE::MONSTER);
    creature->setIsZuvuvor(true);
    creature->setRarity(2);
    creature->setLevel(1);
    creature->setEvolution(1);
    // The step costs 30 pieces and the creature has 10. The second one of rarity 2 brings 20 more,
    // so together they reach the price exactly.
    creature->setPiece(10, false);
    player.addZuvuvor(creature);
    EXPECT_FALSE(creature->isUpgradeEvolutionEnable());
    auto* sameRarity = new InfoMonster();
    sameRarity->setIdx(3002);
    sameRarity->setRarity(2);
    sameRarity->setPiece(20, false);
    player.addZuvuvor(sameRarity);
    EXPECT_TRUE(creature->isUpgradeEvolutionEnable());
}

}  // namespace
