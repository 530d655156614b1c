// The guild raid opens from the guild entry popup, whose layer lies below this one.
#include "features/guild/town_guild_raid_popup.h"
#include "scene/game_scene_ui.h"
#include "ui/guild/town_guild_select_popup.h"

namespace {

const bool guildScreensRegistered = [] {
    GameSceneUI::SetScreenFactory(TownGuildSelectPopup::kRaidScreen,
                                  []() -> platform::Node* { return TownGuildRaidPopup::create(); });
    return true;
}();

}  // namespace
