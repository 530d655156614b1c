#pragma once
#include "battle/unit.h"

// The hero BugRanger; its attacks and skills build on the hero base.
class U159_BugRanger : public Unit {
public:
    U159_BugRanger() = default;

    // The ammunition loaded (1 or 2 pick the skill-1 based attacks) and the number of the plain
    // attack played next; the animation names follow them.
    int getAmmoType() const { return ammoType; }
    int getAttackAnim() const { return attackAnim; }

    const char* getTypeName() const override { return "U159_BugRanger"; }

protected:
    int ammoType = 0;
    int attackAnim = 1;
};
