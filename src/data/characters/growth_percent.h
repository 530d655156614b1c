#pragma once

// How far a holding goes toward a growth cost, in percent, for the hero and pet screens.
namespace growth_percent {

// Uncapped; a need of 0 is met.
inline float held(long long have, long long need) {
    return need != 0 ? static_cast<float>(static_cast<double>(have) / static_cast<double>(need) * 100.0)
                     : 100.0f;
}

// Capped at 100; nothing held, or nothing needed, reads 0.
inline float pieces(long long have, long long need) {
    if (need == 0 || have == 0) return 0.0f;
    if (have > need) return 100.0f;
    return static_cast<float>(static_cast<double>(have) / static_cast<double>(need) * 100.0);
}

}  // namespace growth_percent
