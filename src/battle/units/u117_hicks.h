#pragma once
#include "battle/unit.h"

// The hero Hicks: a beam at its target, a blast around itself and a mine that bursts where its
// target is when it lands.
class U117_Hicks : public Unit {
public:
    U117_Hicks() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    // The mine's burst at the point, once it landed.
    void mineBurst(int n, const platform::Vec2& at);

    const char* getTypeName() const override { return "U117_Hicks"; }

protected:
    int classNumber() const override { return 117; }
};
