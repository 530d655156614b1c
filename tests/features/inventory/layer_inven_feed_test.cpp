/*
 * Checks the preview of what a conversion would yield. An item index maps to a kind, a grade and a
 * relic flag, a piece brings its own kind and grade, and the matching experience record is added
 * to the parts row or the relic parts row. Transfer material is counted into six slots instead.
 * The records are loaded before the layer is built, and each choice updates the labels at once.
 */
#include <gtest/gtest.h>

#include <array>

#include "features/inventory/inventory_fixture.h"

namespace {

using inventory_test::InventoryTest;

class LayerInvenFeedTest : public InventoryTest {
protected:
    std::string row(int n) const { return text(layer->getNodes().feedPartsLabels[static_cast<std::size_t>(n)]); }
    std::vector<std::string> slots() const {
        std::vector<std::string> texts;
        for (ZubNode::ZubLabel* label : layer->getNodes().feedTrMatLabels) texts.push_back(text(label));
        return texts;
    }
};

// Grades do not simply rise with the index: 226 and 230 give 6 and 10, 246 and 250 the same grades
// as relics, but 261, 262 and 263 give 4, 5 and 3. An index without a mapping gives zeros.
TEST_F(LayerInvenFeedTest, PieceItemsMapToTheirExperienceKindGradeAndCounter) {
    const struct {
        int index;
        int kind;
        int grade;
        bool relic;
    } cases[] = {{201, 8, 3, false}, {204, 8, 6, false}, {207, 8, 9, false}, {208, 7, 3, false},
                 {215, 7, 4, false}, {219, 7, 5, false}, {220, 7, 3, true},  {224, 7, 4, true},
                 {226, 7, 6, false}, {230, 7, 10, false}, {245, 7, 10, false}, {246, 7, 6, true},
                 {250, 7, 10, true}, {256, 8, 10, false}, {258, 0, 0, false}, {261, 8, 4, true},
                 {262, 8, 5, true},  {263, 8, 3, true},  {264, 0, 0, false}, {200, 0, 0, false}};
    for (const auto& c : cases) {
        const LayerInven::PieceFeed feed = LayerInven::pieceFeedOf(c.index);
        EXPECT_EQ(feed.kind, c.kind) << c.index;
        EXPECT_EQ(feed.grade, c.grade) << c.index;
        EXPECT_EQ(feed.relic, c.relic) << c.index;
    }
}

// Item 226 is kind 7 grade 6, so three of it give 3 * 40 = 120. Item 250 is a relic of grade 10,
// so two give 2 * 200 = 400 in the other row.
TEST_F(LayerInvenFeedTest, PickedItemsFeedPartsAndRelicPartsByTheirRecords) {
    loadExp(7, 6, 40);
    loadExp(7, 10, 200);
    for (int index : {226, 250, 227}) {
        loadItemRow(index, 0, 5, true);
        holdItem(index, 10);
    }
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    layer->onClick_ConvertToComponentMode(nullptr);
    EXPECT_EQ(row(0), "0");
    EXPECT_EQ(row(1), "0");
    layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, 226), 3);
    layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, 250), 2);
    // Item 227 is kind 7 grade 7, which has no record: it adds nothing.
    layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, 227), 5);
    EXPECT_EQ(row(0), "120");
    EXPECT_EQ(row(1), "400");
}

// Kind 5 feeds the relic row and kind 1 the plain row, each by its grade 4 record. The limit of 4
// lets the components mode list both pieces.
TEST_F(LayerInvenFeedTest, SelectedPiecesFeedByMainKindAndGradeInTheComponentsMode) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 4.0f);
    loadExp(5, 4, 30);
    loadExp(1, 4, 7);
    InfoEquip* relic = own(4, 5);
    InfoEquip* plain = own(4, 1);
    makeLayer();
    layer->onClick_ConvertToComponentMode(nullptr);
    layer->onClick_CellEquip(cellOfPiece(relic));
    EXPECT_EQ(row(0), "0");
    EXPECT_EQ(row(1), "30");
    layer->onClick_CellEquip(cellOfPiece(plain));
    EXPECT_EQ(row(0), "7");
    EXPECT_EQ(row(1), "30");
    // Leaving the mode keeps the numbers; the next computation overwrites them all.
    layer->onClick_SelectCancel(nullptr);
    EXPECT_EQ(row(0), "7");
    layer->onClick_ConvertToComponentMode(nullptr);
    EXPECT_EQ(row(0), "0");
    EXPECT_EQ(row(1), "0");
}

// Both pieces are grade 5. The first yields 3003, the third slot counted from 3001, which gets its
// 2. The second yields 3007, past the last slot 3006, so its 4 are not counted anywhere.
TEST_F(LayerInvenFeedTest, TransferMaterialSlotsCountEachResultAndNothingOutsideTheSix) {
    for (int made = 3001; made <= 3006; ++made) loadRow("making", equipment_rows::making(4, made, 1));
    InfoEquip* three = own(5, 1);
    InfoEquip* outside = own(5, 2);
    loadEssence(1, 5, 3003, 2);
    loadEssence(2, 5, 3007, 4);
    makeLayer();
    layer->onClick_ConvertToTrMatMode(nullptr);
    EXPECT_EQ(slots(), std::vector<std::string>(6, "0"));
    layer->onClick_CellEquip(cellOfPiece(three));
    layer->onClick_CellEquip(cellOfPiece(outside));
    EXPECT_EQ(slots(), (std::vector<std::string>{"0", "0", "2", "0", "0", "0"}));
    EXPECT_EQ(layer->getTrMatCounts(), (std::array<int, 6>{0, 0, 2, 0, 0, 0}));
}

}  // namespace
