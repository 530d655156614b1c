#pragma once
#include "battle/pet.h"

// The pet 107; it fights as every pet does.
class Pet_107 : public Pet {
public:
    Pet_107() = default;

    const char* getTypeName() const override { return "Pet_107"; }
};
