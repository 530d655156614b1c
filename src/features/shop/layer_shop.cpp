#include "features/shop/layer_shop.h"

#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"

namespace {

const bool shopTabRegistered = [] {
    GameSceneUI::SetMenuLayerFactory(E_MENU::SHOP, []() -> MenuLayer* { return LayerShop::create(); });
    return true;
}();

}  // namespace

LayerShop* LayerShop::create() { return initialisedNode(new LayerShop); }
