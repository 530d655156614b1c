/*
 * Checks ZubUtils::quickSort, which sorts a vector of cell pointers by tag, in place and between
 * two inclusive indexes. The typed suite repeats its tests for the three cell classes. The fixture
 * turns lists of tags into cells and back, so cases can be written as plain numbers. The cells
 * live in the autorelease pool, so their pointers are good until TearDown resets the Director.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <type_traits>
#include <vector>

#include "features/missions/cell_mission.h"
#include "features/missions/cell_mission_quest.h"
#include "platform/runtime/director.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_monster.h"

namespace {

using Tags = std::vector<int>;

template <typename Cell>
class ZubUtilsSortTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Director::getInstance()->reset(); }
    // Drains the autorelease pool that holds the cells.
    void TearDown() override { platform::Director::getInstance()->reset(); }

    // A monster cell is made by its owner; the mission cells make themselves.
    static Cell* made() {
        // With if constexpr the branch not taken isn't instantiated, so a cell class needs to
        // support just its own way of being made.
        if constexpr (std::is_same_v<Cell, CellMonster>) {
            auto* cell = new CellMonster();
            cell->autorelease();
            return cell;
        } else {
            return Cell::create();
        }
    }
    static std::vector<Cell*> cells(const Tags& tags) {
        std::vector<Cell*> list;
        for (const int tag : tags) {
            Cell* cell = made();
            cell->setTag(tag);
            list.push_back(cell);
        }
        return list;
    }
    static Tags tagsOf(const std::vector<Cell*>& list) {
        Tags tags;
        for (const auto* cell : list) tags.push_back(cell->getTag());
        return tags;
    }
    static Tags sortAll(const Tags& tags) {
        auto list = cells(tags);
        auto before = list;
        // The last index is inclusive, so an empty list passes -1 and has to come back unchanged.
        // The cast stands before the subtraction because an unsigned size of 0 minus 1 would wrap
        // around.
        ZubUtils::quickSort(list, 0, static_cast<int>(list.size()) - 1);
        // The same cells, only reordered.
        std::sort(before.begin(), before.end());
        auto after = list;
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after);
        return tagsOf(list);
    }
};

using CellTypes = ::testing::Types<CellMonster, CellMissionQuest, CellMission>;
TYPED_TEST_SUITE(ZubUtilsSortTest, CellTypes);

// The cases include repeated tags, negative tags and a fully reversed list. Cells with equal tags
// may end up in either order, as tags alone are compared.
TYPED_TEST(ZubUtilsSortTest, SortsByAscendingTag) {
    const struct {
        Tags tags;
        Tags expected;
    } cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{}, {}},
        {{5}, {5}},
        {{2, 1}, {1, 2}},
        {{2, 2, 1, 1, 2}, {1, 1, 2, 2, 2}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{-1, 100, -50, 0, -1}, {-50, -1, -1, 0, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(TestFixture::sortAll(c.tags), c.expected);
}

TYPED_TEST(ZubUtilsSortTest, LongShuffledListMatchesASortedCopy) {
    // With 200 tags drawn from 41 possible values many must repeat, which tests partitioning
    // around equal keys. The fixed seed keeps the list the same from run to run on one library.
    std::mt19937 engine(99);
    std::uniform_int_distribution<int> tag(0, 40);
    Tags tags(200);
    for (int& t : tags) t = tag(engine);
    Tags expected = tags;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(TestFixture::sortAll(tags), expected);
}

TYPED_TEST(ZubUtilsSortTest, SortsOnlyTheGivenRange) {
    auto list = TestFixture::cells({9, 3, 2, 1, 0});
    // Indexes 1 to 3 hold 3, 2 and 1; the 9 before and the 0 behind them must stay, though a full
    // sort would move both.
    ZubUtils::quickSort(list, 1, 3);
    EXPECT_EQ(TestFixture::tagsOf(list), (Tags{9, 1, 2, 3, 0}));
    // Indexes past either end are pulled in, not read.
    ZubUtils::quickSort(list, -3, 10);
    EXPECT_EQ(TestFixture::tagsOf(list), (Tags{0, 1, 2, 3, 9}));
}

}  // namespace
