// What the field's kill handling asks of the main scene besides its decorations: the minimap.
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"

void GameScene::drawMiniMap() { MessageScreens::call(PacketManager::screens().drawMiniMap); }
