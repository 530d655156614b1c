/*
 * Tests the toasts that list rewards: which entries get a cell and where, which cells are
 * highlighted, when a touch may close the toast, and what closing sets off. A show fills the
 * shared slots, pauses main-quest auto play and starts a delay; after it, a touch or the toast
 * itself closes it. Closing may then run the callback, the mailbox effect, the restart of auto
 * play and the automatic conversion. The recording HUD logs the calls in order, and the fixture's
 * backstop counts touches the toast let through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json_row.h"
#include "support/frame_stepper.h"
#include "toast_fixture.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using support::stepFor;

// A HUD that records the calls the reward toasts make into it.
class RecordingHud : public GameSceneUI {
public:
    static RecordingHud* create() {
        auto* hud = new RecordingHud;
        hud->init();
        hud->autorelease();
        return hud;
    }
    void startMainQuestAuto() override { calls.push_back("start"); }
    void endedMainQuestAuto() override {
        // Logs the call and still runs the real one, so ending the auto play has its usual
        // effects. The other two overrides just log.
        calls.push_back("ended");
        GameSceneUI::endedMainQuestAuto();
    }
    void showMailboxEffect() override { calls.push_back("mailbox"); }

    std::vector<std::string> calls;
};

class RewardToastTest : public toolkit_test::ToastTest {
protected:
    void SetUp() override {
        ToastTest::SetUp();
        hud = RecordingHud::create();
        // The HUD's own build ends any main-quest auto play once; only the toasts' calls count.
        hud->calls.clear();
        scene()->addChild(hud, -200);
    }

    // Currency rewards of kind 1, one per amount.
    void showCurrencies(int count, bool touch, PopupManager::Callback callback = {}, bool chapter = false,
                        bool skip = false) {
        // The same list of ones serves as kinds and as indexes. The amounts differ, so a test can
        // tell the cells apart: three rewards carry 10, 11 and 12.
        const std::vector<int> kinds(static_cast<std::size_t>(count), 1);
        std::vector<int> amounts;
        for (int i = 0; i < count; ++i) amounts.push_back(10 + i);
        manager()->showTouchToastRewardPopup("Rewards", kinds, kinds, amounts, chapter, skip, touch,
                                             std::move(callback));
    }

    // Adds one row to the equipment table, where just the index and the grade vary. The assertion
    // leaves this helper alone, so a failed load marks the test as failed but the caller goes on.
    static void loadEquip(int index, int grade) {
        const std::string json =
            R"({"idx": )" + std::to_string(index) +
            R"(, "type_main": 1, "type_sub": 1, "resource_idx": 1, "name": "e", "grade": )" +
            std::to_string(grade) +
            R"(, "st_level": 0, "value": 1, "sv1": 0, "sv2": 0, "sv3": 0, "sv4": 0,
                                 "pt1": 0, "pt2": 0, "pv1": 0, "pv2": 0, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0,
                                 "pv1_10": 0, "pv2_7": 0, "pv2_8": 0, "pv2_9": 0, "pv2_10": 0, "material": 0})";
        JsonDocument row;
        row.Parse(json.c_str());
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow("equipment", false, row));
    }

    RecordingHud* hud = nullptr;
};

TEST_F(RewardToastTest, RewardsSitAtTheirRowPositions) {
    // Panel 600 wide, 360 high below five entries and 460 from five on; step 126.
    const struct {
        int count;
        std::vector<Vec2> positions;
    } cases[] = {
        {1, {{300, 144}}},
        {3, {{186, 144}, {300, 144}, {414, 144}}},
        {4, {{135, 144}, {245, 144}, {355, 144}, {465, 144}}},
        {5, {{237, 276}, {363, 276}, {174, 110}, {300, 110}, {426, 110}}},
        {6, {{174, 276}, {300, 276}, {426, 276}, {174, 110}, {300, 110}, {426, 110}}},
        {12,
         {{-15, 276},
          {111, 276},
          {237, 276},
          {363, 276},
          {489, 276},
          {615, 276},
          {-15, 110},
          {111, 110},
          {237, 110},
          {363, 110},
          {489, 110},
          {615, 110}}},
    };
    // Up to four entries form one row centred on x 300: three stand 114 apart and four 110. From
    // five on there are two rows with a step of 126, the smaller half on top: five gives two above
    // three. Twelve gives six a row, starting at 300 - 2.5 * 126 = -15, so the outer cells stick
    // out of the panel. Each show replaces the one before, without a close in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        showCurrencies(c.count, true);
        const std::vector<CellItem*> cells = shownCells();
        ASSERT_EQ(cells.size(), c.positions.size());
        const std::vector<platform::SkeletonAnimation*> effects = rewardEffects();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->getPosition(), c.positions[i]) << i;
            EXPECT_FLOAT_EQ(cells[i]->getScale(), 0.86f);
            EXPECT_EQ(effects[i]->getPosition(), c.positions[i]) << i;
            EXPECT_EQ(cells[i]->getRewardCount(), 10 + static_cast<int>(i));
        }
    }
}

TEST_F(RewardToastTest, ShowsTheNonEmptyEntriesInOrderAndMarksOnlyTheHero) {
    // The middle entry is all zeros and takes no slot, so the third entry moves up into slot 1.
    // Effects are counted by slot as well, which is why the hero's is effects[1].
    manager()->showTouchToastRewardPopup("Title", {3, 0, 2}, {301, 0, 17}, {4, 0, 1}, false, false, true, {});
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_TRUE(rewardDim()->isVisible());
    EXPECT_EQ(rewardPanel()->getContentSize().height, 360.0f);
    const auto* title = rewardPanel()->getChildByTag<ZubNode::ZubLabel>(152);
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(title->getPosition(), Vec2(300, 360 - 54));
    EXPECT_EQ(rewardHint()->getString(), "COMMON_1728");
    EXPECT_FALSE(rewardHint()->isVisible());

    const std::vector<CellItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getRewardType(), 3);
    EXPECT_EQ(cells[0]->getRewardIndex(), 301);
    EXPECT_EQ(cells[1]->getRewardType(), 2);
    EXPECT_EQ(cells[1]->getRewardIndex(), 17);
    const std::vector<platform::SkeletonAnimation*> effects = rewardEffects();
    EXPECT_FALSE(effects[0]->isVisible());
    EXPECT_TRUE(effects[1]->isVisible());
    EXPECT_EQ(playing(effects[1]), "wait_pick");
    EXPECT_FALSE(chapterEffect()->isVisible());

    // The next show starts from empty slots; the effect of a slot no longer shown is stopped.
    manager()->showTouchToastRewardPopup("Again", {1}, {2}, {5}, false, false, true, {});
    EXPECT_EQ(shownCells().size(), 1u);
    EXPECT_FALSE(effects[1]->isVisible());
    EXPECT_EQ(playing(effects[1]), "");
    EXPECT_FALSE(soundRequested("sound/ui/ui_popup.mp3"));
}

TEST_F(RewardToastTest, ATouchBeforeTheDelayDoesNothingOneAfterItCloses) {
    int closed = 0;
    showCurrencies(3, true, [&] { ++closed; });
    // One second is inside the delay: the toast swallows the touch but stays, and the hint that it
    // can be closed is still hidden.
    stepFor(1.0f);
    tap(Vec2(375, 667));
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_FALSE(rewardHint()->isVisible());
    EXPECT_EQ(backstopTouches(), 0);

    stepFor(0.55f);
    EXPECT_TRUE(rewardHint()->isVisible());
    // The corner lies outside the panel; a closing touch may land anywhere on the screen.
    tap(Vec2(5, 5));
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(backstopTouches(), 0);

    tap(Vec2(5, 5));
    // Long enough for a leftover timer to fire, which would call the callback a second time.
    stepFor(5.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(backstopTouches(), 1);
}

TEST_F(RewardToastTest, ChapterRewardWaitsThreeSecondsWithItsEffects) {
    manager()->showTouchToastRewardPopup("Chapter", {1, 1, 2, 1}, {1, 2, 17, 1}, {1, 1, 1, 1}, true, false,
                                         true, {});
    const std::vector<CellItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(chapterEffect()->isVisible());
    // The chapter effect goes to the hero's slot, here the third of four, and not to the first.
    EXPECT_EQ(chapterEffect()->getPosition(), cells[2]->getPosition());
    EXPECT_TRUE(cells[2]->getChildByTag(0)->isVisible());
    EXPECT_FALSE(cells[1]->getChildByTag(0)->isVisible());
    // The hero is the chapter reward, which has the chapter effect instead of its own.
    EXPECT_FALSE(rewardEffects()[2]->isVisible());

    auto* levelUp = dynamic_cast<platform::SkeletonAnimation*>(
        toastLayer()->getChildren().at(toastLayer()->getChildrenCount() - 1));
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getLocalZOrder(), 255);
    EXPECT_TRUE(levelUp->isVisible());
    EXPECT_EQ(playing(levelUp), "quest_clear");

    // Two seconds would be enough for an ordinary reward toast, whose touch works after 1.55 s.
    // The chapter toast still refuses the tap and accepts one at 3.05 s.
    stepFor(2.0f);
    EXPECT_FALSE(levelUp->isVisible());
    tap(Vec2(5, 5));
    EXPECT_TRUE(manager()->isToastPopup());
    stepFor(1.05f);
    tap(Vec2(5, 5));
    EXPECT_FALSE(manager()->isToastPopup());
}

TEST_F(RewardToastTest, WithoutTouchItShrinksAndClosesByItself) {
    int closed = 0;
    showCurrencies(2, false, [&] { ++closed; });
    // A toast that closes by itself takes no touches, so this one falls through to the backstop.
    tap(Vec2(5, 5));
    EXPECT_EQ(backstopTouches(), 1);

    // At 1.6 s the panel is already shrinking but the toast still counts as shown; by 1.75 s it
    // has closed and called back.
    stepFor(1.6f);
    EXPECT_LT(rewardPanel()->getScale(), 1.0f);
    EXPECT_TRUE(manager()->isToastPopup());
    stepFor(0.15f);
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(closed, 1);
    // Auto play was off, so there is neither an end nor a restart in the log.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"mailbox"}));

    // Shown again it is back at full size.
    showCurrencies(2, false, {}, false, true);
    EXPECT_EQ(rewardPanel()->getScale(), 1.0f);
    stepFor(2.0f);
    // The second show was made with skip, so its close added no mailbox call.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"mailbox"}));
}

TEST_F(RewardToastTest, MainQuestAutoPlayStopsAndRestartsOnlyWithoutACallback) {
    const struct {
        const char* what;
        bool withCallback;
        bool skip;
        std::vector<std::string> calls;
        bool rememberedAfter;
    } cases[] = {
        {"no callback", false, false, {"ended", "mailbox", "start"}, false},
        {"skip", false, true, {"ended", "start"}, false},
        {"callback", true, false, {"ended", "mailbox"}, true},
    };
    // Showing the toast turns auto play off and remembers that it was on. On closing, a toast
    // without a callback restarts it and clears the memory; with a callback the restart is left
    // out and the memory stays set. Skip leaves out the mailbox effect but not the restart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hud->calls.clear();
        // Set again for each case, because the show switches the first flag off and the case
        // before may have left the second one on.
        UserInfo::getInstance().setMainQuestAutoEnabled(true);
        UserInfo::getInstance().setPrevMainQuestAutoState(false);
        int closed = 0;
        showCurrencies(1, true, c.withCallback ? PopupManager::Callback([&] { ++closed; }) : nullptr, false,
                       c.skip);
        EXPECT_FALSE(UserInfo::getInstance().getMainQuestAutoEnabled());
        EXPECT_TRUE(UserInfo::getInstance().getPrevMainQuestAutoState());
        stepFor(1.55f);
        tap(Vec2(5, 5));
        EXPECT_EQ(hud->calls, c.calls);
        EXPECT_EQ(UserInfo::getInstance().getPrevMainQuestAutoState(), c.rememberedAfter);
        EXPECT_EQ(closed, c.withCallback ? 1 : 0);
    }
}

TEST_F(RewardToastTest, AnotherToastDropsTheRewardToastsListenerAndCallback) {
    int closed = 0;
    showCurrencies(2, true, [&] { ++closed; });
    stepFor(2.0f);
    // The reward toast is past its delay, so a listener left behind would have closed it on the
    // next tap and run the callback. The tap reaches the backstop instead.
    manager()->showToastPopup("plain", false, {});
    EXPECT_FALSE(rewardDim()->isVisible());
    tap(Vec2(5, 5));
    EXPECT_EQ(backstopTouches(), 1);
    stepFor(5.0f);
    EXPECT_EQ(closed, 0);
}

TEST_F(RewardToastTest, ACallbackMayShowTheNextRewardToast) {
    int second = 0;
    // The callback shows a new toast while the old one is closing. The old toast must be finished
    // with before the callback runs, or its clean-up would hide the new one or remove its
    // listener.
    showCurrencies(1, true, [&] { showCurrencies(2, true, [&] { ++second; }); });
    stepFor(1.55f);
    tap(Vec2(5, 5));
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(shownCells().size(), 2u);
    // The new toast has its own delay, so a tap right after it opened is swallowed without closing
    // it.
    tap(Vec2(5, 5));
    EXPECT_TRUE(manager()->isToastPopup());
    stepFor(1.55f);
    tap(Vec2(5, 5));
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(second, 1);
    EXPECT_EQ(backstopTouches(), 0);
}

TEST_F(RewardToastTest, EntriesBeyondTheSlotsOrTheShortestListAreNotShown) {
    // There are twelve slots, so the last three of the fifteen entries get no cell.
    const std::vector<int> fifteen(15, 1);
    manager()->showTouchToastRewardPopup("Many", fifteen, fifteen, fifteen, false, false, true, {});
    EXPECT_EQ(shownCells().size(), 12u);
    EXPECT_EQ(rewardPanel()->getContentSize().height, 460.0f);

    // The shortest list sets the number of entries: two indexes give two cells, although there are
    // three kinds and amounts.
    manager()->showTouchToastRewardPopup("Short", {1, 1, 1}, {1, 2}, {5, 6, 7}, false, false, true, {});
    EXPECT_EQ(shownCells().size(), 2u);

    // Empty lists still open the toast, just without cells.
    manager()->showTouchToastRewardPopup("None", {}, {}, {}, false, false, true, {});
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_TRUE(shownCells().empty());
}

TEST_F(RewardToastTest, DungeonVariantHighlightsEquipmentAboveGradeFourAndNeverRestartsAutoPlay) {
    loadEquip(1001, 5);
    loadEquip(1002, 4);
    UserInfo::getInstance().setMainQuestAutoEnabled(true);
    int closed = 0;
    // Grade 5 is highlighted and grade 4 is not. The hero in slot 2 gets no effect here, unlike in
    // the ordinary reward toast, and index 9999 is in no loaded row.
    manager()->showTouchToastRewardPopupForDungeon("Dungeon", {5, 5, 2, 5}, {1001, 1002, 17, 9999},
                                                   {1, 1, 1, 1}, [&] { ++closed; });
    const auto* title = rewardPanel()->getChildByTag<ZubNode::ZubLabel>(152);
    EXPECT_EQ(title->getPosition(), Vec2(300, 360 - 50));
    const std::vector<CellItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 4u);
    const std::vector<platform::SkeletonAnimation*> effects = rewardEffects();
    EXPECT_TRUE(effects[0]->isVisible());
    EXPECT_EQ(playing(effects[0]), "wait_pick");
    EXPECT_TRUE(cells[0]->getChildByTag(0)->isVisible());
    for (std::size_t slot : {1u, 2u, 3u}) {
        EXPECT_FALSE(effects[slot]->isVisible()) << slot;
        EXPECT_FALSE(cells[slot]->getChildByTag(0)->isVisible()) << slot;
    }
    // Equipment the table lacks leaves its cell empty.
    EXPECT_EQ(cells[3]->getRewardType(), 0);

    stepFor(1.0f);
    tap(Vec2(5, 5));
    EXPECT_TRUE(manager()->isToastPopup());
    stepFor(0.55f);
    EXPECT_TRUE(rewardHint()->isVisible());
    tap(Vec2(5, 5));
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(closed, 1);
    // Auto play was stopped by the show, but closing logs neither a mailbox effect nor a start, so
    // the remembered state is still set.
    EXPECT_EQ(hud->calls, std::vector<std::string>{"ended"});
    EXPECT_TRUE(UserInfo::getInstance().getPrevMainQuestAutoState());
    EXPECT_EQ(backstopTouches(), 0);
}

// Closing a reward toast asks the automatic conversion, whose toast then shows what was gathered;
// skip leaves it out. The dungeon toast always asks.
TEST_F(RewardToastTest, ClosingAsksTheAutomaticConversionUnlessSkipped) {
    const struct {
        const char* what;
        bool dungeon;
        bool touch;
        bool skip;
        bool asked;
    } cases[] = {
        {"touch", false, true, false, true},
        {"touch, skip", false, true, true, false},
        {"by itself", false, false, false, true},
        {"by itself, skip", false, false, true, false},
        {"dungeon", true, true, false, true},
    };
    // A global setting, switched off again after the loop so that it does not leak into later
    // tests. The checks inside the loop do not leave the test when they fail, so that line is
    // reached.
    GameManager::SetAutoConversion(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever an earlier case gathered is shown and cleared first.
        manager()->showToastAutoConversionPopup();
        stepFor(3.0f);
        // Gives the conversion something to report in this case.
        manager()->addPieceCnt(7, 5);
        if (c.dungeon) {
            manager()->showTouchToastRewardPopupForDungeon("Dungeon", {1}, {1}, {10}, {});
        } else {
            showCurrencies(1, c.touch, {}, false, c.skip);
        }
        // Past the touch delay for the cases that tap. The others get 0.2 s more, which takes them
        // beyond the point where the toast closes by itself.
        stepFor(1.6f);
        if (c.touch) {
            tap(Vec2(5, 5));
        } else {
            stepFor(0.2f);
        }
        // The reward toast has closed by now, so a toast still showing is the conversion's. Its
        // panel running an action confirms that.
        EXPECT_EQ(manager()->isToastPopup(), c.asked);
        EXPECT_EQ(conversionPanel()->getNumberOfRunningActions() != 0, c.asked);
        stepFor(3.0f);
    }
    GameManager::SetAutoConversion(false);
}

TEST_F(RewardToastTest, ANewSceneForgetsAListenerOfTheOldOne) {
    showCurrencies(1, true, {});
    // A created scene belongs to the autorelease pool, so the test holds its own reference until
    // it is done.
    auto* other = platform::Scene::create();
    other->retain();
    manager()->initPopupManager(other);
    // This tap falls inside the delay, when a listener still alive would have swallowed it.
    tap(Vec2(5, 5));
    EXPECT_EQ(backstopTouches(), 1);
    other->release();
}

}  // namespace
