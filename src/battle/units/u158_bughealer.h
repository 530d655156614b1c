#pragma once
#include "battle/unit.h"

// The hero BugHealer; its attacks and skills build on the hero base.
class U158_BugHealer : public Unit {
public:
    U158_BugHealer() = default;

    const char* getTypeName() const override { return "U158_BugHealer"; }
};
