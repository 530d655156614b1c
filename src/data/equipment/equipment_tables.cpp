#include "data/equipment/equipment_tables.h"

#include <algorithm>

#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"

InfoEquip* EquipmentTables::GetEquip(int index) const {
    return equipList.find([index](const InfoEquip& record) { return record.getIndex() == index; });
}

std::vector<InfoEquip*> EquipmentTables::GetEquipByGrade(int grade) const {
    return equipList.findAll([grade](const InfoEquip& record) { return record.getGrade() == grade; });
}

InfoEquipGrade* EquipmentTables::GetEquipGrade(int grade, bool fallback) const {
    const int key = std::max(grade, 1);
    return equipGradeList.find([key](const InfoEquipGrade& record) { return record.getGrade() == key; },
                               fallback ? Fallback::Last : Fallback::None);
}

int EquipmentTables::GetEquipGradeMax() const { return static_cast<int>(equipGradeList.size()); }

std::vector<InfoEquip*> EquipmentTables::GetOwnedPieces(int index) const {
    return ownedPieces ? ownedPieces(index) : std::vector<InfoEquip*>{};
}
