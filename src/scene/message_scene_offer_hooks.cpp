// What the main quest, package and offer handlers reach in the HUD, registered once at start.
#include <functional>
#include <string>
#include <utility>

#include "battle/event_layer.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"

namespace {

// Initialising this constant runs the lambda, which stores the hooks. Those written here as
// lambdas fetch the scene or HUD when called, because neither need exist at registration.
const bool offerSceneHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.showMainQuestProgress = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->showMainQuestProgress();
    };
    screens.endedMainQuestAuto = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->endedMainQuestAuto();
    };
    screens.timingConditionDaysAndAchieve = &GameScene::checkTimingPackageCondition_deys_n_achieve_list;
    screens.timingConditionPackageList = &GameScene::checkTimingPackageCondition_package_list;
    screens.timingConditionFirstPacket = &GameScene::checkTimingPackageCondition_first_packet;
    screens.createTimingPackagePopup = [](int packageId, bool replace) {
        if (GameScene* scene = GameScene::getInstance()) scene->createTimingPackagePopup(packageId, replace);
    };
    screens.cloudAnimationRunning = [] {
        const GameScene* scene = GameScene::getInstance();
        // The layer's mere presence counts as a running animation; with no scene the answer is
        // false.
        return scene != nullptr && scene->getCloudLayer() != nullptr;
    };
    screens.hudHasPopup = [](const std::string& name) {
        const GameSceneUI* ui = GameSceneUI::getInstance();
        // A missing HUD reads as no popup of that name.
        return ui != nullptr && ui->getPopup(name) != nullptr;
    };
    // The one story layer the HUD made at start; without it the caller goes on at once.
    screens.showStoryLayer = [](int type, std::function<void()> ended) {
        const GameSceneUI* ui = GameSceneUI::getInstance();
        EventLayer* layer = ui != nullptr ? ui->getEventLayer() : nullptr;
        // On this path `ended` is dropped uncalled, so the caller must use the false result to
        // continue by itself.
        if (layer == nullptr) return false;
        // The callback is moved into the layer's call, so true tells the caller that continuing is
        // now left to `ended`.
        layer->showLayer(type, std::move(ended));
        return true;
    };
    return true;
}();

}  // namespace
