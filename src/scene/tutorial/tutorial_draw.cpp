// Drawing one step: everything the last step showed goes, then the row's dialog, comic or action.
#include <string>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "scene/popup_base.h"
#include "scene/town/talk_box.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_clipping_layer.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Every step of this tutorial is drawn with the artifact display, which drawTutorial takes down
// and builds again.
constexpr int kTutorialOfArtifact = 20;
constexpr int kExitMarkers = 4;
constexpr const char* kRewardCloseAction = "Action_RewardClose";
// The dialog box's centre above half its height: low in the office, clear of the HUD elsewhere.
constexpr float kOfficeDialogLift = 30.0f;
constexpr float kFieldDialogLift = 130.0f;

}  // namespace

// Tells the player which tutorial and step were asked for, then closes, because without a row
// there is nothing to draw or to press.
void TutorialLayer::showMissingRow(int tutorial, int missingStep) {
    platform::Log::warning("tutorial " + std::to_string(tutorial) + " has no step " + std::to_string(missingStep));
    MessageScreens::call(PacketManager::screens().alert, Language::Lang("common_994"),
                         ZubUtils::format(Language::Lang("common_2387").c_str(), tutorial, missingStep));
    closeTutorial();
}

// Draws whatever TutorialIndex and step point at, so callers set those two first. It may be
// entered again from within an action that jumps to another step.
void TutorialLayer::drawTutorial() {
    dimming->setVisible(false);
    currentRow = GameManager::getInstance().guide().GetTutorial(TutorialIndex, step);
    if (currentRow == nullptr) {
        showMissingRow(TutorialIndex, step);
        return;
    }
    displayKind = currentRow->getType();
    // The text is read as an action name on every row, even where showDialog takes it as a
    // language key. A name outside the vocabulary gives kNoAction.
    action = getAction(currentRow->getText());
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A reward popup left open is hidden by any step except the one whose text is the closing
    // action, which still finds it on screen.
    if (hud != nullptr && currentRow->getText() != kRewardCloseAction) {
        PopupBase* reward = hud->getPopup(TutorialLayer::kRewardPopupName);
        if (reward != nullptr && reward->isVisible()) reward->hidePopup();
    }
    hideNextButton();
    ZubNode::ZubJoystick* joystick = hud != nullptr ? hud->getJoystick() : nullptr;
    // An order other than 0 means an earlier step raised the stick. Its touch is ended before it
    // is lowered, so no drag carries over into this step.
    if (joystick != nullptr && joystick->getLocalZOrder() != 0) {
        joystick->onTouchEnded(nullptr, nullptr);
        joystick->setLocalZOrder(0);
    }
    // Both comic nodes are guarded by one check, so they have to be created together.
    if (comic != nullptr) {
        comic->setVisible(false);
        comicTextLayer->setVisible(false);
    }
    if (artifactLayer != nullptr) {
        // Removal may free the node, so the pointer is cleared along with it.
        artifactLayer->removeFromParent();
        artifactLayer = nullptr;
    }
    dialogBox->setVisible(false);
    pointer->setVisible(false);
    clearTargets();
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) {
        for (int marker = 0; marker < kExitMarkers; ++marker)
            if (platform::Node* exit = scene->getExitMarker(marker)) exit->setVisible(false);
    }
    // Runs after the cleanup, so a hero without an artifact closes the tutorial with nothing of
    // the last step left on screen.
    if (TutorialIndex == kTutorialOfArtifact && !showArtifact()) {
        closeTutorial();
        return;
    }
    // With the box 250 high, its centre lands at 125 + 30 = 155 in the office and at 125 + 130 =
    // 255 elsewhere.
    const float half = dialogBox->getContentSize().height / 2;
    if (TutorialIndex == TutorialLayer::kOfficeTutorial) {
        if (Office* office = scene != nullptr ? scene->getOffice() : nullptr) {
            for (OfficeNpc* npc : office->getNpc()) {
                npc->setTalkBoxEnabled(false);
                npc->hideTalkBox();
            }
        }
        dialogBox->setPosition(screen.width / 2, half + kOfficeDialogLift);
        if (joystick != nullptr) joystick->setVisible(false);
        skipButton->setVisible(true);
    } else {
        dialogBox->setPosition(screen.width / 2, half + kFieldDialogLift);
        if (joystick != nullptr) joystick->setVisible(true);
        // Outside the office the skip button appears only while the director's statistics display
        // is on.
        skipButton->setVisible(platform::Director::getInstance()->isDisplayStats());
    }
    // Remembered to notice a nested draw. If step 3's action calls jumpSteps(2), step 5 is already
    // drawn on return and 3 no longer matches. Closing changes neither number, which is why
    // displayKind is tested as well.
    const int drawnIndex = TutorialIndex;
    const int drawnStep = step;
    if (displayKind == kKindDialog) {
        showDialog({});
    } else if (displayKind == kKindComic) {
        showComic();
    } else {
        performAction();
    }
    // An action that closed the tutorial or drew another step has settled the layer itself.
    if (drawnIndex != TutorialIndex || drawnStep != step || displayKind == kKindNone) return;
    startShowing();
}
