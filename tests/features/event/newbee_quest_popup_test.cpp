// The newcomer quests: the tabs the intern table opens, the pile of tab rewards, the rows of the
// selected tab, and a take whose toasts open the next tab, each through the screen's own read,
// tap and touch toasts against scripted replies.
#include <gtest/gtest.h>

#include <vector>

#include "features/event/newbee_quest_popup.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_fixture.h"
#include "features/event/quest_tab_bar.h"
#include "platform/core/ref_ptr.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"

namespace {

using quest_list_test::Quest;
using quest_list_test::Reply;
namespace proto = quest_list_test::proto;

constexpr const char* kInternRead = "v0/user/event/readEventInternEquipQuest/123";
constexpr const char* kInternTake = "v0/user/event/rewardEventInternEquipQuest";

// The quest table comes from the scripted read here, so a test describes it as a list of Quest
// values and hands it to internRead() before it opens the popup. Rows of category 0 and kind 6 are
// the tabs' completion rewards: their target is the tab, and those taken decide which tab is open.
// Reward toasts wait for a touch, so the tests step through them with closeTouchToast(), one at a
// time.
class NewbeeQuestPopupTest : public quest_list_test::QuestListTest {
protected:
    void SetUp() override {
        QuestListTest::SetUp();
        // The event has to be running, since a completed tab gives its reward only then.
        UserInfo::getInstance().addEvent(46, NewbeeQuestPopup::kEvent, false, 3600);
        openScene();
    }
    static Reply internRead(int result, const std::vector<Quest>& quests) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    // Each quest is a table of its own and is finished before the reply that
                    // points to it, as FlatBuffers does not allow one table to be built inside
                    // another.
                    std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> list;
                    for (const Quest& q : quests)
                        list.push_back(proto::Createproto_internQuestInfoDirect(fbb, q.idx, q.category, "", "quest_text",
                                                                                q.type, q.target, 0, q.goal, 1, q.rewardIdx,
                                                                                5, q.progress, q.taken));
                    return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, result, &list);
                }),
                ""};
    }
    // Tab 1 done and rewarded; tab 2 with q3 ready and q4 taken; tab 3 with q5 at 0 of 3.
    static std::vector<Quest> openingTable() {
        // Rows 11, 12 and 13 hold the rewards of tabs 1, 2 and 3, and 11 is the one already taken.
        // Quest 3 is the last one of tab 2 still to take, so a single tap completes that tab.
        return {{1, 1, 1, 1, 5, 5, true},       {2, 1, 1, 2, 5, 5, true},      {3, 2, 1, 3, 5, 5, false},
                {4, 2, 1, 4, 5, 5, true},       {5, 3, 1, 5, 3, 0, false},     {11, 0, 6, 1, 0, 0, true, 101},
                {12, 0, 6, 2, 0, 0, false, 102}, {13, 0, 6, 3, 0, 0, false, 103}};
    }
    // Gives null for a number with no tab; locked() and dotted() use the result directly, so they
    // must be asked about existing tabs.
    static ZubNode::ZubButtonItem* tab(const NewbeeQuestPopup* list, int number) {
        for (ZubNode::ZubButtonItem* button : list->getTabButtons())
            if (button->getTag() == number) return button;
        return nullptr;
    }
    static bool locked(const NewbeeQuestPopup* list, int number) {
        return tab(list, number)->getChildByTag(quest_tab_bar::kLockLayerTag)->isVisible();
    }
    static bool dotted(const NewbeeQuestPopup* list, int number) { return tab(list, number)->icon2->isVisible(); }
    static std::vector<int> listed(const NewbeeQuestPopup* list) {
        std::vector<int> quests;
        for (const NewbeeQuestCell* cell : list->getQuestCells()) quests.push_back(cell->getQuest()->getIdx());
        return quests;
    }
};

// The last reward taken is tab 1's, so the open tab is 1 + 1 = 2 of 3. The end of the test taps a
// locked tab, which toasts and keeps the selection, and then an open one, which changes the rows.
TEST_F(NewbeeQuestPopupTest, OpensOnTheTabAfterTheLastRewardedOneWithThePileOfTheRewardsToCome) {
    script(kInternRead, {internRead(127, openingTable())});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getOpenTab(), 2);
    EXPECT_EQ(list->getTabCount(), 3);
    EXPECT_EQ(list->getSelectedTab(), 2);
    EXPECT_FALSE(locked(list, 1));
    EXPECT_FALSE(locked(list, 2));
    EXPECT_TRUE(locked(list, 3));
    EXPECT_TRUE(dotted(list, 2)) << "q3 reached its goal untaken";
    EXPECT_FALSE(dotted(list, 1));
    EXPECT_FALSE(dotted(list, 3));

    const auto& pile = list->getTabRewardCells();
    // A reward that was given keeps its cell and is just hidden, so cell i belongs to tab i + 1.
    // Tab 3's cell lies 20 to the right of tab 2's and 22 higher, and behind it.
    ASSERT_EQ(pile.size(), 3u);
    EXPECT_FALSE(pile.at(0)->isVisible()) << "tab 1's reward was given";
    EXPECT_TRUE(pile.at(1)->isVisible());
    EXPECT_FLOAT_EQ(pile.at(1)->getPositionX(), 140.8f);
    EXPECT_FLOAT_EQ(pile.at(1)->getPositionY(), 268.6f);
    EXPECT_FLOAT_EQ(pile.at(2)->getPositionX(), 160.8f);
    EXPECT_FLOAT_EQ(pile.at(2)->getPositionY(), 290.6f);
    EXPECT_GT(pile.at(1)->getLocalZOrder(), pile.at(2)->getLocalZOrder()) << "lower tabs lie on top";

    EXPECT_EQ(listed(list), (std::vector<int>{3, 4}));
    const NewbeeQuestCell* ready = list->getQuestCells().at(0);
    const NewbeeQuestCell* done = list->getQuestCells().at(1);
    EXPECT_FLOAT_EQ(ready->getPositionX(), 352.0f);
    EXPECT_FLOAT_EQ(ready->getPositionY(), 676.0f);
    // The second row lies 190 below the first: 676 - 190 = 486.
    EXPECT_FLOAT_EQ(done->getPositionY(), 486.0f);
    EXPECT_TRUE(ready->getRow().takeButton->isVisible());
    EXPECT_FALSE(ready->getRow().quickButton->isVisible());
    EXPECT_FALSE(ready->getRow().doneFlag->isVisible());
    EXPECT_TRUE(done->getRow().doneFlag->isVisible());
    EXPECT_FALSE(done->getRow().takeButton->isVisible());
    EXPECT_EQ(ready->getRow().descLabel->getString(), "reach 3");

    tapNode(tab(list, 3));
    EXPECT_EQ(toastText(), "common_2801");
    EXPECT_EQ(list->getSelectedTab(), 2);
    tapNode(tab(list, 1));
    EXPECT_EQ(list->getSelectedTab(), 1);
    EXPECT_EQ(listed(list), (std::vector<int>{1, 2}));
}

// One take leads to two toasts with the same title: first the quest's reward, then the tab's. The
// tabs move on when the second is closed, not when the answer arrives.
TEST_F(NewbeeQuestPopupTest, TakingTheLastQuestOfATabShowsItsRewardThenTheTabsAndOpensTheNext) {
    script(kInternRead, {internRead(127, openingTable())});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    ASSERT_TRUE(list->isVisible());
    script(kInternTake, {taken(127)});
    tapNode(list->getQuestCells().at(0)->getRow().takeButton);
    settle();
    const std::vector<platform::HttpTransfer> takes = sentTo(kInternTake);
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_rewardEventInternEquipQuest>(takes[0])->quest_index(), 3u);
    EXPECT_EQ(shownRewardToastTitle(), "common_755");
    // The row is marked as done at once, while the toast is still up; the change of tab is what
    // waits.
    EXPECT_TRUE(list->getQuestCells().at(0)->getRow().doneFlag->isVisible());
    EXPECT_EQ(list->getSelectedTab(), 2) << "the toast waits for a tap";

    closeTouchToast();
    EXPECT_EQ(shownRewardToastTitle(), "common_755") << "tab 2's completion reward";
    EXPECT_EQ(list->getSelectedTab(), 2);
    closeTouchToast();
    EXPECT_EQ(list->getOpenTab(), 3);
    EXPECT_EQ(list->getSelectedTab(), 3);
    EXPECT_FALSE(locked(list, 3));
    EXPECT_EQ(listed(list), (std::vector<int>{5}));
    // Quest 5 stands at 0 of 3, so its row offers the quick move in place of the take.
    EXPECT_TRUE(list->getQuestCells().at(0)->getRow().quickButton->isVisible());
    EXPECT_FALSE(list->getTabRewardCells().at(1)->isVisible());
    EXPECT_TRUE(list->getTabRewardCells().at(2)->isVisible());
}

TEST_F(NewbeeQuestPopupTest, ATakeWithAnotherQuestOfTheTabOpenShowsOnlyTheQuestsReward) {
    std::vector<Quest> table = openingTable();
    // Entry 3 is quest 4: put back to 1 of 5 and untaken, it keeps tab 2 unfinished after quest 3
    // is taken.
    table[3].taken = false;
    table[3].progress = 1;
    script(kInternRead, {internRead(127, table)});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    script(kInternTake, {taken(127)});
    tapNode(list->getQuestCells().at(0)->getRow().takeButton);
    settle();
    closeTouchToast();
    EXPECT_EQ(shownRewardToastTitle(), "");
    EXPECT_EQ(list->getOpenTab(), 2);
    // Record 6 is row 12, the completion reward of tab 2, which must stay untaken.
    EXPECT_FALSE(GameManager::getInstance().eventRewards().GetInfoInternQuest().records()[6]->getIsReward());
}

// In the first case quest 5 finishes tab 3, so row 13 is given, but there is no fourth tab to
// open. In the second, quest 3 finishes tab 2 after the event ended: its own reward still shows,
// row 12 stays untaken and the open tab stays 2.
TEST_F(NewbeeQuestPopupTest, ACompletedTabGivesItsRewardOnlyWhileTheEventRunsAndTheLastTabStaysOpen) {
    // Searches by index, since the two tables differ in length; an index not found reads as not
    // taken.
    const auto rewardRowTaken = [](int idx) {
        for (const InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records())
            if (quest->getIdx() == idx) return quest->getIsReward();
        return false;
    };
    const struct {
        const char* name;
        std::vector<Quest> table;
        bool running;
        int rewardRow;
        bool completion;
        int open;
        int selected;
    } cases[] = {
        // The last tab: its completion reward shows and the tabs stay as they were.
        {"last tab",
         {{1, 1, 1, 1, 5, 5, true}, {3, 2, 1, 3, 5, 5, true}, {5, 3, 1, 5, 3, 3, false}, {11, 0, 6, 1, 0, 0, true, 101},
          {12, 0, 6, 2, 0, 0, true, 102}, {13, 0, 6, 3, 0, 0, false, 103}},
         true, 13, true, 3, 3},
        // The event ended meanwhile: no completion reward, tab 3 stays shut.
        {"event over", openingTable(), false, 12, false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script(kInternRead, {internRead(127, c.table)});
        NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
        ASSERT_TRUE(list->isVisible());
        // The event ends after the list was opened, so its running has to be judged at the take
        // and not at the opening.
        if (!c.running) UserInfo::getInstance().clearEvents();
        script(kInternTake, {taken(127)});
        tapNode(list->getQuestCells().at(0)->getRow().takeButton);
        settle();
        EXPECT_EQ(shownRewardToastTitle(), "common_755");
        closeTouchToast();
        EXPECT_EQ(shownRewardToastTitle(), c.completion ? "common_755" : "");
        EXPECT_EQ(rewardRowTaken(c.rewardRow), c.completion);
        if (c.completion) closeTouchToast();
        EXPECT_EQ(list->getOpenTab(), c.open);
        EXPECT_EQ(list->getSelectedTab(), c.selected);
        for (int number = 1; number <= 3; ++number) EXPECT_EQ(locked(list, number), number > c.open) << number;
        list->hidePopup();
        stepSeconds(3.0f);
        // Puts the event back for the next round, as this one may have cleared it.
        UserInfo::getInstance().addEvent(46, NewbeeQuestPopup::kEvent, false, 3600);
    }
}

// The quest's record and the row's look are checked apart: the record takes the server's answer,
// while the row keeps its take button, since there is no list on screen to redraw.
TEST_F(NewbeeQuestPopupTest, ATakeAnsweredAfterTheListClosedStillMarksTheQuestAndShowsNothing) {
    script(kInternRead, {internRead(127, openingTable())});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    ASSERT_TRUE(list->isVisible());
    // Holds the row, which the closing list could otherwise release before the checks read it.
    const platform::RefPtr<NewbeeQuestCell> row(list->getQuestCells().at(0));
    script(kInternTake, {taken(127)});
    tapNode(row->getRow().takeButton);
    list->hidePopup();
    settle();
    ASSERT_EQ(sentTo(kInternTake).size(), 1u);
    EXPECT_TRUE(row->getQuest()->getIsReward());
    EXPECT_EQ(shownRewardToastTitle(), "");
    EXPECT_TRUE(row->getRow().takeButton->isVisible()) << "a closed list's row is left alone";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(NewbeeQuestPopupTest, ClosingReturnsToTheEventList) {
    script(kInternRead, {internRead(127, openingTable())});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    ASSERT_TRUE(list->isVisible());
    tapNode(list->getChildByName("panel")->getChildByName("close"));
    settle();
    EXPECT_EQ(hud()->getPopup(NewbeeQuestPopup::kName), nullptr);
    EXPECT_NE(hud()->getPopup("EventPopup"), nullptr);
}

TEST_F(NewbeeQuestPopupTest, ARefusedTakeToastsItsTextAndLeavesTheRow) {
    // Codes 50 and 8 have texts of their own. A reply without a result reads as 0 and gets the
    // general text with that number. Code 7 and a request that was given up show no toast, yet the
    // loading popup still has to go and the row stays takeable.
    const struct {
        Reply reply;
        const char* toast;
    } cases[] = {{taken(50), "limit 50"}, {noResult(), "refused 0"}, {taken(8), "common_1564"}, {taken(7), ""},
                 {event_test::givenUpReply(), ""}};
    for (const auto& c : cases) {
        script(kInternRead, {internRead(127, openingTable())});
        NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
        script(kInternTake, {c.reply});
        tapNode(list->getQuestCells().at(0)->getRow().takeButton);
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(shownRewardToastTitle(), "");
        EXPECT_TRUE(list->getQuestCells().at(0)->getRow().takeButton->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        list->hidePopup();
        stepSeconds(3.0f);
    }
}

// The open tab is the one after the highest tab whose reward was taken, held between 1 and the
// number of tabs. In the first table rewards 1 and 2 are taken, giving 3, even though tab 2 has no
// quest; in the second none is taken, giving 1; in the third a reward for tab 5 would give 6 and
// is held at 3.
TEST_F(NewbeeQuestPopupTest, TabRulesFollowTheRewardRowsTakenAndARefusedReadLeavesNoListBehind) {
    const struct {
        std::vector<Quest> table;
        int open;
        int selected;
    } cases[] = {
        // Every tab reward given: every tab open, the last one listed.
        {{{1, 1, 1, 1, 1, 1, true}, {2, 3, 1, 1, 1, 1, true}, {11, 0, 6, 1, 0, 0, true}, {12, 0, 6, 2, 0, 0, true}}, 3, 3},
        // None given: only tab 1.
        {{{1, 1, 1, 1, 1, 0, false}, {2, 3, 1, 1, 1, 0, false}, {11, 0, 6, 1, 0, 0, false}}, 1, 1},
        // A reward for tab 5 in a three-tab table still opens tab 3 at most.
        {{{1, 3, 1, 1, 1, 0, false}, {11, 0, 6, 5, 0, 0, true}}, 3, 3},
    };
    for (const auto& c : cases) {
        script(kInternRead, {internRead(127, c.table)});
        NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
        EXPECT_EQ(list->getOpenTab(), c.open);
        EXPECT_EQ(list->getSelectedTab(), c.selected);
        list->hidePopup();
    }
    script(kInternRead, {internRead(13, {})});
    // Held by a reference of the test's own, because the refused list is removed from the HUD and
    // is still asked for its visibility afterwards.
    const platform::RefPtr<NewbeeQuestPopup> refused(NewbeeQuestPopup::create());
    opened(refused.get());
    EXPECT_FALSE(refused->isVisible());
    EXPECT_EQ(hud()->getPopup(NewbeeQuestPopup::kName), nullptr) << "the refused list left the HUD's list";
    EXPECT_EQ(toastText(), "refused 0");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// The first row stands at 12 of 10: the bar stops at 100 percent while the label keeps the real
// 12. The second, at 3 of 10, fills 30 percent and shows its quick move.
TEST_F(NewbeeQuestPopupTest, ARowShowsAFullBarAndTheUncappedCountAndGreysAQuickMoveWhoseContentIsLocked) {
    setLock(16, true);
    script(kInternRead, {internRead(127, {{1, 1, 1, 1, 10, 12, false}, {2, 1, 2, 1, 10, 3, false}})});
    NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
    ASSERT_EQ(list->getQuestCells().size(), 2u);
    const quest_row_parts::Row& over = list->getQuestCells().at(0)->getRow();
    EXPECT_FLOAT_EQ(over.bar->getPercentage(), 100.0f);
    EXPECT_EQ(over.countLabel->getString(), "12/10");
    EXPECT_TRUE(over.shine->isVisible());
    const quest_row_parts::Row& below = list->getQuestCells().at(1)->getRow();
    EXPECT_FLOAT_EQ(below.bar->getPercentage(), 30.0f);
    EXPECT_TRUE(below.quickButton->isVisible());
    EXPECT_TRUE(below.quickButton->isEnabled()) << "a closed lock greys the button, which stays active";
}

}  // namespace
