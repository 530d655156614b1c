#include "features/dungeons/dungeon_mon_park_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonMonParkPopupFactory = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonMonParkPopup::kName,
                                    []() -> platform::Node* { return DungeonMonParkPopup::create(); });
    return true;
}();

}  // namespace

DungeonMonParkPopup* DungeonMonParkPopup::create() { return initSharedPopup(new DungeonMonParkPopup); }
