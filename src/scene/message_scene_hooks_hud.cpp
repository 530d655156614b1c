// What the hero, equipment, crafting and town replies reach of the main scene and its HUD,
// registered once at start.
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

// Fills further slots of the same MessageScreens object at static initialisation. It sets none of
// the slots that the other registration sets, so the order in which the two run doesn't matter.
const bool hudMessageHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    // Without a scene the answer is 0, so a caller can't tell that case from a field type of 0.
    screens.currentFieldType = [] {
        const GameScene* scene = GameScene::getInstance();
        return scene != nullptr ? scene->getCurrentFieldType() : 0;
    };
    screens.addZuvuvorPassQuestCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserZuvuvorPassQuestCount(type, amount, {});
    };
    screens.checkPortraitConditionAll = [] {
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
    };
    // A tutorial layer that exists but is hidden also reports 0: with index 5 it gives 5 while
    // visible and 0 once hidden.
    screens.tutorialShown = [] {
        const GameSceneUI* ui = GameSceneUI::getInstance();
        const TutorialLayer* tutorial = ui != nullptr ? ui->getTutorialLayer() : nullptr;
        return tutorial != nullptr && tutorial->isVisible() ? tutorial->TutorialIndex : 0;
    };
    // The editor pointer is null without a HUD as well as without a popup, so one test covers
    // both.
    screens.hideDeckEditor = [] {
        const GameSceneUI* ui = GameSceneUI::getInstance();
        if (PopupBase* editor = ui != nullptr ? ui->getDeckPopup() : nullptr) editor->hidePopup();
    };
    screens.setAttendAlarm = [](bool on) {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setAttendAlarm(on);
    };
    screens.goToFrontNormalQuestField = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->goToFrontNormalQuestField();
    };
    return true;
}();

}  // namespace
