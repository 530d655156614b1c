#include "data/records/info_equip.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "scene/hud_popup_of.h"
#include "toolkit/zub_utils.h"

namespace {

// A re-roll left waiting reopens on the detail popup and the option page, deciding; the number
// counts the added options, which follow the table options of slots 0 and 1.
bool showWaitingReroll(InfoEquip& piece, int optionNumber, int kind, float value) {
    const int slot = optionNumber + (piece.isAddOption(0) ? 0 : 1) + (piece.isAddOption(1) ? 0 : 1) - 1;
    if (slot < 0 || slot >= EquipUpgradePopup::kOptionRows || !piece.isAddOption(slot)) {
        platform::Log::warning(ZubUtils::format("equipment upgrade: waiting option number %d names no added option "
                                                "of piece %u", optionNumber, piece.getUniqueId()));
        return false;
    }
    EquipPopup* detail = EquipPopup::shared();
    EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
    if (!detail || !upgrade) return false;
    detail->showPopup(&piece, nullptr, EquipPopup::VIEW_FULL, 0);
    upgrade->showOptionPopup(&piece, optionNumber, kind, value);
    return true;
}

const bool waitingRerollRegistered = [] {
    PacketManager::screens().showOptionReroll = showWaitingReroll;
    // The detail popup's grade entry opens the HUD's transcendence popup on the piece.
    EquipScreenLinks::get().showTranscendence = [](InfoEquip* piece) {
        if (auto* popup = hudPopupOf<EquipmentTranscendencePopup>()) popup->showPopup(piece);
    };
    return true;
}();

}  // namespace
