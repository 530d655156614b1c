/*
 * Checks which equipment piece, grade or transfer material GameManager picks. Piece numbers and
 * box grades come from static rules called with plain numbers. Drop grades and transfer materials
 * are looked up in the equipment tables, which the fixture empties around each test and fills
 * through small row builders. Throughout, a result of 0 means that there is no such piece or
 * grade.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

using GM = GameManager;

// These casts let the case tables hold plain numbers, and they also select between the two
// GetEquipPieceIdx overloads, since an int does not turn into an enum by itself.
E_EQUIPMENTINDEX pieceSlot(int slot) { return static_cast<E_EQUIPMENTINDEX>(slot); }
E_MAKINGTYPE pieceCraft(int kind) { return static_cast<E_MAKINGTYPE>(kind); }

// The alternative flag matters for slot 0: grade 3 gives 201 without it and 0 with it, while grade
// 4 with it gives 261. Grades 2 and 11 lie just outside the range that has pieces, and slot 15 has
// none at any grade tried here.
TEST(EquipPieceRulesTest, PiecesBySlotAndGrade) {
    const struct {
        bool alternative;
        int grade;
        int slot;
        int piece;
    } cases[] = {
        {false, 3, 0, 201}, {true, 3, 0, 0},     {true, 4, 0, 261},   {true, 6, 0, 0},     {false, 10, 0, 256},
        {false, 3, 1, 208}, {true, 3, 5, 208},   {false, 10, 6, 235}, {false, 7, 11, 237}, {false, 4, 12, 215},
        {false, 5, 13, 222}, {false, 9, 14, 254}, {false, 5, 15, 0},  {false, 2, 1, 0},    {false, 11, 0, 0},
        {false, 11, 14, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GM::GetEquipPieceIdx(c.alternative, c.grade, pieceSlot(c.slot)), c.piece)
            << c.alternative << "/" << c.grade << "/" << c.slot;
    }
}

// This overload takes the grade first and a crafting kind in place of the slot. With common set,
// kinds 2 and 102 both give 205 at grade 7, but kind 13 gives 261 at grade 4 and kind 14 gives 0
// at grade 3.
TEST(EquipPieceRulesTest, PiecesByCraftingKindAndGrade) {
    const struct {
        int grade;
        int kind;
        bool common;
        int piece;
    } cases[] = {
        {10, 102, false, 230}, {10, 103, false, 235}, {3, 4, false, 208},   {6, 9, false, 231},
        {8, 13, false, 248},   {8, 14, false, 253},   {5, 100, false, 0},   {5, 0, false, 0},
        {4, 13, true, 261},    {3, 14, true, 0},      {7, 2, true, 205},    {7, 102, true, 205},
        {2, 102, false, 0},    {11, 1, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GM::GetEquipPieceIdx(c.grade, pieceCraft(c.kind), c.common), c.piece)
            << c.grade << "/" << c.kind << "/" << c.common;
    }
}

// The second argument is the grade handed back for a box without a fixed one, as 33004 and 33029
// show on either side of the fixed boxes. Neighbours 33010 and 33011 mark the step from grade 7 to
// 8.
TEST(EquipPieceRulesTest, SelectionBoxesFixTheirGrade) {
    const struct {
        int box;
        int grade;
    } cases[] = {{33004, 2}, {33005, 7}, {33010, 7}, {33011, 8}, {33016, 8}, {33022, 9}, {33028, 10}, {33029, 2}};
    for (const auto& c : cases) EXPECT_EQ(GM::GetEquipSelectBoxEquipGrade(c.box, 2), c.grade) << c.box;
}

class EquipTablesRulesTest : public ::testing::Test {
protected:
    void SetUp() override { loader_kit::reset(); }
    void TearDown() override { loader_kit::reset(); }

    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }

    // Grades that are not listed keep the chance a new row starts with, so an empty list makes a
    // row that exists but drops nothing.
    static void dropRow(int index, std::initializer_list<std::pair<int, float>> chances) {
        auto* drop = new InfoEquipDrop();
        drop->setIndex(index);
        for (const auto& [grade, chance] : chances) drop->setGradeChance(grade, chance);
        tables().equipDropList.adopt(drop);
    }

    // The list is a parameter because item, crafting and upgrade recipes share one row type but
    // sit in separate tables. The list takes the row over; the returned pointer lets a test go on
    // changing it in place.
    static InfoMaking* recipe(RecordList<InfoMaking>& list, int result, int grade) {
        auto* making = new InfoMaking();
        making->setResultIdx(result);
        making->setGrade(grade);
        list.adopt(making);
        return making;
    }
};

// Index 1 is asked for before its row exists and gives 0 for both ends, the same as row 2, which
// exists without chances. Row 1 has chances at 2 and 4 only, so the range is 2 to 4 although grade
// 3 cannot drop.
TEST_F(EquipTablesRulesTest, DropGradeRangeSkipsGradesWithoutChance) {
    EXPECT_EQ(GM::GetEquipDropGradeMax(1), 0);
    EXPECT_EQ(GM::GetEquipDropGradeMin(1), 0);
    dropRow(1, {{2, 0.3f}, {4, 0.1f}});
    dropRow(2, {});
    EXPECT_EQ(GM::GetEquipDropGradeMin(1), 2);
    EXPECT_EQ(GM::GetEquipDropGradeMax(1), 4);
    EXPECT_EQ(GM::GetEquipDropGradeMin(2), 0);
    EXPECT_EQ(GM::GetEquipDropGradeMax(2), 0);
}

// The upgrade is looked up at the piece's grade plus one, so grade 5 finds the recipe for 6. The
// answer is true only if that recipe's second material is an item, and the same item results from
// a recipe for the piece's main type.
TEST_F(EquipTablesRulesTest, TransferMaterialIsTheItemMadeFromThePiecesType) {
    // Item recipes of type 4 turn a type 2 piece into item 5002; the upgrade of piece 1001 to
    // grade 6 takes that item as its second material.
    InfoMaking* material = recipe(tables().makingItemList, 5002, 0);
    material->setMakingType(4);
    material->setMaterialIdx(1, 2);
    auto* item = new InfoItem();
    item->setIdx(5002);
    tables().itemList.adopt(item);
    InfoMaking* upgrade = recipe(tables().makingEquipUpgradeList, 1001, 6);
    upgrade->setMaterialType(2, 100);
    upgrade->setMaterialIdx(2, 5002);
    // Without an upgrade to grade 8, piece 1001 falls back on its crafting recipe, which takes none.
    recipe(tables().makingEquipList, 1001, 0);

    InfoEquip piece;
    piece.setIndex(1001);
    piece.setMainType(2);
    const struct {
        int grade;
        int mainType;
        int materialType;
        bool needs;
    } cases[] = {
        {5, 2, 100, true},
        {7, 2, 100, false},  // the crafting recipe's second material is no transfer item
        {5, 3, 100, false},  // no item recipe turns type 3 pieces into a material
        {5, 2, 3, false},    // the second material is not an item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << "/" << c.mainType << "/" << c.materialType);
        // The piece and the upgrade row are shared by the cases, so each case sets all three
        // inputs again.
        piece.setGrade(c.grade);
        piece.setMainType(c.mainType);
        upgrade->setMaterialType(2, c.materialType);
        EXPECT_EQ(GM::IsNeedTransMaterial(&piece), c.needs);
    }
    // The last case left a material type that needs nothing. Going back to the first case's
    // values, which gave true, leaves the emptied item table as the only reason for the final
    // false.
    upgrade->setMaterialType(2, 100);
    piece.setGrade(5);
    piece.setMainType(2);
    EXPECT_FALSE(GM::IsNeedTransMaterial(nullptr));
    // The material must exist in the item table.
    tables().itemList.clear();
    EXPECT_FALSE(GM::IsNeedTransMaterial(&piece));
}

}  // namespace
