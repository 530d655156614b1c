/*
 * Switches the markers on top of a CellItem on and off, among them the grade point flag, lock,
 * selection frame, grey look and condition level, and checks when a request is refused. Tests fill
 * a cell first and then call a show method, as the content decides whether the marker applies.
 * Several markers are created only when first needed and hidden afterwards, so a null part means
 * "never shown" while an invisible one means "taken off again". Records are changed in place
 * between calls to see which changes the cell picks up.
 */
#include <gtest/gtest.h>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"
#include "ui/cells/grade_star.h"

namespace {

using platform::Vec2;

class CellItemMarkersTest : public cell_test::CellTest {
protected:
    // Loads a hero row and returns the table's own record, so a test can change the hero and see
    // the cell follow.
    static InfoUnit* loadHero(int id) {
        loadRow("character", loader_test::rowJson(character_rows::hero(id), {}));
        return GameManager::getInstance().characters().GetCharacterInfo(id);
    }
};

TEST_F(CellItemMarkersTest, GradePointFlagsFollowTheSettings) {
    GameManager::SetSettingValue(E_SETTING::GPA_GREEN, 3.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_BLUE, 5.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_PURPLE, 7.0f);
    InfoUnit* hero = loadHero(1);
    ASSERT_NE(hero, nullptr);
    // The settings are inclusive lower limits, and the flag is chosen from the exact points rather
    // than from the rounded label. So 4.99 reads "5.0" but keeps flag 02, because it is below 5,
    // while 5.0 itself moves on to flag 03.
    const struct {
        float point;
        const char* flag;
        const char* label;
    } cases[] = {
        {2.9f, "res/ui/unit/unit_icon_flag_01.png", "2.9"},
        {4.99f, "res/ui/unit/unit_icon_flag_02.png", "5.0"},
        {5.0f, "res/ui/unit/unit_icon_flag_03.png", "5.0"},
        {7.0f, "res/ui/unit/unit_icon_flag_04.png", "7.0"},
    };
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        hero->setGradePoint(c.point);
        cell->setReward(2, 1, 3);
        // The class badge has to be on, since the flag changes its position and that is checked
        // below.
        cell->showClass(true, 0, 3);
        cell->showGradePoint(true);
        const CellItem::Parts& parts = cell->getParts();
        ASSERT_NE(parts.gradeHolder, nullptr);
        EXPECT_TRUE(parts.gradeHolder->isVisible());
        EXPECT_EQ(relative(parts.gradeFlag->getFileName()), c.flag);
        EXPECT_EQ(parts.gradeLabel->getString(), c.label);
        // The class badge steps down below the flag.
        EXPECT_EQ(parts.classBadge->getPosition(), Vec2(0, parts.classBadge->getContentSize().height + 16));
    }
    cell->showGradePoint(false);
    EXPECT_FALSE(cell->getParts().gradeHolder->isVisible());
    // Without the flag the badge returns to its usual place near the top edge of the cell.
    EXPECT_EQ(cell->getParts().classBadge->getPosition(), Vec2(0, kCell - 2));

    // Not a hero cell: no flag.
    CellItem* item = addCell(CellItem::CELLITEM_REWARD);
    item->setReward(3, 501, 1);
    item->showGradePoint(true);
    // The request is ignored for an item, and the holder is not even created.
    EXPECT_EQ(item->getParts().gradeHolder, nullptr);
}

TEST_F(CellItemMarkersTest, TheLockWithoutForceShowsOnlyForLockedEquipment) {
    CellItem* item = addCell(CellItem::CELLITEM_REWARD);
    item->setReward(3, 501, 1);
    // The second argument is the force flag. Without it an item is refused, and no lock sprite is
    // made.
    item->showLock(true, false);
    EXPECT_EQ(item->getParts().lock, nullptr);
    item->showLock(true, true);
    ASSERT_NE(item->getParts().lock, nullptr);
    EXPECT_TRUE(item->getParts().lock->isVisible());
    item->showLock(false, false);
    // Hiding works without force and keeps the sprite, so the part stays non-null from here on.
    EXPECT_FALSE(item->getParts().lock->isVisible());

    InfoEquip* piece = loadEquip(41, 1, 3);
    CellItem* equip = addCell(CellItem::CELLITEM_OWNED);
    equip->setInfo(piece);
    equip->showLock(true, false);
    // Being equipment is not enough: the piece is not locked yet, so the unforced request does
    // nothing.
    EXPECT_EQ(equip->getParts().lock, nullptr);
    piece->setLock(true);
    // Changing the record does not touch the cell by itself. drawInfo(0) redraws the stored
    // content, reads the lock state again and shows the lock without another showLock call.
    equip->drawInfo(0);
    ASSERT_NE(equip->getParts().lock, nullptr);
    EXPECT_TRUE(equip->getParts().lock->isVisible());
}

TEST_F(CellItemMarkersTest, EquipmentInUseCannotBeSelected) {
    InfoEquip* piece = loadEquip(42, 1, 3);
    CellItem* cell = addCell(CellItem::CELLITEM_OWNED);
    cell->setInfo(piece);
    // Before the frame exists nothing is selected.
    cell->setSelect(true);
    EXPECT_FALSE(cell->getSelect());
    // The frame is made here, and setSelect has an effect only once it exists.
    cell->showSelect(true, false);
    ASSERT_NE(cell->getParts().selectFrame, nullptr);
    cell->setSelect(true);
    EXPECT_TRUE(cell->getSelect());
    EXPECT_TRUE(cell->getParts().selectCheck->isVisible());
    // Clears the selection before the piece gets a wearer, so the refusal checked next starts from
    // an unselected cell.
    cell->setSelect(false);

    piece->setWearer(7);
    cell->setSelect(true);
    EXPECT_FALSE(cell->getSelect());
    // The frame is hidden first, so the next call has to decide again. Without force it stays
    // hidden for a worn piece, and with true as the second argument it appears all the same.
    cell->showSelect(false, false);
    cell->showSelect(true, false);
    EXPECT_FALSE(cell->getParts().selectFrame->isVisible());
    cell->showSelect(true, true);
    EXPECT_TRUE(cell->getParts().selectFrame->isVisible());

    // A wearer id of 0 or less means no hero wears the piece.
    piece->setWearer(-1);
    cell->showSelect(false, false);
    cell->showSelect(true, false);
    EXPECT_TRUE(cell->getParts().selectFrame->isVisible());
    cell->setSelect(true);
    EXPECT_TRUE(cell->getSelect());
}

// The plus sign and the button's locked state are switched together: both go on with true and off
// with false.
TEST_F(CellItemMarkersTest, TheGreyLookFreezesThePressEffects) {
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    cell->setReward(3, 501, 1);
    cell->showEmptyMaterial(true);
    ASSERT_NE(cell->getParts().emptyPlus, nullptr);
    EXPECT_TRUE(cell->getParts().emptyPlus->isVisible());
    EXPECT_TRUE(cell->getButton()->stateLocked);
    // Survives a redraw.
    cell->setReward(3, 501, 2);
    EXPECT_TRUE(cell->getParts().emptyPlus->isVisible());
    cell->showEmptyMaterial(false);
    EXPECT_FALSE(cell->getParts().emptyPlus->isVisible());
    EXPECT_FALSE(cell->getButton()->stateLocked);
}

TEST_F(CellItemMarkersTest, GradeStarsTakeTheRelicTypeFromTheEquipment) {
    loadEquip(43, 5, 12);
    CellItem* cell = addCell(CellItem::CELLITEM_OWNED);
    // The reward names only type 5 and index 43, so the relic stars must come from the record. The
    // middle argument of loadEquip is 5 here, against 1 for the other pieces.
    cell->setReward(5, 43, 0);
    const GradeStar* stars = cell->getParts().grade;
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getStarType(), GradeStar::GRADESTAR_RELIC);
    EXPECT_FLOAT_EQ(stars->getScale(), 0.84f);
    EXPECT_FLOAT_EQ(stars->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(stars->getPositionY(), 15.0f);
}

TEST_F(CellItemMarkersTest, ConditionLevelShowsOnlyForHeldBundleBoxes) {
    // The two settings bound the range of item ids that count as boxes. 60002 lies inside it and
    // 501 outside.
    GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 60001.0f);
    GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 60010.0f);
    CellItem* missing = addCell(CellItem::CELLITEM_REWARD);
    missing->setReward(3, 60002, 1);
    EXPECT_EQ(missing->getParts().conditionLv, nullptr);

    // The first cell was drawn before this load and the second after it; otherwise both get the
    // same reward.
    loadItem(60002);
    CellItem* held = addCell(CellItem::CELLITEM_REWARD);
    held->setReward(3, 60002, 1);
    ASSERT_NE(held->getParts().conditionLv, nullptr);
    EXPECT_TRUE(held->getParts().conditionLv->isVisible());
    EXPECT_EQ(held->getParts().conditionLv->getString(), "Lv.0");
    held->setReward(3, 501, 1);
    // Reusing the cell for an item outside the range hides the label instead of removing it.
    EXPECT_FALSE(held->getParts().conditionLv->isVisible());
}

}  // namespace
