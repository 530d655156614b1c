#pragma once
#include "battle/unit.h"

// The heroine Espina: spores at one target, vine fields that bite for two seconds more, and a
// burst of thorns under every enemy around her.
class U105_Espina : public Unit {
public:
    U105_Espina() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // One bite of every vine field shown now.
    void scheduleSkill2(float dt);

    const char* getTypeName() const override { return "U105_Espina"; }

protected:
    int classNumber() const override { return 105; }
};
