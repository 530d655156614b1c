#pragma once
#include "battle/unit.h"

// The hero BugCaster: an enforce caster that keeps a hidden copy of every other hero of its class;
// skill 1 calls one onto the field to use one of its own skills, skill 2 leaves a ticking field on
// the target and skill 3 throws a slow projectile that strikes an area.
class U160_BugCaster : public Unit {
public:
    U160_BugCaster() = default;

    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    // One tick of the skill-2 field.
    void scheduleSkill2(float dt);
    // Every puppet, or one, back off the field: hidden at (9999, 9999).
    void resetSummonList();
    void summonKill(Character* summon);

    const char* getTypeName() const override { return "U160_BugCaster"; }

    // The hidden puppets, one per other hero of the class in the hero table.
    Team summonList;

protected:
    int classNumber() const override { return 160; }
};
