#pragma once
#include "battle/character.h"

// A unit summoned by a hero's skill; it fights for its owner. Summon 1001 attacks with its
// owner's damage scaled by the record's summon rate; every other summon heals the most hurt
// fighter of its side from any distance. Its record is a copy made for it, let go of when it is
// removed.
class Summon : public Character {
public:
    static constexpr int kFighterIndex = 1001;

    Summon() = default;

    // One chance roll, then the owner's critical roll and multiplier stand for the summon's.
    virtual bool isCritical(Character* defender);
    virtual double getCriticalDamage(Character* defender);
    using Character::getCriticalDamage;
    using Character::isCritical;

    float getAttkSpeed() override;
    bool isTarget() const override;
    void initCharacter(InfoCharacter* record) override;
    void wait(float dt) override;
    void removeCharacter() override;
    float getHealIncrement(Character* healer) override;
    bool isAttackEnable() override;
    using Character::isAttackEnable;
    void attack_Hit() override;

    // The actor it walks beside: its owner, or the leader for a supporter's summon. Not held.
    Character* getFollowTarget() const { return followTarget; }
    void setFollowTarget(Character* value) { followTarget = value; }
    // An actor on its way out lets go of the summons that point at it.
    void forget(const Character* actor);

    const char* getTypeName() const override { return "Summon"; }

private:
    bool fights() const;

    Character* followTarget = nullptr;
};
