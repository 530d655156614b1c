#include "scene/tutorial/tutorial_layer.h"

#include <string>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"

namespace {

constexpr int kTutorialOfOffice = 1;
constexpr int kTutorialOfPubVisit = 21;
// The office's start keys: the first step of a new account, and none for a player past it.
constexpr const char* kOfficeStartKey = "key_1";
constexpr const char* kNoStartKey = "null_key";
// The progress number that says the tutorial is over.
constexpr int kTutorialOverProgress = 100;
// A player who left the office but stopped before the first field was cleared starts it again.
constexpr int kOfficeExitX = 30;
constexpr int kOfficeExitY = 21;
constexpr int kFirstFieldX = 30;
constexpr int kFirstFieldY = 20;
constexpr int kFieldCleared = 2;
constexpr const char* kLegendGuide = "LegendLeeBormicGuidePopup";

}  // namespace

TutorialLayer* TutorialLayer::create() { return initialisedNode(new TutorialLayer); }

bool TutorialLayer::init() {
    if (!Layer::init()) return false;
    // Claims touches only while a step points at a node.
    registerTouchListener(true);
    setVisible(false);
    return true;
}

InfoTutorial* TutorialLayer::getKeyInfo(const std::string& key) {
    return GameManager::getInstance().guide().GetTutorial().find(
        [&key](const InfoTutorial& row) { return row.getRestartKey() == key; });
}

void TutorialLayer::startOffice() {
    std::string key = kNoStartKey;
    UserInfo& user = UserInfo::getInstance();
    if (!DataLoadingManager::getInstance()->getIsComplete()) {
        key = kOfficeStartKey;
    } else if (user.fieldX == kOfficeExitX && user.fieldY == kOfficeExitY) {
        const InfoWorldMap* first = GameManager::getInstance().world().GetWorldMapInfo(kFirstFieldX, kFirstFieldY);
        if (first != nullptr && first->getState() != kFieldCleared) {
            user.setLocalAutoBattle(false);
            key = kOfficeStartKey;
        }
    }
    const InfoTutorial* row = getKeyInfo(key);
    if (row == nullptr) {
        PacketManager::Timers::sendTutorialIndex(kTutorialOverProgress);
        return;
    }
    // No step of it draws yet: it plays unseen, and the first data reads wait for its end.
    playing = row->getIdx();
}

void TutorialLayer::startTutorial(int tutorial) {
    if (UserInfo::getInstance().isCompleteTutorial(tutorial)) return;
    if (tutorial == kTutorialOfPubVisit) {
        startPubFirstVisit();
        return;
    }
    if (tutorial == kTutorialOfOffice) {
        startOffice();
        return;
    }
    // No tutorial's steps are built yet, so nothing shows over the field while one plays.
    platform::Log::info("tutorial " + std::to_string(tutorial) + " has no steps yet");
    playing = tutorial;
}

void TutorialLayer::endTutorial() {
    const int ended = playing;
    playing = 0;
    stepTap = nullptr;
    spotlight = nullptr;
    if (stepArrow != nullptr) stepArrow->setVisible(false);
    setVisible(false);
    if (ended != kTutorialOfOffice) return;
    if (GameScene* scene = GameScene::getInstance()) scene->firstPacketStart();
}

bool TutorialLayer::runLegendGuideStep() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    if (hud->getPopup(kLegendGuide) == nullptr) hud->pushScreen(kLegendGuide);
    hud->setVisibleLegendLee(true, true);
    return true;
}
