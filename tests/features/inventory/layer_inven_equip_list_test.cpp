/*
 * Checks which pieces the inventory layer lists, in what order and where, with side checks on the
 * item and data chip tabs. Pieces, records and settings go in first, then the layer is built, and
 * the tests read ids, positions and visibility back from its cells. A mode change can leave cells
 * in the list without a piece, so readers of the cells have to allow for a null one. The filter
 * popup is a shared object and acts on the layer from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "features/equipment/filter_view.h"
#include "features/inventory/inventory_fixture.h"
#include "platform/ui/scroll_view.h"

namespace {

using inventory_test::InventoryTest;
using LayerInvenEquipListTest = InventoryTest;

// The heights come from rows 170 apart: two rows take 340, a fixed 80 is added, and the equipment
// tab has 15 more, which makes 435. Its first row lies 100 below the top, at 335, and the second
// at 165. Columns are 144 apart, so the fifth cell is at 87 + 4 * 144 = 663 and the sixth is back
// at 87.
TEST_F(LayerInvenEquipListTest, SixPiecesOrItemsFillTwoRowsOfTheGridFromTheTopLeft) {
    for (int i = 0; i < 6; ++i) own(3);
    makeLayer();
    const platform::ScrollView* view = layer->getNodes().scrollViews[LayerInven::TAB_EQUIP];
    ASSERT_FLOAT_EQ(view->getViewSize().width, 750.0f);
    EXPECT_FLOAT_EQ(view->getContainerSize().height, 435.0f);
    const platform::RefVector<CellItem>& cells = layer->getEquipCells();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_FLOAT_EQ(cells.at(0)->getPositionX(), 87.0f);
    EXPECT_FLOAT_EQ(cells.at(0)->getPositionY(), 335.0f);
    EXPECT_FLOAT_EQ(cells.at(4)->getPositionX(), 663.0f);
    EXPECT_FLOAT_EQ(cells.at(5)->getPositionX(), 87.0f);
    EXPECT_FLOAT_EQ(cells.at(5)->getPositionY(), 165.0f);
    EXPECT_FALSE(layer->getNodes().emptyLabel->isVisible());

    // An item tab has neither the 15 of extra height nor the drop: six items fill 420, none 80.
    const platform::ScrollView* items = layer->getNodes().scrollViews[LayerInven::TAB_ITEM];
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    EXPECT_FLOAT_EQ(items->getContainerSize().height, 80.0f);
    for (int index = 301; index <= 306; ++index) {
        loadItemRow(index, 0, 3);
        holdItem(index, 1);
    }
    layer->drawList();
    EXPECT_FLOAT_EQ(items->getContainerSize().height, 420.0f);
    const platform::RefVector<CellItem>& itemCells = layer->getTabCells(LayerInven::TAB_ITEM);
    ASSERT_EQ(itemCells.size(), 6u);
    EXPECT_FLOAT_EQ(itemCells.at(0)->getPositionX(), 87.0f);
    EXPECT_FLOAT_EQ(itemCells.at(0)->getPositionY(), 335.0f);
    EXPECT_FLOAT_EQ(itemCells.at(5)->getPositionX(), 87.0f);
    EXPECT_FLOAT_EQ(itemCells.at(5)->getPositionY(), 165.0f);
}

// The player owns two pieces here, yet the list counts as empty because one is worn and the other
// stored. With no rows the height is the fixed 80 plus 15, so 95 and not zero.
TEST_F(LayerInvenEquipListTest, WornAndStoredPiecesNeverGetACellAndAnEmptyListSaysSo) {
    own(3)->setWearer(101);
    own(3)->setStorage(true);
    makeLayer();
    EXPECT_TRUE(listedIds().empty());
    EXPECT_FLOAT_EQ(layer->getNodes().scrollViews[LayerInven::TAB_EQUIP]->getContainerSize().height, 95.0f);
    ASSERT_NE(layer->getNodes().emptyLabel, nullptr);
    EXPECT_TRUE(layer->getNodes().emptyLabel->isVisible());
    EXPECT_EQ(layer->getNodes().emptyLabel->getString(), "COMMON_1381");
}

// The new piece is grade 5 and still leads two pieces of grade 6, so the new mark outranks the
// grade. Those two differ in the third argument alone, 3 before 0, and they are the pair that
// swaps when the order is reversed.
TEST_F(LayerInvenEquipListTest, NewPiecesComeFirstInBothOrdersAndTheSortButtonReversesTheRest) {
    InfoEquip* a = own(5);
    a->setNew(true);
    InfoEquip* b = own(6, 1, 0);
    InfoEquip* c = own(6, 1, 3);
    makeLayer();
    const std::vector<std::uint32_t> normal = {a->getUniqueId(), c->getUniqueId(), b->getUniqueId()};
    EXPECT_EQ(listedIds(), normal);
    layer->onClick_Sort(layer->getNodes().sortButton);
    const std::vector<std::uint32_t> reversed = {a->getUniqueId(), b->getUniqueId(), c->getUniqueId()};
    EXPECT_EQ(listedIds(), reversed);
    // On an item tab the button only redraws.
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    // The first press left the flag true. If this press also flipped it, it would be false
    // afterwards, which is how the check tells a redraw from a reversal.
    layer->onClick_Sort(layer->getNodes().sortButton);
    EXPECT_TRUE(layer->getEquipOrderFlag());
}

// Grade falls and index rises in the normal order: 15 has grade 4, then 10 and 12 share grade 3.
// The reversed list is the exact mirror, so the index turns round together with the grade.
TEST_F(LayerInvenEquipListTest, DataChipsGoByGradeThenIndexAndTheSortButtonReversesBoth) {
    for (const auto& [index, grade] : {std::pair{12, 3}, std::pair{10, 3}, std::pair{15, 4}}) {
        loadItemRow(index, 1, 3);
        loadDataChip(index, grade);
        holdItem(index, 1);
    }
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_DATACHIP);
    layer->drawTapInfo();
    EXPECT_EQ(listedIndexes(LayerInven::TAB_DATACHIP), (std::vector<int>{15, 10, 12}));
    layer->onClick_Sort(layer->getNodes().sortButton);
    EXPECT_EQ(listedIndexes(LayerInven::TAB_DATACHIP), (std::vector<int>{12, 10, 15}));
}

// With the limit at 4 the components mode takes grade 2 but not 5 or 6. The locked grade 4 piece
// would fit the piece and components modes by its grade, so its absence there is due to the lock.
// Essence records exist for grades 5 and 6, the two pieces that the transfer mode lists.
TEST_F(LayerInvenEquipListTest, EachConversionModeListsOnlyThePiecesItMayTake) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 4.0f);
    InfoEquip* lockedFour = own(4);
    lockedFour->setLock(true);
    InfoEquip* six = own(6);
    InfoEquip* five = own(5);
    InfoEquip* twoWithoutEssence = own(2, 3);
    loadEssence(1, 5, 3001, 1);
    loadEssence(1, 6, 3001, 1);
    makeLayer();
    struct Case {
        int mode;
        std::vector<const InfoEquip*> listed;
    };
    const std::vector<Case> cases = {
        {LayerInven::MODE_PIECE, {five}},
        {LayerInven::MODE_COMPONENT, {twoWithoutEssence}},
        {LayerInven::MODE_TR_MAT, {six, five}},
        {LayerInven::MODE_NONE, {lockedFour, six, five, twoWithoutEssence}},
    };
    for (const auto& c : cases) {
        enterMode(c.mode);
        std::vector<const InfoEquip*> listed;
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip()) listed.push_back(cell->getInfoEquip());
        }
        EXPECT_EQ(listed.size(), c.listed.size()) << layer->getConversionMode();
        for (const InfoEquip* piece : c.listed) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), piece), listed.end())
                << "mode " << layer->getConversionMode() << " grade " << piece->getGrade();
        }
    }
}

// With the box ticked, the piece mode loses grade 5 and the relic, while the components mode loses
// grades 5 and 6 but keeps the relic. The last three pieces are locked, worn and stored, and no
// case expects them.
TEST_F(LayerInvenEquipListTest, ACoreListNarrowsEachModeToItsOwnGradesAndWornOrStoredPiecesNeverShow) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 6.0f);
    InfoEquip* three = own(3);
    InfoEquip* four = own(4);
    InfoEquip* five = own(5);
    InfoEquip* six = own(6);
    InfoEquip* relic = own(3, 5);
    own(3)->setLock(true);
    own(3)->setWearer(101);
    own(4)->setStorage(true);
    makeLayer();
    struct Case {
        const char* name;
        int mode;
        // The no-core box ticked: every piece here has no core, so all of them are in the core list.
        bool coreList;
        std::vector<const InfoEquip*> listed;
    };
    const Case cases[] = {
        {"pieces", LayerInven::MODE_PIECE, false, {three, four, five, relic}},
        {"pieces with a core list", LayerInven::MODE_PIECE, true, {three, four}},
        {"components", LayerInven::MODE_COMPONENT, false, {three, four, five, six, relic}},
        {"components with a core list", LayerInven::MODE_COMPONENT, true, {three, four, relic}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterMode(c.mode);
        // The cases share one layer, so the third also shows that the box ticked in the second
        // does not narrow the mode entered next.
        if (c.coreList) layer->onClick_CoreCheck(c.mode, 0);
        std::vector<std::uint32_t> expected;
        for (const InfoEquip* piece : c.listed) expected.push_back(piece->getUniqueId());
        std::sort(expected.begin(), expected.end());
        std::vector<std::uint32_t> listed = listedIds();
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected);
    }
}

// A cell is shown while its y plus the offset lies between -85 and the view height plus 180. The
// bottom row at 165 comes to -85 at offset -250 and is shown, but to -86 at -251 and is hidden.
// The third offset puts the top row one unit past the upper limit.
TEST_F(LayerInvenEquipListTest, ScrollingShowsOnlyTheCellsInsideTheBandAndNeverAnEmptiedOne) {
    for (int i = 0; i < 10; ++i) own(3);
    for (int i = 0; i < 5; ++i) own(1);
    makeLayer();
    platform::ScrollView* view = layer->getNodes().scrollViews[LayerInven::TAB_EQUIP];
    const platform::RefVector<CellItem>& cells = layer->getEquipCells();
    ASSERT_EQ(cells.size(), 15u);
    // Rows of five from the top: 505, 335 and 165 in a content 605 high.
    ASSERT_FLOAT_EQ(cells.at(0)->getPositionY(), 505.0f);
    ASSERT_FLOAT_EQ(cells.at(10)->getPositionY(), 165.0f);
    const float viewHeight = view->getViewSize().height;
    const auto scrollTo = [view](float y) { view->setContentOffsetInDuration(platform::Vec2(0.0f, y), 0.0f, false); };
    struct Case {
        const char* name;
        float offset;
        std::array<bool, 3> rowShown;
    };
    const Case cases[] = {
        {"bottom row on the lower edge", -250.0f, {true, true, true}},
        {"bottom row just below it", -251.0f, {true, true, false}},
        {"top row just above the upper edge", viewHeight + 180.0f - 505.0f + 1.0f, {false, true, true}},
        {"no offset", 0.0f, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scrollTo(c.offset);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            EXPECT_EQ(cells.at(k)->isVisible(), c.rowShown[k / 5]) << "cell " << k;
        }
    }

    // The pieces mode leaves the grade-1 cells empty; a scroll over them keeps them hidden.
    enterMode(LayerInven::MODE_PIECE);
    // The loop ended at offset 0, so moving away by one and back gives the scroll a real change to
    // handle. At 0 the last row is inside the band, and its missing pieces alone keep it hidden.
    scrollTo(-1.0f);
    scrollTo(0.0f);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(cells.at(k)->isVisible(), k < 10) << "cell " << k;
    }
}

TEST_F(LayerInvenEquipListTest, ApplyingAFilterShowsTheClearButtonAndMovesTheSortButtonAside) {
    own(3);
    own(5);
    makeLayer();
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot);
    filter->showPopup();
    const LayerInven::Nodes& n = layer->getNodes();
    const float filterRight = n.filterButton->getBoundingBox().getMaxX();
    EXPECT_FALSE(n.clearFilterButton->isVisible());
    EXPECT_FLOAT_EQ(n.sortButton->getPositionX(), filterRight + 70.0f);
    // This is a local copy of the filter's entries, so the tick counts for nothing until
    // setAllDatas hands the vector back.
    std::vector<FilterData> grades = filter->getGradeView()->getAllDatas();
    grades[4].checked = true;
    filter->getGradeView()->setAllDatas(grades);
    // Confirm hides the popup, then redraws the list.
    const platform::Size button = filter->getConfirmButton()->getContentSize();
    const platform::Vec2 middle =
        filter->getConfirmButton()->convertToWorldSpace(platform::Vec2(button.width / 2.0f, button.height / 2.0f));
    down(middle);
    up(middle);
    EXPECT_FALSE(filter->isVisible());
    EXPECT_TRUE(n.clearFilterButton->isVisible());
    EXPECT_FLOAT_EQ(n.sortButton->getPositionX(), filterRight + 210.0f);
    EXPECT_EQ(listedIds().size(), 1u);
    layer->onClick_ClearFilter(n.clearFilterButton);
    EXPECT_TRUE(filter->isClearFilter());
    EXPECT_EQ(listedIds().size(), 2u);
}

}  // namespace
