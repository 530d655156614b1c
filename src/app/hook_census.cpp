#include "app/hook_census.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/equipment/equip_screen_links.h"

namespace hook_census {

HookSlots declared() {
    HookSlots slots;
    PacketManager::getInstance()->listHooks(slots);
    UserInfo::getInstance().listHooks(slots);
    GameManager::getInstance().guild().ListHooks(slots);
    EquipScreenLinks::get().listHooks(slots);
    GameSceneUI::ListHooks(slots);
    return slots;
}

const std::vector<WaitingHook>& waiting() {
    // Each closes its popup by its own class's hidePopup(false), built with that class's screen.
    static const std::vector<WaitingHook> hooks = {
        {"GameSceneUI.namedPopupCloser.DungeonLabPopup", "DungeonLabPopup"},
        {"GameSceneUI.namedPopupCloser.MonParkPopup", "DungeonMonParkPopup"},
        {"GameSceneUI.namedPopupCloser.GMRaidPopup", "GmRaidPopup"},
        {"GameSceneUI.namedPopupCloser.EventDetailPopup", "EventDetailPopup"},
        {"GameSceneUI.namedPopupCloser.MinimapEventPopup", "MinimapEventPopup"},
        {"GameSceneUI.namedPopupCloser.RuinsExpeditionEventPopup", "RuinsExpeditionEventPopup"},
        {"GameSceneUI.namedPopupCloser.BuffSelectEventPopup", "BuffSelectEventPopup"},
    };
    return hooks;
}

std::vector<std::string> unset() {
    std::vector<std::string> names;
    const std::vector<WaitingHook>& later = waiting();
    for (const HookSlot& slot : declared()) {
        if (slot.installed) continue;
        const bool waits = std::any_of(later.begin(), later.end(),
                                       [&slot](const WaitingHook& hook) { return slot.name == hook.hook; });
        if (!waits) names.push_back(slot.name);
    }
    return names;
}

}  // namespace hook_census
