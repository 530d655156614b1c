#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The process's shared random sources: one mt19937 engine for the library's random helpers,
// and a stand-in for C `rand()` with its own state. Both are seedable so tests are repeatable.
class Random {
public:
    static constexpr int kRandMax = 0x7fffffff;

    static std::mt19937& engine();
    static void seedEngine(std::uint32_t seed);

    // 0..kRandMax.
    static int rand();
    static void srand(std::uint32_t seed);
};

}  // namespace platform
