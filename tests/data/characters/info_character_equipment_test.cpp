/*
 * These tests put hand-made pieces on one hero and check both sides of the link: the slot that
 * holds the piece and the wearer number kept by the piece. setEquipment reports nothing, so a
 * refusal shows only in the unchanged slot, wearer and new mark.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"

namespace {

// Hero 101 and pieces owned by the player, made by hand.
class CharacterEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        CharacterTableValues values;
        values.idx = 101;
        hero.setTableData(values);
    }
    void TearDown() override {
        for (InfoEquip* made : pieces) made->release();
    }

    // Each piece starts marked as new, so a test can tell a worn piece, whose mark is cleared,
    // from a refused one. TearDown releases it.
    InfoEquip& piece(std::uint32_t uniqueId) {
        auto* made = new InfoEquip;
        made->setUniqueId(uniqueId);
        made->setNew(true);
        pieces.push_back(made);
        return *made;
    }

    InfoUnit hero;
    std::vector<InfoEquip*> pieces;
};

TEST_F(CharacterEquipmentTest, WearingMarksThePieceAndSwappingFreesTheOldOne) {
    InfoEquip& sword = piece(11);
    InfoEquip& axe = piece(12);
    hero.setEquipment(1, &sword);
    EXPECT_TRUE(hero.isEquipment(1));
    EXPECT_EQ(hero.getEquipment(1), &sword);
    EXPECT_EQ(hero.getEquipmentUniqueIndex(1), 11u);
    EXPECT_EQ(hero.getEquipmentUnitIndex(1), 101);
    EXPECT_FALSE(sword.getNew());

    hero.setEquipment(1, &axe);
    EXPECT_EQ(hero.getEquipment(1), &axe);
    EXPECT_EQ(sword.getWearer(), 0);

    // A null piece empties the slot and must also reset the old piece's wearer to 0, or that piece
    // would count as worn elsewhere.
    hero.setEquipment(1, nullptr);
    EXPECT_FALSE(hero.isEquipment(1));
    EXPECT_EQ(axe.getWearer(), 0);
    EXPECT_EQ(hero.getEquipmentUniqueIndex(1), 0u);
    EXPECT_EQ(hero.getEquipmentUnitIndex(1), 0);
}

TEST_F(CharacterEquipmentTest, APieceWornElsewhereOrStoredIsRefused) {
    InfoEquip& worn = piece(21);
    worn.setWearer(205);
    InfoEquip& stored = piece(22);
    stored.setStorage(true);
    InfoEquip& ring = piece(23);
    hero.setEquipment(3, &ring);

    // A refusal must come before the old piece is taken off: the ring keeps both its slot and its
    // wearer, 101.
    for (InfoEquip* refused : {&worn, &stored}) {
        hero.setEquipment(3, refused);
        EXPECT_EQ(hero.getEquipment(3), &ring);
        EXPECT_EQ(ring.getWearer(), 101);
        EXPECT_TRUE(refused->getNew());
    }
    EXPECT_EQ(worn.getWearer(), 205);
    EXPECT_EQ(stored.getWearer(), 0);
}

// Only the slot's low byte counts; a byte that names no slot holds nothing and takes nothing.
TEST_F(CharacterEquipmentTest, SlotsAreReadByTheirLowByte) {
    InfoEquip& relic = piece(31);
    // 0x106 has the low byte 6, so the relic lands in slot 6.
    hero.setEquipment(0x106, &relic);
    EXPECT_EQ(hero.getEquipment(6), &relic);

    InfoEquip& stray = piece(32);
    // The low bytes here are 0, 7, 0 and 255, all outside the slots 1 to 6.
    for (int slot : {0, 7, 0x100, -1}) {
        hero.setEquipment(slot, &stray);
        EXPECT_EQ(hero.getEquipment(slot), nullptr) << slot;
    }
    EXPECT_EQ(stray.getWearer(), 0);
}

}  // namespace
