/*
 * Checks the manager's static rule lookups against small tables built by hand. The first fixture
 * seeds growth rows and one creature record; its tests then set settings, ownership and seal
 * levels and compare what the lookups answer. The second starts with no rows of its own: each test
 * adds stages or tiles and flips the player's tile flags. Settings and player flags live outside
 * the fixtures, so both teardowns clear them before the base teardown runs.
 */
#include <gtest/gtest.h>

#include "data/characters/character_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "state/player_fixture.h"

namespace {

constexpr int kZuvuvor = 7001;
// The seal values of the creature's three slots.
constexpr int kSeals[] = {31, 32, 33};

class ZazidudiRulesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GrowthTables& growth = GameManager::getInstance().growth();
        // Seals 31 and 32 get a growth row and 33 gets none, which leaves the third slot to show
        // what a missing row does. Both rows hold the same numbers, so differing results for the
        // two seals come from the slot or level.
        for (int seal : {31, 32}) {
            auto* row = new InfoZuvuvorGroth();
            row->setIdx(seal);
            row->setDefaultValue(2.0f);
            row->setStatAddValue(0.5f);
            row->setRDefaultValue(80.0f);
            row->setRDecreaseValue(5.0f);
            growth.zuvuvorGrothList.adopt(row);
        }
        auto* record = new InfoMonster();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::MONSTER;
        values.idx = kZuvuvor;
        record->setTableData(values);
        // The setter numbers slots from 1 while kSeals and the lookups count from 0: seal 31 is
        // written to slot 1 and found again at index 0.
        for (int slot = 0; slot < 3; ++slot) record->setSealIdx(slot + 1, kSeals[slot]);
        GameManager::getInstance().characters().zuvuvorList.adopt(record);
    }
    void TearDown() override {
        user().clearZuvuvorSealLevel();
        // The settings are cleared by number, so this loop depends on the numeric values of
        // E_SETTING. A setting outside 469 to 478 that a test changes is not reset here.
        for (int n = 469; n <= 478; ++n) GameManager::SetSettingValue(static_cast<E_SETTING>(n), 0.0f);
        PlayerFixture::TearDown();
    }

    // The player's own copy of the creature, at an evolution level.
    void ownZuvuvor(int evolution) {
        // The creature must be given before it is looked up, because the returned pointer is used
        // without a null check.
        giveZuvuvors({kZuvuvor});
        InfoMonster* own = user().getZuvuvor(kZuvuvor);
        own->setEvolution(evolution);
        for (int slot = 0; slot < 3; ++slot) own->setSealIdx(slot + 1, kSeals[slot]);
    }
};

TEST_F(ZazidudiRulesTest, FoodAddsChanceUpToTheCap) {
    // Both settings are fractions while the result is a whole percent: one food gives 5, six give
    // 30, and ten stay at the cap of 30. The useful amount of food is the cap divided by the step,
    // 0.3 / 0.05 = 6.
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP, 0.05f);
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP_MAX, 0.3f);
    const struct {
        int food;
        int percent;
    } cases[] = {{0, 0}, {1, 5}, {6, 30}, {10, 30}};
    for (const auto& c : cases) EXPECT_EQ(GameManager::GetZazidudiGrothAddProb(c.food), c.percent) << c.food;
    EXPECT_EQ(GameManager::GetMaxZazidudiUseBreadCount(), 6);
}

TEST_F(ZazidudiRulesTest, ValueAndChanceFollowTheGrowthRow) {
    // Level 1 is worth the default value and each further level adds the step: level 5 gives 2.0 +
    // 4 * 0.5 = 4.0. Level 0 and a seal without a row both give 0.
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiValue(31, 1), 2.0f);
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiValue(31, 5), 4.0f);
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiValue(31, 0), 0.0f);
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiValue(99, 3), 0.0f);
    // The chance starts to fall after level 1: level 3 gives 80 - 2 * 5 = 70. Level 0 stays at 80
    // rather than being carried back to 85.
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiGrothProb(31, 0), 80.0f);
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiGrothProb(31, 3), 70.0f);
    EXPECT_FLOAT_EQ(GameManager::GetZazidudiGrothProb(99, 3), 0.0f);
    // Indexes count from 0, so -1 marks both a seal the creature lacks and an unknown creature.
    EXPECT_EQ(GameManager::getZazidudiIdx(kZuvuvor, 32), 1);
    EXPECT_EQ(GameManager::getZazidudiIdx(kZuvuvor, 40), -1);
    EXPECT_EQ(GameManager::getZazidudiIdx(7999, 31), -1);
}

TEST_F(ZazidudiRulesTest, SlotsOpenByEvolutionOnlyForAnOwnedCreatureWithAGrowthRow) {
    // Each value is the evolution its slot needs; 0 means no need.
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_UNLOCK_1, 1.0f);
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_UNLOCK_2, 3.0f);
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_UNLOCK_3, 0.0f);
    // Not owned: no slot opens, not even one without an evolution need.
    EXPECT_FALSE(GameManager::IsUnlockZazidudi(kZuvuvor, 0));
    ownZuvuvor(2);
    // Evolution 2 meets the need of 1 but not of 3. Index 3 lies past the last slot and counts as
    // closed.
    EXPECT_TRUE(GameManager::IsUnlockZazidudi(kZuvuvor, 0));
    EXPECT_FALSE(GameManager::IsUnlockZazidudi(kZuvuvor, 1));
    // Seal 33 has no growth row.
    EXPECT_FALSE(GameManager::IsUnlockZazidudi(kZuvuvor, 2));
    EXPECT_FALSE(GameManager::IsUnlockZazidudi(kZuvuvor, 3));

    // Both seals are set to level 3, but slot 1 is still closed, so its passive value is 0. The
    // open slot gives 2.0 + 2 * 0.5 = 3.0.
    user().setZuvuvorSealLevel(kZuvuvor, 0, 3);
    user().setZuvuvorSealLevel(kZuvuvor, 1, 3);
    EXPECT_FLOAT_EQ(user().getZuvuvorSealPassiveVal(kZuvuvor, 31, 0), 3.0f);
    EXPECT_FLOAT_EQ(user().getZuvuvorSealPassiveVal(kZuvuvor, 32, 1), 0.0f);
}

TEST_F(ZazidudiRulesTest, GradeAndPictureBySealLevel) {
    // The levels sit on both sides of each bound: 0 is grade 1, 1 to 4 grade 2, 5 to 9 grade 3,
    // and 10 grade 4. Grades 1 and 2 share a picture, so the picture changes just at the two
    // settings.
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_ANI_CONDITION_1, 5.0f);
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_ANI_CONDITION_2, 10.0f);
    const struct {
        int level;
        int grade;
        const char* picture;
    } cases[] = {{0, 1, "s_ui_1.png"}, {1, 2, "s_ui_1.png"}, {4, 2, "s_ui_1.png"},
                 {5, 3, "s_ui_2.png"}, {9, 3, "s_ui_2.png"}, {10, 4, "s_ui_3.png"}};
    for (const auto& c : cases) {
        // The creature is not given to the player in this test, so a grade needs a stored level
        // but no ownership.
        user().setZuvuvorSealLevel(kZuvuvor, 1, c.level);
        EXPECT_EQ(GameManager::GetZazidudiGrade(kZuvuvor, 1), c.grade) << c.level;
        EXPECT_EQ(GameManager::GetZazidudiGradePath(kZuvuvor, 1), c.picture) << c.level;
    }
    // A seal of 0 or a level of 0 falls back to one fixed name.
    EXPECT_EQ(GameManager::GetZazidudiIconPath(31, 2), "31_2.png");
    EXPECT_EQ(GameManager::GetZazidudiIconPath(0, 2), "7001_1.png");
    EXPECT_EQ(GameManager::GetZazidudiIconPath(31, 0), "7001_1.png");
}

class IndianaRulesTest : public PlayerFixture {
protected:
    void TearDown() override {
        // The whole board is reset, whichever tiles a test touched, so that no opened tile reaches
        // the next test.
        for (int tile = 0; tile < UserInfo::kIndianaTiles; ++tile) {
            user().setIndianaTileUnlocked(tile, false);
            user().setIndianaTileCleared(tile, false);
        }
        PlayerFixture::TearDown();
    }

    static void addTile(int stage, int group, int number, int type) {
        auto* tile = new InfoIndianaRandom();
        tile->setStageIdx(stage);
        tile->setGroup(group);
        tile->setTileNum(number);
        tile->setTileType(type);
        GameManager::getInstance().eventBattles().indianaRandomList.adopt(tile);
    }
};

TEST_F(IndianaRulesTest, LastStageIsTheLastRow) {
    // An empty table gives 0. With rows added as 3, 9, 5 the answer is 5, the row added last and
    // not the highest stage.
    EXPECT_EQ(GameManager::GetMaxIndianaStageIdx(), 0);
    for (int stage : {3, 9, 5}) {
        auto* row = new InfoIndianaMain();
        row->setStageIdx(stage);
        GameManager::getInstance().eventBattles().indianaMainList.adopt(row);
    }
    EXPECT_EQ(GameManager::GetMaxIndianaStageIdx(), 5);
}

TEST_F(IndianaRulesTest, AGroupHoldsARewardWhileAnUnlockedRewardTileIsNotCleared) {
    // Tiles are numbered from 1 in the table, from 0 on the board.
    addTile(1, 2, 3, 4);
    addTile(1, 2, 4, 5);
    addTile(1, 2, 5, 1);
    UserInfo& info = user();
    EXPECT_FALSE(GameManager::GetIndianaRemainReward(1, 2));  // all still locked
    info.setIndianaTileUnlocked(4, true);                     // a plain tile
    EXPECT_FALSE(GameManager::GetIndianaRemainReward(1, 2));
    info.setIndianaTileUnlocked(3, true);
    EXPECT_TRUE(GameManager::GetIndianaRemainReward(1, 2));
    // Group 3 has no tiles, so the open reward in group 2 must not count for it.
    EXPECT_FALSE(GameManager::GetIndianaRemainReward(1, 3));
    info.setIndianaTileCleared(3, true);
    info.setIndianaTileUnlocked(2, true);
    info.setIndianaTileCleared(2, true);
    EXPECT_FALSE(GameManager::GetIndianaRemainReward(1, 2));  // all cleared
}

}  // namespace
