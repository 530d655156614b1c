#pragma once
#include "battle/unit.h"

// The hero Mithril; its attacks and skills build on the hero base.
class U110_Mithril : public Unit {
public:
    U110_Mithril() = default;

    const char* getTypeName() const override { return "U110_Mithril"; }
};
