#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/e_equip_core.h"
#include "data/records/equip_recipe.h"
#include "platform/scene/node.h"

// One row of the "equipment" table, an engine node like the owned pieces the player state copies
// from it. Built by the table loader, which may run on the loading thread and so never
// autoreleases it.
class InfoEquip : public platform::Node {
public:
    static constexpr int kOptionSlots = 6;
    static constexpr int kStats = 4;
    // Per-grade values of option slots 0 and 1, for grades 7 to 10.
    static constexpr int kOptionGrades = 4;
    static constexpr int kFirstOptionGrade = 7;

    using GradeValues = std::array<float, kOptionGrades>;

    InfoEquip() = default;

    // The argument order is the table's. The grade is written only while it is 0, a stat start
    // grade of 0 means 1000, and a per-grade value of 0 or below falls back to its slot's value.
    void setEquipData(int idx, int mainType, int subType, int resourceIdx, const std::string& name, int grade,
                      float value, int statStartGrade, const std::array<float, kStats>& stats,
                      int optionKind1, float optionValue1, int optionKind2, float optionValue2,
                      const GradeValues& option1Grades, const GradeValues& option2Grades, int material);

    int getIndex() const { return index; }
    int getMainType() const { return mainType; }
    int getSubType() const { return subType; }
    int getResourceIndex() const { return resourceIndex; }
    const std::string& getNameKey() const { return nameKey; }
    int getGrade() const { return grade; }
    float getMainValueBase() const { return mainValue; }
    int getStatStartGrade() const { return statStartGrade; }
    // Stats 1 to 4; any other number reads 0.
    float getPureStatData(int n) const;
    // Slots 0 to 5; any other slot reads 0.
    int getOptionKind(int slot) const;
    float getOptionSlotValue(int slot) const;
    // Slot 1's values for 1, slot 0's for any other slot; grades 7 to 10 in that order.
    const GradeValues& getOptionGradeValues(int slot) const;
    bool getCanTransMaterial() const { return canTransMaterial; }

    EQUIP_CORE getCoreType() const { return coreType; }
    void setCoreType(EQUIP_CORE type) { coreType = type; }
    // Decides the core type from the data manager's equipment crafting recipes and the grade-5
    // records of its equipment table.
    void checkCoreItemType();
    // The same from the recipes given, in table order, and those grade-5 records. A piece no
    // recipe starts from is no core material.
    void checkCoreItemType(const std::vector<EquipRecipe>& recipes, const std::vector<InfoEquip*>& gradeFive);

    const char* getTypeName() const override { return "InfoEquip"; }

private:
    EQUIP_CORE coreType = EQUIP_CORE::NONE;
    bool canTransMaterial = false;
    int grade = 0;
    int index = 0;
    int mainType = 0;
    int subType = 0;
    int resourceIndex = 0;
    std::string nameKey;
    int statStartGrade = 1000;
    std::array<float, kOptionSlots> optionValues{};
    std::array<float, kStats> stats{};
    std::array<int, kOptionSlots> optionKinds{};
    GradeValues option1Grades{};
    GradeValues option2Grades{};
    float mainValue = 0.0f;
};
