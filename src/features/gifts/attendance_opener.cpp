/*
 * Chooses which attendance request a shortcut sends, with the newcomer's flag ahead of the
 * returning player's, and opens the ordinary popup from the reply.
 */
#include "features/gifts/attendance_opener.h"

#include <flatbuffers/flatbuffers.h>

#include "attendance_generated.h"
#include "net/messages/packet_manager_attendance.h"
#include "scene/game_scene.h"
#include "scene/popup_base.h"

void openPlayersAttendance(int zOrder) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->getNewBee()) {
        PacketManager::Attendance::readNewbeeAttend(false, {});
        return;
    }
    if (scene->getReturnUser()) {
        PacketManager::Attendance::readReturnAttend(false, {});
        return;
    }
    scene->checkAttendPopup([zOrder](const char* reply) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        // The scene is fetched again because the reply may come after the one that asked is gone;
        // a null reply opens the popup with rest time 0.
        GameScene* shown = GameScene::getInstance();
        const int rest =
            reply != nullptr ? static_cast<int>(flatbuffers::GetRoot<proto::proto_readAttendanceInfoReply>(reply)->rest_time()) : 0;
        if (PopupBase* popup = shown != nullptr ? shown->showAttendPopup(false, rest) : nullptr) popup->setLocalZOrder(zOrder);
    });
}
