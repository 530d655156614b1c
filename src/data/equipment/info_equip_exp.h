#pragma once
#include "platform/core/ref.h"

// The experience a piece of one main type and grade gives when fed to another ("equip_exp").
class InfoEquipExp : public platform::Ref {
public:
    InfoEquipExp() = default;

    int getTypeMain() const { return typeMain; }
    void setTypeMain(int type) { typeMain = type; }
    int getGrade() const { return grade; }
    void setGrade(int value) { grade = value; }
    int getExp() const { return exp; }
    void setExp(int value) { exp = value; }

private:
    int typeMain = 0;
    int grade = 0;
    int exp = 0;
};
