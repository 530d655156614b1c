// The cloud's closing step and the day's attendance popup it opens.
#include <flatbuffers/flatbuffers.h>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_attendance.h"
#include "attendance_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

GameScene::AttendPopupFactory attendPopupFactory = nullptr;
GameScene::AttendRestTimeSetter attendRestTimeSetter = nullptr;

// The office tour: its lock opens it, and it plays until completed.
constexpr int kOfficeTourLock = 66;
constexpr int kOfficeTourTutorial = 1002;
constexpr int kAttendPopupZOrder = 310;

// The remaining seconds of an attendance-info reply the read has verified: field 4 of its root,
// 0 when absent.
int attendRestTimeOfReply(const char* reply) {
    if (reply == nullptr) return 0;
    return flatbuffers::GetRoot<proto::proto_readAttendanceInfoReply>(reply)->rest_time();
}

// Opens the popup for the reply of the second read; the check-in replies carry no remaining time.
void openAttendFor(int restTime) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // The day's first showing stands over the popups of the start-up.
    if (PopupBase* popup = scene->showAttendPopup(UserInfo::getInstance().attendTaken, restTime))
        popup->setLocalZOrder(kAttendPopupZOrder);
}

void chooseAttendance(const char*) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->getNewBee()) {
        PacketManager::Attendance::readNewbeeAttend(true, [](const char*) { openAttendFor(0); });
    } else if (scene->getReturnUser()) {
        PacketManager::Attendance::readReturnAttend(true, [](const char*) { openAttendFor(0); });
    } else {
        scene->checkAttendPopup([](const char* reply) { openAttendFor(attendRestTimeOfReply(reply)); });
    }
}

}  // namespace

void GameScene::SetAttendPopupFactory(AttendPopupFactory factory, AttendRestTimeSetter restTime) {
    attendPopupFactory = factory;
    attendRestTimeSetter = restTime;
}

void GameScene::ListAttendHooks(HookSlots& into) {
    addHookSlot(into, "GameScene", "attendPopupFactory", attendPopupFactory);
    addHookSlot(into, "GameScene", "attendRestTimeSetter", attendRestTimeSetter);
}

void GameScene::cloudLifted() {
    cloudLayer = nullptr;
    TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr && ContentLocks::CheckContentLockIdx(kOfficeTourLock) &&
        !UserInfo::getInstance().isCompleteTutorial(kOfficeTourLock))
        tutorial->startTutorial(kOfficeTourTutorial);
    if (tutorial != nullptr && tutorial->isVisible()) return;
    const SystemPopups& system = systemPopups();
    if (system.isAlertPopup && system.isAlertPopup()) return;
    checkAttendPopup(&chooseAttendance);
    if (hud != nullptr) {
        // Its show from here only closes what an earlier notice left open.
        if (PopupBase* notice = hud->getWebViewNoticePopup()) {
            notice->hidePopup();
            notice->setLocalZOrder(400);
        }
    }
}

void GameScene::checkAttendPopup(const AttendReply& callback) {
    const SystemPopups& system = systemPopups();
    if (system.showLoadingPopup) system.showLoadingPopup(false);
    PacketManager::Attendance::readAttendInfo([callback](const char* reply) {
        const SystemPopups& shown = systemPopups();
        if (shown.hideLoadingPopup) shown.hideLoadingPopup(false);
        // A return to the intro meanwhile drops the reply.
        if (GameScene::getInstance() == nullptr || GameSceneUI::getInstance() == nullptr || !callback) return;
        callback(reply);
    }, [] {
        // A refused or lost reply opens nothing, yet must not leave the loading cover up.
        platform::Log::warning("attendance: no reply from v3/user/resource/readAttendanceInfo");
        const SystemPopups& shown = systemPopups();
        if (shown.hideLoadingPopup) shown.hideLoadingPopup(false);
    });
}

PopupBase* GameScene::showAttendPopup(bool skip, int restTime) {
    if (skip || hud == nullptr || attendPopupFactory == nullptr) return nullptr;
    PopupBase* popup = attendPopupFactory();
    if (popup == nullptr) return nullptr;
    hud->addPopup(popup, true);
    if (restTime > 0 && attendRestTimeSetter != nullptr)
        attendRestTimeSetter(popup, static_cast<unsigned int>(restTime));
    return popup;
}
