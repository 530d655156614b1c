/*
 * Checks how a reward cell shows its icon and count and when it passes a click on. The fixture
 * prepares the frame image and the game data, and addCell puts a cell at (200, 200), where the
 * taps are aimed. Each setReward call gives a type, an index and a count, and the tests read back
 * both what is drawn and what the cell kept.
 */
#include "ui/cell_item.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Vec2;

class CellItemTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        resources.writePng("res/ui/common/common_icon_bg_8.png", 90, 90);
        resources.write("fonts/font_bm.fnt", "font");
        GameManager::InitAllData();
    }
    void TearDown() override {
        PlatformTest::TearDown();
        // The game data is shared by all tests, so it is set up anew here, after a test may have
        // added records such as equipment 77.
        GameManager::InitAllData();
    }

    CellItem* addCell(CellItem::ClickCallback callback = {}) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, std::move(callback));
        cell->setPosition(200, 200);
        scene()->addChild(cell);
        return cell;
    }

    testing_support::ResourceDir resources;
};

TEST_F(CellItemTest, AnEmptyCellShowsOnlyItsFrame) {
    CellItem* cell = addCell();
    EXPECT_EQ(cell->getKind(), CellItem::CELLITEM_REWARD);
    EXPECT_EQ(cell->getContentSize(), platform::Size(90, 90));
    EXPECT_EQ(cell->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // Half of the 90 by 90 frame, so the button sits in the middle of the cell.
    EXPECT_EQ(cell->getButton()->getPosition(), Vec2(45, 45));
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());

    // A real reward goes in first, so the checks below prove that a zero reward clears a drawn
    // cell, not merely that a new cell starts empty.
    cell->setReward(1, 2, 50);
    cell->setReward(0, 0, 0);
    EXPECT_EQ(cell->getRewardType(), 0);
    EXPECT_EQ(cell->getRewardCount(), 0);
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
}

TEST_F(CellItemTest, CountsAreShortened) {
    // Counts from a thousand up are cut to one decimal and not rounded: 123456 / 1000 is 123.456
    // and shows as "123.4K". The cell itself keeps the full number.
    const struct {
        int count;
        const char* shown;
    } cases[] = {{999, "999"}, {1234, "1.2K"}, {123456, "123.4K"}, {1234567, "1.2M"}};
    CellItem* cell = addCell();
    for (const auto& c : cases) {
        cell->setReward(1, 2, c.count);
        EXPECT_TRUE(cell->getCountLabel()->isVisible());
        EXPECT_EQ(cell->getCountLabel()->getString(), c.shown);
        EXPECT_EQ(cell->getRewardCount(), c.count);
    }
    EXPECT_EQ(cell->getCountLabel()->getPosition(), Vec2(90 * 0.88f, 90 * 0.2f));
    // This type hides the count even though 3 was passed.
    cell->setReward(22, 0, 3);
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
}

TEST_F(CellItemTest, EquipmentShowsTheTableRecordWithoutACount) {
    JsonDocument row;
    row.Parse(R"({"idx": 77, "type_main": 1, "type_sub": 1, "resource_idx": 1, "name": "e", "grade": 3,
                  "st_level": 0, "value": 1, "sv1": 0, "sv2": 0, "sv3": 0, "sv4": 0, "pt1": 0, "pt2": 0,
                  "pv1": 0, "pv2": 0, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0, "pv1_10": 0, "pv2_7": 0, "pv2_8": 0,
                  "pv2_9": 0, "pv2_10": 0, "material": 0})");
    // The index in the row, 77, is the one setReward looks up below, so the test stops here if the
    // row is refused.
    ASSERT_TRUE(GameManager::getInstance().LoadTableRow("equipment", false, row));
    CellItem* cell = addCell();
    cell->setReward(5, 77, 9);
    EXPECT_EQ(cell->getRewardType(), 5);
    EXPECT_EQ(cell->getRewardIndex(), 77);
    // The 9 passed for an equipment reward is dropped and not kept as a count.
    EXPECT_EQ(cell->getRewardCount(), 0);
    EXPECT_TRUE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());

    // No row has index 78, so the cell turns empty and does not go on showing 77.
    cell->setReward(5, 78, 9);
    EXPECT_EQ(cell->getRewardType(), 0);
}

TEST_F(CellItemTest, AClickRunsTheCallbackUnlessTheButtonsTouchIsOff) {
    CellItem* clicked = nullptr;
    int clicks = 0;
    CellItem* cell = addCell([&](CellItem* sender) {
        clicked = sender;
        ++clicks;
    });
    // An empty cell takes no click.
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 0);
    cell->setReward(1, 2, 50);
    tap(Vec2(200, 200));
    EXPECT_EQ(clicked, cell);
    EXPECT_EQ(clicks, 1);

    // The reward stays set, so only the button's touch setting can be what stops this tap.
    cell->getButton()->setTouchEnabled(false, false);
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
