#include "scene/game_scene_ui.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/popups/resource_popup.h"

namespace {

// Every new HUD gets the shared popups that the cells and boxes fill.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetMenuPopupInstaller([](GameSceneUI& hud) {
        hud.addMenuPopup(ResourcePopup::create());
        hud.addMenuPopup(DataChipPopup::create());
    });
    return true;
}();

}  // namespace
