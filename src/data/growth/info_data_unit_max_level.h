#pragma once
#include "platform/core/ref.h"

// The level cap at one evolution step (for pets, the pet skill cap).
class InfoDataUnitMaxLevel : public platform::Ref {
public:
    int getLevel() const { return level; }
    int getMaxLevel() const { return maxLevel; }

    void setLevel(int value) { level = value; }
    void setMaxLevel(int value) { maxLevel = value; }

private:
    int level = 0;
    int maxLevel = 0;
};
