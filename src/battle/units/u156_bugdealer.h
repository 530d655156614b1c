#pragma once
#include "battle/unit.h"

// The hero BugDealer; its attacks and skills build on the hero base.
class U156_BugDealer : public Unit {
public:
    U156_BugDealer() = default;

    const char* getTypeName() const override { return "U156_BugDealer"; }
};
