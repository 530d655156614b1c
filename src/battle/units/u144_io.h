#pragma once
#include "battle/unit.h"

class ActiveSkill;
namespace platform {
class TrackEntry;
}
// The heroine Io: stacks that grow her bomb and all her damage, a rain of arrows that bites
// every second, a bomb arrow that explodes when it ends or its carrier dies, and a burst arrow.
class U144_Io : public Unit {
public:
    U144_Io() = default;

    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;

    // P4 × first stack + 1: the bomb's factor.
    float getBombStackVal();
    // P5 × second stack + 1: the factor of her attack and skill damage.
    float getAtkBuffVal();
    // One bite of the arrow rain.
    void scheduleSkill1(float dt);
    // The bomb's animation ended: "u144_skill_bomb" explodes it, any other hides the node.
    void skill2CompleteListener(platform::TrackEntry* entry, ActiveSkill* node);
    // The explosion where the bomb is; the first stack is 0 afterwards.
    void skill2AfterExplosion(ActiveSkill* node);

    // Spent by the bomb, cleared by every explosion.
    // Fed by attack hits while passive 4 (the first) and passive 5 (the second) are learned; 0..20.
    int passiveStack1 = 0;
    int passiveStack2 = 0;

    const char* getTypeName() const override { return "U144_Io"; }
};
