#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <random>

// The local server's draws by weight: an index in 0..size-1, negative weights counting as none.
namespace weighted_draw {

// The last index when the weights add up to nothing; 0 when there are none.
template <class Weights>
std::size_t index(const Weights& weights, std::mt19937& engine) {
    double sum = 0.0;
    for (double weight : weights) sum += std::max(0.0, weight);
    if (weights.empty()) return 0;
    if (sum <= 0.0) return weights.size() - 1;
    double at = std::uniform_real_distribution<double>(0.0, sum)(engine);
    for (std::size_t k = 0; k < weights.size(); ++k) {
        at -= std::max(0.0, weights[k]);
        if (at < 0.0) return k;
    }
    return weights.size() - 1;
}

// One route's engine, shared by the copies of its handler the server's threads run: drawn only
// under the lock.
struct LockedEngine {
    explicit LockedEngine(std::uint32_t seed) : engine(seed) {}
    std::mutex mutex;
    std::mt19937 engine;
};

}  // namespace weighted_draw
