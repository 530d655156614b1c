#include "features/shop/custom_package_popup.h"

#include <new>

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool customPackageScreenRegistered = [] {
    GameSceneUI::SetScreenFactory(CustomPackagePopup::kName,
                                  []() -> platform::Node* { return CustomPackagePopup::create(); });
    return true;
}();

}  // namespace

CustomPackagePopup* CustomPackagePopup::create() { return initSharedPopup(new (std::nothrow) CustomPackagePopup); }
