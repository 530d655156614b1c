#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// One reinforce level of equipment ("equipment_reinforce"): its success and price factors and the
// cost of moving the level for pieces of grades 6 to 15.
class InfoEquipReinforce : public platform::Ref {
public:
    static constexpr int kFirstCostGrade = 6;
    static constexpr int kLastCostGrade = 15;

    InfoEquipReinforce() = default;

    // Item consumed by a reinforce step from this level.
    int getUseItem() const { return useItem; }
    void setUseItem(int item) { useItem = item; }
    int getReinforceLevel() const { return reinforceLevel; }
    void setReinforceLevel(int level) { reinforceLevel = level; }
    // Success probability of a step from this level, 0 to 1.
    float getSuccessRate() const { return successRate; }
    void setSuccessRate(float rate) { successRate = rate; }
    // Sell price = grade price × (1 + factor).
    float getPriceFactor() const { return priceFactor; }
    void setPriceFactor(float factor) { priceFactor = factor; }
    // Grades 6 to 15; any other grade reads 0 and is not written.
    int getGradeCost(int grade) const {
        return hasCost(grade) ? gradeCosts[static_cast<std::size_t>(grade - kFirstCostGrade)] : 0;
    }
    void setGradeCost(int grade, int cost) {
        if (hasCost(grade)) gradeCosts[static_cast<std::size_t>(grade - kFirstCostGrade)] = cost;
    }

private:
    static bool hasCost(int grade) { return grade >= kFirstCostGrade && grade <= kLastCostGrade; }

    int useItem = 0;
    int reinforceLevel = 0;
    float successRate = 0.0f;
    float priceFactor = 0.0f;
    std::array<int, kLastCostGrade - kFirstCostGrade + 1> gradeCosts{};
};
