#pragma once
#include "data/characters/info_character.h"

// A hero or a unit a hero summons; monsters, bosses and creatures build on it.
class InfoUnit : public InfoCharacter {
public:
    InfoUnit() = default;
    InfoUnit(const InfoUnit&) = default;
    InfoUnit& operator=(const InfoUnit&) = default;

    // Ascending order value of the table; equal values keep no fixed order.
    static bool sortOrder(const InfoUnit* a, const InfoUnit* b) { return a->getOrder() < b->getOrder(); }
};
