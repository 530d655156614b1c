#include "features/dungeons/dungeon_join_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonJoinPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonJoinPopup::kName, []() -> platform::Node* { return DungeonJoinPopup::create(); });
    return true;
}();

}  // namespace

DungeonJoinPopup* DungeonJoinPopup::create() { return initSharedPopup(new DungeonJoinPopup); }
