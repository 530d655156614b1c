// The tutorial's steps that open the world map: the map the HUD keeps comes back at its full size,
// whatever zoom the player left it at.
#include <gtest/gtest.h>

#include "data/guide/guide_tables.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/office_tutorial_start.h"
#include "world_map_fixture.h"

namespace {

constexpr int kTutorial = 50;

class WorldMapTutorialStepsTest : public world_map_test::WorldMapTest {
protected:
    void TearDown() override {
        if (TutorialLayer* layer = tutorial(); layer != nullptr && layer->isVisible()) layer->closeTutorial();
        if (TutorialLayer* layer = tutorial()) layer->TutorialIndex = 0;
        GameManager::getInstance().guide().tutorialList.clear();
        WorldMapTest::TearDown();
    }
    static TutorialLayer* tutorial() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        return hud != nullptr ? hud->getTutorialLayer() : nullptr;
    }
    static void tapNext(const TutorialLayer& layer) {
        const platform::Node* next = layer.getNextButton();
        const platform::Vec2 at = next->getParent()->convertToWorldSpace(next->getPosition());
        down(at);
        up(at);
    }
};

TEST_F(WorldMapTutorialStepsTest, TheMapStepsTouchBringsTheMapBackAtItsFullSize) {
    field(1, 1);
    // The map button opens the map; the airship captain's step needs no captain to reset the zoom.
    for (const char* action : {"Action_MoveMapPopup", "Action_ShipNpcTalk"}) {
        SCOPED_TRACE(action);
        WorldMapPopup* map = start();
        ASSERT_NE(map, nullptr);
        map->showWorldMapPopup(WorldMapPopup::NORMAL);
        map->setTileZoomScale(0.5f);
        map->hidePopup();
        GameManager::getInstance().guide().tutorialList.clear();
        support::addTutorialStep(kTutorial, 4, action);
        support::addTutorialStep(kTutorial, 4, "Action_Tutorial_End");
        TutorialLayer* layer = tutorial();
        ASSERT_NE(layer, nullptr);
        layer->startTutorial(kTutorial);
        ASSERT_TRUE(layer->isVisible());
        tapNext(*layer);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_FLOAT_EQ(map->getMapView()->getZoomScale(), 1.0f);
        EXPECT_EQ(map->getZoomLabel()->getString(), "100%");
    }
}

}  // namespace
