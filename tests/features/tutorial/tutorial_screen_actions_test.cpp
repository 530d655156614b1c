// The tutorial's steps on other screens' controls, driven through the HUD's own layer and taps on
// its next button: a screen not in the state a step expects moves the tutorial on, and the summon
// confirmation's pair of steps lets touches through and takes them back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common_generated.h"
#include "data/guide/guide_tables.h"
#include "features/gifts/gifts_fixture.h"
#include "features/heroes/unit_popup.h"
#include "features/summons/pickup_gacha_popup.h"
#include "features/team_editing/deck_view.h"
#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/deck_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/loopback_server.h"
#include "support/office_tutorial_start.h"
#include "timers_generated.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/layer_deck.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// All the rows added here belong to this one tutorial, so clearing the list and starting it again
// runs just the new case.
constexpr int kTutorial = 50;

// Steps are counted from 1: the row added first is step 1, and a touch that simply advances leads
// to step 2. The tests read the step number to tell a plain advance from a jump.
class TutorialScreenActionsTest : public gifts_test::GiftsTest {
protected:
    void SetUp() override {
        GiftsTest::SetUp();
        GameManager::getInstance().guide().tutorialList.clear();
        // startTutorial sets this to the running tutorial, so it is put back to none before a test
        // starts its own.
        layer().TutorialIndex = 0;
        Language::TextTable table = testing_support::currentTexts();
        table["line"] = "a";
        Language::SetTextTable(0, table);
    }
    // The summon steps can leave the layer letting touches through and an alert on the screen, so
    // both are put right here even when a test stopped halfway.
    void TearDown() override {
        if (layer().isVisible()) layer().closeTutorial();
        layer().setTouchEnabled(true);
        PopupManager::getInstance()->hideAlertPopup();
        GameManager::getInstance().guide().tutorialList.clear();
        GiftsTest::TearDown();
    }

    static TutorialLayer& layer() { return *GameSceneUI::getInstance()->getTutorialLayer(); }

    // Type 4 rows carry the name of an action, type 2 rows the key of a text.
    static void addStep(int type, const char* text) { support::addTutorialStep(kTutorial, type, text); }
    // The action, two lines it may jump over and the line it lands on.
    static void addActionThenLines(const char* action) {
        // With the action as step 1 and lines as steps 2 to 4, the final step shows how far it
        // moved: step 3 means two rows on.
        addStep(4, action);
        for (int line = 0; line < 3; ++line) addStep(2, "line");
    }

    // A hidden button fails the assertion and returns from this helper only, so the test goes on
    // without the touch.
    static void tapNext() {
        ASSERT_TRUE(layer().getNextButton()->isVisible());
        tapNode(layer().getNextButton());
    }

    // Counts the touches that reach the HUD under the layer.
    int* probeUnderTheLayer() {
        // The probe stands one z-order below the layer. Scene graph priority offers a touch to the
        // upper node first, so the probe counts only touches the layer has not swallowed.
        auto* probe = platform::Node::create();
        GameSceneUI::getInstance()->addChild(probe, layer().getLocalZOrder() - 1);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](platform::Touch*, platform::Event*) {
            ++reached;
            return true;
        };
        platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
        // The address is returned, not the count, so a test can read the current value after each
        // later touch.
        return &reached;
    }
    // The pick-up summon in the HUD, asking to confirm a summon.
    static PickupGachaPopup* askToSummon(bool* confirmed) {
        // A function that returns a value cannot use ASSERT, so a failed creation is recorded here
        // and the null is passed on for the caller to assert on. The flag is written through its
        // pointer when the yes button is pressed, so it has to live at least that long.
        PickupGachaPopup* summon = PickupGachaPopup::create();
        EXPECT_NE(summon, nullptr);
        if (summon != nullptr) GameSceneUI::getInstance()->addPopup(summon, false);
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, "title", "summon?",
                                                    [confirmed] { *confirmed = true; }, {});
        return summon;
    }
    // Touches a place on the screen and not a node, so whichever listener comes first there gets
    // it.
    static void tapCorner() {
        down(platform::Vec2(5.0f, 5.0f));
        up(platform::Vec2(5.0f, 5.0f));
    }

    // Starts from 0 in each test, as GoogleTest builds a new fixture object for every one.
    int reached = 0;
};

// The cases share one HUD and one player, and what a case arranges is not undone: the hero levels
// set to 0 and the emptied pieces stay for the cases below. Mind this when adding or reordering
// cases.
TEST_F(TutorialScreenActionsTest, AScreenNotInTheStateItsStepExpectsMovesTheStepOn) {
    struct Case {
        const char* action;
        const char* state;
        std::function<void()> arrange;
        // Moved on by the step's touch, or already as it draws; 0 for a tutorial that closed.
        bool touched = true;
        // The step shown after the touch, if there is one, and after everything has settled. The
        // default is the last of the three lines.
        int landsOn = 4;
    };
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"Action_GiftPopup_Recv", "an empty mailbox", [] { user().setExistGift(0); }},
        {"Action_Default_TeamMenu_Select_123", "one hero besides the leader",
         [] {
             // Hero 1 keeps its level here and loses it in the next case, which is the whole
             // difference between the two arrangements.
             for (int id : {2, 4, 5, 6}) user().getCharacter(id)->setLevel(0);
         }},
        {"Action_Default_TeamMenu_Select_114", "no hero of level 1 or more",
         [] {
             for (int id : {1, 2, 4, 5, 6}) user().getCharacter(id)->setLevel(0);
         },
         false},
        {"Action_TeamMenu_Select", "no hero to summon", [] { user().getCharacter(3)->setPiece(0, false); }, false, 3},
        {"Action_Arena_TeamMenu_Select_101", "no arena entry", nothing, false, 2},
        // The touch closes the tutorial, and the advance after it shows the next step.
        {"Action_QuestNpcTalk", "no quest giver in the town", nothing, true, 2},
        {"Action_DungeonPopup_Select_133", "no such hero in the dungeon team", nothing, false, 4},
        {"Action_QuestPopup_Accept", "no quest board", nothing, false, 2},
        {"Action_ArenaPopup_Click", "no arena chooser", nothing, false, 0},
        {"Action_Touch_Pub_Equipment", "no pub exchange", nothing, false, 0},
        {"Action_UnitPopup_Evolution", "a disabled evolution button",
         [] {
             const auto* window = dynamic_cast<UnitPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitPopup"));
             if (PriceButton* evolve = window != nullptr ? window->getEvolutionButton() : nullptr)
                 evolve->setEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameManager::getInstance().guide().tutorialList.clear();
        addActionThenLines(c.action);
        c.arrange();
        // Taken after the arrangement, so only requests made by the step or its touch can raise
        // the count.
        const std::size_t before = server.requestCount();
        layer().startTutorial(kTutorial);
        if (c.touched) tapNext();
        // Lets pending work finish first, so that a late request would still be seen by the checks
        // below.
        settle();
        EXPECT_EQ(layer().isVisible(), c.landsOn != 0);
        if (c.landsOn != 0) { EXPECT_EQ(layer().getStep(), c.landsOn); }
        EXPECT_TRUE(receivedPaths().empty()) << "nothing is received";
        EXPECT_EQ(server.requestCount(), before);
        // A case that ended on a line still has its tutorial open, and the next case must start
        // from a closed layer.
        if (layer().isVisible()) layer().closeTutorial();
    }
}

// The touch reports the key of the row shown after its callback: a disabled evolution button
// draws the step two on, whose key goes out, and the touch then moves one further.
TEST_F(TutorialScreenActionsTest, ATouchWhoseCallbackDrewAnotherStepReportsThatStepsKey) {
    // The touch on step 1 runs its callback, which draws step 3. That row's key_5 goes out as
    // progress 5, not the 3 of key_3, and the touch's own advance then ends on step 4, which has
    // no key.
    support::addTutorialStep(kTutorial, 4, "Action_UnitPopup_Evolution", "key_3");
    support::addTutorialStep(kTutorial, 2, "line");
    support::addTutorialStep(kTutorial, 2, "line", "key_5");
    support::addTutorialStep(kTutorial, 2, "line");
    // An evolution button that cannot be pressed, or none at all, jumps the same way.
    const auto* window = dynamic_cast<UnitPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitPopup"));
    if (PriceButton* evolve = window != nullptr ? window->getEvolutionButton() : nullptr) evolve->setEnabled(false);
    // An empty answer will do, because the test looks only at what was sent.
    server.route("POST", "/v0/user/resource/tutorial", support::ScriptedReply{200, ""});
    settle();
    // Requests from the set-up are settled and dropped, so the list read below holds nothing but
    // this tutorial's reports.
    server.forgetRequests();
    layer().startTutorial(kTutorial);
    tapNext();
    EXPECT_EQ(layer().getStep(), 4);
    awaitRequests("/v0/user/resource/tutorial", 1);
    // The wait above ends with the first report; settling gives a second one time to arrive, which
    // the comparison would then catch.
    settle();
    std::vector<unsigned> reported;
    for (const auto& report : server.requestsTo("/v0/user/resource/tutorial"))
        reported.push_back(
            flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_tutorialProgress>(report.body.data())
                ->progress());
    // The braces make a vector with the single element 5, not one of five zeros.
    EXPECT_EQ(reported, std::vector<unsigned>{5});
}

// Both cases use the same team, hero 1 in slot 3 and hero 6 in slot 5; only the level rows differ.
TEST_F(TutorialScreenActionsTest, TheLevelUpStepKeepsTheFirstTeamHeroUnlessALaterOneCanGrowAndStandsLower) {
    // Slot 1 empty; slot 3's hero is the first and cannot level up; slot 5's stands lower and, with
    // level rows for it, can.
    const struct {
        const char* what;
        bool lowerCanGrow;
        // Counted from 1, while setUnit and the editor's cells count from 0: slot 5 is filled by
        // setUnit(4, 6) and found at cell 4.
        int pointedSlot;
    } cases[] = {
        {"the lower hero cannot grow", false, 3},
        {"the lower hero can grow", true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::getInstance().guide().tutorialList.clear();
        DeckInfo* team = user().getDeckInfo(0);
        ASSERT_NE(team, nullptr);
        for (int slot = 0; slot < 5; ++slot) team->setUnit(slot, 0);
        team->setUnit(2, 1);
        team->setUnit(4, 6);
        // Nothing takes these rows out again, so the case that does without them has to run first.
        // The row for level 5 costs nothing, which is what lets hero 6 grow.
        if (c.lowerCanGrow) {
            loadRow("character_data_maxlevel", R"({"level": 1, "max_level": 50})");
            loadRow("character_data_exp", R"({"level": 5, "count": 0, "gold": 0})");
            // Slot 3's hero, of level 10, cannot pay for its next level.
            loadRow("character_data_exp", R"({"level": 10, "count": 0, "gold": 999999})");
        }
        addStep(4, "Action_Touch_LevelUp_Unit");
        addStep(2, "line");
        layer().startTutorial(kTutorial);
        const DeckView* editor = dynamic_cast<LayerDeck*>(GameSceneUI::getInstance()->getMenuLayer(1))->getDeckView();
        ASSERT_NE(editor, nullptr);
        // These check the arrangement itself, so a change to the level rules or to the fixture's
        // heroes fails here and not as a puzzling pointer position.
        ASSERT_FALSE(user().getCharacter(1)->isUpgradeLevelEnable());
        ASSERT_EQ(user().getCharacter(6)->isUpgradeLevelEnable(), c.lowerCanGrow);
        ASSERT_LT(user().getCharacter(6)->getLevel(), user().getCharacter(1)->getLevel());
        EXPECT_FALSE(layer().getNextButton()->isVisible()) << "the pointer waits for the editor to settle";
        // Longer than the wait for the editor, so the button that was hidden a line earlier has to
        // show now.
        step(0.6f);
        const platform::Node* cell = editor->getUnitSlotCells().at(c.pointedSlot - 1)->getButton();
        const platform::Vec2 at = cell->convertToWorldSpace(platform::Vec2(cell->getContentSize().width / 2,
                                                                             cell->getContentSize().height / 2));
        EXPECT_TRUE(layer().getNextButton()->isVisible());
        EXPECT_EQ(layer().getNextButton()->getPosition(), layer().convertToNodeSpace(at));
        layer().closeTutorial();
    }
}

// The step takes the amount to one level before pointing, so that its touch turns it to all the
// levels the player can pay for; an amount already at one level is left alone.
TEST_F(TutorialScreenActionsTest, TheLevelMaxStepTurnsTheAmountToOneLevelFirstOnlyWhenItShowsX1) {
    // This is the HUD's prebuilt hero window, the one the step itself works on; a separately
    // created window would not show what the step did.
    auto* window = dynamic_cast<UnitPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitPopup"));
    ASSERT_NE(window, nullptr);
    InfoUnit* hero = user().getCharacter(6);
    loadRow("character_data_maxlevel", R"({"level": 1, "max_level": 50})");
    const struct {
        const char* what;
        bool showX1;
    } cases[] = {{"the amount button shows x1", true}, {"the amount is already one level", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::getInstance().guide().tutorialList.clear();
        window->showPopup(hero, 1, false, {hero});
        ZubNode::ZubSpriteButton* amount = window->getLevelUpChangeButton();
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(amount->label, nullptr);
        // The label names what the next press switches to: max while the amount is one level, x1
        // while it is all of them. Since a press toggles the two, the label is first brought to
        // max and pressed once more only for the x1 case.
        if (amount->label->getString() != "max") amount->runClickListener();
        ASSERT_EQ(amount->label->getString(), "max");
        if (c.showX1) amount->runClickListener();
        ASSERT_EQ(amount->label->getString(), c.showX1 ? "x1" : "max");
        addStep(4, "Action_UnitPopup_LevelMax");
        addStep(2, "line");
        layer().startTutorial(kTutorial);
        // Both cases meet here: the step pressed the button once where it read x1 and left it
        // alone where it read max.
        EXPECT_EQ(amount->label->getString(), "max");
        tapNext();
        EXPECT_EQ(amount->label->getString(), "x1") << "the touch pressed the amount button";
        EXPECT_EQ(layer().getStep(), 2);
        layer().closeTutorial();
        // The next case opens the window again for the same hero, so it is closed first.
        window->hidePopup();
    }
}

// The third slot is where the team tutorial can no longer be skipped: the device remembers it for
// the player and the server hears of it before the pointer goes to the slot.
TEST_F(TutorialScreenActionsTest, TheThirdSlotStepMarksTheTutorialUnskippableAndReportsIt) {
    // The key starts with the player's index, so for player 12 it is 12_isNoneSkip.
    const std::string key = ZubUtils::format("%d_isNoneSkip", user().getUserIdx());
    // With true as the last argument the call stores the value, here false; with false, as in the
    // check below, it reads the value and falls back to the second argument. Clearing it first
    // proves that the step set it.
    ZubUtils::UserDefaultBool(key, false, true);
    const std::string report =
        ZubUtils::format("/v0/user/resource/updateUserTutorialSkip/%d/3", user().getUserIdx());
    // The route has to be ready before the start, because the step reports as it is drawn, without
    // a touch.
    server.route("GET", report, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                           return proto::Createproto_unreadReply(fbb);
                                                       })});
    addStep(4, "Action_TeamMenu_Select_Slot3");
    addStep(2, "line");
    layer().startTutorial(kTutorial);
    settle();
    EXPECT_TRUE(ZubUtils::UserDefaultBool(key, false, false));
    std::size_t reports = 0;
    // Requests are picked by the start of their path and then compared whole, so a report with
    // another player or number fails the test and is not just passed over.
    for (const support::RecordedRequest& request : server.requests())
        if (request.path.find("/v0/user/resource/updateUserTutorialSkip/") == 0) {
            ++reports;
            EXPECT_EQ(request.path, report);
        }
    EXPECT_EQ(reports, 1u);
    const DeckView* editor = dynamic_cast<LayerDeck*>(GameSceneUI::getInstance()->getMenuLayer(1))->getDeckView();
    ASSERT_NE(editor, nullptr);
    const platform::Node* slot = editor->getUnitSlotCells().at(2)->getButton();
    // The report does not take the place of the pointing: the same step also puts the button on
    // the third slot, cell 2 counted from 0.
    EXPECT_EQ(layer().getNextButton()->getPosition(),
              layer().convertToNodeSpace(slot->convertToWorldSpace(
                  platform::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2))));
    // The device's store outlasts the test, so the flag is set back to false for whatever runs
    // next.
    ZubUtils::UserDefaultBool(key, false, true);
}

TEST_F(TutorialScreenActionsTest, TheFirstSlotStepPointsOnceTheEditorSettledAndOnlyWhileItShows) {
    addStep(4, "Action_TeamMenu_Select_Slot1");
    addStep(2, "line");
    const DeckView* editor = dynamic_cast<LayerDeck*>(GameSceneUI::getInstance()->getMenuLayer(1))->getDeckView();
    ASSERT_NE(editor, nullptr);
    const platform::Node* slot = editor->getUnitSlotCells().at(0)->getButton();
    // Measured before the tutorial starts; the pointer has to arrive at this same place once the
    // wait is over.
    const platform::Vec2 centre = slot->convertToWorldSpace(
        platform::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));

    layer().startTutorial(kTutorial);
    // The step is drawn at once, but there is nothing to touch until the editor has settled.
    EXPECT_FALSE(layer().getNextButton()->isVisible());
    step(0.6f);
    ASSERT_TRUE(layer().getNextButton()->isVisible());
    EXPECT_EQ(layer().getNextButton()->getPosition(), layer().convertToNodeSpace(centre));
    layer().closeTutorial();

    // Moved on before the wait is over: the late pointer does not land on the next step.
    layer().startTutorial(kTutorial);
    // Goes from step 1 to step 2 without a touch, while the first step's wait is still running.
    layer().jumpSteps(1);
    // Noted before the old wait can run out, so that a pointer arriving late would show as a
    // change of position.
    const platform::Vec2 lineButton = layer().getNextButton()->getPosition();
    step(0.6f);
    EXPECT_EQ(layer().getStep(), 2);
    EXPECT_FALSE(layer().getPointer()->isVisible());
    EXPECT_EQ(layer().getNextButton()->getPosition(), lineButton);
}

// A single run covers the pair: step 1 presses yes and opens the layer to touches, step 2 waits
// for the next alert with touches passing through, and step 3 holds them again.
TEST_F(TutorialScreenActionsTest, TheSummonConfirmationLetsTouchesThroughUntilTheCancelStep) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PopupManager* popups = PopupManager::getInstance();
    bool confirmed = false;
    PickupGachaPopup* summon = askToSummon(&confirmed);
    ASSERT_NE(summon, nullptr);
    // The parent is noted before the start, since the first step moves the alert out of it and the
    // touch has to bring it back.
    platform::Node* home = popups->getAlertLayer()->getParent();

    addStep(4, "Action_Confirm2_Select");
    addStep(4, "Wait_Show_AlertPopup");
    addStep(4, "Action_Cancel_Select");
    addStep(2, "line");
    layer().startTutorial(kTutorial);
    ASSERT_TRUE(layer().isVisible());
    EXPECT_EQ(popups->getAlertLayer()->getParent(), hud) << "the alert is lifted over the summon popup";
    // One above the summon popup is enough for the alert to be seen and pressed over it.
    EXPECT_EQ(popups->getAlertLayer()->getLocalZOrder(), summon->getLocalZOrder() + 1);
    int* reachedGame = probeUnderTheLayer();
    tapNext();
    EXPECT_TRUE(confirmed) << "the touch pressed the alert's yes button";
    // Once the button is pressed, the alert is back under its old parent at its usual z-order,
    // ready for the next showAlertPopup.
    EXPECT_EQ(popups->getAlertLayer()->getParent(), home);
    EXPECT_EQ(popups->getAlertLayer()->getLocalZOrder(), PopupManager::kPopupZOrder);
    ASSERT_EQ(layer().getStep(), 2);
    ASSERT_TRUE(layer().isVisible());
    tapCorner();
    EXPECT_EQ(*reachedGame, 1) << "a touch reaches the game while the summon shows";

    // The next alert moves the tutorial on to the cancel step, which holds touches again.
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "done", {}, {});
    // One frame is enough for the waiting step to notice the alert and move on by itself.
    step(1.0f / 60);
    ASSERT_EQ(layer().getStep(), 3);
    // The alert is taken away so that it cannot catch the corner touch itself; if the count stays
    // at 1, the layer stopped the touch.
    popups->hideAlertPopup();
    tapCorner();
    EXPECT_EQ(*reachedGame, 1) << "the layer swallows the touch again";
}

TEST_F(TutorialScreenActionsTest, ATutorialEndingBetweenThePairLeavesTheNextOneHoldingTouches) {
    bool confirmed = false;
    ASSERT_NE(askToSummon(&confirmed), nullptr);
    // The tutorial ends straight after the yes button, so no cancel step runs to make the layer
    // hold touches again.
    addStep(4, "Action_Confirm2_Select");
    addStep(4, "Action_Tutorial_End");
    layer().startTutorial(kTutorial);
    tapNext();
    ASSERT_TRUE(confirmed);
    ASSERT_FALSE(layer().isVisible());

    GameManager::getInstance().guide().tutorialList.clear();
    // In the test above this step let touches through because the confirmation came before it.
    // Alone it must not, so a touch reaching the probe would be left over from the tutorial that
    // ended.
    addStep(4, "Wait_Show_AlertPopup");
    layer().TutorialIndex = 0;
    layer().startTutorial(kTutorial);
    ASSERT_TRUE(layer().isVisible());
    // The probe is added only now, so the touches of the first tutorial are not in its count.
    int* reachedGame = probeUnderTheLayer();
    tapCorner();
    EXPECT_EQ(*reachedGame, 0);
}

}  // namespace
