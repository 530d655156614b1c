#include "features/arena/town_arena_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool townArenaPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(TownArenaPopup::kName, []() -> platform::Node* { return TownArenaPopup::create(); });
    return true;
}();

}  // namespace

TownArenaPopup* TownArenaPopup::create() { return initSharedPopup(new TownArenaPopup); }
