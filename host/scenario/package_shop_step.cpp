/*
 * Opens the package shop through the HUD, refusing a tab outside 0 to kLastTab beforehand.
 */
#include "package_shop_step.h"

#include "features/shop/package_popup.h"
#include "scene/game_scene_ui.h"

bool PackageShopStep::show(int tab) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || tab < 0 || tab > kLastTab) return false;
    return hud->pushScreen(PackagePopup::kName, tab, true) != nullptr;
}
