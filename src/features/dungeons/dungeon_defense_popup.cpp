#include "features/dungeons/dungeon_defense_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonDefensePopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonDefensePopup::kName, []() -> platform::Node* { return DungeonDefensePopup::create(); });
    return true;
}();

}  // namespace

DungeonDefensePopup* DungeonDefensePopup::create() { return initSharedPopup(new DungeonDefensePopup); }
