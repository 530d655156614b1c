/*
 * Tests the entries through which network replies read and drive the main scene. Each case calls
 * them through PacketManager::screens(), as a reply would, and compares the answer with state set
 * directly on the tutorial layer, the scene, the battle or the HUD. The last case takes the main
 * scene away, where the entries must still be callable and the readers answer 0.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "net/messages/packet_manager.h"
#include "scene/hud/hud_fixture.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

using scene_test::HudTest;

// What the replies ask of the main scene and the HUD through the entries the scene layer installs.
class MessageSceneHooksHudTest : public HudTest {
protected:
    // The scene must be running before a case calls hud() or Battle::getInstance(), whose results
    // the cases use directly.
    void SetUp() override {
        HudTest::SetUp();
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
    }
    static const MessageScreens& screens() { return PacketManager::screens(); }

    GameScene* scene = nullptr;
};

TEST_F(MessageSceneHooksHudTest, TheRepliesReadTheShownTutorialFieldAndRunningContent) {
    TutorialLayer* tutorial = hud()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    tutorial->TutorialIndex = 3;
    tutorial->setVisible(true);
    EXPECT_EQ(screens().tutorialShown(), 3);
    // The index stays 3, so the 0 comes from the visibility alone.
    tutorial->setVisible(false);
    EXPECT_EQ(screens().tutorialShown(), 0) << "a hidden overlay shows no tutorial";

    scene->setCurrentFieldType(7);
    EXPECT_EQ(screens().currentFieldType(), 7);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setSlotType(4);
    EXPECT_EQ(screens().runningSlotType(), 4);
}

TEST_F(MessageSceneHooksHudTest, TheMatchingRefusalClosesTheHudsDeckEditor) {
    scene_test::SlotPopup* editor = scene_test::SlotPopup::make("DeckEditorStandIn");
    ASSERT_NE(editor, nullptr);
    // Kept past its removal, to look at it once closed.
    editor->retain();
    // Both calls are needed: addPopup lists the popup under its name, and setDeckPopup makes it
    // the one that hideDeckEditor closes.
    hud()->addPopup(editor, true);
    hud()->setDeckPopup(editor);
    ASSERT_TRUE(editor->isVisible());
    screens().hideDeckEditor();
    // Closed as a listed popup: out of the list and off the HUD.
    EXPECT_EQ(hud()->getPopup("DeckEditorStandIn"), nullptr);
    EXPECT_EQ(editor->getParent(), nullptr);
    // The HUD's pointer is cleared before the test gives up its reference, so it does not outlive
    // the popup.
    hud()->setDeckPopup(nullptr);
    editor->release();
}

TEST_F(MessageSceneHooksHudTest, WithoutTheMainSceneTheEntriesAnswerNothing) {
    platform::Director::getInstance()->replaceScene(platform::Scene::create());
    // The director swaps scenes on a step, not inside replaceScene; the assertion below confirms
    // the main scene is gone.
    platform::Director::getInstance()->step(0.0f);
    ASSERT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(screens().tutorialShown(), 0);
    EXPECT_EQ(screens().currentFieldType(), 0);
    // These three return nothing to compare; the case passes when they come back without a scene
    // or HUD to act on.
    screens().hideDeckEditor();
    screens().setAttendAlarm(true);
    screens().goToFrontNormalQuestField();
}

}  // namespace
