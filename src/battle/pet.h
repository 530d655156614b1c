#pragma once
#include "battle/character.h"

// The base of the pet classes.
class Pet : public Character {
public:
    const char* getTypeName() const override { return "Pet"; }

protected:
    Pet() = default;
};
