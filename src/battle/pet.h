#pragma once
#include "battle/character.h"
#include "platform/core/ref_ptr.h"

// The base of the pet classes: a team's companion that walks behind it and lays its active
// skill's effects on a few random allies or enemies; it deals no damage of its own.
class Pet : public Character {
public:
    void initCharacter(InfoCharacter* record) override;
    void wait(float dt) override;
    void skill1_Start(int) override {}
    void skill1_Hit(int skill) override;

    // The targets of skill `skill`: one while the pet's evolution is below 5, else two, among the
    // allies, enemies or debuffed allies the skill aims at.
    Team getRandomTarget(int skill);

    Character* getFollowTarget() const { return followTarget.get(); }

    const char* getTypeName() const override { return "Pet"; }

protected:
    Pet() = default;

    // Held while followed, so that a fighter leaving the field cannot dangle here.
    platform::RefPtr<Character> followTarget;
};
