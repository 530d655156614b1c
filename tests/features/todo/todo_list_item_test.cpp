// A to-do entry's two forms: its texts and button by state, and the reward strip of its quest.
#include <gtest/gtest.h>

#include <vector>

#include "features/todo/todo_fixture.h"
#include "features/todo/todo_state_data.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "platform/core/color.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"

namespace {

class TodoListItemTest : public todo_test::TodoTest {
protected:
    // A daily quest of one step of target 5 whose six rewards are gold 10, 20, ... 60.
    static void addSixRewardQuest(int idx) {
        InfoQuestDaily* quest = addQuest(idx, 0, {5});
        quest->clearLevels();
        QuestDailyLevel level;
        level.questCount = 5;
        for (int n = 1; n <= 6; ++n) {
            level.setRewardType(n, 2);
            level.setRewardCount(n, 10 * n);
        }
        quest->addLevel(level);
    }
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        TodoTest::TearDown();
    }
};

struct TextCase {
    const char* name;
    int todo;
    int state;
    int unlockType;
    const char* text;
    bool enabled;
    bool purple;
};

// Button text, press, colour, check mark, alarm dot, highlight and grey box of an entry by its
// state. Content locks 12, 13 and 18 are to-dos 1, 2 and 13; to-do 12 stands on content lock 11, so
// a check made on the to-do number instead of the lock shows in its row.
TEST_F(TodoListItemTest, TheButtonSaysWhatAPressDoes) {
    const TextCase cases[] = {
        {"locked behind the guild", 16, 500, 4, "common_2000", true, true},
        {"locked behind a level", 16, 500, 3, "common_1999", true, true},
        {"locked of the first kind", 16, 500, 1, "common_1999", true, true},
        {"locked of the second kind", 16, 500, 2, "common_1999", true, true},
        {"locked of another kind", 16, 500, 9, "ERROR", true, true},
        {"tile not cleared", 16, 400, 4, "common_2000", true, true},
        {"the arena's own lock", 1, 500, 3, "common_696", false, true},
        {"the grand arena's tile", 2, 400, 3, "common_696", false, true},
        {"the exchange shop's lock", 13, 500, 3, "common_696", false, true},
        {"to-do 12 is not content lock 12", 12, 500, 4, "common_2000", true, true},
        {"locked without a lock record", 17, 500, 3, "", true, true},
        {"reward ready", 16, 0, 3, "common_1976", true, true},
        {"done with a quest", 16, 300, 3, "common_1065", false, false},
        {"done without a quest", 2, 300, 3, "common_696", false, false},
        {"open", 16, 100, 3, "common_696", true, false},
    };
    addLock(49, 701, 1, true, 3);
    addLock(12, 702, 1, true, 3);
    addLock(13, 0, 1, true, 3);
    addLock(18, 0, 1, true, 3);
    addLock(11, 0, 1, true, 3);
    addQuest(701, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        TodoListItem* entry = list->getEntry(c.todo);
        ASSERT_NE(entry, nullptr);
        if (InfoContentLock* lock =
                GameManager::getInstance().guide().GetInfoContentLock(entry->getTodoStateData()->getContentLock()))
            lock->setUnlock_type(c.unlockType);
        entry->getTodoStateData()->setTodoState(c.state);
        entry->redraw(0);
        const bool closed = c.state == 400 || c.state == 500;
        EXPECT_EQ(entry->getTodoListButtonMsg(), c.text);
        auto* button = dynamic_cast<GameButton*>(formPart(entry, "button"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), c.todo);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(button->getButtonColor(), c.purple ? GameButton::COLOR_PURPLE : GameButton::COLOR_GREEN);
        EXPECT_EQ(formPart(entry, "check")->isVisible(), c.state == 300);
        EXPECT_EQ(button->icon2 != nullptr && button->icon2->isVisible(), c.state == 0);
        platform::Node* spine = formPart(entry, "spine");
        EXPECT_EQ(spine != nullptr && spine->isVisible(), c.state == 0) << "the highlight waits with the reward";
        EXPECT_EQ(entry->getShownForm()->getChildByName("box")->getColor(),
                  closed ? platform::Color3B::GRAY : platform::Color3B::WHITE);
        if (closed) {
            EXPECT_EQ(entry->getShownForm(), entry->getDefaultForm()) << "a closed entry has no quest form";
        }
    }
}

TEST_F(TodoListItemTest, FourEntriesCannotBePressedWhileClosedAndTheGuildOnesShowTheirReward) {
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    for (const int todo : {1, 2, 13, 19, 5, 18, 16}) {
        for (const int state : {400, 500}) {
            TodoListItem* entry = list->getEntry(todo);
            entry->getTodoStateData()->setTodoState(state);
            entry->redraw(0);
            const bool fixed = todo == 1 || todo == 2 || todo == 13 || todo == 19;
            EXPECT_EQ(dynamic_cast<GameButton*>(formPart(entry, "button"))->isEnabled(), !fixed) << todo << " " << state;
            EXPECT_EQ(formPart(entry, "item")->isVisible(), todo == 5 || todo == 18) << todo;
            EXPECT_FLOAT_EQ(entry->getContentSize().height, TodoListItem::kShortHeight);
        }
    }
}

TEST_F(TodoListItemTest, RewardsOfThePassAndOfEventsNotRunningLeaveNoGap) {
    addLock(49, 801, 1);
    addSixRewardQuest(801);
    TodoListPopup* list = openList({{801, 1, 1}});
    ASSERT_NE(list, nullptr);
    TodoListItem* entry = list->getEntry(16);
    ASSERT_EQ(entry->getShownForm(), entry->getQuestForm());
    int shown = 0;
    for (int i = 0; i < TodoListItem::kRewardCells; ++i) {
        CellItem* cell = entry->getRewardCell(i);
        if (!cell->isVisible()) continue;
        EXPECT_EQ(i, shown) << "shown cells are packed from the first";
        EXPECT_EQ(cell->getRewardCount(), 10 * (i + 1));
        EXPECT_FLOAT_EQ(cell->getPositionX(), (cell->getContentSize().width * 0.5f + 3.0f) * static_cast<float>(i));
        ++shown;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FLOAT_EQ(entry->getRewardStrip()->getContentOffset().x, 0.0f);

    UserInfo::getInstance().setPassType(1);
    entry->redraw(0);
    EXPECT_TRUE(entry->getRewardCell(3)->isVisible()) << "the pass holder's fourth reward";
    EXPECT_EQ(entry->getRewardCell(3)->getRewardCount(), 40);
}

// The fifth reward shows only while an event of type 40 runs and the sixth only while one of type
// 60 runs, each packed after the rewards shown before it; the list draws them when it is read.
TEST_F(TodoListItemTest, TheFifthAndSixthRewardsShowOnlyWhileEvents40And60Run) {
    addLock(49, 802, 1);
    addSixRewardQuest(802);
    TodoListPopup* list = openList({{802, 1, 1}});
    ASSERT_NE(list, nullptr);
    const struct {
        const char* name;
        std::vector<int> events;
        int pass;
        std::vector<int> shown;  // the counts of the shown cells, in order
    } cases[] = {
        {"no event", {}, 0, {10, 20, 30}},
        {"event 40", {40}, 0, {10, 20, 30, 50}},
        {"event 60", {60}, 0, {10, 20, 30, 60}},
        {"both events", {40, 60}, 0, {10, 20, 30, 50, 60}},
        {"an unrelated event", {41, 59}, 0, {10, 20, 30}},
        {"the pass and event 60", {60}, 1, {10, 20, 30, 40, 60}},
        {"the pass and both events", {40, 60}, 1, {10, 20, 30, 40, 50, 60}},
    };
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.clearEvents();
        int idx = 1;
        for (int type : c.events) user.addEvent(idx++, type, false, 3600);
        user.setPassType(c.pass);
        script(todo_test::kReadPaths[0], readReply({{802, 1, 1}}));
        list->showPopup();
        settled();
        TodoListItem* entry = list->getEntry(16);
        ASSERT_EQ(entry->getShownForm(), entry->getQuestForm());
        std::vector<int> shown;
        for (int i = 0; i < TodoListItem::kRewardCells; ++i) {
            CellItem* cell = entry->getRewardCell(i);
            if (!cell->isVisible()) continue;
            EXPECT_EQ(i, static_cast<int>(shown.size())) << "shown cells are packed from the first";
            EXPECT_FLOAT_EQ(cell->getPositionX(), (cell->getContentSize().width * 0.5f + 3.0f) * static_cast<float>(i));
            shown.push_back(cell->getRewardCount());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
