// The damage meter's counters carried over between battles for the player's heroes.
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "state/user_info.h"

void Character::loadDamageMeter() {
    if (!myCharacter || place != PLACE_FIELD || info == nullptr) return;
    if (equip < 1 || equip > 5) return;
    const UserInfo::MeterData& kept = UserInfo::getInstance().getMeterData(equip - 1);
    // Another hero now stands in the slot: it starts from zero.
    if (kept.index != info->getIdx()) return;
    sendDamage = kept.sendDamage;
    recvDamage = kept.recvDamage;
    sendHeal = kept.sendHeal;
    recvHeal = kept.recvHeal;
    meterTime = kept.time;
}
