#pragma once
#include "data/characters/info_unit.h"

namespace support {

// A hero record whose skills a test sets itself.
class SkilledHero : public InfoUnit {
public:
    using InfoCharacter::setInfoSkill;
};

}  // namespace support
