#include "scene/tutorial/tutorial_layer.h"

#include <string>

#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"

namespace {

constexpr int kTutorialOfOffice = 1;
constexpr int kTutorialOfPubVisit = 21;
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

void TutorialLayer::startTutorial(int tutorial) {
    if (UserInfo::getInstance().isCompleteTutorial(tutorial)) return;
    if (tutorial == kTutorialOfPubVisit) {
        startPubFirstVisit();
        return;
    }
    // No tutorial's steps are built yet, so nothing shows over the field while one plays; the
    // first data reads still wait for the office tutorial's end.
    if (tutorial != kTutorialOfOffice) platform::Log::info("tutorial " + std::to_string(tutorial) + " has no steps yet");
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
