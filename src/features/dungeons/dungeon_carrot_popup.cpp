#include "features/dungeons/dungeon_carrot_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonCarrotPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonCarrotPopup::kName, []() -> platform::Node* { return DungeonCarrotPopup::create(); });
    return true;
}();

}  // namespace

DungeonCarrotPopup* DungeonCarrotPopup::create() { return initSharedPopup(new DungeonCarrotPopup); }
