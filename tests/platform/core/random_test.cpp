/*
 * Checks that the engine and rand each repeat their draws after reseeding, that drawing from the
 * engine does not move rand, and that rand keeps to its range.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(RandomTest, BothSourcesRepeatAfterReseedingAndAreIndependent) {
    Random::seedEngine(7);
    Random::srand(7);
    std::vector<unsigned> engineFirst;
    std::vector<int> randFirst;
    for (int i = 0; i < 5; ++i) {
        engineFirst.push_back(Random::engine()());
        randFirst.push_back(Random::rand());
    }

    Random::seedEngine(7);
    Random::srand(7);
    // Drawing from one source must not move the other.
    for (int i = 0; i < 10; ++i) Random::engine()();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::rand(), randFirst[i]);
    // The ten draws above moved the engine on, so it is seeded again before its sequence is
    // compared.
    Random::seedEngine(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::engine()(), engineFirst[i]);
}

TEST(RandomTest, RandStaysWithinItsRange) {
    Random::srand(99);
    for (int i = 0; i < 1000; ++i) {
        int value = Random::rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, Random::kRandMax);
    }
}

}  // namespace
}  // namespace platform
