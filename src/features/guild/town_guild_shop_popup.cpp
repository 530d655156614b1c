#include "features/guild/town_guild_shop_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool townGuildShopPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownGuildShopPopup", []() -> platform::Node* { return TownGuildShopPopup::create(); });
    return true;
}();

}  // namespace

TownGuildShopPopup* TownGuildShopPopup::create() {
    auto* popup = new TownGuildShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
