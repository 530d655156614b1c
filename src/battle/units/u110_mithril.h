#pragma once
#include "battle/unit.h"

// The hero Mithril: ice bolts at its target and a blast around itself.
class U110_Mithril : public Unit {
public:
    U110_Mithril() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // Skills 1 and 2: an ice shot at a living action target.
    void iceShot(int n, const std::string& moveAnimation);

    const char* getTypeName() const override { return "U110_Mithril"; }

protected:
    int classNumber() const override { return 110; }
};
