#pragma once
#include "battle/boss.h"
#include "platform/core/ref_ptr.h"

// The boss of resource 109: a cutting strip, a growth of its size and stats, and a clone of
// itself that fights beside it for the skill's time.
class Boss_109 : public Boss {
public:
    Boss_109() = default;

    void update(float dt) override;
    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_109"; }

    // The copy of the last skill 3; a dead one is what the next cast revives.
    platform::RefPtr<Character> clone;
    float cloneTimer = 0.0f;
};
