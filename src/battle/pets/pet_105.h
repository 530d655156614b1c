#pragma once
#include "battle/pet.h"

// The pet 105; it fights as every pet does.
class Pet_105 : public Pet {
public:
    Pet_105() = default;

    const char* getTypeName() const override { return "Pet_105"; }
};
