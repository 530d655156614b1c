#pragma once
#include "battle/unit.h"

// The hero BugTanker: an enforce hero that leaps onto its target, taunts a single target and
// protects the most wounded ally.
class U157_BugTanker : public Unit {
public:
    U157_BugTanker() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    const char* getTypeName() const override { return "U157_BugTanker"; }

protected:
    int classNumber() const override { return 157; }
};
