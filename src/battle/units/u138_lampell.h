#pragma once
#include "battle/unit.h"

// The healer Lampell: heals on the weakest ally, blasts and heals around that ally and, by
// chance, a dragon that blesses her side.
class U138_Lampell : public Unit {
public:
    U138_Lampell() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U138_Lampell"; }
};
