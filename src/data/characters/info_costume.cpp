/*
 * Works out a costume's bonuses and level-up price from its table values and current level, both
 * growing linearly.
 */
#include "data/characters/info_costume.h"

#include <algorithm>

#include "toolkit/language.h"

std::string InfoCostume::getName() const { return Language::Lang(nameKey.c_str()); }

float InfoCostume::getOptionValue(int kind, int levelArg) const {
    const int at = levelArg == -1 ? level - 1 : levelArg;
    float sum = 0.0f;
    for (int n = 0; n < kBonuses; ++n) {
        if (passive[n] == kind) sum += value[n] + valueAdd[n] * static_cast<float>(at);
    }
    return sum;
}

float InfoCostume::getSlotValue(int n) const {
    if (!has(n)) return 0.0f;
    return value[n - 1] + valueAdd[n - 1] * static_cast<float>(level - 1);
}

int InfoCostume::getLevelUpCost() const {
    // Computed in 64 bits so the product cannot overflow before the cap applies. Start 100, add
    // 50, level 3 gives 200.
    const long long cost = static_cast<long long>(priceStart) + static_cast<long long>(priceAdd) * (level - 1);
    return static_cast<int>(std::min<long long>(priceMax, cost));
}
