/*
 * Turns raw outputs of the shared engine, or of std::rand in one case, into combat rolls; each
 * draw advances its generator, so call order shapes later results.
 */
#include "battle/chance_roll.h"

#include <cstdlib>
#include <random>

#include "platform/core/random.h"

float chanceRoll() {
    const auto u = static_cast<float>(platform::Random::engine()());
    return 0.001f + 0.999f * u / 4294967296.0f;
}

int percentRoll() { return std::uniform_int_distribution<int>(1, 100)(platform::Random::engine()); }

double unitRoll() { return static_cast<double>(platform::Random::engine()()) / 4294967296.0; }

double cLibraryRoll() { return static_cast<double>(std::rand()) / 2147483648.0; }

// An inverted range returns `lowest` without drawing, because the distribution requires lowest <=
// highest: (5, 3) gives 5.
int wholeRoll(int lowest, int highest) {
    if (highest < lowest) return lowest;
    return std::uniform_int_distribution<int>(lowest, highest)(platform::Random::engine());
}
