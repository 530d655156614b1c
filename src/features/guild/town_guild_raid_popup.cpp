#include "features/guild/town_guild_raid_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

// A new raid map opens on the HUD after each raid battle.
const bool townGuildRaidPopupFactory = [] {
    GameSceneUI::SetPrebuiltFactory(TownGuildRaidPopup::kName,
                                    []() -> platform::Node* { return TownGuildRaidPopup::create(); });
    return true;
}();

}  // namespace

TownGuildRaidPopup* TownGuildRaidPopup::create() { return initSharedPopup(new TownGuildRaidPopup); }

void TownGuildRaidPopup::hidePopup(bool /*leave*/) { PopupBase::hidePopup(); }
