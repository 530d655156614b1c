#pragma once
#include "state/deck_info.h"

// The team of the 10-hero arena: ten fighting slots, and no place in the deck list.
class DeckInfo10Arena final : public DeckInfo {
public:
    static constexpr int kArenaUnitSlots = 10;
    // Unit entries the deck carries; slots past the tenth are never used.
    static constexpr int kUnitEntries = 15;

    DeckInfo10Arena();

    int findUnitSlot(int heroId) const override { return findUnitSlotIn(kArenaUnitSlots, heroId); }

    const char* getTypeName() const override { return "DeckInfo10Arena"; }
};
