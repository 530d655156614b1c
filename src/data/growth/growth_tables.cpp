/*
 * Finds growth rows by level, step or index. The level and step getters first clamp their key and
 * then share growthRow, which searches the chosen list and, if fallback is asked for, settles for
 * its last row. Nothing here changes a table.
 */
#include "data/growth/growth_tables.h"

#include <algorithm>

#include "data/growth/info_account_data.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/growth/info_data_unit_skill.h"
#include "data/growth/info_zuvuvor_groth.h"

namespace {

// The row of that level, else the last row with fallback.
template <class Record>
Record* growthRow(const RecordList<Record>& list, int level, bool fallback) {
    // Step tables are matched through getLevel too, so their records must return the step from it.
    // With rows 1 to 50, asking for 60 gives row 50 with fallback and null without.
    return list.find([level](const Record& record) { return record.getLevel() == level; },
                     fallback ? Fallback::Last : Fallback::None);
}

// Level tables start at level 1, step tables at step 0.
int levelKey(int level) { return std::max(level, 1); }
// Kept apart from levelKey because 0 is a real step: levelKey would turn it into 1 and fetch the
// wrong row. A step of -3 becomes 0.
int stepKey(int step) { return std::max(step, 0); }

}  // namespace

InfoAccountData* GrowthTables::GetAccountData(int level, bool fallback) const {
    return growthRow(accountList, levelKey(level), fallback);
}

InfoDataUnitLevel* GrowthTables::GetDataUnitLevel(int level, bool fallback) const {
    return growthRow(unitLevelList, levelKey(level), fallback);
}

// Pets and zuvuvors use the same record type as units but have lists of their own, so the getter
// decides whose numbers come back.
InfoDataUnitLevel* GrowthTables::GetDataPetLevel(int level, bool fallback) const {
    return growthRow(petLevelList, levelKey(level), fallback);
}

InfoDataUnitLevel* GrowthTables::GetDataZuvuvorLevel(int level, bool fallback) const {
    return growthRow(zuvuvorLevelList, levelKey(level), fallback);
}

InfoDataUnitEvolution* GrowthTables::GetDataUnitEvolution(int step, bool fallback) const {
    return growthRow(unitEvolutionList, stepKey(step), fallback);
}

InfoDataUnitEvolution* GrowthTables::GetDataPetEvolution(int step, bool fallback) const {
    return growthRow(petEvolutionList, stepKey(step), fallback);
}

InfoDataUnitEvolution* GrowthTables::GetDataZuvuvorEvolution(int step, bool fallback) const {
    return growthRow(zuvuvorEvolutionList, stepKey(step), fallback);
}

// The argument is called a level but is clamped like a step, so 0 looks for a row 0 and not for
// row 1. GetDataUnitSkill does the same.
InfoDataUnitReinforce* GrowthTables::GetDataUnitReinforce(int level, bool fallback) const {
    return growthRow(unitReinforceList, stepKey(level), fallback);
}

InfoDataUnitSkill* GrowthTables::GetDataUnitSkill(int level, bool fallback) const {
    return growthRow(unitSkillList, stepKey(level), fallback);
}

// Keyed by step, not by level. A level passed by mistake would, with fallback, quietly give the
// last row when it is beyond the table.
InfoDataUnitMaxLevel* GrowthTables::GetDataUnitLevelMax(int step, bool fallback) const {
    return growthRow(unitMaxLevelList, stepKey(step), fallback);
}

InfoDataUnitMaxLevel* GrowthTables::GetDataPetLevelMax(int step, bool fallback) const {
    return growthRow(petMaxLevelList, stepKey(step), fallback);
}

InfoDataUnitMaxLevel* GrowthTables::GetDataZuvuvorLevelMax(int step, bool fallback) const {
    return growthRow(zuvuvorMaxLevelList, stepKey(step), fallback);
}

// The index is matched as given, with no clamping and no fallback to the last row.
InfoZuvuvorGroth* GrowthTables::GetInfoZuvuvorGroth(int idx) const {
    return zuvuvorGrothList.find([idx](const InfoZuvuvorGroth& record) { return record.getIdx() == idx; });
}

// The caller gets its own vector, so sorting or trimming it leaves the table's order alone, but
// the pointers still lead to the table's records.
std::vector<InfoAccountData*> GrowthTables::GetAccountData() const { return accountList.records(); }
