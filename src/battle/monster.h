#pragma once
#include "battle/character.h"
#include "platform/core/ref_ptr.h"

// The base of the monster kinds and of the bosses: the skill hits driven by the skill records,
// idle wandering (or following, for tamed monsters) and the lab's quick respawn.
class Monster : public Character {
public:
    // Set while the contaminated lab brings its monsters back.
    virtual bool getIsRespawnNow() const { return isRespawnNow; }
    virtual void setIsRespawnNow(bool value) { isRespawnNow = value; }

    void initCharacter(InfoCharacter* record) override;
    void die(Character* killer) override;
    void wait(float dt) override;
    void removeCharacter() override;
    void startRespawn() override;
    void endedRespawn() override;
    // The skill's effect happens at its hit event.
    void skill1_Start(int) override {}
    void skill2_Start(int) override {}
    void skill3_Start(int) override {}
    void skill1_Hit(int skill) override { skillHit(1, skill); }
    void skill2_Hit(int skill) override { skillHit(2, skill); }
    void skill3_Hit(int skill) override { skillHit(3, skill); }

    // The idle walks of a tamed monster: along its lane in the monster park, behind the leader in
    // formation in the zuvuvor dungeon, and behind a team-mate elsewhere.
    void tamedMonsterMonParkWait(float dt);
    void tamedMonsterZuvuvorDungeonWait(float dt);
    void tamedMonsterDefaultWait(float dt);

    Character* getFollowTarget() const { return followTarget.get(); }
    void setFollowTarget(Character* value) { followTarget = value; }
    float getFollowDelay() const { return followDelay; }
    int getThrowType() const { return throwType; }

    const char* getTypeName() const override { return "Monster"; }

protected:
    Monster() = default;

    // A projectile of `throwType` at the action target; its arrival deals the basic attack.
    void throwAttack();
    // The projectile kind and the attack effect offset of the shooting kinds.
    void setThrowType(int type, const platform::Vec2& offset);

    // Held while followed, so that a fighter leaving the field cannot dangle here.
    platform::RefPtr<Character> followTarget;
    float followDelay = 0.0f;
    int throwType = 0;

private:
    // The skill hit of slot `slot` (which the record must hold), for skill number `skill`.
    void skillHit(int slot, int skill);
    void wanderWait(float dt);

    bool isRespawnNow = false;
};

// Monsters of the close-combat classes (and of any class without a kind of its own).
class MonsterMilli : public Monster {
public:
    MonsterMilli() = default;
    void attack_Hit() override;
    void attack_End() override;
    const char* getTypeName() const override { return "MonsterMilli"; }
};

// Monsters of the ranger and caster classes.
class MonsterArcher : public Monster {
public:
    MonsterArcher() = default;
    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override { throwAttack(); }
    const char* getTypeName() const override { return "MonsterArcher"; }
};

// Monsters of the healer class.
class MonsterHealer : public Monster {
public:
    MonsterHealer() = default;
    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override { throwAttack(); }
    const char* getTypeName() const override { return "MonsterHealer"; }
};
