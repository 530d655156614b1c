// The pub reached from an event quest's shortcut: the field widgets that mean nothing inside the
// pub go away and the player's team moves in.
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pub.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "battle/damage_meter.h"
#include "scene/hud/quest_progress_new.h"
#include "state/user_info.h"

namespace {

constexpr int kPubArrivalCode = 1115;

}  // namespace

void GameSceneUI::openPubFromShortcut() {
    MessageScreens::call(PacketManager::screens().showLoading);
    // A read refused or given up opens nothing, but the cover must not stay up.
    PacketManager::Pub::getTownPubInfo(
        [](const char* reply) {
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->recvPubInfo(reply);
        },
        [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void GameSceneUI::recvPubInfo(const char* /*reply*/) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    if (damageMeter != nullptr) damageMeter->hide();
    for (QuestProgressNew* box : {mainQuestBox, normalQuestBox})
        if (box != nullptr && box->getQuest() != nullptr) box->setVisible(false);
    if (questBackground != nullptr) questBackground->setVisible(false);
    checkEventButton();
    if (questHandHint != nullptr) questHandHint->setVisible(false);

    UserInfo& user = UserInfo::getInstance();
    user.savedFieldX = user.fieldX;
    user.savedFieldY = user.fieldY;
    // Standing in the pub already keeps the field to come back to.
    GameScene::writePosition(kPubArrivalCode, kPubArrivalCode);
    GameScene::writeDungeonIndex(0);
    user.setPubDungeonFloorNum(0);
    user.setLocalMoveDirection(-1);
    if (GameScene* scene = GameScene::getInstance()) scene->moveAnimationStart();
    if (legendButton != nullptr && legendRoot != nullptr) legendRoot->setVisible(false);
}
