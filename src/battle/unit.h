#pragma once
#include "battle/character.h"

// The base of the hero classes.
class Unit : public Character {
public:
    // Stops the hero's own timed callbacks (its skill schedules).
    virtual void unitUnschedule() { unscheduleAllCallbacks(); }

    const char* getTypeName() const override { return "Unit"; }

protected:
    Unit() = default;
};
