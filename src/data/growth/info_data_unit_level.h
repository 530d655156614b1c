#pragma once
#include "platform/core/ref.h"

// What one level-up from its level costs: level-up items and gold (heroes, pet skills, creatures).
class InfoDataUnitLevel : public platform::Ref {
public:
    int getLevel() const { return level; }
    int getCount() const { return count; }
    int getGold() const { return gold; }

    void setLevel(int value) { level = value; }
    void setCount(int value) { count = value; }
    void setGold(int value) { gold = value; }

private:
    int level = 0;
    int count = 0;
    int gold = 0;
};
