#pragma once
#include "battle/pet.h"

// The pet 104; it fights as every pet does.
class Pet_104 : public Pet {
public:
    Pet_104() = default;

    const char* getTypeName() const override { return "Pet_104"; }
};
