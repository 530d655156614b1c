#pragma once
#include "battle/pet.h"

// The pet 101; it fights as every pet does.
class Pet_101 : public Pet {
public:
    Pet_101() = default;

    const char* getTypeName() const override { return "Pet_101"; }
};
