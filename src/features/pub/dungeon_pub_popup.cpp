#include "features/pub/dungeon_pub_popup.h"

#include "scene/game_scene.h"
#include "ui/hud_shared_popup.h"

DungeonPubPopup* DungeonPubPopup::create() { return initSharedPopup(new DungeonPubPopup); }

void DungeonPubPopup::hidePopup(bool leave) {
    stopAllActions();
    PopupBase::hidePopup();
    GameScene* scene = GameScene::getInstance();
    if (leave && scene != nullptr && scene->isDungeonPub()) scene->dungeonPubOut();
}
