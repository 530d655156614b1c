#pragma once
#include "battle/unit.h"

// The hero BugDealer: an enforce hero that strikes around its target, fires a straight shot across
// a rectangle and dashes in for a chain of hits.
class U156_BugDealer : public Unit {
public:
    U156_BugDealer() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    // One hit of the skill-3 chain; the chain stops once the target is gone or down.
    void skill3_schedule(float dt);

    const char* getTypeName() const override { return "U156_BugDealer"; }

protected:
    int classNumber() const override { return 156; }
};
