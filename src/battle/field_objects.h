#pragma once
#include "battle/character.h"

// The objects of the pet, relic-defense and creature dungeons that enemies attack.
class Egg : public Character {
public:
    Egg() = default;
    const char* getTypeName() const override { return "Egg"; }
};

class Carrot : public Character {
public:
    Carrot() = default;
    const char* getTypeName() const override { return "Carrot"; }
};

class Building : public Character {
public:
    Building() = default;
    const char* getTypeName() const override { return "Building"; }
};

class StoneBormic : public Character {
public:
    StoneBormic() = default;
    const char* getTypeName() const override { return "StoneBormic"; }
};
