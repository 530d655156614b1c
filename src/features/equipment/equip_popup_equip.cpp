/*
 * Puts the shown piece on a hero or takes it off, then saves the result. Equipping goes to the
 * hero the popup was opened for, or to one chosen in the picker, and both ways meet in equipOn,
 * which checks the piece and the hero. sendEquipmentEquip then writes all six slots, while taking
 * off clears just one. The heroes are changed before saveEquipment runs, because it saves what
 * they wear at that moment.
 */
#include <array>
#include <cstdint>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/sound_manager.h"
#include "state/user_info.h"

namespace {

constexpr const char* kEquipSaveClick = "sound/ui/ui_button.mp3";
constexpr int kEquipSlots = 6;

// Slots count from 1 but the array from 0, so slot 3 lands in worn[2].
std::array<std::uint32_t, kEquipSlots> equipSlotsOf(const InfoUnit& hero) {
    std::array<std::uint32_t, kEquipSlots> worn{};
    for (int slot = 1; slot <= kEquipSlots; ++slot)
        worn[static_cast<std::size_t>(slot - 1)] = hero.getEquipmentUniqueIndex(slot);
    return worn;
}

void equipDress(InfoUnit& hero, const std::array<std::uint32_t, kEquipSlots>& pieces) {
    UserInfo& user = UserInfo::getInstance();
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const std::uint32_t uniqueId = pieces[static_cast<std::size_t>(slot - 1)];
        // Every slot is written, so an id of 0 takes off whatever the hero had there.
        hero.setEquipment(slot, uniqueId != 0 ? user.getEquip(uniqueId) : nullptr);
    }
}

}  // namespace

void EquipPopup::onClick_Equip(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipSaveClick);
    if (!equip) return;
    if (unit) {
        equipOn(unit, equip.get());
        return;
    }
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (!links.showEquipPicker) return;
    const platform::RefPtr<InfoEquip> piece(equip);
    const platform::RefPtr<EquipPopup> self(this);
    // Held: the popup may have moved on to another piece while the picker was open.
    links.showEquipPicker(piece.get(), [self, piece](InfoUnit* picked) { self->equipOn(picked, piece.get()); });
}

void EquipPopup::equipOn(InfoUnit* hero, InfoEquip* piece) {
    if (!hero || !piece) return;
    // A piece someone wears has to be taken off first, which keeps one piece from being on two
    // heroes; stored pieces and heroes below level 1 are refused too.
    if (piece->getWearer() > 0 || piece->getStorage() || hero->getLevel() < 1) return;
    if (!GameManager::IsEquipClassEnable(piece->getSubType(), hero->getClassType())) return;
    // Starting from what the hero wears keeps the other five slots as they are. A piece of main
    // type 3 replaces only slots[2]; a type outside 1 to 6 replaces none.
    std::array<std::uint32_t, kEquipSlots> slots = equipSlotsOf(*hero);
    const int kind = piece->getMainType();
    if (kind >= 1 && kind <= kEquipSlots) slots[static_cast<std::size_t>(kind - 1)] = piece->getUniqueId();
    sendEquipmentEquip(hero, static_cast<int>(slots[0]), static_cast<int>(slots[1]),
                       static_cast<int>(slots[2]), static_cast<int>(slots[3]), static_cast<int>(slots[4]),
                       static_cast<int>(slots[5]));
}

void EquipPopup::sendEquipmentEquip(InfoUnit* hero, int e1, int e2, int e3, int e4, int e5, int e6) {
    if (!hero) return;
    // The ids travel as int and are turned back here. One above the int range survives the trip:
    // 3000000000 arrives as -1294967296 and becomes 3000000000 again.
    equipDress(*hero, {static_cast<std::uint32_t>(e1), static_cast<std::uint32_t>(e2),
                       static_cast<std::uint32_t>(e3), static_cast<std::uint32_t>(e4),
                       static_cast<std::uint32_t>(e5), static_cast<std::uint32_t>(e6)});
    saveEquipment();
}

void EquipPopup::onClick_UnEquip(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipSaveClick);
    if (!equip || equip->getWearer() < 1) return;
    // The hero comes from the piece's own wearer id, not from unit, which may be null or another
    // hero.
    InfoUnit* wearer = UserInfo::getInstance().getCharacter(equip->getWearer());
    if (!wearer) return;
    wearer->setEquipment(equip->getMainType(), nullptr);
    saveEquipment();
}

void EquipPopup::saveEquipment() {
    // The hero keeps the change even when the save is refused: the message toasts the code and
    // redraws the screens, and raises and lowers its own cover.
    PacketManager::TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(slotType), {});
}
