/*
 * Checks that getRandom draws distinct integers from a range that includes both ends. The helper
 * shares the engine of platform::Random, so seeding that engine first makes its results
 * repeatable. Results are compared in sorted form where the order depends on the engine, and
 * element by element where the order itself is under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <vector>

#include "platform/core/random.h"
#include "toolkit/zub_utils.h"

namespace {

using Values = std::vector<int>;

Values sorted(Values values) {
    std::sort(values.begin(), values.end());
    return values;
}

TEST(ZubUtilsRandomTest, DrawsDistinctValuesOfTheRange) {
    platform::Random::seedEngine(7);
    // A count of zero or less gives an empty list, and so does a range whose lowest value is above
    // its highest.
    const struct {
        int count, lowest, highest;
        Values expectedSorted;
    } cases[] = {
        {3, 5, 7, {5, 6, 7}},
        {1, 4, 4, {4}},
        {3, -1, 1, {-1, 0, 1}},
        {0, 1, 9, {}},
        {-2, 1, 9, {}},
        // More than the range holds: every value once rather than a draw that never ends.
        {10, 1, 4, {1, 2, 3, 4}},
        {2, 9, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sorted(ZubUtils::getRandom(c.count, c.lowest, c.highest)), c.expectedSorted)
            << c.count << " of " << c.lowest << ".." << c.highest;
    }
}

TEST(ZubUtilsRandomTest, FollowsTheSharedEngineAndRedrawsRepeats) {
    platform::Random::seedEngine(12345);
    const Values drawn = ZubUtils::getRandom(8, 1, 10);

    // A second engine with the same seed replays the draws. The loop throws repeats away and draws
    // again, so getRandom has to use up the engine in the same way; shuffling the range, for
    // instance, would give other values.
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> distribution(1, 10);
    Values expected;
    while (expected.size() < 8) {
        const int value = distribution(engine);
        if (std::find(expected.begin(), expected.end(), value) == expected.end()) expected.push_back(value);
    }
    EXPECT_EQ(drawn, expected);
}

TEST(ZubUtilsRandomTest, WholeIntRangeDoesNotOverflow) {
    platform::Random::seedEngine(1);
    // This range holds 2^32 values, one more than 32 bits can count, so its size has to be worked
    // out in a wider type.
    const Values drawn = ZubUtils::getRandom(50, INT_MIN, INT_MAX);
    EXPECT_EQ(drawn.size(), 50u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 50u);
}

}  // namespace
