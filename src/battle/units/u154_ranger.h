#pragma once
#include "battle/unit.h"

class ActiveSkill;

// The hero Ranger: a rain of bombs around where it stood, a falling big bomb and flying robots;
// effects of two kinds on the hero make its skills add the big bomb or a robot.
class U154_Ranger : public Unit {
public:
    U154_Ranger() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill3_Start(int n) override;
    // The big bomb falling onto the hero's own spot.
    void bigBomb();
    // One robot flying at the target after the delay.
    void bigBrother(float delay);
    // One bomb of the rain.
    void throwSkill2Effect();
    // One of the three closing blasts of the rain, each in its own third of the circle.
    void showSkill2EndingEffectRandom(float dt);
    // The rain's damage tick.
    void scheduleSkill2(float dt);
    // A skill-3 robot has arrived.
    void showCrashEffect(ActiveSkill* robot);

    const char* getTypeName() const override { return "U154_Ranger"; }

    platform::Vec2 skill2Point;
    int endingBlastCount = 0;

protected:
    int classNumber() const override { return 154; }
};
