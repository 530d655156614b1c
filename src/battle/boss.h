#pragma once
#include "battle/monster.h"

// The base of the boss classes.
class Boss : public Monster {
public:
    // Stops the boss's own timed callbacks (its skill schedules).
    virtual void bossUnschedule() { unscheduleAllCallbacks(); }

    const char* getTypeName() const override { return "Boss"; }

protected:
    Boss() = default;
};
