/*
 * Tests the two loaders that fill recipe records: making, whose idx sends a row to the item or the
 * equipment list, and equipment_upgrade, whose recipes are found by piece and grade. Both have
 * five material slots, so the builder of those columns and their check are shared. A refresh has
 * to find the existing recipe, rewrite its table values and leave the player's progress alone. The
 * fixture's load serves the making table, so upgrade rows go through loadRow with the table's
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

// Values differ by column and slot, so a mix-up shows: slot 3 has type 5, index 303 and count 6.
// Only the index of slot 1 is left to the caller, because recipes of one product are told apart by
// their first material.
Columns materialColumns(int firstMaterial) {
    Columns row;
    for (int n = 1; n <= 5; ++n) {
        const std::string number = std::to_string(n);
        row.emplace_back("mtype" + number, std::to_string(n + 2));
        row.emplace_back("midx" + number, std::to_string(n == 1 ? firstMaterial : 300 + n));
        row.emplace_back("mcnt" + number, std::to_string(n * 2));
    }
    return row;
}

// Here idx is the making type and not a unique number: several recipes may share it, and e_idx
// names the product.
Columns makingColumns(int makingType, int made, int firstMaterial = 201) {
    Columns row = {{"idx", std::to_string(makingType)},
                   {"e_idx", std::to_string(made)},
                   {"price_type", "2"},
                   {"price", "500"},
                   {"count", "1"},
                   {"exp", "30"},
                   {"m_per", "0.75"}};
    for (auto& column : materialColumns(firstMaterial)) row.push_back(column);
    return row;
}

// The upgraded piece is also its own first material. There is no exp column, which the loader
// accepts; a test that needs one adds it.
Columns upgradeColumns(int upgraded, int grade) {
    Columns row = {{"e_idx", std::to_string(upgraded)},
                   {"grade", std::to_string(grade)},
                   {"price", "9000"},
                   {"count", "1"},
                   {"mgrade1", "5"},
                   {"mgrade2", "4"}};
    for (auto& column : materialColumns(upgraded)) row.push_back(column);
    return row;
}

// Repeats the formulas of materialColumns, so the two must change together.
void expectMaterials(const InfoMaking& record, int firstMaterial) {
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(record.getMaterialType(n), n + 2);
        EXPECT_EQ(record.getMaterialIdx(n), n == 1 ? firstMaterial : 300 + n);
        EXPECT_EQ(record.getMaterialCount(n), n * 2);
    }
    // One past the last slot reads 0.
    EXPECT_EQ(record.getMaterialType(6), 0);
}

class MakingLoaderTest : public loader_kit::TableTest {
protected:
    MakingLoaderTest() : TableTest("making") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(MakingLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoMaking>({
        "making",
        makingColumns(3, 601),
        [](GameManager& m) { return m.equipment().GetMakingItem(601); },
        [](const InfoMaking& record) {
            EXPECT_EQ(record.getMakingType(), 3);
            EXPECT_EQ(record.getResultIdx(), 601);
            EXPECT_EQ(record.getPriceType(), 2);
            EXPECT_EQ(record.getPrice(), 500);
            EXPECT_EQ(record.getCount(), 1);
            EXPECT_EQ(record.getExp(), 30);
            EXPECT_FLOAT_EQ(record.getSuccessRate(), 0.75f);
            // Rows of this table have no grade columns, so the grade and the material grades stay
            // 0.
            EXPECT_EQ(record.getGrade(), 0);
            EXPECT_EQ(record.getMaterialGrade(1), 0);
            expectMaterials(record, 201);
        },
        loader_kit::Rules()
            .ifPresent({"exp"})
            .nullable("mtype%d", 1, 5)
            .nullable("midx%d", 1, 5)
            .nullable("mcnt%d", 1, 5),
    });
}

TEST_F(MakingLoaderTest, UpgradeLoaderKit) {
    loader_kit::checkTable<InfoMaking>({
        "equipment_upgrade",
        upgradeColumns(1020501, 6),
        [](GameManager& m) { return m.equipment().GetMakingEquipUpgrade(1020501, 6); },
        [](const InfoMaking& record) {
            EXPECT_EQ(record.getResultIdx(), 1020501);
            EXPECT_EQ(record.getGrade(), 6);
            EXPECT_EQ(record.getPrice(), 9000);
            EXPECT_EQ(record.getMaterialGrade(1), 5);
            EXPECT_EQ(record.getMaterialGrade(2), 4);
            // Upgrade rows carry no making type, and the field stays 0.
            EXPECT_EQ(record.getMakingType(), 0);
            expectMaterials(record, 1020501);
        },
        loader_kit::Rules()
            .ifPresent({"exp"})
            .nullable("mtype%d", 1, 5)
            .nullable("midx%d", 1, 5)
            .nullable("mcnt%d", 1, 5)
            .nullable("mgrade%d", 1, 2),
    });
}

TEST_F(MakingLoaderTest, MakingTypeChoosesTheList) {
    struct Case {
        int makingType;
        bool item;
    };
    // Each case makes its own product, so the lookups below can find only the record of the
    // current round.
    int made = 1;
    // Of the types tried, 1, 3 and 4 file an item recipe, while 0, 5 and -1 go to the equipment
    // list. The cases 0 and -1 show that an upper bound alone does not decide it.
    for (const Case& c :
         {Case{1, true}, Case{3, true}, Case{4, true}, Case{0, false}, Case{5, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.makingType);
        ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(c.makingType, made), {})));
        // Both lists are checked each time, so a recipe filed in both or in neither would be
        // caught.
        EXPECT_EQ(tables.GetMakingItem(made) != nullptr, c.item);
        EXPECT_EQ(tables.GetMakingEquip(made) != nullptr, !c.item);
        ++made;
    }
    // Each list now holds three recipes, of which only one has the type asked for.
    EXPECT_EQ(tables.GetMakingItemFromMakingType(3).size(), 1u);
    EXPECT_EQ(tables.GetMakingEquipFromMakingType(5).size(), 1u);
}

TEST_F(MakingLoaderTest, ExpMayBeAbsentButMaterialsMustBePresent) {
    // The rules for exp and the materials are opposite. exp may be missing and then reads 0, but
    // must not be null; a material column must be present, but may be null and then reads 0.
    ASSERT_TRUE(load(false, loader_kit::without(makingColumns(3, 601), "exp")));
    EXPECT_EQ(tables.GetMakingItem(601)->getExp(), 0);
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(3, 602), {{"mcnt4", "null"}})));
    EXPECT_EQ(tables.GetMakingItem(602)->getMaterialCount(4), 0);
    // The 1 in brackets is neither the making type nor the product, which are 3 and 603 in this
    // row.
    expectRejected({
        {loader_kit::without(makingColumns(3, 603), "mtype5"), "[mtype5] is Not Found, version 9300"},
        {loader_test::rowJson(makingColumns(3, 603), {{"exp", "null"}}), "[1][exp] is Null, version 9300"},
    });
    EXPECT_EQ(tables.GetMakingItem(603), nullptr);
    // The grade is half of what an upgrade is looked up by, and a row without it is refused.
    EXPECT_FALSE(
        loader_kit::loadRow("equipment_upgrade", false, loader_kit::without(upgradeColumns(7, 6), "grade")));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[grade] is Not Found, version 9300");
    EXPECT_EQ(tables.GetMakingEquipUpgrade().size(), 0u);
}

// Materials are read material by material, so of two faults the one of the lower number is named.
TEST(MakingRows, MaterialsAreReadMaterialByMaterial) {
    // Each row has two faulty columns, and the one in the lower slot must be named. With faults in
    // mtype2 and mcnt1, a loader that read all the types before the counts would name mtype2
    // instead of mcnt1.
    loader_kit::expectFirstFaultNamed({
        {"making", makingColumns(3, 604), {"mtype2", "mcnt1"}, "mcnt1"},
        {"equipment_upgrade", upgradeColumns(7, 6), {"midx3", "mtype4"}, "midx3"},
    });
}

TEST_F(MakingLoaderTest, LookupsByResultAndFirstMaterial) {
    // The first two recipes share type and product and differ only in their first material, 201
    // against 202.
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(2, 601, 201), {})));
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(2, 601, 202), {})));
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(5, 1020501, 1050401), {})));
    EXPECT_EQ(tables.GetMakingItemList(601).size(), 2u);
    EXPECT_EQ(tables.GetMakingItem(601, 202)->getMaterialIdx(1), 202);
    // The product exists but has no recipe starting from 203, and the lookup does not settle for
    // another of its recipes.
    EXPECT_EQ(tables.GetMakingItem(601, 203), nullptr);
    // Goes the other way, from the first material to the product. Material 201 starts an item
    // recipe only, so the equipment lookup gives 0.
    EXPECT_EQ(tables.GetMakingEquipIdx(1050401), 1020501);
    EXPECT_EQ(tables.GetMakingEquipIdx(201), 0);
}

// Two recipes of one product stay two records with their own values, and the player's progress on
// each is kept.
TEST_F(MakingLoaderTest, RefreshRewritesEachRecipeInPlaceAndKeepsProgress) {
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(2, 601, 201), {})));
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(2, 601, 202), {})));
    // A copy of the pointers, taken before the refresh. Comparing it with the list afterwards
    // shows that the same records stand in the same order.
    std::vector<InfoMaking*> recipes = tables.GetMakingItemList(601);
    recipes[1]->setGatheredExp(40);

    // Both rows have type 2 and product 601, so only the first material can tell which recipe each
    // belongs to. Matching by product alone could put both prices on one record.
    ASSERT_TRUE(load(true, loader_test::rowJson(makingColumns(2, 601, 201), {{"price", "1"}})));
    ASSERT_TRUE(load(true, loader_test::rowJson(makingColumns(2, 601, 202), {{"price", "2"}})));
    EXPECT_EQ(tables.GetMakingItemList(601), recipes);
    EXPECT_EQ(recipes[0]->getPrice(), 1);
    EXPECT_EQ(recipes[1]->getPrice(), 2);
    EXPECT_EQ(recipes[1]->getGatheredExp(), 40);
}

TEST_F(MakingLoaderTest, UpgradeRefreshFindsTheRecipeByPieceAndGrade) {
    // Builds a row for one fixed piece, so the recipes in this test differ by grade and by the
    // changes passed in.
    const auto upgrade = [this](int grade, const Columns& changes, bool update) {
        const std::string row = loader_test::rowJson(upgradeColumns(1020501, grade), changes);
        return loader_kit::loadRow("equipment_upgrade", update, row);
    };
    ASSERT_TRUE(upgrade(6, {}, false));
    ASSERT_TRUE(upgrade(7, {}, false));
    InfoMaking* seventh = tables.GetMakingEquipUpgrade(1020501, 7);
    // Neither value has a column in the row, so both would be lost if the refresh built a new
    // record.
    seventh->setGatheredExp(12);
    seventh->setDeliveredCoreCount(1);

    ASSERT_TRUE(upgrade(7, {{"price", "77"}}, true));
    loader_kit::drain();
    EXPECT_EQ(tables.GetMakingEquipUpgrade().size(), 2u);
    EXPECT_EQ(tables.GetMakingEquipUpgrade(1020501, 7), seventh);
    EXPECT_EQ(seventh->getPrice(), 77);
    EXPECT_EQ(seventh->getGatheredExp(), 12);
    EXPECT_EQ(seventh->getDeliveredCoreCount(), 1);
    // The grade 6 recipe has the same piece and first material as the refreshed one, so its
    // unchanged price shows that the grade took part in the match.
    EXPECT_EQ(tables.GetMakingEquipUpgrade(1020501, 6)->getPrice(), 9000);
}

// A refreshed row without "exp" needs none; the player's gathered experience stays.
TEST_F(MakingLoaderTest, ARefreshedRecipeWithoutExpNeedsNone) {
    ASSERT_TRUE(load(false, loader_test::rowJson(makingColumns(5, 1050401, 1020501), {})));
    InfoMaking* equipRecipe = tables.GetMakingEquip(1050401);
    // Ends the test here if the recipe is missing, before the pointer is followed.
    ASSERT_NE(equipRecipe, nullptr);
    ASSERT_EQ(equipRecipe->getExp(), 30);
    equipRecipe->setGatheredExp(9);
    // The missing column has to overwrite the old 30 with 0, not leave it standing. The gathered 9
    // is a separate field and stays.
    ASSERT_TRUE(load(true, loader_kit::without(makingColumns(5, 1050401, 1020501), "exp")));
    loader_kit::drain();
    EXPECT_EQ(tables.GetMakingEquip(1050401), equipRecipe);
    EXPECT_EQ(equipRecipe->getExp(), 0);
    EXPECT_EQ(equipRecipe->getGatheredExp(), 9);

    Columns upgradeRow = upgradeColumns(1020501, 6);
    // The upgrade columns have no exp of their own. Loading 25 first gives the refresh below a
    // value to clear, without which a final 0 would prove nothing.
    upgradeRow.emplace_back("exp", "25");
    ASSERT_TRUE(loader_kit::loadRow("equipment_upgrade", false, loader_test::rowJson(upgradeRow, {})));
    InfoMaking* upgrade = tables.GetMakingEquipUpgrade(1020501, 6);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->getExp(), 25);
    ASSERT_TRUE(loader_kit::loadRow("equipment_upgrade", true, loader_kit::without(upgradeRow, "exp")));
    loader_kit::drain();
    // The pointer is unchanged, so the 0 read next comes from the rewritten record and not from a
    // new one.
    EXPECT_EQ(tables.GetMakingEquipUpgrade(1020501, 6), upgrade);
    EXPECT_EQ(upgrade->getExp(), 0);
}

}  // namespace
