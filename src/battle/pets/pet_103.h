#pragma once
#include "battle/pet.h"

// The pet 103; it fights as every pet does.
class Pet_103 : public Pet {
public:
    Pet_103() = default;

    const char* getTypeName() const override { return "Pet_103"; }
};
