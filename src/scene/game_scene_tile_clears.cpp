// What the field's kill handling asks of the main scene besides its decorations: the minimap.
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"

namespace {

// The office has no map to show.
constexpr int kMiniMapOfficeType = 9;

}  // namespace

void GameScene::drawMiniMap() {
    if (currentWorldMap == nullptr || currentWorldMap->getFieldType() == kMiniMapOfficeType) return;
    MessageScreens::call(PacketManager::screens().drawMiniMap);
}
