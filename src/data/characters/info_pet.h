#pragma once
#include <array>

#include "data/characters/info_character.h"

class InfoItem;

// A pet. Its first skill's level is its evolution step; the player levels skills 2..4 with the pet
// skill item and gold, up to a cap set by the evolution.
class InfoPet : public InfoCharacter {
public:
    static constexpr int kSkillItem = 405;

    InfoPet();
    // A copy holds the source's table values, its index as resource index; skill levels start at 0.
    InfoPet(const InfoPet& other);
    InfoPet& operator=(const InfoPet&) = delete;

    // Skill 1 follows the evolution; skills 2..4 are stored, other numbers read 0 and are not written.
    int getPetSkillLevel(int skill) const {
        return skill == 1 ? getEvolution() : has(skill) ? skillLevels[skill - 2] : 0;
    }
    void setPetSkillLevel(int skill, int value) {
        if (has(skill)) skillLevels[skill - 2] = value;
    }

    // A pet announces nothing.
    void setPiece(int pieces, bool notify) override;
    void addPiece(int n) { setPiece(getPiece() + n, true); }
    void subPiece(int n) { setPiece(getPiece() - n, false); }

    bool isSummon() const;
    bool isUpgradeEnable() const;
    bool isUpgradeEvolutionEnable() const;
    bool isUpgradeLevelEnableCheckAll() const;
    bool isUpgradeLevelEnable(int skill) const;
    bool isUpgradeLevelNTimesEnable(int skill, int n) const;

    // The skill level cap at the pet's evolution.
    int getMaxPetLevel() const { return getMaxPetSkillLevel(); }
    int getMaxPetSkillLevel() const;
    bool isMaxPetSkillLevel(int skill) const { return getPetSkillLevel(skill) >= getMaxPetSkillLevel(); }
    bool isMaxPetSkillLevel(E_PET_SKILL skill) const { return isMaxPetSkillLevel(static_cast<int>(skill)); }
    bool isMaxLevel10Times(int skill) const { return getPetSkillLevel(skill) + 10 > getMaxPetSkillLevel(); }
    // The levels a ten-times raise of the skill gives.
    int getAvailableLevelUpMax10(int skill) const;
    // The evolution that unlocks skill 1..4; 0 for other numbers.
    static int getPetSkillCondition(int skill);
    // The skill the current evolution brings; 0 when none.
    int getSkillCurrentLevelUpForPet() const;

    InfoItem* getUpgradeLevelItem() const;
    int getUpgradeLevelNeedItem(int skill) const;
    int getUpgradeLevelNeedGold(int skill) const;
    int getUpgradeLevelNTimesNeedItem(int skill, int n) const;
    int getUpgradeLevelNTimesNeedGold(int skill, int n) const;
    int getUpgradeEvolutionNeedPiece() const;
    int getUpgradeEvolutionNeedGold() const;
    float getUpgradeLevelNeedItemPercent(int skill) const;
    float getUpgradeLevelNTimesNeedItemPercent(int skill, int n) const;
    float getUpgradeEvolutionNeedPiecePercent() const;

protected:
    int storedSkillLevel(int skill) const override { return getPetSkillLevel(skill); }

private:
    static bool has(int skill) { return skill >= 2 && skill <= 4; }
    bool canRaise(int skill) const;

    std::array<int, 3> skillLevels{};
};
