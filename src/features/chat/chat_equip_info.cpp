/*
 * Looks up an equipment entry by index and shows it in a new popup on the HUD, giving up quietly
 * if the HUD, the entry or the popup is not available.
 */
#include "features/chat/chat_equip_info.h"

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/mini_equip_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"

namespace chat_equip_info {

void open(int equipIndex) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(equipIndex);
    // A missing HUD takes the same path as an unknown index, so the log line can appear for
    // either.
    if (hud == nullptr || equip == nullptr) {
        platform::Log::info("chat: no equipment " + std::to_string(equipIndex) + " to show");
        return;
    }
    MiniEquipPopup* popup = MiniEquipPopup::create();
    if (popup == nullptr) return;
    hud->addPopup(popup, false);
    // A broadcast names no wearer.
    popup->showPopup(equip, nullptr, MiniEquipPopup::VIEW_OWNED);
}

}  // namespace chat_equip_info
