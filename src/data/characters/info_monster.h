#pragma once
#include "data/characters/info_unit.h"

// A monster, boss or creature; creatures carry the flag.
class InfoMonster : public InfoUnit {
public:
    InfoMonster() = default;
    InfoMonster(const InfoMonster&) = default;
    InfoMonster& operator=(const InfoMonster&) = default;

    bool getIsZuvuvor() const { return zuvuvor; }
    void setIsZuvuvor(bool creature) { zuvuvor = creature; }

private:
    bool zuvuvor = false;
};
