/*
 * Keeps two separate generators, so drawing from or seeding one leaves the other's sequence alone.
 */
#include "platform/core/random.h"

namespace platform {
namespace {

std::mt19937& randState() {
    static std::mt19937 state(1);
    return state;
}

}  // namespace

std::mt19937& Random::engine() {
    static std::mt19937 shared;
    return shared;
}

void Random::seedEngine(std::uint32_t seed) { engine().seed(seed); }

// Dropping one of the 32 bits keeps the result non-negative: 0xffffffff becomes 0x7fffffff.
int Random::rand() { return static_cast<int>(randState()() >> 1); }

void Random::srand(std::uint32_t seed) { randState().seed(seed); }

}  // namespace platform
