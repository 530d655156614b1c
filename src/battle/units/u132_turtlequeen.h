#pragma once
#include "battle/unit.h"

// The hero Turtlequeen: a wave and a falling shot that burst where they land, and a buff whose
// look lasts as long as the buff.
class U132_Turtlequeen : public Unit {
public:
    U132_Turtlequeen() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U132_Turtlequeen"; }

protected:
    int classNumber() const override { return 132; }
};
