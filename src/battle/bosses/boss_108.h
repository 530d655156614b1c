#pragma once
#include "battle/boss.h"
#include "platform/core/ref_vector.h"

namespace platform {
class TrackEntry;
}

// The boss of resource 108: gas around itself, minions around it and time bombs on a random
// enemy; its side falls with it.
class Boss_108 : public Boss {
public:
    Boss_108() = default;

    void die(Character* killer) override;
    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    // The bomb's animations: the ticking one explodes, any other hides the node.
    void skill3CompleteListener(platform::TrackEntry* entry, ActiveSkill* node);

    const char* getTypeName() const override { return "Boss_108"; }

    // The minions it brought in, held: a tamed one takes only these down with it.
    platform::RefVector<Character> minions;
};
