// What the field's kill handling asks of the main scene: the clear presentation, the field's
// exits and minimap, and the rewards of the tiles.
#include <string>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "battle/game_effect.h"
#include "data/characters/info_unit.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

void GameScene::removeClearObject(bool animate) {
    if (animate) ++clearObjectRemovals;
}

void GameScene::drawMiniMap() { MessageScreens::call(PacketManager::screens().drawMiniMap); }

void GameScene::drawPortal() {
    ++portalDraws;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMinimapDirection();
}

void GameScene::drawClearDungeon() { ++clearDungeonDraws; }
