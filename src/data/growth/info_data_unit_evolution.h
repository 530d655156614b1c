#pragma once
#include "platform/core/ref.h"

// What the evolution step from its level to the next costs; the step-0 row prices the summon.
class InfoDataUnitEvolution : public platform::Ref {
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
