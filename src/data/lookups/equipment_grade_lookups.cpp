/*
 * Finds a grade's record and tells how many grades there are.
 */
#include <algorithm>

#include "data/game_manager.h"
#include "data/records/info_equip_grade.h"

InfoEquipGrade* GameManager::GetEquipGrade(int grade, bool fallback) const {
    // Grades below 1 are read as 1, so 0 finds the record of grade 1.
    const int key = std::max(grade, 1);
    return equipGradeList.find([key](const InfoEquipGrade& record) { return record.getGrade() == key; },
                               fallback ? Fallback::Last : Fallback::None);
}

// The record count is the top grade only while the table's grades run from 1 without gaps.
int GameManager::GetEquipGradeMax() const { return static_cast<int>(equipGradeList.size()); }
