#pragma once
#include "battle/unit.h"

// The hero BugCaster; its attacks and skills build on the hero base.
class U160_BugCaster : public Unit {
public:
    U160_BugCaster() = default;

    const char* getTypeName() const override { return "U160_BugCaster"; }
};
