#include "data/records/info_equip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pieces of the equipment table by index and grade; the other values play no part here.
class EquipCoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (InfoEquip* made : pieces) made->release();
    }

    InfoEquip* piece(int index, int grade) {
        auto* made = new InfoEquip;
        made->setEquipData(index, 1, 1, 0, "", grade, 0.0f, 0, {}, 0, 0.0f, 0, 0.0f, {}, {}, 0);
        pieces.push_back(made);
        return made;
    }

    std::vector<InfoEquip*> pieces;
};

TEST_F(EquipCoreTest, CoreTypeFollowsTheRecipesAndTheGrade) {
    // 6001 is made from 5001, 5001 from 4001, 5002 from 4002, 5003 from 4004, 4003 from 3001.
    const std::vector<EquipRecipe> recipes = {
        {6001, 5001}, {5001, 4001}, {5002, 4002}, {5003, 4004}, {4003, 3001}, {6002, 6001},
    };
    InfoEquip* materialFive = piece(5001, 5);
    const std::vector<InfoEquip*> gradeFive = {materialFive, piece(5002, 5), piece(5003, 5), piece(7001, 5)};
    const struct {
        int index;
        int grade;
        EQUIP_CORE expected;
    } cases[] = {
        {5001, 5, EQUIP_CORE::HIGH_MATERIAL},  // grade 5 and a first material
        {4001, 4, EQUIP_CORE::HIGH_MATERIAL},  // makes 5001, itself a material
        {4002, 4, EQUIP_CORE::MATERIAL},       // makes 5002, which makes nothing
        {4004, 4, EQUIP_CORE::MATERIAL},      {3001, 3, EQUIP_CORE::MATERIAL},
        {6001, 6, EQUIP_CORE::MATERIAL},      {7001, 5, EQUIP_CORE::NONE},  // no recipe starts from it
        {4005, 4, EQUIP_CORE::NONE},
    };
    for (const auto& c : cases) {
        InfoEquip* made = piece(c.index, c.grade);
        made->checkCoreItemType(recipes, gradeFive);
        EXPECT_EQ(made->getCoreType(), c.expected) << c.index;
    }
}

// A grade-4 material counts high only through the recipe that makes the grade-5 piece.
TEST_F(EquipCoreTest, AGradeFourPieceIsHighOnlyAsTheMaterialOfTheGradeFiveRecipe) {
    InfoEquip* five = piece(5001, 5);
    InfoEquip* four = piece(4001, 4);
    // 4001 starts a recipe, but 5001 is made from 4009.
    const std::vector<EquipRecipe> recipes = {{6001, 5001}, {5001, 4009}, {5009, 4001}};
    four->checkCoreItemType(recipes, {five});
    EXPECT_EQ(four->getCoreType(), EQUIP_CORE::MATERIAL);
}

// The classification is decided afresh each time: without recipes every piece is none.
TEST_F(EquipCoreTest, WithoutRecipesEveryPieceIsNoCoreMaterial) {
    InfoEquip* five = piece(5001, 5);
    five->checkCoreItemType({{6001, 5001}}, {five});
    ASSERT_EQ(five->getCoreType(), EQUIP_CORE::HIGH_MATERIAL);
    five->checkCoreItemType({}, {five});
    EXPECT_EQ(five->getCoreType(), EQUIP_CORE::NONE);
    EXPECT_EQ(piece(1, 1)->getCoreType(), EQUIP_CORE::NONE);
}

}  // namespace
