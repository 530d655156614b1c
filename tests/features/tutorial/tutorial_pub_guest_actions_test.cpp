// The guest book tutorial's three steps, driven through the HUD's own tutorial layer: each points
// at its control, the step's touch presses it, and a missing screen or control closes the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/pub_tables.h"
#include "features/pub/town_pub_guest_popup.h"
#include "features/world_map/cell_world_map_lab_time_info.h"
#include "features/world_map/offline_popup_fixture.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/office_tutorial_start.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// The guest book tutorial, which keeps the popups it points into open.
constexpr int kGuestTutorial = TownPubGuestPopup::kGuestBookTutorial;
// The quest names this zone and the lap time popup is opened on it, so the tile number the popup
// reports can be checked against the quest's.
constexpr int kGuestZone = 102;

// A test lays out its fields or its guest book first and starts the tutorial last, because a step
// looks for its control as soon as it is drawn and closes the tutorial if there is none.
class TutorialPubGuestActionsTest : public world_map_test::OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        // startAt appends to this shared list, so rows left by an earlier test would come before
        // the new ones.
        GameManager::getInstance().guide().tutorialList.clear();
        // The current texts are copied and extended, so the ones the base fixture set stay next to
        // the added line.
        Language::TextTable table = testing_support::currentTexts();
        table["line"] = "a";
        Language::SetTextTable(0, table);
        resources.writePng("res/ui/common/common_btn_10_on.png", 100, 40);
    }
    // The tutorial is closed while its rows still exist, and the guests and quests of guestBook
    // are dropped before the base fixture goes.
    void TearDown() override {
        if (layer().isVisible()) layer().closeTutorial();
        GameManager::getInstance().guide().tutorialList.clear();
        GameManager::getInstance().pub().pubGuestList.clear();
        GameManager::getInstance().pub().pubGuestQuestList.clear();
        OfflinePopupTest::TearDown();
    }

    // Called after zoneField and record, so the fields and their times are in place when the world
    // map data is set. The popup manager is set up last, on the scene that start has made.
    void begin(int x, int y) {
        start(x, y);
        GameScene::getInstance()->setCurrentWorldMapData();
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
    }
    static TutorialLayer& layer() { return *GameSceneUI::getInstance()->getTutorialLayer(); }
    // The action becomes step 1 and a plain line step 2, which gives the touch somewhere to go. A
    // second call in one test needs the list cleared first. The frame of zero length runs what is
    // due without letting time pass.
    static void startAt(const char* action) {
        support::addTutorialStep(kGuestTutorial, 4, action);
        support::addTutorialStep(kGuestTutorial, 2, "line");
        layer().startTutorial(kGuestTutorial);
        platform::Director::getInstance()->step(0.0f);
    }
    // The step's pointer stands on the control's middle.
    static void expectPointerOn(const platform::Node* control) {
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(layer().isVisible());
        ASSERT_TRUE(layer().getNextButton()->isVisible());
        const platform::Size size = control->getContentSize();
        // The middle is taken in the control's own space, (50, 20) for one of 100 by 40, and goes
        // through world space into the layer's, since control and button have different parents.
        const platform::Vec2 at = control->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        EXPECT_EQ(layer().getNextButton()->getPosition(), layer().convertToNodeSpace(at));
    }
    // A guest book whose first guest's quest is a battle-field one, so its quick button shows.
    static TownPubGuestPopup* guestBook() {
        // Both lists are filled before the book is created, so the guest already has its quest,
        // index 1, when the book is built.
        auto* quest = new InfoPubGuestQuest();
        quest->setIdx(1);
        quest->setType(2);
        quest->setTypeIdx(kGuestZone);
        quest->setCount(3);
        GameManager::getInstance().pub().pubGuestQuestList.adopt(quest);
        auto* guest = new InfoPubGuest();
        guest->setNpcType(1);
        guest->setNpcIdx(1);
        guest->setQuest(1, 1);
        GameManager::getInstance().pub().pubGuestList.adopt(guest);
        TownPubGuestPopup* book = TownPubGuestPopup::create();
        GameSceneUI::getInstance()->addPopup(book, true);
        return book;
    }
    // Looks the popup up anew on each call and gives null while none is open under that name.
    static WorldMapLabTimePopup* board() {
        return dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
    }
};

TEST_F(TutorialPubGuestActionsTest, TheQuickButtonStepOpensTheFieldsLapTimes) {
    openScene();
    // The steps have to be listed before guestBook adds the popup, as no test code starts this
    // tutorial.
    support::addTutorialStep(kGuestTutorial, 4, "Action_Touch_GuestPopup_1");
    support::addTutorialStep(kGuestTutorial, 2, "line");
    // The book's show starts its tutorial.
    TownPubGuestPopup* book = guestBook();
    ASSERT_TRUE(book->getQuickButton()->isVisible());
    platform::Director::getInstance()->step(0.0f);
    ASSERT_EQ(layer().TutorialIndex, kGuestTutorial);
    expectPointerOn(book->getQuickButton());
    tapNode(layer().getNextButton());
    platform::Director::getInstance()->step(0.0f);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->getTileNum(), kGuestZone);
}

TEST_F(TutorialPubGuestActionsTest, TheLapTimeStepsPointAtTheUnplayedClearedFieldAndTheRunButton) {
    zoneField(3, 7, kGuestZone, 30, true);
    zoneField(5, 7, kGuestZone, 10, true);
    // Only (3, 7) gets a time, which leaves (5, 7) as the one field the second step may choose.
    record(3, 7)->setLapTime(61500);
    begin(5, 7);
    GameSceneUI::getInstance()->addPopup(WorldMapLabTimePopup::create(false, kGuestZone), true);
    ASSERT_NE(board(), nullptr);
    const CellWorldMapLabTimeInfo* unplayed = nullptr;
    // Both fields have y 7, so x alone tells the rows apart.
    for (const CellWorldMapLabTimeInfo* row : board()->getRows())
        if (row->getInfoTile()->getX() == 5) unplayed = row;
    ASSERT_NE(unplayed, nullptr);
    startAt("Action_Touch_GuestPopup_2");
    expectPointerOn(unplayed->getBackground());
    tapNode(layer().getNextButton());
    EXPECT_EQ(board()->getFocused(), platform::Vec2(5, 7)) << "the touch pressed the field's row";
    layer().closeTutorial();
    // Without this the second action's row would still stand first and the third would never be
    // drawn.
    GameManager::getInstance().guide().tutorialList.clear();
    startAt("Action_Touch_GuestPopup_3");
    expectPointerOn(board()->getRecordButton());
}

TEST_F(TutorialPubGuestActionsTest, AMissingScreenOrControlClosesTheTutorial) {
    zoneField(3, 7, kGuestZone, 30, true);
    record(3, 7)->setLapTime(61500);
    begin(3, 7);
    // No popup is open during this loop, so each action fails at its screen, before any row or
    // button matters.
    for (const char* action : {"Action_Touch_GuestPopup_1", "Action_Touch_GuestPopup_2", "Action_Touch_GuestPopup_3"}) {
        SCOPED_TRACE(action);
        GameManager::getInstance().guide().tutorialList.clear();
        startAt(action);
        EXPECT_FALSE(layer().isVisible());
    }
    // A board whose fields were all played has no field for the second step.
    GameSceneUI::getInstance()->addPopup(WorldMapLabTimePopup::create(false, kGuestZone), true);
    GameManager::getInstance().guide().tutorialList.clear();
    // The popup is open now, but its only field, (3, 7), has a time, so the search for an unplayed
    // one comes back empty.
    startAt("Action_Touch_GuestPopup_2");
    EXPECT_FALSE(layer().isVisible());
}

}  // namespace
