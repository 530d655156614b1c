#pragma once
#include "battle/unit.h"

// The hero Bormic, the legend form of hero 101: its skills do their whole work when they start, and
// each skill 3 is followed a second later by a passive blast.
class U201_Bormic : public Unit {
public:
    U201_Bormic() = default;

    void skill1_Start(int n) override;
    void skill2_Start(int n) override;
    void skill3_Start(int n) override;
    std::vector<std::string> soundFiles() const override { return {}; }

    // The blast of passive skill 4 over skill 3's area.
    void schedulePassiveSkill1();

    const char* getTypeName() const override { return "U201_Bormic"; }

protected:
    int classNumber() const override { return 201; }

private:
    // Skills 2 and 3: a marker, a visual and damage around the hero itself.
    void strikeAround(int n, const std::string& animation);
};
