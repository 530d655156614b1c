#pragma once
#include "battle/unit.h"

// The hero BugHealer; its attacks and skills build on the hero base.
class U158_BugHealer : public Unit {
public:
    U158_BugHealer() = default;

    // The extra seconds its enforced skill lasts; 0 while the skill is not enforced.
    virtual float getEnforceSkillTime(int) const { return 0.0f; }

    const char* getTypeName() const override { return "U158_BugHealer"; }
};
