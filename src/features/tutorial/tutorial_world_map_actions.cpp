// The tutorial's actions on the world map: the HUD's map button, the map's close and move buttons,
// town 101's tile, and the map opened on a dungeon's entrance.
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

// Town index behind startTown, whose map coordinates serve both the centring step and the tile
// step, so the two steps aim at the same place.
constexpr int kStartTown = 101;
// The town's airship captain.
constexpr int kShipNpc = 5;
// Zoom scale that showWholeMap sets on the held map.
constexpr float kWholeMap = 1.0f;
// The creature dungeon's entrance on the world map.
constexpr int kCreatureDungeonX = 33;
// Together with the x above, this opens the map on tile (33, 18).
constexpr int kCreatureDungeonY = 18;

// The HUD keeps its map between openings, zoom and all.
WorldMapPopup* heldMap() { return hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup"); }

// Works on the map the HUD holds, so it can run before the map is on screen. When the HUD holds no
// map yet, nothing happens.
void showWholeMap() {
    if (WorldMapPopup* map = heldMap()) map->setTileZoomScale(kWholeMap);
}

// Null without a HUD. The handlers pass that null on to the layer unchecked.
ZubNode::ZubButtonItem* mapButton() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getBottomButton(GameSceneUI::BTN_MAP) : nullptr;
}

// Looked up afresh at each use and tested for null by both handlers that read it.
const InfoTown* startTown() { return GameManager::getInstance().world().GetTownInfo(kStartTown); }

// The map button's step that opens the map on a tile.
void openMapOn(TutorialLayer& layer, int x, int y) {
    // The button is captured as a plain pointer and the coordinates by value, because the callback
    // runs after this function has returned. The button must therefore still exist when the step
    // is touched.
    ZubNode::ZubButtonItem* button = mapButton();
    layer.showArrow_Scene(button, [button, x, y] {
        TutorialLayer::press(button);
        // Asked for only after the press, since the press is what opens the map. If no map came
        // up, no tile is selected.
        if (WorldMapPopup* map = WorldMapPopup::getShown()) map->selectTile(x, y, true);
    });
}

// The flag exists only so that its initialiser runs and registers the handlers before any step can
// ask for them.
const bool worldMapActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kWorldMapPopup, [](TutorialLayer& layer) { layer.pointAndPress(mapButton()); });
    // Both codes end in the same press on the shown map's close button.
    for (const int code : {kWorldMapPopupClose, kMainquestMenuDetailPopupClose}) {
        TutorialLayer::SetActionHandler(code, [](TutorialLayer& layer) {
            const WorldMapPopup* map = WorldMapPopup::getShown();
            layer.pointAndPress(map != nullptr ? map->getCloseButton() : nullptr);
        });
    }
    TutorialLayer::SetActionHandler(kMoveMapPopup, [](TutorialLayer& layer) {
        ZubNode::ZubButtonItem* button = mapButton();
        layer.showArrow_Scene(button, [button] {
            // The zoom is reset before the press, so the map does not open at the scale left from
            // its last use.
            showWholeMap();
            TutorialLayer::press(button);
            WorldMapPopup* map = WorldMapPopup::getShown();
            const InfoTown* town = startTown();
            if (map == nullptr) return;
            // The tile panel is hidden even when the town is not found; only the centring on its
            // coordinates needs the town.
            map->showSelectTileInfo(false);
            if (town != nullptr) map->setTileFocus(town->getWorldX(), town->getWorldY());
        });
    });
    TutorialLayer::SetActionHandler(kShipNpcTalk,
                                    [](TutorialLayer& layer) { layer.pointAtTownNpc(kShipNpc, false, showWholeMap); });
    TutorialLayer::SetActionHandler(kMoveMapPopupTown101, [](TutorialLayer& layer) {
        WorldMapPopup* map = WorldMapPopup::getShown();
        const InfoTown* town = startTown();
        // The tile is resolved when the step starts, not when it is touched, so the map must
        // already be open by then. With no map or no town the arrow gets null and the touch does
        // nothing.
        WorldMapTile* tile = map != nullptr && town != nullptr ? map->getTile(town->getWorldX(), town->getWorldY()) : nullptr;
        layer.showArrow_Scene(tile, [tile] {
            if (tile != nullptr) tile->onClick_Tile(nullptr);
        });
    });
    TutorialLayer::SetActionHandler(kMoveMapPopupMoveButton, [](TutorialLayer& layer) {
        const WorldMapPopup* map = WorldMapPopup::getShown();
        layer.pointAndPress(map != nullptr ? map->getMoveButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kRuverivWorldMapPopup, [](TutorialLayer& layer) {
        openMapOn(layer, InfoDungeonTower::GetX(), InfoDungeonTower::GetY());
    });
    TutorialLayer::SetActionHandler(kPetFarmWorldMapPopup, [](TutorialLayer& layer) {
        openMapOn(layer, InfoDungeonPet::GetX(), InfoDungeonPet::GetY());
    });
    TutorialLayer::SetActionHandler(kDefenseWorldMapPopup, [](TutorialLayer& layer) {
        openMapOn(layer, InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY());
    });
    TutorialLayer::SetActionHandler(kDungeonLabWorldMapPopup, [](TutorialLayer& layer) {
        openMapOn(layer, InfoContaminatedLab::GetX(), InfoContaminatedLab::GetY());
    });
    TutorialLayer::SetActionHandler(kDungeonMonsterWorldMapPopup,
                                    [](TutorialLayer& layer) { openMapOn(layer, kCreatureDungeonX, kCreatureDungeonY); });
    return true;
}();

}  // namespace
