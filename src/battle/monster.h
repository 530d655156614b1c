#pragma once
#include "battle/character.h"

// The base of the monster kinds and of the bosses.
class Monster : public Character {
public:
    // Set while the contaminated lab brings its monsters back.
    virtual bool getIsRespawnNow() const { return isRespawnNow; }
    virtual void setIsRespawnNow(bool value) { isRespawnNow = value; }

    const char* getTypeName() const override { return "Monster"; }

protected:
    Monster() = default;

private:
    bool isRespawnNow = false;
};

// Monsters of the close-combat classes (and of any class without a kind of its own).
class MonsterMilli : public Monster {
public:
    MonsterMilli() = default;
    const char* getTypeName() const override { return "MonsterMilli"; }
};

// Monsters of the ranger and caster classes.
class MonsterArcher : public Monster {
public:
    MonsterArcher() = default;
    const char* getTypeName() const override { return "MonsterArcher"; }
};

// Monsters of the healer class.
class MonsterHealer : public Monster {
public:
    MonsterHealer() = default;
    const char* getTypeName() const override { return "MonsterHealer"; }
};
