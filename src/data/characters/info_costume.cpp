#include "data/characters/info_costume.h"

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
