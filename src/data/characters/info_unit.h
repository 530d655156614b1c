#pragma once
#include <string>
#include <vector>

#include "data/characters/info_character.h"

class InfoItem;

// A hero or a unit a hero summons; monsters, bosses and creatures build on it. The player state's
// copies carry the player's progress; the growth checks below read it with the growth tables.
class InfoUnit : public InfoCharacter {
public:
    InfoUnit();
    // A copy holds the source's table values only: progress, costume level, supporter skill,
    // rating, artifact level and park values start afresh, for the player state to fill.
    InfoUnit(const InfoUnit& other);
    InfoUnit& operator=(const InfoUnit&) = delete;

    void setPiece(int pieces, bool notify) override;
    virtual int getUserIdxForCvC() const { return userIdxForCvC; }
    virtual void setUserIdxForCvC(int value) { userIdxForCvC = value; }
    // With the owner, names a guild roster hero on the server; kept whole, a float would round it.
    virtual unsigned int getRosterIdForCvC() const { return rosterIdForCvC; }
    virtual void setRosterIdForCvC(unsigned int value) { rosterIdForCvC = value; }
    virtual int getCostumeLv() const { return costumeLv; }
    virtual void setCostumeLv(int value) { costumeLv = value; }
    virtual int getParkCost() const { return parkCost; }
    virtual void setParkCost(int value) { parkCost = value; }
    virtual int getParkCooltime() const { return parkCooltime; }
    virtual void setParkCooltime(int value) { parkCooltime = value; }
    virtual int getParkMoveSpeed() const { return parkMoveSpeed; }
    virtual void setParkMoveSpeed(int value) { parkMoveSpeed = value; }
    virtual float getGradePoint() const { return gradePoint; }
    virtual void setGradePoint(float value) { gradePoint = value; }
    virtual int getSupportSkill() const { return supportSkill; }
    virtual void setSupportSkill(int value) { supportSkill = value; }
    virtual int getReinforceMaterialIndex1() const { return reinforceMaterialIndex[0]; }
    virtual void setReinforceMaterialIndex1(int value) { reinforceMaterialIndex[0] = value; }
    virtual int getReinforceMaterialIndex2() const { return reinforceMaterialIndex[1]; }
    virtual void setReinforceMaterialIndex2(int value) { reinforceMaterialIndex[1] = value; }
    virtual int getReinforceMaterialIndex3() const { return reinforceMaterialIndex[2]; }
    virtual void setReinforceMaterialIndex3(int value) { reinforceMaterialIndex[2] = value; }

    // Material 1..3, as the tables' "m%d" columns number them; others are ignored.
    void setReinforceMaterialIndex(int number, int value) {
        if (number >= 1 && number <= 3) reinforceMaterialIndex[number - 1] = value;
    }
    int getUsesCreatureTables() const { return usesCreatureTables; }
    int getArtifactLevel() const { return artifactLevel; }
    void setArtifactLevel(int value) { artifactLevel = value; }

    void addPiece(int n) { setPiece(getPiece() + n, true); }
    void subPiece(int n) { setPiece(getPiece() - n, false); }

    // Growth checks: evolution 0 means the player does not own the hero yet.
    bool isSummon() const;
    bool isUpgradeEnable() const;
    bool isHigherEquipExist() const;
    bool isUpgradeEvolutionEnable() const;
    bool isUpgradeReinforceEnable() const;
    bool isUpgradeLevelEnable() const;
    bool isUpgradeLevelNTimesEnable(int n) const;

    // Costs from the growth tables at the current level, evolution and reinforce level; the
    // n-times costs sum the rows of the next n levels.
    int getUpgradeLevelNeedItem() const;
    int getUpgradeLevelNeedGold() const;
    int getUpgradeLevelNTimesNeedItem(int n) const;
    int getUpgradeLevelNTimesNeedGold(int n) const;
    int getUpgradeEvolutionNeedPiece() const;
    int getUpgradeEvolutionNeedGold() const;
    int getUpgradeReinforceNeedPiece() const;
    int getUpgradeReinforceNeedGold() const;
    // The player's level-up item; null when the item table lacks it.
    InfoItem* getUpgradeLevelItem() const;
    // The player's hero of material i + 1 (i 0..2), else the first of the player's heroes.
    InfoUnit* getUpgradeReinforceUnit(int i) const;

    // How far the player's holdings go toward the cost, in percent.
    float getUpgradeLevelNeedItemPercent() const;
    float getUpgradeLevelNTimesNeedItemPercent(int n) const;
    float getUpgradeEvolutionNeedPiecePercent() const;

    // The unique bonus i (0..2) of the artifact, from artifact level 10, 20 or 30 on.
    float getArtifactUniqueAddValue(int i) const;
    // The skin key of the worn costume; empty when the costume table lacks it.
    std::string getCurrentSkinName() const;

    // The hero's illustration files that exist, the plain one and one per owned costume, with the
    // matching display names.
    bool isIllust() const { return !getIllustPath().empty(); }
    std::vector<std::string> getIllustPath() const;
    std::vector<std::string> getIllustName() const;

    // Comparators: tempValue descending, order ascending.
    static bool sortTemp(const InfoCharacter* a, const InfoCharacter* b) {
        return a->getTempValue() > b->getTempValue();
    }
    static bool sortOrder(const InfoCharacter* a, const InfoCharacter* b) { return a->getOrder() < b->getOrder(); }

protected:
    int artifactLevelOf() const override { return artifactLevel; }
    // Monsters, bosses and creatures grow by the creature tables.
    void setUsesCreatureTables(int value) { usesCreatureTables = value; }
    // The materials an evolution spends: the record's own pieces, or for creatures the pieces of
    // every owned creature of the same rarity.
    virtual long long evolutionMaterials() const { return getPiece(); }

private:
    struct Illustration {
        std::string path;
        std::string name;
    };
    std::vector<Illustration> illustrations() const;
    long long levelItemsHeld() const;

    int userIdxForCvC = 0;
    unsigned int rosterIdForCvC = 0;
    int costumeLv = 1;
    int parkCost = 0;
    int parkCooltime = 0;
    int parkMoveSpeed = 0;
    float gradePoint = 0.0f;
    int supportSkill = 1;
    int usesCreatureTables = 0;
    int artifactLevel = 0;
    int reinforceMaterialIndex[3] = {0, 0, 0};
};
