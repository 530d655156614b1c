#pragma once
#include "platform/core/ref.h"

// What reinforcing a hero from its level costs: pieces of each of the three material heroes, and gold.
class InfoDataUnitReinforce : public platform::Ref {
public:
    int getLevel() const { return level; }
    int getPiece() const { return piece; }
    int getGold() const { return gold; }

    void setLevel(int value) { level = value; }
    void setPiece(int value) { piece = value; }
    void setGold(int value) { gold = value; }

private:
    int level = 0;
    int piece = 0;
    int gold = 0;
};
