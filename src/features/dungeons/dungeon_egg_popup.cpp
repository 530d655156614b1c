#include "features/dungeons/dungeon_egg_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonEggPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonEggPopup::kName, []() -> platform::Node* { return DungeonEggPopup::create(); });
    return true;
}();

}  // namespace

DungeonEggPopup* DungeonEggPopup::create() { return initSharedPopup(new DungeonEggPopup); }
