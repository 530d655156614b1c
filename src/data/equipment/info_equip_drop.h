#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// The chances of each dropped equipment grade at one drop index ("equipment_drop"); world-map
// fields name the index. A grade whose chance is 0 cannot drop there.
class InfoEquipDrop : public platform::Ref {
public:
    static constexpr int kGrades = 6;

    InfoEquipDrop() = default;

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    // Grades 1 to 6; any other grade reads 0 and is not written.
    float getGradeChance(int grade) const {
        return grade >= 1 && grade <= kGrades ? chances[static_cast<std::size_t>(grade - 1)] : 0.0f;
    }
    void setGradeChance(int grade, float chance) {
        if (grade >= 1 && grade <= kGrades) chances[static_cast<std::size_t>(grade - 1)] = chance;
    }

private:
    int index = 0;
    std::array<float, kGrades> chances{};
};
