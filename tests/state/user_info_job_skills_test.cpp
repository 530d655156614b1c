/*
 * Checks the player's job passives, the room in bag and storage, and two values derived from
 * settings: the storage price and the secret shop time. Job passives live in four separate lists,
 * chosen by kind (0 or 1) and by whether they are the player's own. The capacity tests instead set
 * public fields on the shared UserInfo and let it count the pieces added. Both fixtures put their
 * part of the state back, since the next test meets the same object.
 */
#include <gtest/gtest.h>

#include "data/equipment/equipment_tables.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/skill_tables.h"
#include "data/world/info_npc_shop.h"
#include "state/presentation/town_shops.h"
#include "state/player_fixture.h"

namespace {

class JobPassiveTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        emptyJobPassives();
    }
    void TearDown() override {
        emptyJobPassives();
        PlayerFixture::TearDown();
    }

    // getJobPassives hands out the held list by reference, so clear() empties the player's list
    // itself. The two loops reach the four combinations of kind and side.
    static void emptyJobPassives() {
        for (int kind : {0, 1})
            for (bool own : {true, false}) user().getJobPassives(kind, own).clear();
    }
};

TEST_F(JobPassiveTest, LevelsAddUpOnOneEntryPerJobAndPassive) {
    // The arguments are kind, job, passive, level and side. Repeating job 3 with passive 7 raises
    // the one entry to 1 + 1 = 2, while passive 8 gets an entry of its own.
    user().addJobPassiveLevel(0, 3, 7, 1, true);
    ASSERT_EQ(user().getJobPassives(0, true).size(), 1u);
    EXPECT_EQ(user().getJobPassives(0, true)[0].getLevel(), 1);
    EXPECT_EQ(user().getJobPassives(0, true)[0].getJobSkillType(), 0);
    user().addJobPassiveLevel(0, 3, 7, 1, true);
    user().addJobPassiveLevel(0, 3, 8, 2, true);
    ASSERT_EQ(user().getJobPassives(0, true).size(), 2u);
    EXPECT_EQ(user().findJobPassive(0, 3, 7, true).getLevel(), 2);
    EXPECT_EQ(user().findJobPassive(0, 3, 8, true).getLevel(), 2);

    // Each of the four lists is its own.
    EXPECT_EQ(user().findJobPassive(0, 3, 7, false).getLevel(), 0);
    EXPECT_EQ(user().findJobPassive(1, 3, 7, true).getLevel(), 0);
    // A lookup that finds nothing returns a blank entry already labelled with the job, passive and
    // kind asked for. It does not insert it, as the empty list below shows.
    const StructJobSkill missing = user().findJobPassive(1, 4, 9, false);
    EXPECT_EQ(missing.getJobType(), 4);
    EXPECT_EQ(missing.getPassive(), 9);
    EXPECT_EQ(missing.getJobSkillType(), 1);
    EXPECT_TRUE(user().getJobPassives(1, false).empty());
}

TEST_F(JobPassiveTest, ResetTouchesOnlyTheSecondLabOfThePlayer) {
    // Only the third and fourth rows share nothing but kind and side, or job and kind, with each
    // other; the reset for job 2 must clear passives 5 and 6 of kind 1 on the own side and leave
    // kind 0, job 3 and the other side alone.
    user().addJobPassive(0, 2, 5, 4, true);
    user().addJobPassive(1, 2, 5, 4, true);
    user().addJobPassive(1, 2, 6, 3, true);
    user().addJobPassive(1, 3, 5, 3, true);
    user().addJobPassive(1, 2, 5, 4, false);
    user().resetJobPassiveLevel(2);
    EXPECT_EQ(user().findJobPassive(0, 2, 5, true).getLevel(), 4);
    EXPECT_EQ(user().findJobPassive(1, 2, 5, true).getLevel(), 0);
    EXPECT_EQ(user().findJobPassive(1, 2, 6, true).getLevel(), 0);
    EXPECT_EQ(user().findJobPassive(1, 3, 5, true).getLevel(), 3);
    EXPECT_EQ(user().findJobPassive(1, 2, 5, false).getLevel(), 4);
}

TEST_F(JobPassiveTest, ValuesAndPricesComeFromTheLabTableOfTheKind) {
    // No table rows: every pair reads 0, and passive 0 never asks.
    user().addJobPassive(0, 1, 0, 3, true);
    EXPECT_EQ(user().getJobPassivePrice1(0, 1, 0, true), 0);
    EXPECT_EQ(user().getJobPassivePrice2(0, 1, 0, true), 0);
    EXPECT_EQ(user().getJobPassiveValue(0, 1, 0, true), 0.0);
    // This pair was never added, so a missing entry and a missing table row together still read as
    // 0.
    EXPECT_EQ(user().getJobPassivePrice1(1, 1, 4, true), 0);
    EXPECT_EQ(user().getJobPassiveValue(1, 1, 4, false), 0.0);
}

class CapacityTest : public PlayerFixture {
protected:
    void TearDown() override {
        user().inventoryBase = 0;
        user().inventoryExtra = 0;
        user().storageBase = 0;
        user().storageExtraCount = 0;
        PlayerFixture::TearDown();
    }

    // The id runs on through both loops, so bag and storage pieces never share one: with 30 and 4
    // the bag takes 1 to 30 and storage 31 to 34.
    static void ownPieces(int inBag, int inStorage) {
        auto* record = new InfoEquip();
        record->setIndex(2000101);
        GameManager::getInstance().equipment().equipList.adopt(record);
        std::uint32_t id = 1;
        for (int i = 0; i < inBag; ++i) user().addEquip({.equipIdx = 2000101, .uniqueId = id++});
        for (int i = 0; i < inStorage; ++i)
            user().addEquip({.equipIdx = 2000101, .uniqueId = id++, .storage = true});
    }
};

TEST_F(CapacityTest, BagAndStorageCountTheirOwnPieces) {
    ownPieces(30, 4);
    // The bag holds 25 + 10 = 35, so with 30 pieces there is room for 5 but not 6. Storage holds
    // 6, so with 4 pieces 2 more fit and 3 do not.
    user().inventoryBase = 25;
    user().inventoryExtra = 10;
    user().storageBase = 6;
    EXPECT_EQ(user().getInventoryCount(), 30);
    EXPECT_EQ(user().getStorageCount(), 4);
    EXPECT_TRUE(user().isInventoryEnough(5));
    EXPECT_FALSE(user().isInventoryEnough(6));
    EXPECT_TRUE(user().isStorageEnough(2));
    EXPECT_FALSE(user().isStorageEnough(3));
}

TEST_F(CapacityTest, StoragePriceStepsWithTheCapacity) {
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_GEM, 50.9f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM, 10.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM_MAX, 300.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM_MAX2, 500.0f);
    user().storageExtraCount = 3;
    // Below 200 the price is 50.9 + 3 * 10 with the fraction dropped, which is 80. From 200 it is
    // the flat 300, and from 300 the flat 500; 199 and 299 sit just under the steps.
    const struct {
        int capacity;
        int price;
    } cases[] = {{199, 80}, {0, 80}, {200, 300}, {299, 300}, {300, 500}, {1000, 500}};
    for (const auto& c : cases) {
        user().storageBase = c.capacity;
        EXPECT_EQ(user().getStoragePrice(), c.price) << c.capacity;
    }
}

TEST_F(CapacityTest, SecretShopTimeIsTheViewTimeAfterClosingInSecondsPlusTheShopsTime) {
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_TIME, 30.7f);
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_VIEW_TIME, 40.2f);
    // The pointer leads to the shop record that the player state also reads, so setting the
    // refresh time here changes the answer below.
    InfoNpcShop* shop = TownShops::GetTownShopInfo(1, 0, 0);
    ASSERT_NE(shop, nullptr);
    // Before any reply told the shop's time it adds nothing.
    shop->setRefreshTime(-1);
    // Both settings lose their fraction before the subtraction: (40 - 30) * 60 = 600. Subtracting
    // first would give 9.5 minutes, or 570 seconds.
    EXPECT_EQ(user().getSecretShopCurTime(), 600);
    shop->setRefreshTime(90);
    EXPECT_EQ(user().getSecretShopCurTime(), 690);
    // The shop goes back to the value that adds nothing.
    shop->setRefreshTime(-1);
}

}  // namespace
