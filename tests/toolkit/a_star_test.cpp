/*
 * Pins down the grid search's paths, collision rules and cost estimates. A path comes back from
 * the end reached to the source, so `front()` is where the search arrived and `back()` is where it
 * began. Most cases build a `Generator` through `grid`, add walls and compare whole paths; where
 * the exact cells are left open, `expectWalkable` and `costOf` check the path's steps and price
 * instead.
 */
#include "toolkit/a_star.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace AStar {

// GoogleTest finds this by argument-dependent lookup, so it stands in `AStar` itself and not in
// the unnamed namespace below.
void PrintTo(const Vec2i& cell, std::ostream* os) { *os << "(" << cell.x << ", " << cell.y << ")"; }

namespace {

using Path = CoordinateList;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

Generator grid(int width, int height) {
    Generator generator;
    generator.setWorldSize({width, height});
    return generator;
}

// Each cell of the path one step (straight or diagonal) from the one before, none of them blocked
// except possibly the source at the end.
void expectWalkable(const Generator& generator, const Path& path) {
    // A fatal assertion leaves just this helper; the calling test goes on after it.
    ASSERT_FALSE(path.empty());
    // Writing `i + 1 < size()` stops before the source and avoids the wrap-around that `size() -
    // 1` has on an empty path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_FALSE(generator.detectCollision(path[i])) << i;
        const int dx = std::abs(path[i].x - path[i + 1].x);
        const int dy = std::abs(path[i].y - path[i + 1].y);
        // The sum rejects a repeated cell, which the two upper bounds alone would let through.
        EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << i;
    }
}

// A straight step costs 10 and a diagonal one 14, about 10 times the square root of 2. The path
// (0,0), (1,1), (2,1) costs 24; a single cell costs 0.
int costOf(const Path& path) {
    int cost = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        cost += (path[i].x != path[i + 1].x && path[i].y != path[i + 1].y) ? 14 : 10;
    return cost;
}

TEST(AStarTest, StraightPathRunsFromTargetBackToSource) {
    Generator generator = grid(5, 5);
    EXPECT_EQ(generator.findPath({0, 0}, {2, 0}), (Path{{2, 0}, {1, 0}, {0, 0}}));
}

// From (0,0) to (1,1) both first steps score 20; the one created last, (1,0), is taken.
TEST(AStarTest, EqualScoresGoToTheNodeCreatedLast) {
    Generator generator = grid(5, 5);
    EXPECT_EQ(generator.findPath({0, 0}, {1, 1}), (Path{{1, 1}, {1, 0}, {0, 0}}));
}

TEST(AStarTest, DiagonalStepsCutTheCorner) {
    Generator generator = grid(5, 5);
    generator.setDiagonalMovement(true);
    generator.setHeuristic(&Heuristic::euclidean);
    EXPECT_EQ(generator.findPath({0, 0}, {2, 2}), (Path{{2, 2}, {1, 1}, {0, 0}}));

    generator.setDiagonalMovement(false);
    // Without diagonals the trip needs two steps along each axis, four in all, and so five cells.
    // Several orders of those steps are equally short, so only the length is checked.
    EXPECT_EQ(generator.findPath({0, 0}, {2, 2}).size(), 5u);
}

// A wall across x = 2 from y = 0 to 3: the only way round is through (2, 4).
TEST(AStarTest, FindsTheCheapestWayRoundAWall) {
    Generator generator = grid(5, 5);
    generator.setDiagonalMovement(true);
    generator.setHeuristic(&Heuristic::euclidean);
    for (int y = 0; y < 4; ++y) generator.addCollision({2, y});

    const Path path = generator.findPath({0, 0}, {4, 0});
    expectWalkable(generator, path);
    EXPECT_EQ(path.front(), (Vec2i{4, 0}));
    EXPECT_EQ(path.back(), (Vec2i{0, 0}));
    // Reaching (2, 4) from (0, 0) takes two diagonal and two straight steps, 28 + 20 = 48, and the
    // way down to (4, 0) costs the same again.
    EXPECT_EQ(costOf(path), 96);
}

TEST(AStarTest, UnreachableTargetGivesThePathToTheLastCellExamined) {
    // A corridor cut by a wall: (1, 0) is the last cell reached.
    Generator corridor = grid(4, 1);
    corridor.addCollision({2, 0});
    // An unreachable target gives no empty path, so a caller learns of the failure by comparing
    // `front()` with the target.
    EXPECT_EQ(corridor.findPath({0, 0}, {3, 0}), (Path{{1, 0}, {0, 0}}));

    // A target beyond the world's edge is never reached; the search ends at the edge.
    Generator open = grid(5, 1);
    EXPECT_EQ(open.findPath({0, 0}, {7, 0}), (Path{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));

    // A target walled in.
    Generator walled = grid(5, 5);
    walled.setDiagonalMovement(true);
    walled.setHeuristic(&Heuristic::euclidean);
    // These are the three neighbours that the corner (4, 4) has inside the grid, so diagonal steps
    // cannot reach it either.
    for (const Vec2i cell : {Vec2i{3, 3}, Vec2i{3, 4}, Vec2i{4, 3}}) walled.addCollision(cell);
    const Path path = walled.findPath({0, 0}, {4, 4});
    expectWalkable(walled, path);
    EXPECT_NE(path.front(), (Vec2i{4, 4}));
    EXPECT_EQ(path.back(), (Vec2i{0, 0}));
}

TEST(AStarTest, SourceIsNeverTestedForCollision) {
    Generator generator = grid(5, 5);
    EXPECT_EQ(generator.findPath({3, 3}, {3, 3}), (Path{{3, 3}}));
    // When source and target are equal the path is that one cell, even for a cell outside the
    // world.
    EXPECT_EQ(generator.findPath({-4, 9}, {-4, 9}), (Path{{-4, 9}}));

    generator.addCollision({0, 0});
    EXPECT_EQ(generator.findPath({0, 0}, {2, 0}), (Path{{2, 0}, {1, 0}, {0, 0}}));
}

TEST(AStarTest, UnsetWorldBlocksEveryCell) {
    Generator generator;
    EXPECT_TRUE(generator.detectCollision({0, 0}));
    // An unset world rules out every neighbour, which leaves the source as the last cell examined.
    EXPECT_EQ(generator.findPath({0, 0}, {1, 0}), (Path{{0, 0}}));
}

TEST(AStarTest, CollisionsAreCountedEntries) {
    Generator generator = grid(5, 5);
    generator.addCollision({1, 1});
    generator.addCollision({1, 1});
    // Two entries for one cell need two removals: after the first the cell is still blocked.
    generator.removeCollision({1, 1});
    EXPECT_TRUE(generator.detectCollision({1, 1}));
    generator.removeCollision({1, 1});
    EXPECT_FALSE(generator.detectCollision({1, 1}));
    // Removes a cell that has no entry left; the generator must stay usable for the checks that
    // follow.
    generator.removeCollision({1, 1});

    generator.addCollision({2, 2});
    generator.addCollision({3, 3});
    generator.clearCollisions();
    EXPECT_FALSE(generator.detectCollision({2, 2}));
    EXPECT_FALSE(generator.detectCollision({3, 3}));

    // A size of 5 allows coordinates 0 to 4, so each of these cells lies one step past a different
    // edge.
    for (const Vec2i outside : {Vec2i{-1, 0}, Vec2i{0, -1}, Vec2i{5, 0}, Vec2i{0, 5}})
        EXPECT_TRUE(generator.detectCollision(outside));
    EXPECT_FALSE(generator.detectCollision({4, 4}));
}

TEST(AStarTest, Estimates) {
    // For (3,1) to (0,0) the deltas are 3 and 1: Manhattan gives 10 * 4 = 40, Euclidean 10 *
    // sqrt(10) = 31.6 cut to 31, and octagonal 40 - 6 * 1 = 34, saving 6 for each diagonal step.
    const struct {
        Vec2i a;
        Vec2i b;
        std::uint32_t manhattan;
        std::uint32_t euclidean;
        std::uint32_t octagonal;
    } cases[] = {
        {{0, 0}, {0, 0}, 0, 0, 0},
        {{0, 0}, {1, 1}, 20, 14, 14},
        {{3, 1}, {0, 0}, 40, 31, 34},
        {{-3, 2}, {0, -2}, 70, 50, 52},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Heuristic::manhattan(c.a, c.b), c.manhattan);
        EXPECT_EQ(Heuristic::euclidean(c.a, c.b), c.euclidean);
        EXPECT_EQ(Heuristic::octagonal(c.a, c.b), c.octagonal);
    }
    EXPECT_EQ(Heuristic::getDelta({1, 7}, {4, 2}), (Vec2i{3, 5}));
}

// Cells at the ends of the int range: no overflow, estimates saturate.
TEST(AStarTest, ExtremeCoordinatesSaturate) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    // The true distance, 4294967295, does not fit a signed 32-bit coordinate, so the delta stops
    // at the largest int. Ten times such a delta already exceeds the unsigned range, hence the
    // saturated estimates below.
    EXPECT_EQ(Heuristic::getDelta({kIntMin, 0}, {kIntMax, 0}), (Vec2i{kIntMax, 0}));
    EXPECT_EQ(Heuristic::manhattan({kIntMin, kIntMin}, {kIntMax, kIntMax}), kMax);
    EXPECT_EQ(Heuristic::euclidean({kIntMin, kIntMin}, {kIntMax, kIntMax}), kMax);
    EXPECT_EQ(Heuristic::octagonal({kIntMin, kIntMin}, {kIntMax, kIntMax}), kMax);

    Generator generator = grid(5, 5);
    // Some neighbours of this source have coordinates no int can hold and the others lie outside
    // the grid, so the source stands alone.
    EXPECT_EQ(generator.findPath({kIntMax, kIntMax}, {0, 0}), (Path{{kIntMax, kIntMax}}));
    EXPECT_EQ(generator.findPath({0, 0}, {kIntMin, kIntMax}).back(), (Vec2i{0, 0}));
}

}  // namespace
}  // namespace AStar
