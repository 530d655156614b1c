#pragma once
#include <cstdint>
#include <vector>

// One active team bonus: a passive kind and its amount. A kind can appear once per bonus that
// grants it; readers add the amounts up.
struct DeckPassiveVal {
    std::int32_t passiveIdx = 0;
    float value = 0.0f;

    bool operator==(const DeckPassiveVal&) const = default;
};

// The bonuses the team earns from the deck-bonus records, in table order: each record whose active
// level L (levelOf(record)) is 0 or more gives every one of its entries, at value + add x L.
template <class Passives, class Level>
std::vector<DeckPassiveVal> deckPassiveValsOf(const Passives& records, Level levelOf) {
    std::vector<DeckPassiveVal> values;
    for (const auto* record : records) {
        const int level = levelOf(*record);
        if (level < 0) continue;
        for (int entry = 0; entry < record->getPassiveMaxSize(); ++entry) {
            values.push_back({record->getActivePassiveIdx(entry),
                              record->getActivePassiveValue(entry) +
                                  record->getActivePassiveAdd(entry) * static_cast<float>(level)});
        }
    }
    return values;
}
