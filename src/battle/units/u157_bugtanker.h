#pragma once
#include "battle/unit.h"

// The hero BugTanker; its attacks and skills build on the hero base.
class U157_BugTanker : public Unit {
public:
    U157_BugTanker() = default;

    const char* getTypeName() const override { return "U157_BugTanker"; }
};
