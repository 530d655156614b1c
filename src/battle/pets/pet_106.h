#pragma once
#include "battle/pet.h"

// The pet 106; it fights as every pet does.
class Pet_106 : public Pet {
public:
    Pet_106() = default;

    const char* getTypeName() const override { return "Pet_106"; }
};
