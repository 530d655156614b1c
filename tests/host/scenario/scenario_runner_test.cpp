/*
 * Plays short scripts through ScenarioRunner against a scene that each test builds, then checks
 * what they did to it. A script is parsed into steps, the runner carries them out on a stepped
 * clock, and it returns either nothing or a ScenarioFailure with the line, the step, what was
 * expected and what was found. So a false result of a run means that it passed. The effects are
 * read from recorded touches, the output stream, the count of frames and the driver's elapsed
 * time. The last tests select parts of a longer script, with set-up blocks that run only when
 * their part is played alone.
 */
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/language.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "state/user_info.h"
#include "frame_driver.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/application.h"
#include "platform/runtime/application_delegate.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "scenario/scenario_parser.h"
#include "scenario/scenario_parts.h"
#include "support/platform_test.h"
#include "support/temp_dir.h"

namespace {

using platform::Vec2;

// One touch event as a listener got it. Tests join the phases into a string such as "bmmme" to
// check number and order at once.
struct TouchSeen {
    char phase;  // 'b'egan, 'm'oved, 'e'nded
    Vec2 at;
};

// The steps against a scene built by each test, on a clock no background work holds up.
class ScenarioRunnerTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // One row in table 0 is all the language holds, so common_354 resolves to a text and other
        // common_ keys lack a row.
        Language::SetTextTable(0, {{"common_354", "Do you want to quit the game?"}});
    }
    void TearDown() override {
        // The table is set through a static call and would outlast the fixture, so it is emptied
        // here.
        Language::SetTextTable(0, {});
        PlatformTest::TearDown();
    }

    // Parses and runs a script, returning the failure or nothing. Each call makes a new runner but
    // shares the driver, output and host, so elapsed time and printed text add up over the calls
    // of one test.
    std::optional<ScenarioFailure> play(const std::string& text) {
        std::string error;
        const std::optional<std::vector<ScenarioStep>> steps = ScenarioParser::parse(text, error);
        if (!steps) {
            // A script that does not parse is recorded as a failure of the test, and the blank
            // ScenarioFailure keeps callers that expect a pass from going on as if it had run.
            ADD_FAILURE() << error;
            return ScenarioFailure{};
        }
        ScenarioRunner runner(frames, out, host);
        return runner.run(*steps);
    }

    // Adds a label at (200, 300) in its parent's coordinates, on the scene itself when no parent
    // is given. Tests that need another place move it afterwards.
    platform::Label* label(const std::string& text, platform::Node* parent = nullptr) {
        platform::Label* made = platform::Label::create();
        made->setString(text);
        made->setPosition(200, 300);
        (parent != nullptr ? parent : scene())->addChild(made);
        return made;
    }

    // Records the touches that reach the node's area.
    void listen(platform::Node* node) {
        auto* listener = platform::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. A listener of this one-by-one type gets the moves and
        // the end only of touches it has claimed, so a touch that begins outside the node leaves
        // no record at all, even if it crosses the node later.
        listener->onTouchBegan = [this, node](platform::Touch* touch, platform::Event*) {
            if (!node->hitTest(touch->getLocation())) return false;
            touches.push_back({'b', touch->getLocation()});
            return true;
        };
        listener->onTouchMoved = [this](platform::Touch* touch, platform::Event*) {
            touches.push_back({'m', touch->getLocation()});
        };
        listener->onTouchEnded = [this](platform::Touch* touch, platform::Event*) {
            touches.push_back({'e', touch->getLocation()});
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    // The director's count runs on across tests, so tests compare two readings instead of
    // expecting a fixed number.
    std::uint64_t framesRun() const { return platform::Director::getInstance()->getTotalFrames(); }

    // Reports no outstanding background work, so the driver has nothing to wait for between
    // frames.
    FrameDriver frames{[] { return FrameDriver::Outstanding::None; }};
    HostState host;
    std::ostringstream out;
    std::vector<TouchSeen> touches;
};

TEST_F(ScenarioRunnerTest, WaitStepsTheClockByWholeFrames) {
    const std::uint64_t before = framesRun();
    EXPECT_FALSE(play("wait 0.5\nwait 0"));
    // Half a second at 60 frames a second is 30 frames; the wait of 0 adds none.
    EXPECT_EQ(framesRun() - before, 30u);
    EXPECT_NEAR(frames.elapsed(), 0.5, 1e-5);
}

TEST_F(ScenarioRunnerTest, TapsALabelByItsTextANodeByItsPathAndAPoint) {
    platform::Node* panel = platform::Node::create();
    panel->setName("panel");
    scene()->addChild(panel);
    platform::Node* button = platform::Node::create();
    button->setContentSize({100, 40});
    button->setPosition(50, 60);
    // The 4 is the node's tag, which the path panel/#4 refers to. The button itself has no name.
    panel->addChild(button, 0, 4);
    platform::Label* start = label("Start", button);
    // The middle of the 100 by 40 button, so a tap on the label and a tap on the button land on
    // the same point.
    start->setPosition(50, 20);
    listen(button);

    EXPECT_FALSE(play("tap \"Start\"\ntap panel/#4\ntap 60 70\ntap 10 10"));
    // Three taps hit the button, each with a begin and an end, which makes six. The tap at (10,
    // 10) falls outside it and leaves nothing.
    ASSERT_EQ(touches.size(), 6u);
    const Vec2 middle = button->convertToWorldSpace(Vec2(50, 20));
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(touches[i].at, middle) << i;
    EXPECT_EQ(touches[4].phase, 'b');
    EXPECT_EQ(touches[4].at, Vec2(60, 70));
    EXPECT_EQ(touches[5].phase, 'e');
}

TEST_F(ScenarioRunnerTest, TapOnWhatIsNotShownFailsAtItsLine) {
    platform::Node* hidden = platform::Node::create();
    hidden->setName("popup");
    hidden->setVisible(false);
    scene()->addChild(hidden);
    // The label itself is visible, but its parent is not, so it must not count as shown nor appear
    // among the texts on screen.
    label("Close", hidden);
    label("Title");

    struct Case {
        std::string step;
        std::string found;
    };
    // A node that exists but is hidden and a path that leads nowhere are reported in different
    // words.
    for (const Case& c :
         {Case{"tap \"Close\"", "texts on screen: \"Title\""}, Case{"tap popup", "popup is there but hidden"},
          Case{"tap popup/nothing", "no node at popup/nothing"}}) {
        const std::optional<ScenarioFailure> failure = play("wait 0.1\n" + c.step + "\ndump");
        ASSERT_TRUE(failure) << c.step;
        EXPECT_EQ(failure->line, 2);
        EXPECT_EQ(failure->step, c.step);
        EXPECT_EQ(failure->found, c.found);
    }
    EXPECT_TRUE(touches.empty());
    // The run stopped before its dump.
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScenarioRunnerTest, DragMovesOnceAFrameToItsEnd) {
    platform::Node* area = platform::Node::create();
    area->setContentSize({750, 1334});
    scene()->addChild(area);
    listen(area);
    const std::uint64_t before = framesRun();

    EXPECT_FALSE(play("drag 100 100 100 400 0.05"));
    // 0.05 s is three frames, and one more after the finger lifts.
    EXPECT_EQ(framesRun() - before, 4u);
    std::string phases;
    for (const TouchSeen& seen : touches) phases += seen.phase;
    // One begin, one move for each of the three frames, then the end. The 300 points are split
    // evenly, so y goes 200, 300, 400, and the finger lifts where the last move left it.
    EXPECT_EQ(phases, "bmmme");
    EXPECT_EQ(touches[1].at, Vec2(100, 200));
    EXPECT_EQ(touches[3].at, Vec2(100, 400));
    EXPECT_EQ(touches[4].at, Vec2(100, 400));
}

// A map far wider than its view, with one tile near its right end and one past the map's reach.
TEST_F(ScenarioRunnerTest, TapTileDragsTheMapUntilTheTileStandsWellInsideItsView) {
    platform::Node* popup = platform::Node::create();
    popup->setName("WorldMapPopup");
    scene()->addChild(popup);
    platform::ScrollView* view = platform::ScrollView::create({400, 400});
    view->setPosition(100, 200);
    view->setDirection(platform::ScrollView::Direction::BOTH);
    // Without bouncing the map stops dead at its edges, so a drag that no longer moves it can be
    // told from one that does.
    view->setBounceable(false);
    view->setContainerSize({4000, 400});
    popup->addChild(view);
    const auto tileAt = [view](const char* name, float x) {
        platform::Node* tile = platform::Node::create();
        tile->setName(name);
        tile->setContentSize({80, 80});
        tile->setPosition(x, 160);
        view->addChild(tile);
        return tile;
    };
    // The steps find tiles by name under WorldMapPopup: "tap tile 30 2" looks for TILE_30_2.
    platform::Node* edge = tileAt("TILE_1_2", 0);
    platform::Node* far = tileAt("TILE_30_2", 3000);
    // The container is 4000 wide and the view 400, so the map scrolls by 3600 at most. A tile at
    // 4500 would then still be 900 from the view's left edge and can never come inside it.
    tileAt("TILE_40_2", 4500);
    listen(edge);
    listen(far);

    // The map's first column stays by the view's edge: once a drag cannot move it, it is tapped there.
    EXPECT_FALSE(play("tap tile 1 2"));
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].at, edge->convertToWorldSpace(Vec2(40, 40)));
    // The map has not moved: its left edge was at the view's edge from the start.
    EXPECT_EQ(view->getContentOffset().x, 0.0f);
    touches.clear();

    EXPECT_FALSE(play("tap tile 30 2"));
    // The drags began off the tile; only the tap reached it, inside the view's middle.
    std::string phases;
    for (const TouchSeen& seen : touches) phases += seen.phase;
    EXPECT_EQ(phases, "be");
    ASSERT_FALSE(touches.empty());
    // The tap has to land in the middle three fifths of the view, which starts at x 100 and is 400
    // wide: between 180 and 420.
    EXPECT_GT(touches[0].at.x, 100 + 400 * 0.2f);
    EXPECT_LT(touches[0].at.x, 100 + 400 * 0.8f);
    // A loose bound: a tile at 3000 needs the content moved left by roughly 2700 to 2950 to reach
    // that middle.
    EXPECT_LT(view->getContentOffset().x, -2500);

    // A tile that exists but cannot be brought into view and a tile that does not exist fail with
    // different expectations.
    const std::optional<ScenarioFailure> beyond = play("tap tile 40 2");
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->expected, "WorldMapPopup/TILE_40_2 inside the map's view");
    EXPECT_NE(beyond->found.find("where the map drags no further"), std::string::npos) << beyond->found;
    const std::optional<ScenarioFailure> missing = play("tap tile 5 5");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->expected, "WorldMapPopup/TILE_5_5 shown, to tap");
    // Still the two events of the tap on tile 30, so neither failed step tapped a tile.
    EXPECT_EQ(touches.size(), 2u);
}

TEST_F(ScenarioRunnerTest, PinchSpreadsTwoFingersOnceAFrame) {
    platform::Node* area = platform::Node::create();
    area->setContentSize({750, 1334});
    scene()->addChild(area);
    listen(area);

    // Centre (300, 500), gap from 100 to 250 points, over three frames. Each frame adds 50 to the
    // gap, 25 to each side, so the gaps are 150, 200 and 250.
    EXPECT_FALSE(play("pinch 300 500 100 250 0.05"));
    std::string phases;
    for (const TouchSeen& seen : touches) phases += seen.phase;
    // Two begins, two moves in each of three frames, two ends. The begins come left finger first,
    // while the moves and ends checked below come right finger first, so the indexes depend on
    // that order.
    EXPECT_EQ(phases, "bbmmmmmmee");
    EXPECT_EQ(touches[0].at, Vec2(250, 500));
    EXPECT_EQ(touches[1].at, Vec2(350, 500));
    // Two of three steps: 200 points apart.
    EXPECT_EQ(touches[4].at, Vec2(400, 500));
    EXPECT_EQ(touches[5].at, Vec2(200, 500));
    EXPECT_EQ(touches[8].at, Vec2(425, 500));
    EXPECT_EQ(touches[9].at, Vec2(175, 500));
}

TEST_F(ScenarioRunnerTest, TypesIntoTheBoxThatHasTheKeyboard) {
    platform::EditBox* name = platform::EditBox::create({300, 60}, "box.png");
    platform::EditBox* other = platform::EditBox::create({300, 60}, "box.png");
    // The other box is there to catch text that goes to some box on the screen instead of the one
    // with the keyboard.
    scene()->addChild(other);
    scene()->addChild(name);

    // With no keyboard open the step has no target and fails, which also leaves the box empty for
    // the next check.
    std::optional<ScenarioFailure> failure = play("type \"Ann\"");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->found, "none has it");

    name->openKeyboard();
    // Each type step adds to the text already there, so "Ann" and "a" give "Anna". The box keeps
    // its keyboard between steps and between runs.
    EXPECT_FALSE(play("type \"Ann\"\ntype \"a\""));
    EXPECT_EQ(name->getText(), "Anna");
    EXPECT_EQ(other->getText(), "");
    // Erasing deletes what the box holds, a character at a time, before the next text goes in.
    EXPECT_FALSE(play("erase\ntype \"Bo\""));
    EXPECT_EQ(name->getText(), "Bo");
}

TEST_F(ScenarioRunnerTest, BackPressesAndReleasesTheBackKey) {
    std::string keys;
    auto* listener = platform::EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](platform::EventKeyboard::KeyCode key, platform::Event*) {
        if (key == platform::EventKeyboard::KeyCode::Back) keys += "down ";
    };
    listener->onKeyReleased = [&keys](platform::EventKeyboard::KeyCode key, platform::Event*) {
        if (key == platform::EventKeyboard::KeyCode::Back) keys += "up";
    };
    scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene());
    EXPECT_FALSE(play("back"));
    // Exactly one press and then one release; a repeated or missing event would change the string.
    EXPECT_EQ(keys, "down up");
}

// Hears the life-cycle calls the steps make, as the game's delegate would.
class LifeCycleSeen : public platform::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls += "background "; }
    void applicationWillEnterForeground() override { calls += "foreground "; }
    std::string calls;
};

TEST_F(ScenarioRunnerTest, LifeCycleAndStatisticsStepsReachTheGameAndTheDirector) {
    LifeCycleSeen delegate;
    platform::Application* application = platform::Application::getInstance();
    // The application and the director outlive the test, so their former delegate and statistics
    // setting are noted here and put back at the end. The delegate is a local, and its address
    // must not stay with the application. The checks between are EXPECT and not ASSERT, since an
    // early return would skip the restoring.
    platform::ApplicationDelegate* before = application->getDelegate();
    application->setDelegate(&delegate);
    platform::Director* director = platform::Director::getInstance();
    const bool statsBefore = director->isDisplayStats();

    EXPECT_FALSE(play("background\nforeground"));
    EXPECT_EQ(delegate.calls, "background foreground ");
    EXPECT_FALSE(play("statistics on"));
    EXPECT_TRUE(director->isDisplayStats());
    EXPECT_FALSE(play("statistics off"));
    EXPECT_FALSE(director->isDisplayStats());

    director->setDisplayStats(statsBefore);
    application->setDelegate(before);
}

TEST_F(ScenarioRunnerTest, UntilWaitsOnTheSteppedClockForWhatShows) {
    platform::Label* later = label("Touch to start");
    later->setVisible(false);
    // The label shows after one second of stepped time, so the until has to step frames for the
    // timer to fire.
    scene()->scheduleOnce([later](float) { later->setVisible(true); }, 1.0f, "show");

    EXPECT_FALSE(play("until \"Touch to start\" 5\nexpect text \"Touch to start\""));
    // About 1 second and not the limit of 5: the until ends as soon as its check holds. The
    // tolerance is three frames.
    EXPECT_NEAR(frames.elapsed(), 1.0, 0.05);
}

TEST_F(ScenarioRunnerTest, UntilFailsOnceItsLimitHasPassed) {
    label("Title");
    const std::optional<ScenarioFailure> failure = play("# wait\nuntil \"Touch to start\" 2");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 2);
    EXPECT_EQ(failure->expected, "text \"Touch to start\" shown within 2 s");
    EXPECT_EQ(failure->found, "texts on screen: \"Title\"");
    // The whole limit is used up before the step gives up, and no frame more.
    EXPECT_NEAR(frames.elapsed(), 2.0, 1e-5);
}

TEST_F(ScenarioRunnerTest, ExpectsTextsByKeyNodesAndStateValues) {
    label("Do you want to quit the game?");
    platform::Node* gone = platform::Node::create();
    gone->setName("gone");
    gone->setVisible(false);
    scene()->addChild(gone);

    // A path's part may lie any depth below the part before.
    platform::Node* outer = platform::Node::create();
    outer->setName("outer");
    scene()->addChild(outer);
    platform::Node* unnamed = platform::Node::create();
    outer->addChild(unnamed);
    platform::Node* deep = platform::Node::create();
    deep->setName("deep");
    // Given a name and a tag, so both outer/deep and outer/#9 reach it, across the unnamed node
    // between.
    unnamed->addChild(deep, 0, 9);

    EXPECT_FALSE(
        play("expect visible outer/deep\n"
             "expect visible deep\n"
             "expect visible outer/#9\n"
             "expect hidden deep/outer\n"
             "expect text \"common_354\"\n"
             "expect text \"Do you want to quit the game?\"\n"
             "expect hidden gone\n"
             "expect hidden never_made\n"
             "expect state language 0\n"
             "until state language 0 1"));

    struct Case {
        std::string step;
        std::string expected;
        std::string found;
    };
    // A key without a language row gets its own wording, so a missing translation is not mistaken
    // for a missing label.
    for (const Case& c : {Case{"expect text \"Not here\"", "text \"Not here\" shown",
                               "texts on screen: \"Do you want to quit the game?\""},
                          Case{"expect text \"common_356\"", "text \"common_356\" shown",
                               "no language row for common_356"},
                          Case{"expect visible gone", "gone shown", "gone is there but hidden"},
                          Case{"expect visible never_made", "never_made shown", "no node at never_made"},
                          Case{"expect state language 4", "language is 4", "language is 0"}}) {
        const std::optional<ScenarioFailure> failure = play(c.step);
        ASSERT_TRUE(failure) << c.step;
        EXPECT_EQ(failure->line, 1);
        EXPECT_EQ(failure->expected, c.expected);
        EXPECT_EQ(failure->found, c.found);
    }
}

TEST_F(ScenarioRunnerTest, AScreenShowingTheBareKeyOfAMissingLanguageRowFailsTheTextCheck) {
    // A label set from a key the language lacks shows the key itself; that must not pass for the text.
    label("common_356");
    const std::optional<ScenarioFailure> failure = play("expect text \"common_356\"");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->found, "no language row for common_356");
    // True means the step failed: tapping by such a key is refused as well, even though a label
    // shows exactly those characters.
    EXPECT_TRUE(play("tap \"common_356\""));
    // Texts that are no key keep matching as they are shown.
    label("(+1)");
    // Has an underscore like a key, yet still matches as plain text.
    label("ring_a");
    EXPECT_FALSE(play("expect text \"(+1)\"\nexpect text \"ring_a\""));
}

TEST_F(ScenarioRunnerTest, NoneTextShownAfterAStepIsTalliedByItsNamedPathAndFirstLine) {
    // A named window with an unnamed holder: the path keeps the names only. A hidden window's
    // label and a label that only shows later are told apart by the line after which they showed.
    platform::Node* window = platform::Node::create();
    window->setName("ShopPopup");
    scene()->addChild(window);
    platform::Node* holder = platform::Node::create();
    window->addChild(holder);
    label("NONETEXT", holder)->setName("tabLabel");
    platform::Node* hidden = platform::Node::create();
    hidden->setName("HiddenPopup");
    hidden->setVisible(false);
    scene()->addChild(hidden);
    label("NONETEXT", hidden)->setName("title");
    // Starts with an ordinary text and gets the placeholder between the two runs, so it is first
    // seen later than the tab label.
    platform::Label* later = label("Gold", window);
    later->setName("price");
    label("A shown text", window);

    std::string error;
    const std::optional<std::vector<ScenarioStep>> steps = ScenarioParser::parse("wait 1\nwait 1\nwait 1", error);
    ASSERT_TRUE(steps) << error;
    // One runner for both runs, since the tally is kept in it; play would start a new one each
    // time.
    ScenarioRunner runner(frames, out, host);
    ASSERT_FALSE(runner.run(*steps, {true, false, false}));
    later->setString("100 NONETEXT");
    ASSERT_FALSE(runner.run(*steps, {false, true, true}));
    const std::map<std::string, int> expected = {{"ShopPopup/price \"100 NONETEXT\"", 2},
                                                  {"ShopPopup/tabLabel \"NONETEXT\"", 1}};
    EXPECT_EQ(runner.missingTexts().places(), expected);
    EXPECT_EQ(runner.missingTexts().count(), 2u);
    EXPECT_EQ(runner.missingTexts().joined(), "ShopPopup/price \"100 NONETEXT\" (after line 2), ShopPopup/tabLabel \"NONETEXT\" (after line 1)");
}

TEST_F(ScenarioRunnerTest, HostValuesAreReadFromTheHostEachTime) {
    std::string pass = "running";
    // Captures the string by reference, so changing it below changes what the next check reads.
    host.tablePass = [&pass] { return pass; };
    EXPECT_FALSE(play("expect state table_pass running"));
    pass = "complete";
    EXPECT_FALSE(play("expect state table_pass complete"));

    // Leaves the function empty, so the value has no source and reads as unknown instead of as an
    // empty text.
    host = {};
    const std::optional<ScenarioFailure> failure = play("expect state table_pass complete");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->found, "table_pass is unknown");
}

// The item counts a step checks are the player's own, read as they are now: an item the table
// lacks counts 0 and an index that is no number reads "none".
TEST_F(ScenarioRunnerTest, ItemCountsAreReadFromThePlayersItemsEachTime) {
    auto* ticket = new InfoItem();
    ticket->setIdx(401);
    // Hands the new item to the list; the list belongs to a singleton and is cleared at the end of
    // the test.
    GameManager::getInstance().equipment().itemList.adopt(ticket);
    UserInfo::getInstance().setItem(401, 3);
    // Item 402 is not in the table, and its count reads 0 rather than failing.
    EXPECT_FALSE(play("expect state item_count.401 3\nexpect state item_count.402 0"));
    UserInfo::getInstance().addItem(401, 2);
    EXPECT_FALSE(play("expect state item_count.401 5"));

    struct Case {
        std::string step;
        std::string found;
    };
    // The first row fails on the value alone. The other two show how odd indexes read: 40x is no
    // number and gives none, while -401 is a number without an item and gives 0.
    for (const Case& c : {Case{"expect state item_count.401 3", "item_count.401 is 5"},
                          Case{"expect state item_count.40x 0", "item_count.40x is none"},
                          Case{"expect state item_count.-401 5", "item_count.-401 is 0"}}) {
        const std::optional<ScenarioFailure> failure = play(c.step);
        ASSERT_TRUE(failure) << c.step;
        EXPECT_EQ(failure->found, c.found) << c.step;
    }
    GameManager::getInstance().equipment().itemList.clear();
}

// A content timer reads running from 1 second left and out below; a type the player has no timer
// of is absent. text_shown is the negative check beside `expect text`.
TEST_F(ScenarioRunnerTest, TimersReadRunningOrOutAndATextShownTrueOrFalse) {
    UserInfo& user = UserInfo::getInstance();
    // The type comes first and the seconds left second; the two constants leave the timer's other
    // values as they are.
    user.setTimer(5, 100, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    user.setTimer(6, 1, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    user.setTimer(21, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    label("Do you want to quit the game?");
    struct Case {
        std::string key;
        std::string value;
    };
    // Type 6 has exactly 1 second left, the lowest value that still reads running, and type 21 has
    // 0, which reads out. The key common_940 has no language row, so its text counts as not shown.
    for (const Case& c : {Case{"timer.5", "running"}, Case{"timer.6", "running"}, Case{"timer.21", "out"},
                          Case{"timer.49", "absent"}, Case{"timer.x", "absent"},
                          Case{"text_shown.common_354", "true"}, Case{"text_shown.common_940", "false"}}) {
        const std::optional<ScenarioFailure> failure = play("expect state " + c.key + " " + c.value);
        EXPECT_FALSE(failure) << c.key << ": " << (failure ? failure->found : "");
    }
    // The same type now reads out, so the seconds are looked up for each check and not remembered.
    user.setTimer(5, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    EXPECT_FALSE(play("expect state timer.5 out"));
    // With this no timer set here is left above 0.
    user.setTimer(6, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
}

TEST_F(ScenarioRunnerTest, DumpPrintsTheRunningScene) {
    label("Hello");
    EXPECT_FALSE(play("dump"));
    // The two spaces of indent place the label one level below the scene; (200, 300) is the
    // position the label helper gives.
    EXPECT_NE(out.str().find("\n  Label (200,300) "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" text \"Hello\"\n"), std::string::npos) << out.str();
}

// The run's output keeps one line a dump; the tree goes to the next numbered file of the folder.
TEST_F(ScenarioRunnerTest, DumpIntoAFolderWritesNumberedFilesAndNamesThem) {
    testing_support::TempDir device;
    label("Before");
    std::string error;
    ScenarioRunner runner(frames, out, host);
    // Set on a runner made here, because play makes its own and offers no way to choose a folder.
    runner.dumpInto(device.path());
    EXPECT_FALSE(runner.run(ScenarioParser::parse("dump\nwait 0.1\ndump", error).value()));
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = read(device.path() + "dump_001.txt");
    EXPECT_NE(first.find(" text \"Before\"\n"), std::string::npos) << first;
    // Nothing in the scene changes during the short wait, so both files hold the same text. The
    // numbers go up within one run, with three digits in the file name.
    EXPECT_EQ(read(device.path() + "dump_002.txt"), first);
    // The tree itself must not reach the output, only the line that names its file.
    EXPECT_EQ(out.str().find("Before"), std::string::npos) << out.str();
    // Counted from the file instead of written out, so the test does not depend on how many lines
    // a dump has.
    const std::size_t lines = static_cast<std::size_t>(std::count(first.begin(), first.end(), '\n'));
    EXPECT_EQ(out.str(), "dump 1: " + device.path() + "dump_001.txt (" + std::to_string(lines) + " lines)\n" +
                             "dump 2: " + device.path() + "dump_002.txt (" + std::to_string(lines) + " lines)\n");
}

TEST(ScenarioRunnerStallTest, StepsFailOnceTheBackgroundWorkGoesQuiet) {
    // This driver reports awaited work that never arrives, so a step that needs frames cannot go
    // on.
    FrameDriver stalled([] { return FrameDriver::Outstanding::Awaited; }, 1);
    std::ostringstream out;
    ScenarioRunner runner(stalled, out);
    std::string error;
    const std::optional<ScenarioFailure> failure =
        runner.run(ScenarioParser::parse("dump\nwait 1\ndump", error).value());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 2);
    EXPECT_EQ(failure->found, "the game's background work posted nothing for 100 ms");
}

}  // namespace

namespace {

TEST_F(ScenarioRunnerTest, AnIfRunsItsBlockOnlyWhenItsCheckHoldsInTime) {
    struct Case {
        const char* shown;
        bool failsInside;
        double elapsed;
    };
    // The block's expect fails when it runs; a block passed over leaves the scenario passing
    // after the if's whole limit.
    for (const Case& c : {Case{"Create", true, 0.0}, Case{"Title", false, 2.0}}) {
        // A new driver for each case, so that its elapsed time starts from 0.
        frames = FrameDriver([] { return FrameDriver::Outstanding::None; });
        platform::Label* shown = label(c.shown);
        const std::optional<ScenarioFailure> failure =
            play("if \"Create\" 2\nexpect text \"Nowhere\"\nend\nexpect text \"" + std::string(c.shown) + "\"");
        EXPECT_EQ(failure.has_value(), c.failsInside) << c.shown;
        if (failure) { EXPECT_EQ(failure->line, 2); }
        EXPECT_NEAR(frames.elapsed(), c.elapsed, 1e-5) << c.shown;
        // Otherwise "Create" would still be on screen in the second case and the block would run
        // again.
        shown->removeFromParent();
    }
}

}  // namespace

namespace {

// An opening, then three parts: each wait a power of two, so the clock tells which steps ran.
constexpr const char* kParts =
    "wait 0.25\n"
    "part a\n"
    "setup\n"
    "wait 0.5\n"
    "end\n"
    "wait 1\n"
    "part b\n"
    "setup\n"
    "if \"Nowhere\" 0.25\n"
    "wait 8\n"
    "end\n"
    "wait 2\n"
    "end\n"
    "wait 4\n"
    "part c\n"
    "setup\n"
    "expect text \"Nowhere\"\n"
    "end\n"
    "part d\n"
    "setup\n"
    "if \"Nowhere\" 0.25\n"
    "wait 8\n"
    "end\n"
    "expect text \"Nowhere\"\n"
    "end\n";

// Plays the whole script and then each part alone. The whole takes 0.25 + 1 + 4 = 5.25 seconds,
// without any set-up. Part a takes 0.25 + 0.5 + 1 = 1.75. Part b takes 0.25, another 0.25 for the
// if that finds nothing, then 2 + 4, so 6.5. An 8 in any sum would mean that a skipped block had
// run.
TEST_F(ScenarioRunnerTest, APartAlonePlaysTheOpeningItsSetUpAndItsStepsAndTheWholeFilePassesSetUpsOver) {
    struct Case {
        // An empty name stands for the whole script.
        const char* part;
        double elapsed;
        // The failing step's line, 0 when the run passes, and the steps of the run before it.
        int failedLine;
        // Compared only when the run fails. For part d it is 4: the opening wait, the if, the wait
        // passed over inside it and its end all count.
        std::size_t passed;
    };
    std::string error;
    const std::vector<ScenarioStep> steps = ScenarioParser::parse(kParts, error).value();
    for (const Case& c : {Case{"", 5.25, 0, 0}, Case{"a", 1.75, 0, 0}, Case{"b", 6.5, 0, 0}, Case{"c", 0.25, 17, 1},
                        Case{"d", 0.5, 24, 4}}) {
        frames = FrameDriver([] { return FrameDriver::Outstanding::None; });
        ScenarioRunner runner(frames, out, host);
        // Gives one flag for each step of the full list, so the failure's line still refers to the
        // whole script.
        const std::optional<std::vector<bool>> played = ScenarioParts::select(steps, c.part);
        ASSERT_TRUE(played) << c.part;
        const std::optional<ScenarioFailure> failure = runner.run(steps, *played);
        EXPECT_NEAR(frames.elapsed(), c.elapsed, 1e-5) << c.part;
        EXPECT_EQ(failure ? failure->line : 0, c.failedLine) << c.part;
        if (failure) { EXPECT_EQ(failure->passed, c.passed) << c.part; }
    }
}

TEST(ScenarioPartsTest, CountsTheStepsOfEachRunAndKnowsNoOtherPart) {
    std::string error;
    const std::vector<ScenarioStep> steps = ScenarioParser::parse(kParts, error).value();
    EXPECT_EQ(ScenarioParts::names(steps), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Part, setup and a set-up's end lines are marks, not steps of a run.
    for (const auto& [part, count] : {std::pair{"", 3}, std::pair{"a", 3}, std::pair{"b", 6}, std::pair{"c", 2}, std::pair{"d", 5}}) {
        const std::optional<std::vector<bool>> played = ScenarioParts::select(steps, part);
        ASSERT_TRUE(played) << part;
        EXPECT_EQ(std::count(played->begin(), played->end(), true), count) << part;
    }
    // An unknown name gives no selection at all, rather than one with every step switched off; a
    // script without parts answers the same way.
    EXPECT_FALSE(ScenarioParts::select(steps, "e"));
    EXPECT_FALSE(ScenarioParts::select(ScenarioParser::parse("wait 1", error).value(), "a"));
    EXPECT_TRUE(ScenarioParts::names(ScenarioParser::parse("wait 1", error).value()).empty());
}

}  // namespace
