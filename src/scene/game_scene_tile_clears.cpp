// What the field's kill handling asks of the main scene besides its decorations: the minimap.
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

// The office has no map to show.
constexpr int kMiniMapOfficeType = 9;

}  // namespace

void GameScene::drawMiniMap() {
    if (currentWorldMap == nullptr || currentWorldMap->getFieldType() == kMiniMapOfficeType) return;
    // The mini map copies its tiles from the map, which is brought up to date first.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        const GameSceneUI::MapKind kind = isDungeon()      ? GameSceneUI::MapKind::Dungeon
                                          : isDungeonPub() ? GameSceneUI::MapKind::DungeonPub
                                                           : GameSceneUI::MapKind::World;
        hud->redrawMap(kind);
    }
    MessageScreens::call(PacketManager::screens().drawMiniMap);
}
