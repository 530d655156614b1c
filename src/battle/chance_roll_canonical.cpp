/*
 * Draws a double from the shared engine; the 64 is capped at double's 53 bits, which takes two
 * outputs.
 */
#include <random>

#include "battle/chance_roll.h"
#include "platform/core/random.h"

double canonicalRoll() { return std::generate_canonical<double, 64>(platform::Random::engine()); }
