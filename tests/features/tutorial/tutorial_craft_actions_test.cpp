// The crafting steps of the tutorial played through the HUD: the crafting button, the equipment
// banner once the bar has settled, then the first recipe, whose press opens its making popup.
#include <gtest/gtest.h>

#include "data/guide/guide_tables.h"
#include "features/crafting/cell_making_equip.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/new_equip_making_popup.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/office_tutorial_start.h"
#include "support/tutorial_next_tap.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// Used both to add the steps and to start the tutorial; the two must agree or the added steps
// would not be the ones played.
constexpr int kCraftTutorial = 52;
constexpr int kCraftedProduct = 1101;
constexpr int kCraftedCore = 2101;

class TutorialCraftActionsTest : public making_test::CoreMakingTest {
protected:
    TutorialCraftActionsTest() : CoreMakingTest(kCraftedProduct, kCraftedCore) {}

    void SetUp() override {
        CoreMakingTest::SetUp();
        // The guide tables belong to a singleton, so rows left by others are dropped here, and
        // this test's own rows again in TearDown.
        GameManager::getInstance().guide().tutorialList.clear();
        Language::TextTable texts = testing_support::currentTexts();
        texts["line"] = "line";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/craft/craft_list_bg_2.png", 220, 300);
        // The crafting button and every equipment tab open.
        for (int lock : {16, 33, 34, 35, 36, 37, 38, 39}) setLock(lock, true);
    }
    void TearDown() override {
        TutorialLayer& layer = *GameSceneUI::getInstance()->getTutorialLayer();
        // A tutorial still open after a failed check is closed while the HUD stands, before the
        // base fixture takes its turn.
        if (layer.isVisible()) layer.closeTutorial();
        GameManager::getInstance().guide().tutorialList.clear();
        CoreMakingTest::TearDown();
    }
};

TEST_F(TutorialCraftActionsTest, TheFirstRecipeStepOpensThatRecipesMakingPopup) {
    const InfoMaking* recipe = addRecipe(1, 0, 100, 1);
    ASSERT_NE(recipe, nullptr);
    openScene();
    TutorialLayer& layer = *GameSceneUI::getInstance()->getTutorialLayer();
    layer.TutorialIndex = 0;
    for (const char* action : {"Action_CraftMenu", "Action_CraftMenu_Select_Tab2", "Action_CraftMenu_Select_Slot1"})
        support::addTutorialStep(kCraftTutorial, 4, action);
    // Gives the tap on the recipe a fourth step to arrive at.
    support::addTutorialStep(kCraftTutorial, 2, "line");
    layer.startTutorial(kCraftTutorial);

    support::tapTutorialNext(layer);
    LayerMaking* crafting = LayerMaking::fromHud();
    ASSERT_NE(crafting, nullptr);
    EXPECT_TRUE(crafting->isVisible());
    // The equipment banner can be tapped only after the crafting bar has come to rest, so time has
    // to pass between the two taps.
    stepSeconds(0.6f);
    support::tapTutorialNext(layer);
    const LayerMakingEquipment* view = crafting->getEquipmentView();
    ASSERT_TRUE(view->isVisible());
    // The first cell is read next, so an empty list has to stop the test here.
    ASSERT_FALSE(view->getCells(view->currentTab).empty());
    const CellMakingEquip* first = view->getCells(view->currentTab).at(0);
    // Compares pointers: the cell must hold the very recipe that was added, not an equal one.
    EXPECT_EQ(first->getRecipe(), recipe);
    ASSERT_EQ(layer.getStep(), 3);

    support::tapTutorialNext(layer);
    const auto* making = tutorial_screens::hudPopup<NewEquipMakingPopup>(NewEquipMakingPopup::kName);
    ASSERT_NE(making, nullptr);
    EXPECT_TRUE(making->isVisible());
    // Each tap moves on by one step: the menu, the banner and the recipe lead to steps 2, 3 and 4.
    EXPECT_EQ(layer.getStep(), 4);
}

}  // namespace
