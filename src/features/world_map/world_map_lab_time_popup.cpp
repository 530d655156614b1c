#include "features/world_map/world_map_lab_time_popup.h"

#include <new>

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

// Opened by number: the field's tile number, and whether it shows the best-record rewards.
const bool worldMapLabTimeScreenRegistered = [] {
    GameSceneUI::SetValueScreenFactory(WorldMapLabTimePopup::kName,
                                       [](int tileNum, bool bestRecords) -> PopupBase* {
                                           return WorldMapLabTimePopup::create(bestRecords, tileNum);
                                       });
    return true;
}();

}  // namespace

WorldMapLabTimePopup* WorldMapLabTimePopup::create(bool bestRecords, int tileNum) {
    WorldMapLabTimePopup* popup = initSharedPopup(new (std::nothrow) WorldMapLabTimePopup);
    if (popup == nullptr) return nullptr;
    popup->bestRecords = bestRecords;
    popup->tileNum = tileNum;
    return popup;
}
