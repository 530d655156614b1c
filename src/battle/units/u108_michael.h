#pragma once
#include "battle/unit.h"

// The hero Michael: a striker whose skills blast the ground around its target or itself and
// whose second skill heals the allies around it.
class U108_Michael : public Unit {
public:
    U108_Michael() = default;

    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U108_Michael"; }

protected:
    int classNumber() const override { return 108; }
};
