#include <algorithm>
#include <random>
#include <unordered_set>

#include "platform/core/random.h"
#include "toolkit/zub_utils.h"

std::vector<int> ZubUtils::getRandom(int count, int lowest, int highest) {
    std::vector<int> drawn;
    if (count <= 0 || highest < lowest) return drawn;
    // Capped so that a count above the range cannot keep rejecting repeats for ever.
    const long long range = static_cast<long long>(highest) - lowest + 1;
    const auto wanted = static_cast<std::size_t>(std::min<long long>(count, range));
    std::uniform_int_distribution<int> distribution(lowest, highest);
    std::unordered_set<int> seen;
    drawn.reserve(wanted);
    while (drawn.size() < wanted) {
        const int value = distribution(platform::Random::engine());
        if (seen.insert(value).second) drawn.push_back(value);
    }
    return drawn;
}

void ZubUtils::setSimpleData() {}
