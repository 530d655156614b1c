#include "toolkit/zub_grid_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace {

using platform::ScrollView;
using platform::Size;
using platform::TableViewCell;
using platform::Vec2;
using Direction = ScrollView::Direction;
using Order = ZubGridView::VerticalFillOrder;

std::vector<std::int64_t> range(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> out(static_cast<std::size_t>(last - first + 1));
    std::iota(out.begin(), out.end(), first);
    return out;
}

// A screen's side of a grid: `count` entries of one cell size unless `sizes` gives each its own;
// cells come from the reuse queue when it has one. Records what the grid tells it.
class GridScreen : public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    Size tableCellSizeForIndex(ZubGridView* grid, std::int64_t index) override {
        return sizes.empty() ? cellSize : sizes.at(static_cast<std::size_t>(index));
    }
    Size cellSizeForTable(ZubGridView* grid) override { return cellSize; }
    TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override {
        ++cellsAsked;
        TableViewCell* cell = grid->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++cellsMade;
        }
        return cell;
    }
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override { return count; }

    void tableCellTouched(ZubGridView* grid, TableViewCell* cell) override { record("touched", cell); }
    void tableCellHighlight(ZubGridView* grid, TableViewCell* cell) override { record("highlight", cell); }
    void tableCellUnhighlight(ZubGridView* grid, TableViewCell* cell) override {
        record("unhighlight", cell);
    }
    void tableCellWillRecycle(ZubGridView* grid, TableViewCell* cell) override { record("recycle", cell); }
    void scrollViewDidScroll(ScrollView* view) override { ++scrolls; }

    // Touch notices only: recycling is checked on its own.
    std::vector<std::string> touchEvents() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.rfind("recycle", 0) != 0) out.push_back(e);
        }
        return out;
    }

    std::int64_t count = 0;
    Size cellSize{100, 120};
    std::vector<Size> sizes;
    int cellsAsked = 0;
    int cellsMade = 0;
    int scrolls = 0;
    std::vector<std::string> events;

private:
    void record(const char* what, const TableViewCell* cell) {
        events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
};

class ZubGridViewTest : public support::PlatformTest {
protected:
    // Called the way screens do: create, delegate, direction, fill order, add, reload.
    ZubGridView* makeGrid(const Size& view, int perLine, Order order,
                          Direction direction = Direction::VERTICAL) {
        grid = ZubGridView::create(&screen, view, perLine);
        grid->setDelegate(&screen);
        grid->setDirection(direction);
        grid->setVerticalFillOrder(order);
        scene()->addChild(grid);
        grid->reloadData();
        return grid;
    }

    std::vector<std::int64_t> shown() const {
        std::vector<std::int64_t> out;
        for (auto* child : grid->getContainer()->getChildren()) {
            if (auto* cell = dynamic_cast<TableViewCell*>(child)) out.push_back(cell->getIdx());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Vec2 positionOf(std::int64_t index) const {
        TableViewCell* cell = grid->cellAtIndex(index);
        EXPECT_NE(cell, nullptr) << "cell " << index;
        return cell ? cell->getPosition() : Vec2(-1, -1);
    }

    // Every cell of a uniform 3-per-line vertical grid filled bottom-up sits on its own slot.
    void expectUniformLayout(std::int64_t count) {
        EXPECT_EQ(shown(), range(0, count - 1));
        for (std::int64_t i = 0; i < count; ++i) {
            EXPECT_EQ(positionOf(i), Vec2(static_cast<float>(i % 3 * 100), static_cast<float>(i / 3 * 120)))
                << "cell " << i;
            if (auto* cell = grid->cellAtIndex(i)) {
                EXPECT_EQ(cell->getIdx(), i);
            }
        }
    }

    static void down(const Vec2& p, int id = 0) { dispatcher()->injectTouchBegan(id, p); }
    static void move(const Vec2& p, int id = 0) { dispatcher()->injectTouchMoved(id, p); }
    static void up(const Vec2& p, int id = 0) { dispatcher()->injectTouchEnded(id, p); }
    static platform::EventDispatcher* dispatcher() {
        return platform::Director::getInstance()->getEventDispatcher();
    }

    GridScreen screen;
    ZubGridView* grid = nullptr;
};

TEST_F(ZubGridViewTest, LinesStackAlongTheScrollAxis) {
    using Cells = std::vector<Vec2>;
    const struct {
        const char* what;
        Direction direction;
        std::int64_t count;
        Cells positions;
        Size content;
    } cases[] = {
        {"7 vertical", Direction::VERTICAL, 7,
         Cells{{0, 0}, {100, 0}, {200, 0}, {0, 120}, {100, 120}, {200, 120}, {0, 240}}, Size(400, 360)},
        {"6 vertical, last line complete", Direction::VERTICAL, 6,
         Cells{{0, 0}, {100, 0}, {200, 0}, {0, 120}, {100, 120}, {200, 120}}, Size(400, 240)},
        {"7 horizontal", Direction::HORIZONTAL, 7,
         Cells{{0, 0}, {0, 120}, {0, 240}, {100, 0}, {100, 120}, {100, 240}, {200, 0}}, Size(300, 500)},
    };
    for (const auto& c : cases) {
        screen.count = c.count;
        makeGrid(Size(400, 500), 3, Order::BOTTOM_UP, c.direction);
        EXPECT_EQ(shown(), range(0, c.count - 1)) << c.what;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(positionOf(static_cast<std::int64_t>(i)), c.positions[i]) << c.what << " cell " << i;
        }
        EXPECT_EQ(grid->getContainerSize(), c.content) << c.what;
        grid->removeFromParent();
    }
}

TEST_F(ZubGridViewTest, LineIsAsLongAsItsLastCell) {
    screen.count = 5;
    screen.sizes = {Size(100, 50), Size(100, 80), Size(100, 30), Size(100, 60), Size(100, 70)};
    makeGrid(Size(400, 500), 3, Order::BOTTOM_UP);
    EXPECT_EQ(positionOf(3), Vec2(0, 30));
    EXPECT_EQ(positionOf(4), Vec2(100, 30));
    EXPECT_EQ(grid->getContainerSize(), Size(400, 100));
}

TEST_F(ZubGridViewTest, TopDownFillPutsTheFirstLineAtTheTop) {
    screen.count = 7;
    makeGrid(Size(300, 400), 3, Order::TOP_DOWN);
    EXPECT_EQ(grid->getContainerSize().height, 360.0f);
    EXPECT_EQ(positionOf(0), Vec2(0, 240));
    EXPECT_EQ(positionOf(5), Vec2(200, 120));
    EXPECT_EQ(positionOf(6), Vec2(0, 0));

    // Shown cells are laid out again at once.
    grid->setVerticalFillOrder(Order::BOTTOM_UP);
    EXPECT_EQ(positionOf(0), Vec2(0, 0));
    EXPECT_EQ(positionOf(6), Vec2(0, 240));
}

// 30 cells of 100 x 120, 3 per line: 10 lines, 1200 high, seen through a 350 x 240 view at (100, 100)
// that holds two lines.
class ZubGridViewScrollTest : public ZubGridViewTest {
protected:
    static constexpr Vec2 kOrigin{100, 100};

    void SetUp() override {
        ZubGridViewTest::SetUp();
        // The list arrives after the grid is built, so no cell exists before the first reload.
        makeGrid(Size(350, 240), 3, Order::TOP_DOWN);
        EXPECT_EQ(screen.cellsMade, 0);
        screen.count = 30;
        grid->reloadData();
        grid->setPosition(kOrigin);
        screen.events.clear();
    }

    // A point of the view, from its lower-left corner.
    static Vec2 at(float x, float y) { return kOrigin + Vec2(x, y); }
};

TEST_F(ZubGridViewScrollTest, OnlyVisibleCellsExistAndScrolledOutCellsAreReused) {
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -960));
    EXPECT_EQ(shown(), range(0, 5));
    EXPECT_EQ(screen.cellsMade, 6);

    // Down by two lines and a bit: lines 2 to 4 are in view.
    grid->setContentOffset(Vec2(0, -710));
    EXPECT_EQ(shown(), range(6, 14));
    EXPECT_EQ(grid->cellAtIndex(0), nullptr);
    EXPECT_EQ(screen.events, (std::vector<std::string>{"recycle 0", "recycle 1", "recycle 2", "recycle 3",
                                                       "recycle 4", "recycle 5"}));
    EXPECT_EQ(screen.cellsMade, 9) << "six of the nine came from the reuse queue";
    EXPECT_EQ(positionOf(6), Vec2(0, 1200 - 240 - 120));
    EXPECT_GT(screen.scrolls, 0) << "the scroll notice reaches the delegate";

    grid->setContentOffset(Vec2(0, -960));
    EXPECT_EQ(shown(), range(0, 5));
    EXPECT_EQ(screen.cellsMade, 9);
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 6u);
}

TEST_F(ZubGridViewScrollTest, ReloadDataReusesTheShownCellsInOrder) {
    std::vector<TableViewCell*> before;
    for (std::int64_t i = 0; i <= 5; ++i) before.push_back(grid->cellAtIndex(i));
    grid->reloadData();
    for (std::int64_t i = 0; i <= 5; ++i) EXPECT_EQ(grid->cellAtIndex(i), before[i]) << "cell " << i;
    EXPECT_EQ(screen.cellsMade, 6);
}

TEST_F(ZubGridViewScrollTest, ReloadDataReturnsToTheTop) {
    grid->setContentOffset(Vec2(0, -710));
    grid->reloadData();
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -960));
    EXPECT_EQ(shown(), range(0, 5));

    // A shorter list: 4 lines, still from the top.
    screen.count = 12;
    grid->setContentOffset(Vec2(0, -100));
    grid->reloadData();
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -240));
    EXPECT_EQ(shown(), range(0, 5));
    EXPECT_EQ(positionOf(0), Vec2(0, 360));

    // Bottom-up puts the first line at the bottom, so the top shows the last lines.
    grid->setVerticalFillOrder(Order::BOTTOM_UP);
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -240));
    EXPECT_EQ(grid->cellAtIndex(0), nullptr);
    EXPECT_EQ(positionOf(11), Vec2(200, 360));
}

TEST_F(ZubGridViewScrollTest, UpdateCellAsksAgainForTheShownCellsOnly) {
    const int asked = screen.cellsAsked;
    const Vec2 fourAt = positionOf(4);
    grid->updateCell();
    EXPECT_EQ(screen.cellsAsked, asked + 6);
    grid->updateCellAtIndex(4);
    EXPECT_EQ(screen.cellsAsked, asked + 7);
    EXPECT_EQ(positionOf(4), fourAt);
    EXPECT_EQ(shown(), range(0, 5));
    EXPECT_EQ(screen.cellsMade, 6);
}

TEST_F(ZubGridViewScrollTest, InvalidIndexesAreIgnored) {
    const int asked = screen.cellsAsked;
    for (std::int64_t index : {std::int64_t{-1}, std::int64_t{30}, std::int64_t{31}}) {
        grid->updateCellAtIndex(index);
        grid->insertCellAtIndex(index);
        grid->removeCellAtIndex(index);
        EXPECT_EQ(grid->cellAtIndex(index), nullptr);
    }
    EXPECT_EQ(screen.cellsAsked, asked);
    EXPECT_EQ(shown(), range(0, 5));
    EXPECT_TRUE(screen.events.empty());
}

TEST_F(ZubGridViewScrollTest, TapTellsTheDelegateAboutTheCellUnderIt) {
    using Events = std::vector<std::string>;
    const struct {
        const char* what;
        Vec2 point;
        Events events;
    } cases[] = {
        {"first line, second column", at(150, 200), Events{"highlight 1", "unhighlight 1", "touched 1"}},
        {"second line, third column", at(250, 10), Events{"highlight 5", "unhighlight 5", "touched 5"}},
        // Beyond three columns the column count runs on into the next line.
        {"right of the first line", at(320, 200), Events{"highlight 3", "unhighlight 3", "touched 3"}},
        {"outside the view", at(-50, 200), Events{}},
    };
    for (const auto& c : cases) {
        screen.events.clear();
        tap(c.point);
        EXPECT_EQ(screen.events, c.events) << c.what;
        EXPECT_EQ(grid->getTrackedTouchCount(), 0u) << c.what;
    }
}

TEST_F(ZubGridViewScrollTest, PressesThatAreNoTapUnhighlightWithoutATouch) {
    using Events = std::vector<std::string>;
    const Vec2 cell1 = at(150, 200);
    const struct {
        const char* what;
        void (*gesture)(const Vec2& p);
        Events events;
    } cases[] = {
        {"drag",
         [](const Vec2& p) {
             down(p);
             move(p + Vec2(0, 20));
             up(p + Vec2(0, 20));
         },
         Events{"highlight 1", "unhighlight 1"}},
        // Sideways is no scroll move for a vertical grid, so the cell stays highlighted.
        {"lifted outside the grid",
         [](const Vec2& p) {
             down(p);
             move(p + Vec2(400, 0));
             up(p + Vec2(400, 0));
         },
         Events{"highlight 1"}},
        {"second finger",
         [](const Vec2& p) {
             down(p, 0);
             down(p + Vec2(-50, -50), 1);
             up(p, 0);
             up(p + Vec2(-50, -50), 1);
         },
         Events{"highlight 1", "unhighlight 1"}},
        {"cancelled",
         [](const Vec2& p) {
             down(p);
             dispatcher()->injectTouchCancelled(0, p);
         },
         Events{"highlight 1", "unhighlight 1"}},
    };
    for (const auto& c : cases) {
        screen.events.clear();
        c.gesture(cell1);
        EXPECT_EQ(screen.touchEvents(), c.events) << c.what;
        EXPECT_EQ(grid->getTrackedTouchCount(), 0u) << c.what;
        grid->reloadData();
    }
}

// A finger the scroll view refuses gets no further events, so it must not take the press over.
TEST_F(ZubGridViewScrollTest, RefusedSecondFingerPicksNoCell) {
    using Events = std::vector<std::string>;
    const struct {
        const char* what;
        bool dragFirst;
        Vec2 second;
        Events events;
    } cases[] = {
        {"outside the view while the first presses", false, at(-50, 200),
         Events{"highlight 1", "unhighlight 1", "touched 1"}},
        {"on a cell while the first drags", true, at(250, 10), Events{"highlight 1", "unhighlight 1"}},
    };
    for (const auto& c : cases) {
        screen.events.clear();
        down(at(150, 200), 0);
        if (c.dragFirst) move(at(150, 220), 0);
        down(c.second, 1);
        up(at(150, c.dragFirst ? 220 : 200), 0);
        up(c.second, 1);
        EXPECT_EQ(screen.touchEvents(), c.events) << c.what;
        grid->reloadData();
    }
}

TEST_F(ZubGridViewScrollTest, HiddenGridIgnoresTouchesYetForgetsTheLiftedOne) {
    grid->setVisible(false);
    tap(at(150, 200));
    EXPECT_TRUE(screen.events.empty());

    grid->setVisible(true);
    down(at(150, 200));
    grid->setVisible(false);
    up(at(150, 200));
    EXPECT_EQ(screen.events, (std::vector<std::string>{"highlight 1"}));
    EXPECT_EQ(grid->getTrackedTouchCount(), 0u);

    grid->setVisible(true);
    screen.events.clear();
    tap(at(150, 200));
    EXPECT_EQ(screen.events, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));
}

TEST_F(ZubGridViewScrollTest, ReloadDuringAPressReportsNoTouch) {
    down(at(150, 200));
    grid->reloadData();
    up(at(150, 200));
    EXPECT_EQ(screen.touchEvents(), (std::vector<std::string>{"highlight 1", "unhighlight 1"}));
}

TEST_F(ZubGridViewScrollTest, DelegateMayRemoveTheGridWhenACellIsTouched) {
    struct Closer : GridScreen {
        void tableCellTouched(ZubGridView* grid, TableViewCell* cell) override { grid->removeFromParent(); }
    } closer;
    closer.count = 30;
    grid->setDataSource(&closer);
    grid->setDelegate(&closer);
    grid->reloadData();
    grid = nullptr;
    // Empties the autorelease pool, so the scene holds the grid's last reference.
    support::stepFrames(1);
    tap(at(150, 200));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ZubGridViewTest, EmptyGridFindsNoCell) {
    screen.count = 0;
    makeGrid(Size(300, 240), 3, Order::TOP_DOWN);
    EXPECT_EQ(grid->getContainerSize(), Size::ZERO);
    tap(Vec2(150, 100));
    EXPECT_TRUE(screen.events.empty());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(grid->dequeueCell(), nullptr);
}

TEST_F(ZubGridViewTest, InsertAndRemoveKeepEveryShownCellOnItsOwnIndex) {
    screen.count = 7;
    makeGrid(Size(400, 500), 3, Order::BOTTOM_UP);
    TableViewCell* second = grid->cellAtIndex(2);

    screen.count = 8;
    grid->insertCellAtIndex(2);
    expectUniformLayout(8);
    EXPECT_EQ(grid->cellAtIndex(3), second);
    EXPECT_EQ(grid->getContainerSize().height, 360.0f);

    TableViewCell* fourth = grid->cellAtIndex(4);
    screen.events.clear();
    screen.count = 7;
    grid->removeCellAtIndex(2);
    EXPECT_EQ(screen.events, (std::vector<std::string>{"recycle 2"}));
    expectUniformLayout(7);
    EXPECT_EQ(grid->cellAtIndex(3), fourth);

    // A removal leaves the content as long as it was: the emptied last line stays.
    screen.count = 6;
    grid->removeCellAtIndex(0);
    expectUniformLayout(6);
    EXPECT_EQ(grid->cellAtIndex(2), fourth);
    EXPECT_EQ(grid->getContainerSize().height, 360.0f);
}

// Top-down cells hang from the container's top. An insertion that opens a line lengthens the
// content and every cell follows it down; a removal keeps the length, and the cells their places.
TEST_F(ZubGridViewTest, TopDownInsertFollowsTheNewLengthAndRemoveKeepsIt) {
    screen.count = 6;
    makeGrid(Size(400, 500), 3, Order::TOP_DOWN);
    const auto expectTopDown = [this](std::int64_t count) {
        EXPECT_EQ(shown(), range(0, count - 1));
        for (std::int64_t i = 0; i < count; ++i) {
            EXPECT_EQ(positionOf(i),
                      Vec2(static_cast<float>(i % 3 * 100), static_cast<float>(240 - i / 3 * 120)))
                << "cell " << i;
        }
    };
    TableViewCell* first = grid->cellAtIndex(0);

    screen.count = 7;
    grid->insertCellAtIndex(0);
    EXPECT_EQ(grid->getContainerSize().height, 360.0f);
    expectTopDown(7);
    EXPECT_EQ(grid->cellAtIndex(1), first);

    screen.count = 6;
    grid->removeCellAtIndex(0);
    EXPECT_EQ(grid->getContainerSize().height, 360.0f);
    expectTopDown(6);
    EXPECT_EQ(grid->cellAtIndex(0), first);
}

TEST_F(ZubGridViewTest, LineNeedsAtLeastOneCell) {
    EXPECT_EQ(ZubGridView::create(&screen, Size(300, 240), 0), nullptr);
}

}  // namespace
