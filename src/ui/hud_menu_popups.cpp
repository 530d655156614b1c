#include "scene/game_scene_ui.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/equipment/filter_popup.h"
#include "ui/guild/town_guild_popup.h"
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
        // The list filters the team and equipment screens narrow their lists by.
        for (FilterPopup::Kind kind : {FilterPopup::KIND_EQUIPMENT, FilterPopup::KIND_UNIT,
                                       FilterPopup::KIND_SUPPORTER, FilterPopup::KIND_ZUVUVOR})
            hud.addMenuPopup(FilterPopup::create(kind));
    });
    return true;
}();

}  // namespace
