#pragma once
#include <vector>

#include "battle/boss.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"

// The lab's virus boss: every first skill lays one more smog that eats at every enemy each
// second; at its health thresholds it vanishes while four minions march on the field's centre,
// coming back there when one arrives, or dying when all four fall first.
class Boss_30003 : public Boss {
public:
    Boss_30003() = default;

    void initCharacter(InfoCharacter* record) override;
    void update(float dt) override;
    void die(Character* killer) override;
    void bossUnschedule() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_End(int n) override;
    void skill3_End(int n) override;
    // One second's smog: a share of every living enemy's maximum HP.
    void smogTick(float dt);

    const char* getTypeName() const override { return "Boss_30003"; }

    // The clouds laid so far; also the number of the next one.
    std::int32_t smogCount = 0;
    // Away while its minions march.
    bool vanished = false;

private:
    // A minion reached the centre: the others fall and the boss comes back there.
    void minionArrived();

    // Kept so that a boss removes its own clouds, whatever another one named its.
    std::vector<platform::RefPtr<platform::SkeletonAnimation>> smogClouds;
};
