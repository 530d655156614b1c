/*
 * Searches the equipment list by one field of its records, for a single index or for a whole
 * grade.
 */
#include "data/game_manager.h"
#include "data/records/info_equip.h"

InfoEquip* GameManager::GetEquip(int index) const {
    return equipList.find([index](const InfoEquip& record) { return record.getIndex() == index; });
}

std::vector<InfoEquip*> GameManager::GetEquipByGrade(int grade) const {
    return equipList.findAll([grade](const InfoEquip& record) { return record.getGrade() == grade; });
}
