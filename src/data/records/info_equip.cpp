#include "data/records/info_equip.h"

namespace {

// Index of grade 7 to 10 in a per-grade list; -1 for another grade.
int gradeSlot(int grade) {
    const int slot = grade - InfoEquip::kFirstOptionGrade;
    return slot >= 0 && slot < InfoEquip::kOptionGrades ? slot : -1;
}

}  // namespace

void InfoEquip::setTableGrade(int value) {
    if (grade == 0) grade = value;
}

void InfoEquip::setPureStatData(int n, float value) {
    if (n >= 1 && n <= kStats) stats[static_cast<std::size_t>(n - 1)] = value;
}

void InfoEquip::setBaseOptionKind(int n, int kind) {
    if (n == 1 || n == 2) optionKinds[static_cast<std::size_t>(n - 1)] = kind;
}

void InfoEquip::setBaseOptionValue(int n, float value) {
    if (n == 1 || n == 2) optionValues[static_cast<std::size_t>(n - 1)] = value;
}

void InfoEquip::setOption1GradeValue(int grade, float value) {
    if (const int slot = gradeSlot(grade); slot >= 0) option1Grades[static_cast<std::size_t>(slot)] = value;
}

void InfoEquip::setOption2GradeValue(int grade, float value) {
    if (const int slot = gradeSlot(grade); slot >= 0) option2Grades[static_cast<std::size_t>(slot)] = value;
}

void InfoEquip::settleOptionGrades() {
    for (float& value : option1Grades) {
        if (value <= 0.0f) value = optionValues[0];
    }
    for (float& value : option2Grades) {
        if (value <= 0.0f) value = optionValues[1];
    }
}

float InfoEquip::getPureStatData(int n) const {
    return n >= 1 && n <= kStats ? stats[static_cast<std::size_t>(n - 1)] : 0.0f;
}

int InfoEquip::getOptionKind(int slot) const {
    return slot >= 0 && slot < kOptionSlots ? optionKinds[static_cast<std::size_t>(slot)] : 0;
}

float InfoEquip::getOptionSlotValue(int slot) const {
    return slot >= 0 && slot < kOptionSlots ? optionValues[static_cast<std::size_t>(slot)] : 0.0f;
}

const InfoEquip::GradeValues& InfoEquip::getOptionGradeValues(int slot) const {
    return slot == 1 ? option2Grades : option1Grades;
}
