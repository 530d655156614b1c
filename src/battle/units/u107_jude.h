#pragma once
#include "battle/unit.h"

// The hero Jude: a bomber whose thrown charges burst in a circle where they land.
class U107_Jude : public Unit {
public:
    U107_Jude() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U107_Jude"; }

protected:
    int classNumber() const override { return 107; }

private:
    // A thrown charge of skill n that bursts over the actor it reaches.
    void throwCharge(int n, const std::string& moveAnimation, const std::string& hitAnimation);
};
