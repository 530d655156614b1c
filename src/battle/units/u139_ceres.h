#pragma once
#include "battle/unit.h"

// The caster Ceres: a blast before her, a beam over a rectangle, twenty meteor lines around her
// target and, by chance, a dragon blast where the target was.
class U139_Ceres : public Unit {
public:
    U139_Ceres() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U139_Ceres"; }
};
