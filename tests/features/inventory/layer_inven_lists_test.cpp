/*
 * Checks what a tap does in the inventory lists, and which items those lists hold. The same tap
 * opens a popup while browsing, but picks an item or toggles a piece while a conversion mode is
 * on, so the tests set the tab and mode before they tap. Items are picked through a count popup,
 * whose answer is written both on the cell and on the item. Popups, player data and the battle
 * object are shared, so the tests look them up through their accessors.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "features/equipment/data_chip_popup.h"
#include "features/inventory/inventory_fixture.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/resource_popup.h"

namespace {

using inventory_test::InventoryTest;

class LayerInvenListsTest : public InventoryTest {
protected:
    // Tab 1 in the components mode.
    void openPicking() {
        makeLayer();
        layer->setCurrentTab(LayerInven::TAB_ITEM);
        layer->drawTapInfo();
        layer->onClick_ConvertToComponentMode(nullptr);
    }
    // Returns the first count popup that is visible, or null. The visibility test matters because
    // a popup may still be in the scene's list after it was hidden.
    static CountPopup* shownCountPopup() {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* count = dynamic_cast<CountPopup*>(popup); count && count->isVisible()) return count;
        }
        return nullptr;
    }
    // Null stands for a missing cell as well as for a cell without a mark, so tests assert the
    // cell itself first where the difference matters.
    static ZubNode::ZubLabel* countMark(CellItem* cell) {
        return cell ? dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByName("selectCount")) : nullptr;
    }
};

// Item 226 is the one row loaded with the piece flag, so it alone stays in the components mode.
// Leaving the mode brings 301 back without a change of tab.
TEST_F(LayerInvenListsTest, TheComponentsModeListsOnlyPieceItemsAndBrowsingListsThemAll) {
    loadItemRow(226, 0, 5, true);
    loadItemRow(301, 0, 3, false);
    loadItemRow(600, 0, 3, false);
    loadItemRow(302, 0, 3, false);
    for (int index : {226, 301, 600}) holdItem(index, 2);
    openPicking();
    EXPECT_EQ(listedIndexes(LayerInven::TAB_ITEM), (std::vector<int>{226}));
    layer->onClick_SelectCancel(nullptr);
    // Item 600 and an item not held are never listed.
    EXPECT_EQ(listedIndexes(LayerInven::TAB_ITEM), (std::vector<int>{226, 301}));
}

// Item 302 is given to the player after the list was drawn, so it can appear only if the reset
// really draws the grid again.
TEST_F(LayerInvenListsTest, TheFilterResetRedrawsTheItemGridThoughItHasNoFilter) {
    loadItemRow(301, 0, 3, false);
    loadItemRow(302, 0, 3, false);
    holdItem(301, 2);
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    EXPECT_EQ(listedIndexes(LayerInven::TAB_ITEM), (std::vector<int>{301}));
    holdItem(302, 1);
    layer->onClick_ClearFilter(nullptr);
    EXPECT_EQ(listedIndexes(LayerInven::TAB_ITEM), (std::vector<int>{301, 302}));
}

// The player holds 250, but the slider stops at 100. A count of 7 has to show in four places: the
// cell's selection, its dark cover, its mark and the item's selected count. Zero must be allowed
// in the popup because confirming it is the way to undo a pick, which also removes the mark.
TEST_F(LayerInvenListsTest, TappingAPieceItemAsksACountOfAtMostAHundredAndTheCountMarksTheCell) {
    loadItemRow(226, 0, 5, true);
    InfoItem* item = holdItem(226, 250);
    openPicking();
    CellItem* cell = cellOfItem(LayerInven::TAB_ITEM, 226);
    ASSERT_NE(cell, nullptr);
    layer->onClick_CellItem(cell);
    CountPopup* popup = shownCountPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getIsAllowZero());
    EXPECT_EQ(popup->getSliderMaximum(), 100);
    EXPECT_EQ(text(popup->getTitleLabel()), "COMMON_2305");

    popup->setSliderValue(7);
    popup->onClick_Confirm();
    EXPECT_EQ(shownCountPopup(), nullptr);
    EXPECT_TRUE(cell->getSelect());
    ASSERT_NE(cell->getParts().blind, nullptr);
    EXPECT_TRUE(cell->getParts().blind->isVisible());
    ASSERT_NE(countMark(cell), nullptr);
    EXPECT_EQ(countMark(cell)->getString(), "7");
    EXPECT_EQ(item->getSelectedCount(), 7);
    ASSERT_EQ(layer->getPickedItems().size(), 1u);

    layer->onClick_CellItem(cell);
    popup = shownCountPopup();
    ASSERT_NE(popup, nullptr);
    popup->setSliderValue(0);
    popup->onClick_Confirm();
    EXPECT_FALSE(cell->getSelect());
    EXPECT_FALSE(cell->getParts().blind->isVisible());
    EXPECT_EQ(countMark(cell), nullptr);
    EXPECT_TRUE(layer->getPickedItems().empty());
}

// The chosen count of 1 plays no part: the first case gives 3 * 100 + 2 * 50 = 400 from the held
// counts. The second comes to 2,000,000 * 2,000 + 1 = 4,000,000,001, beyond an int, so the label
// stops at 2,147,483,647. Items of the first case remain held during the second, which therefore
// uses other indexes.
TEST_F(LayerInvenListsTest, ThePriceSumsTheWholeHeldCountOfEachSelectedItemUpToTheMostAnIntHolds) {
    const struct {
        const char* name;
        int first;
        int second;
        int firstPrice;
        std::uint32_t firstHeld;
        int secondPrice;
        std::uint32_t secondHeld;
        const char* label;
    } cases[] = {
        {"whole held counts", 226, 227, 100, 3, 50, 2, "400"},
        {"beyond an int", 228, 229, 2000000, 2000, 1, 1, "2,147,483,647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadItemRow(c.first, 0, 5, true, c.firstPrice);
        loadItemRow(c.second, 0, 5, true, c.secondPrice);
        holdItem(c.first, c.firstHeld);
        holdItem(c.second, c.secondHeld);
        openPicking();
        layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, c.first), 1);
        layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, c.second), 1);
        layer->drawSellPrice();
        EXPECT_EQ(text(layer->getNodes().priceLabel), c.label);
        EXPECT_FALSE(layer->getNodes().pricePanel->isVisible());
        layer->removeFromParent();
    }
}

// The replaced opener records the piece and slot, so the test can see that 7 was taken from the
// battle object. That object is shared, which is why the slot type goes back to 0 at the end.
TEST_F(LayerInvenListsTest, TappingAPieceWhileBrowsingOpensItForTheBattlesSlotAndClearsItsMarks) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setSlotType(7);
    InfoEquip* piece = own(5);
    piece->setNew(true);
    std::vector<std::pair<InfoEquip*, int>> opened;
    LayerInven::SetEquipPopupOpener([&opened](InfoEquip* shown, int slot) { opened.emplace_back(shown, slot); });
    makeLayer();
    CellItem* cell = cellOfPiece(piece);
    ASSERT_NE(cell, nullptr);
    cell->showAlarm(true);
    layer->onClick_CellEquip(cell);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, piece);
    EXPECT_EQ(opened[0].second, 7);
    EXPECT_FALSE(piece->getNew());
    ASSERT_NE(cell->getParts().alarm, nullptr);
    EXPECT_FALSE(cell->getParts().alarm->isVisible());
    battle->setSlotType(0);
}

// The button selects the whole grade as long as one listed piece of it is unselected, and lets go
// when all are selected. That is why the press after a single deselection selects again and the
// next one clears.
TEST_F(LayerInvenListsTest, SelectingByGradeTakesEveryListedPieceOfThatGradeOrLetsThemAllGo) {
    InfoEquip* first = own(3);
    InfoEquip* second = own(3);
    InfoEquip* four = own(4);
    makeLayer();
    enterMode(LayerInven::MODE_PIECE);
    ZubNode::ZubSpriteButton* gradeThree = layer->getNodes().gradeButtons[2];
    ASSERT_EQ(gradeThree->getTag(), 3);
    layer->onClick_SelectGrade(gradeThree);
    EXPECT_TRUE(cellOfPiece(first)->getSelect());
    EXPECT_TRUE(cellOfPiece(second)->getSelect());
    EXPECT_FALSE(cellOfPiece(four)->getSelect());
    // One of them let go: the next press takes it again.
    layer->onClick_CellEquip(cellOfPiece(second));
    layer->onClick_SelectGrade(gradeThree);
    EXPECT_TRUE(cellOfPiece(second)->getSelect());
    layer->onClick_SelectGrade(gradeThree);
    for (CellItem* cell : layer->getEquipCells()) EXPECT_FALSE(cell->getSelect());
}

}  // namespace

namespace {

// Both taps clear the new mark, but the dots end differently. Item 36001 lies in the bundle box
// range of 36001 to 36010, and its row's last value, 5, is below the account level of 10, so its
// dot stays. Item 701 is outside the range and had its dot for being new, so it goes.
TEST_F(LayerInvenListsTest, BrowsingTapsOpenTheItemOrChipAndRedrawTheCellsDot) {
    GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 36001.0f);
    GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 36010.0f);
    UserInfo::getInstance().setAccountLevel(10);
    loadItemRow(36001, 2, 3, false, 0, 5);
    loadItemRow(701, 2, 4, false);
    holdItem(36001, 1)->setNew(true);
    holdItem(701, 1)->setNew(true);
    loadItemRow(12, 1, 3);
    loadDataChip(12, 3);
    holdItem(12, 1)->setNew(true);
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM2);
    layer->drawTapInfo();
    for (const auto& [index, dotAfter] : {std::pair{36001, true}, std::pair{701, false}}) {
        CellItem* cell = cellOfItem(LayerInven::TAB_ITEM2, index);
        ASSERT_NE(cell, nullptr) << index;
        ASSERT_NE(cell->getParts().alarm, nullptr) << index;
        EXPECT_TRUE(cell->getParts().alarm->isVisible()) << index;
        layer->onClick_CellItem(cell);
        EXPECT_FALSE(UserInfo::getInstance().getItem(index)->getNew()) << index;
        EXPECT_EQ(cell->getParts().alarm->isVisible(), dotAfter) << index;
    }
    EXPECT_TRUE(ResourcePopup::shared()->isVisible());

    layer->setCurrentTab(LayerInven::TAB_DATACHIP);
    layer->drawTapInfo();
    CellItem* chipCell = layer->getTabCells(LayerInven::TAB_DATACHIP).at(0);
    layer->onClick_CellItem(chipCell);
    ASSERT_NE(DataChipPopup::shared(), nullptr);
    EXPECT_EQ(DataChipPopup::shared()->getChip(), chipCell->getInfoDataChip());
    EXPECT_FALSE(chipCell->getParts().alarm->isVisible());
}

// The layer starts on the equipment tab, so the first hide may clear the piece's mark but not the
// item's. The item loses its mark once its own tab has been drawn and hidden.
TEST_F(LayerInvenListsTest, HidingTheTabClearsTheMarksOfWhatItDrew) {
    InfoEquip* piece = own(3);
    piece->setNew(true);
    loadItemRow(701, 2, 4, false);
    InfoItem* item = holdItem(701, 1);
    item->setNew(true);
    makeLayer();
    layer->hideMenuLayer();
    EXPECT_FALSE(piece->getNew());
    // The fourth tab was never drawn.
    EXPECT_TRUE(item->getNew());
    layer->setCurrentTab(LayerInven::TAB_ITEM2);
    layer->drawTapInfo();
    layer->hideMenuLayer();
    EXPECT_FALSE(item->getNew());
}

}  // namespace
