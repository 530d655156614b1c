#include "package_shop_step.h"

#include "features/shop/package_popup.h"
#include "scene/game_scene_ui.h"

bool PackageShopStep::show() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    return hud->pushScreen(PackagePopup::kName, PackagePopup::TAP_DAILY, true) != nullptr;
}
