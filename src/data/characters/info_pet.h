#pragma once
#include <array>

#include "data/characters/info_character.h"

// A pet. Its first skill's level is its evolution step; the player levels skills 2..4.
class InfoPet : public InfoCharacter {
public:
    InfoPet() = default;
    InfoPet(const InfoPet&) = default;
    InfoPet& operator=(const InfoPet&) = default;

    // Skills 2..4; other slots read 0 and are not written.
    int getPetSkillLevel(int skill) const { return has(skill) ? skillLevels[skill - 2] : 0; }
    void setPetSkillLevel(int skill, int value) {
        if (has(skill)) skillLevels[skill - 2] = value;
    }

protected:
    int storedSkillLevel(int skill) const override { return getPetSkillLevel(skill); }

private:
    static bool has(int skill) { return skill >= 2 && skill <= 4; }

    std::array<int, 3> skillLevels{};
};
