#pragma once
#include <string>
#include <vector>

#include "battle/unit.h"

// The hero HardSuit: three strikes around itself, the second also giving its allies there the
// skill's effects.
class U129_HardSuit : public Unit {
public:
    U129_HardSuit() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    const char* getTypeName() const override { return "U129_HardSuit"; }

protected:
    int classNumber() const override { return 129; }
};
