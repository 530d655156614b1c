#pragma once
#include "battle/unit.h"

// The hero Sashimi: quick cuts, and a flurry whose one blow lands on its tenth strike.
class U106_Sashimi : public Unit {
public:
    U106_Sashimi() = default;

    void update(float dt) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U106_Sashimi"; }

    // "hit" events since skill 3 started.
    int skill3HitCount = 0;

protected:
    int classNumber() const override { return 106; }
};
