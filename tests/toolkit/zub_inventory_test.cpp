/*
 * Drives a small inventory grid with simulated fingers and checks where its pieces end up. The
 * fixture owns the pieces and their list; the grid holds a pointer to that list and its slots hold
 * pointers to the pieces, so a test that changes the list or a piece's icon calls redraw() before
 * looking. Touches then go in as down, move and up or cancel. The outcome is read back from the
 * slots' info pointers, the indices written to told and the taps gathered by tapCallback.
 */
#include "toolkit/zub_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"
#include "toolkit/zub_inventory_info.h"
#include "toolkit/zub_inventory_item.h"
#include "touch_fixture.h"

namespace {

using platform::Vec2;
using ZubNode::ZubInventory;
using ZubNode::ZubInventoryInfo;
using ZubNode::ZubInventoryItem;

// A piece whose index the grid can write. Besides keeping the value, the setter appends it to
// told, so a test can tell a piece that was told its old index again from one that was not told at
// all, and can catch a double notice.
class PieceInfo : public ZubInventoryInfo {
public:
    PieceInfo(int index, int count, std::string icon) : index(index), count(count), icon(std::move(icon)) {}
    int getInventoryIndex() override { return index; }
    void setInventoryIndex(int value) override {
        index = value;
        told.push_back(value);
    }
    int getCount() override { return count; }
    std::string getIconPath() override { return icon; }

    int index;
    int count;
    std::string icon;
    std::vector<int> told;
};

// A 3 × 2 grid of 100 × 100 slots 10 apart at the scene's origin, so that touches land in the
// grid's own space; slot 0 holds a piece counting 7 and slot 1 one counting 2.
class ZubInventoryTest : public toolkit_test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        slot = resources.writePng("res/ui/slot.png", 100, 100);
        iconA = resources.writePng("res/icon/a.png", 60, 60);
        iconB = resources.writePng("res/icon/b.png", 60, 60);
        grid = ZubInventory::create(slot, 3, 2, 10, 10);
        // A fatal failure here makes gtest skip the test body, so the tests use grid without
        // checking it.
        ASSERT_NE(grid, nullptr);
        grid->setPosition(Vec2::ZERO);
        scene()->addChild(grid);
        // The grid gets the list's address while the list is still empty; the pieces go in below
        // and show up at the redraw(). The list must stay the same object for as long as the grid
        // points at it.
        grid->infos = &list;
        grid->tapCallback = [this](ZubInventoryItem* item) { taps.push_back(item->getInventoryIndex()); };
        list = {&first, &second};
        grid->redraw();
    }

    Vec2 centreOf(int index) const { return grid->getItem(index)->getPosition(); }

    testing_support::ResourceDir resources;
    std::string slot;
    std::string iconA;
    std::string iconB;
    PieceInfo first{0, 7, ""};
    PieceInfo second{1, 2, ""};
    std::vector<ZubInventoryInfo*> list;
    ZubInventory* grid = nullptr;
    std::vector<int> taps;

private:
    void TearDown() override {
        // The infos live on the fixture; the slots must not outlive them pointing at them.
        scene()->removeAllChildren();
        TouchTest::TearDown();
    }
};

TEST_F(ZubInventoryTest, SlotsRunLeftToRightFromTheTopLeft) {
    // Width is 3 * 100 + 2 * 10 = 320 and height 2 * 100 + 10 = 210: the spacing lies between
    // slots, with none at the edges.
    EXPECT_EQ(grid->getContentSize(), platform::Size(320, 210));
    EXPECT_EQ(grid->getAnchorPoint(), Vec2::ZERO);
    // y grows upwards, so the top row is centred at 210 - 50 = 160 and slot 3 starts the bottom
    // row at 50. Columns step by 100 + 10.
    const std::vector<Vec2> centres = {{50, 160}, {160, 160}, {270, 160}, {50, 50}, {160, 50}, {270, 50}};
    ASSERT_EQ(grid->items.size(), centres.size());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(centreOf(i), centres[static_cast<size_t>(i)]) << "slot " << i;
        EXPECT_EQ(grid->getItem(i)->getInventoryIndex(), i);
    }
}

TEST_F(ZubInventoryTest, RedrawShowsEachInfoInItsSlotAndLeavesTheRestEmpty) {
    first.icon = iconA;
    second.icon = iconB;
    grid->redraw();
    const ZubInventoryItem* filled = grid->getItem(0);
    EXPECT_TRUE(filled->icon->isVisible());
    EXPECT_EQ(filled->icon->getFileName(), iconA);
    EXPECT_EQ(filled->iconBackground->getFileName(), iconA);
    EXPECT_EQ(filled->iconBackground->getOpacity(), 50);
    EXPECT_EQ(filled->countLabel->getString(), "7");
    EXPECT_EQ(filled->countLabel->getPosition(), Vec2(90, 6));
    EXPECT_EQ(grid->getItem(1)->countLabel->getString(), "2");
    for (int i = 2; i < 6; ++i) {
        const ZubInventoryItem* empty = grid->getItem(i);
        EXPECT_FALSE(empty->icon->isVisible() || empty->iconBackground->isVisible() || empty->countLabel->isVisible())
            << "slot " << i;
    }
}

TEST_F(ZubInventoryTest, InfosOutsideTheSlotsOrWithoutAListAreLeftOut) {
    // Index 9 is past slot 5, the last one. The piece is local to this test, so a slot that kept
    // it would be left with a dangling pointer.
    PieceInfo stray{9, 1, iconA};
    list.push_back(&stray);
    grid->redraw();
    for (const auto& [index, item] : grid->items) EXPECT_NE(item->info, &stray) << "slot " << index;

    // Without a list, redraw() does not empty the grid: slot 0 keeps the piece it had.
    grid->infos = nullptr;
    grid->redraw();
    EXPECT_EQ(grid->getItem(0)->info, &first);
}

TEST_F(ZubInventoryTest, DroppingOnAnEmptySlotMovesTheInfoThere) {
    down(centreOf(0));
    move(Vec2(120, 70));
    // The raised order draws the dragged slot over neighbours left at 0, since its icon travels
    // outside its own slot.
    EXPECT_EQ(grid->getItem(0)->getLocalZOrder(), 1);
    // Only the icon follows the finger, in the slot's own space.
    EXPECT_EQ(grid->getItem(0)->icon->getPosition(), Vec2(120, 70) - centreOf(0) + Vec2(50, 50));
    // The icon now stands at (120, 70) - (50, 160) + (50, 50) = (120, -40), below the slot's
    // bottom edge, while the slot stays put.
    EXPECT_EQ(grid->getItem(0)->getPosition(), centreOf(0));
    up(centreOf(4));

    EXPECT_EQ(grid->getItem(4)->info, &first);
    EXPECT_EQ(grid->getItem(0)->info, nullptr);
    EXPECT_FALSE(grid->getItem(0)->icon->isVisible());
    // Comparing the whole history shows that the piece was told once, not merely that its index
    // ended at 4.
    EXPECT_EQ(first.told, std::vector<int>{4});
    EXPECT_EQ(first.index, 4);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(grid->getItem(0)->getLocalZOrder(), 0);
    EXPECT_EQ(grid->getItem(0)->icon->getPosition(), Vec2(50, 50));
    EXPECT_EQ(grid->dragged, nullptr);
}

TEST_F(ZubInventoryTest, DroppingOnAFilledSlotSwapsAndTellsBoth) {
    down(centreOf(0));
    move(centreOf(1));
    up(centreOf(1));
    EXPECT_EQ(grid->getItem(0)->info, &second);
    EXPECT_EQ(grid->getItem(1)->info, &first);
    EXPECT_EQ(first.told, std::vector<int>{1});
    EXPECT_EQ(second.told, std::vector<int>{0});
    EXPECT_EQ(grid->getItem(0)->countLabel->getString(), "2");
}

TEST_F(ZubInventoryTest, ADropOffEverySlotOrOnItselfSwapsNothingAndTheIconSnapsBack) {
    // The drops are the crossing of the gaps between slots (100 to 110 both ways), a point far
    // outside the grid, and a point inside slot 0 itself.
    for (const Vec2 drop : {Vec2(105, 105), Vec2(600, 600), Vec2(60, 150)}) {
        down(centreOf(0));
        move(drop);
        up(drop);
        EXPECT_EQ(grid->getItem(0)->info, &first) << drop.x << "," << drop.y;
        EXPECT_EQ(grid->getItem(0)->icon->getPosition(), Vec2(50, 50));
        EXPECT_EQ(grid->getItem(0)->getLocalZOrder(), 0);
    }
    EXPECT_TRUE(first.told.empty());
    // The third drop ended in its own slot but had moved by (10, -10), about 14 units, so it
    // counts as a drag and reports no tap.
    EXPECT_TRUE(taps.empty());
}

TEST_F(ZubInventoryTest, ATapReportsTheSlotOnceAndSwapsNothing) {
    down(centreOf(1));
    up(centreOf(1));
    EXPECT_EQ(taps, std::vector<int>{1});
    EXPECT_EQ(grid->getItem(1)->info, &second);
    EXPECT_TRUE(second.told.empty());

    // A tap without a callback set is accepted and simply reports nothing.
    grid->tapCallback = nullptr;
    down(centreOf(1));
    up(centreOf(1));
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(ZubInventoryTest, TouchesOnEmptySlotsOutsideOrOnAHiddenGridPassOn) {
    down(centreOf(3));
    up(centreOf(3));
    down(Vec2(600, 600));
    up(Vec2(600, 600));
    grid->setVisible(false);
    down(centreOf(0));
    up(centreOf(0));
    // One touch each for the empty slot, the point outside and the hidden grid. The next touch, on
    // a filled visible slot, must leave the count at 3.
    EXPECT_EQ(backstopTouches(), 3);
    EXPECT_TRUE(taps.empty());

    grid->setVisible(true);
    down(centreOf(0));
    EXPECT_EQ(backstopTouches(), 3);
    up(centreOf(0));
}

// A second finger while one drags is not taken: the first finger's drop moves its own slot.
TEST_F(ZubInventoryTest, ASecondFingerDuringADragIsNotTaken) {
    down(centreOf(0), 0);
    down(centreOf(1), 1);
    // Slot 1 is filled and would take this touch at another time; during the drag it goes through
    // to the backstop.
    EXPECT_EQ(backstopTouches(), 1);
    move(centreOf(4), 0);
    up(centreOf(4), 0);
    up(centreOf(1), 1);
    EXPECT_EQ(grid->getItem(0)->info, nullptr);
    EXPECT_EQ(grid->getItem(4)->info, &first);
    EXPECT_EQ(grid->getItem(1)->info, &second);
    EXPECT_EQ(grid->getItem(1)->getLocalZOrder(), 0);
    EXPECT_EQ(first.told, std::vector<int>{4});
    EXPECT_TRUE(taps.empty());
}

TEST_F(ZubInventoryTest, ACancelledTouchEndsTheDragWithoutASwapOrATap) {
    down(centreOf(0));
    move(centreOf(4));
    // Slot 4 is empty, so an up here would have moved the piece; the cancel must not.
    cancel(centreOf(4));
    EXPECT_EQ(grid->getItem(0)->info, &first);
    EXPECT_EQ(grid->getItem(0)->getLocalZOrder(), 0);
    EXPECT_EQ(grid->getItem(0)->icon->getPosition(), Vec2(50, 50));
    EXPECT_EQ(grid->dragged, nullptr);
    EXPECT_TRUE(taps.empty());

    // Without a move, an up would have been a tap; the cancel must not report one.
    down(centreOf(1));
    cancel(centreOf(1));
    EXPECT_TRUE(taps.empty());
}

}  // namespace
