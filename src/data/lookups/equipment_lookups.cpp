#include "data/game_manager.h"
#include "data/records/info_equip.h"

InfoEquip* GameManager::GetEquip(int index) const {
    return equipList.find([index](const InfoEquip& record) { return record.getIndex() == index; });
}
