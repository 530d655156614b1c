#pragma once
#include "toolkit/hook_slots.h"
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoAccountData;
class InfoDataUnitEvolution;
class InfoDataUnitLevel;
class InfoDataUnitMaxLevel;
class InfoDataUnitReinforce;
class InfoDataUnitSkill;
class InfoZuvuvorGroth;

// The growth family's tables and lookups (level, evolution, reinforce and skill costs, level caps,
// the account ladder, creature seals), reached as GameManager::getInstance().growth().
class GrowthTables {
public:
    // What the player holds to pay for level-ups; set by the player state. Main thread.
    struct Purse {
        std::function<std::int64_t(int item)> itemCount;
        std::function<std::int64_t()> gold;
    };

    explicit GrowthTables(TableSet& set)
        : accountList(set),
          unitLevelList(set),
          petLevelList(set),
          zuvuvorLevelList(set),
          unitEvolutionList(set),
          petEvolutionList(set),
          zuvuvorEvolutionList(set),
          unitReinforceList(set),
          unitSkillList(set),
          unitMaxLevelList(set),
          petMaxLevelList(set),
          zuvuvorMaxLevelList(set),
          zuvuvorGrothList(set) {}

    // Rows by level. Levels below 2 count as 1; with fallback, a level no row has gives the last
    // row. Null on an empty table.
    InfoAccountData* GetAccountData(int level, bool fallback) const;
    InfoDataUnitLevel* GetDataUnitLevel(int level, bool fallback) const;
    InfoDataUnitLevel* GetDataPetLevel(int level, bool fallback) const;
    InfoDataUnitLevel* GetDataZuvuvorLevel(int level, bool fallback) const;
    // Rows by step. Negative steps count as 0; the same fallback.
    InfoDataUnitEvolution* GetDataUnitEvolution(int step, bool fallback) const;
    InfoDataUnitEvolution* GetDataPetEvolution(int step, bool fallback) const;
    InfoDataUnitEvolution* GetDataZuvuvorEvolution(int step, bool fallback) const;
    InfoDataUnitReinforce* GetDataUnitReinforce(int level, bool fallback) const;
    InfoDataUnitSkill* GetDataUnitSkill(int level, bool fallback) const;
    InfoDataUnitMaxLevel* GetDataUnitLevelMax(int step, bool fallback) const;
    InfoDataUnitMaxLevel* GetDataPetLevelMax(int step, bool fallback) const;
    InfoDataUnitMaxLevel* GetDataZuvuvorLevelMax(int step, bool fallback) const;

    // Whole tables. The account rows come as a vector, in table order.
    std::vector<InfoAccountData*> GetAccountData() const;
    const RecordList<InfoDataUnitLevel>& GetDataUnitLevel() const { return unitLevelList; }
    const RecordList<InfoDataUnitEvolution>& GetDataUnitEvolution() const { return unitEvolutionList; }
    const RecordList<InfoDataUnitReinforce>& GetDataUnitReinforce() const { return unitReinforceList; }
    const RecordList<InfoDataUnitSkill>& GetDataUnitSkill() const { return unitSkillList; }
    const RecordList<InfoDataUnitMaxLevel>& GetDataUnitMaxLevel() const { return unitMaxLevelList; }
    const RecordList<InfoDataUnitLevel>& GetDataPetLevel() const { return petLevelList; }
    const RecordList<InfoDataUnitEvolution>& GetDataPetEvolution() const { return petEvolutionList; }
    const RecordList<InfoDataUnitMaxLevel>& GetDataPetMaxLevel() const { return petMaxLevelList; }
    const RecordList<InfoDataUnitLevel>& GetDataZuvuvorLevel() const { return zuvuvorLevelList; }
    const RecordList<InfoDataUnitEvolution>& GetDataZuvuvorEvolution() const { return zuvuvorEvolutionList; }
    const RecordList<InfoDataUnitMaxLevel>& GetDataZuvuvorMaxLevel() const { return zuvuvorMaxLevelList; }

    // Row counts: the highest hero evolution, reinforce level, skill level and pet evolution.
    int GetDataUnitEvolutionMax() const { return static_cast<int>(unitEvolutionList.size()); }
    int GetDataUnitReinforceMax() const { return static_cast<int>(unitReinforceList.size()); }
    int GetDataUnitSkillMax() const { return static_cast<int>(unitSkillList.size()); }
    int GetDataPetEvolutionMax() const { return static_cast<int>(petEvolutionList.size()); }

    // The creature seal of that index, or null.
    InfoZuvuvorGroth* GetInfoZuvuvorGroth(int idx) const;

    // Unset, the player holds nothing.
    void SetPurse(Purse held) { purse = std::move(held); }
    std::int64_t GetHeldItemCount(int item) const { return purse.itemCount ? purse.itemCount(item) : 0; }
    std::int64_t GetHeldGold() const { return purse.gold ? purse.gold() : 0; }
    void ListHooks(HookSlots& into) {
        addHookSlot(into, "GrowthTables", "purse.itemCount", purse.itemCount);
        addHookSlot(into, "GrowthTables", "purse.gold", purse.gold);
        static_assert(sizeof(Purse) == 2 * sizeof(std::function<void()>), "a purse entry is missing above");
    }

    // The containers, for the table descriptors.
    RecordList<InfoAccountData> accountList;
    RecordList<InfoDataUnitLevel> unitLevelList;
    RecordList<InfoDataUnitLevel> petLevelList;
    RecordList<InfoDataUnitLevel> zuvuvorLevelList;
    RecordList<InfoDataUnitEvolution> unitEvolutionList;
    RecordList<InfoDataUnitEvolution> petEvolutionList;
    RecordList<InfoDataUnitEvolution> zuvuvorEvolutionList;
    RecordList<InfoDataUnitReinforce> unitReinforceList;
    RecordList<InfoDataUnitSkill> unitSkillList;
    RecordList<InfoDataUnitMaxLevel> unitMaxLevelList;
    RecordList<InfoDataUnitMaxLevel> petMaxLevelList;
    RecordList<InfoDataUnitMaxLevel> zuvuvorMaxLevelList;
    RecordList<InfoZuvuvorGroth> zuvuvorGrothList;

private:
    Purse purse;
};
