#pragma once
#include "battle/pet.h"

// The pet 108; it fights as every pet does.
class Pet_108 : public Pet {
public:
    Pet_108() = default;

    const char* getTypeName() const override { return "Pet_108"; }
};
