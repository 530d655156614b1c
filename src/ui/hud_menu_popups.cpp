#include "scene/game_scene_ui.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/guild/town_guild_popup.h"
#include "ui/options/web_view_notice_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

// Every new HUD gets the shared popups that the cells and boxes fill.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetMenuPopupInstaller([](GameSceneUI& hud) {
        hud.addMenuPopup(ResourcePopup::create());
        hud.addMenuPopup(DataChipPopup::create());
        hud.addMenuPopup(RewardPopup::create());
        hud.addMenuPopup(TownGuildPopup::create());
        // The notice the main scene and the options ask for.
        hud.addMenuPopup(WebViewNoticePopup::create());
    });
    return true;
}();

}  // namespace
