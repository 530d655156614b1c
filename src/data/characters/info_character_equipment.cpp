/*
 * Maps slot numbers to array positions and keeps two records in step: the slot's pointer and the
 * wearer stored on the piece itself.
 */
#include "data/characters/info_character.h"
#include "data/records/info_equip.h"

namespace {

// The array position of a slot's low byte, or -1 for a byte that names no slot.
int equipmentSlotIndex(int slot) {
    // Higher bits are dropped: slot 0x0103 has low byte 3 and lands on position 2.
    const int low = slot & 0xFF;
    return low >= 1 && low <= InfoCharacter::kEquipmentSlots ? low - 1 : -1;
}

}  // namespace

InfoEquip* InfoCharacter::getEquipment(int slot) const {
    const int at = equipmentSlotIndex(slot);
    return at >= 0 ? equipment[static_cast<std::size_t>(at)] : nullptr;
}

void InfoCharacter::setEquipment(int slot, InfoEquip* piece) {
    const int at = equipmentSlotIndex(slot);
    if (at < 0) return;
    // Tested before the old piece is let go, so a refusal leaves both untouched. A piece already
    // in this slot with a non-zero wearer is refused too.
    if (piece != nullptr && (piece->getWearer() != 0 || piece->getStorage())) return;
    InfoEquip*& worn = equipment[static_cast<std::size_t>(at)];
    if (worn != nullptr) worn->setWearer(0);
    worn = piece;
    if (piece != nullptr) {
        piece->setWearer(idx);
        piece->setNew(false);
    }
}

std::uint32_t InfoCharacter::getEquipmentUniqueIndex(int slot) const {
    const InfoEquip* piece = getEquipment(slot);
    return piece != nullptr ? piece->getUniqueId() : 0;
}

int InfoCharacter::getEquipmentUnitIndex(int slot) const {
    const InfoEquip* piece = getEquipment(slot);
    return piece != nullptr ? piece->getWearer() : 0;
}
