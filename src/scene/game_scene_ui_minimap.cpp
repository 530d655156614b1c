// The minimap: its 5 by 5 tiles around the current field and the switch to the point view.
#include <string>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/mini_map_tile.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"

namespace {

constexpr int kGrid = 5;
// The record's field sits in the middle of the grid.
constexpr int kCentreOffset = 2;
// The dungeon and pub-floor grid, 1-based.
constexpr int kDungeonColumns = 8;
constexpr int kDungeonRows = 10;

}  // namespace

// The sender's name picks the action. A null sender gives an empty name, which matches neither
// branch, so the click still plays the sound and closes the option panel but opens nothing.
void GameSceneUI::onClick_MiniMap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const std::string name = sender != nullptr ? sender->getName() : std::string();
    const GameScene* scene = GameScene::getInstance();
    if (name == "WORLDMAP") {
        // The dungeon test comes before the pub-floor test, and a missing scene falls through to
        // the world map.
        if (scene != nullptr && scene->isDungeon()) {
            openMap(MapKind::Dungeon, 0);
        } else if (scene != nullptr && scene->isDungeonPub()) {
            openMap(MapKind::DungeonPub, 0);
        } else {
            openMap(MapKind::World, 0);
        }
    } else if (name == "WORLDMAPTYPE") {
        changeMiniMapType(!miniMapType);
    }
    closeTopOptionPanel();
}

// Shows exactly one of the two layers. The flag is stored even while the layers are null, so
// drawMiniMap can apply the choice again later.
void GameSceneUI::changeMiniMapType(bool pointView) {
    miniMapType = pointView;
    if (miniMapTileLayer != nullptr) miniMapTileLayer->setVisible(!pointView);
    if (miniMapItemLayer != nullptr) miniMapItemLayer->setVisible(pointView);
}

void GameSceneUI::drawMiniMap() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const InfoWorldMap* centre = scene->getCurrentWorldMap();
    // Inside a pub the centre is the saved field rather than the scene's current world map.
    if (scene->isPub()) {
        const UserInfo& user = UserInfo::getInstance();
        centre = GameManager::getInstance().world().GetWorldMapInfo(user.savedFieldX, user.savedFieldY);
    }
    // Runs after the pub case, so a kind of dungeon overrides either earlier centre.
    if (isKindOfDungeon(false)) centre = scene->getCurrentFieldMap();
    const bool smallGrid = scene->isDungeon() || scene->isDungeonPub();
    for (int c = 0; c < kGrid; ++c) {
        for (int r = 0; r < kGrid; ++r) {
            // Tiles are stored column by column: column 3, row 1 is slot 3 * 5 + 1 = 16.
            const auto index = static_cast<std::size_t>(c * kGrid + r);
            if (index >= miniMapTiles.size()) continue;
            // With the centre at x = 1 the columns run from -1 to 3, so on a dungeon grid the
            // first two are out of range and turn black below. Without a centre every tile gets a
            // null look.
            const int x = centre != nullptr ? centre->getX() + c - kCentreOffset : 0;
            const int y = centre != nullptr ? centre->getY() + r - kCentreOffset : 0;
            const MapTileLook* tile = centre != nullptr ? findMapTile(smallGrid, x, y) : nullptr;
            miniMapTiles[index]->setTileInfo(tile);
            // Beyond a dungeon's grid the cell is black, like the dungeon map's empty cells, not the
            // world's sea.
            if (smallGrid && centre != nullptr && (x < 1 || x > kDungeonColumns || y < 1 || y > kDungeonRows))
                miniMapTiles[index]->getFog()->setOpacity(255);
        }
    }
    changeMiniMapType(miniMapType);
}
