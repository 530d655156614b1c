#pragma once
#include <cstdint>

#include "battle/boss.h"

namespace platform {
class SkeletonAnimation;
}

// The last boss of the contaminated lab: it fights behind a shield, regenerates up to the part of
// its health that is not shield, rages in up to three phases as its health falls, executes a
// weakened tanker or dealer, marks one group of heroes and fills the area around it with a storm.
class Boss_30005 : public Boss {
public:
    Boss_30005() = default;

    void initCharacter(InfoCharacter* record) override;
    void resetCharacter() override;
    void update(float dt) override;
    void die(Character* killer) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // Enters the highest rage phase the health ratio (spent shields counted) has reached.
    void checkBerserkerRage();
    // One tick of the storm.
    void scheduleSkill3(float dt);
    // Any shield node of the boss, in force or ended, still holds a value above 0.
    bool isShieldUp() const;

    const char* getTypeName() const override { return "Boss_30005"; }

    float regenerationClock = 0.0f;
    float regenerationRate = 0.0f;
    float passiveClock = 0.0f;
    // The rage phase, 0..3, never going down; its health bar changes colour with it.
    int phase = 0;
    std::int64_t hpCap = 0;
    Team markedHeroes;
    platform::SkeletonAnimation* rageAura = nullptr;

private:
    // A heal of the fraction of the maximum HP, never past the cap, then the rage check.
    void healTowardsCap(double amount);
    // The visible group marks of the last skill 2 hidden.
    void hideMarks();
    void clearStunGuardOfEnemies();
    Team livingEnemies();
};
