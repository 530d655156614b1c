#include "features/dungeons/dungeon_tower_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonTowerPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonTowerPopup::kName, []() -> platform::Node* { return DungeonTowerPopup::create(); });
    return true;
}();

}  // namespace

DungeonTowerPopup* DungeonTowerPopup::create() { return initSharedPopup(new DungeonTowerPopup); }
