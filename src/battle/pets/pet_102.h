#pragma once
#include "battle/pet.h"

// The pet 102; it fights as every pet does.
class Pet_102 : public Pet {
public:
    Pet_102() = default;

    const char* getTypeName() const override { return "Pet_102"; }
};
