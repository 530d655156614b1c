#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/characters/info_unit.h"

class InfoSkill;
class InfoZuvuvorPassive;

// A monster, boss or creature. The copies the player state and the arena make of creatures carry
// the flag, the rolled passives and the seals; the table records leave the flag unset.
class InfoMonster : public InfoUnit {
public:
    static constexpr int kPassives = 2;
    static constexpr int kSeals = 3;

    InfoMonster();
    // The source's table values, passives, rarity, flag, park values, skills (shared with the
    // source) and seals; the seal passives wait for loadSkillInfo.
    InfoMonster(const InfoMonster& other);
    InfoMonster& operator=(const InfoMonster&) = delete;
    ~InfoMonster() override;

    bool getIsZuvuvor() const { return zuvuvor; }
    void setIsZuvuvor(bool creature) { zuvuvor = creature; }
    int getRarity() const { return rarity; }
    void setRarity(int value) { rarity = value; }
    int getBornArea() const { return bornArea; }
    void setBornArea(int value) { bornArea = value; }
    // Slots 0 and 1; other slots read 0 and are not written.
    int getPassiveType(int n) const { return n >= 0 && n < kPassives ? passiveType[n] : 0; }
    void setPassiveType(int n, int kind) {
        if (n >= 0 && n < kPassives) passiveType[n] = kind;
    }
    float getPassiveVal(int n) const { return n >= 0 && n < kPassives ? passiveVal[n] : 0.0f; }
    void setPassiveVal(int n, float value) {
        if (n >= 0 && n < kPassives) passiveVal[n] = value;
    }
    // Seals 1..3; 0 is an empty seal.
    int getSealIdx(int n) const { return n >= 1 && n <= kSeals ? sealIdx[n - 1] : 0; }
    void setSealIdx(int n, int idx) {
        if (n >= 1 && n <= kSeals) sealIdx[n - 1] = idx;
    }
    int getSealCount() const;
    // The seals of a table row, held back until `storeTableSeals`: the loaders build the skills
    // from the seals the record held before the row, then store the row's.
    void setTableSealIdx(int n, int idx) {
        if (n >= 1 && n <= kSeals) tableSealIdx[n - 1] = idx;
    }
    void storeTableSeals() { sealIdx = tableSealIdx; }

    // Reloads the creature skills, puts the rolled passives in slots 4 and 5 and rebuilds the seal
    // passives' texts from the seals held now.
    void loadSkillInfo();
    // The text of seal passive n; "NONE" for no such entry.
    std::string getZazidudiPassiveName(int n) const;
    int getZazidudiPassiveCount() const { return static_cast<int>(sealPassives.size()); }

protected:
    long long evolutionMaterials() const override;

private:
    void releaseSealPassives();

    bool zuvuvor = false;
    int rarity = 0;
    int bornArea = 0;
    std::array<int, kPassives> passiveType{};
    std::array<float, kPassives> passiveVal{};
    std::array<int, kSeals> sealIdx{};
    std::array<int, kSeals> tableSealIdx{};
    std::vector<InfoZuvuvorPassive*> sealPassives;
    // The passive skills this record built for slots 4 and 5, which it owns.
    std::array<InfoSkill*, kPassives> passiveSkills{};
};
