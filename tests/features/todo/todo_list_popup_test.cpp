// The to-do list as the HUD opens it: the read before it shows, the tabs, the entries it lists and
// their order and places, the gauge of the tab's total-reward quest and the claims.
#include <gtest/gtest.h>

#include <cmath>

#include "features/todo/todo_fixture.h"
#include "features/todo/todo_state_data.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

using todo_test::Progress;
using todo_test::kFinishPaths;
using todo_test::kReadPaths;

class TodoListPopupTest : public todo_test::TodoTest {};

TEST_F(TodoListPopupTest, ItShowsOnTheReadAndEveryOpeningStartsOnTheDailyTab) {
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(sentTo(kReadPaths[0]).size(), 1u);
    auto* title = dynamic_cast<ZubNode::ZubLabel*>(list->getChildren().front()->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hero1's tasks");
    EXPECT_EQ(list->getEntries().size(), 32u) << "every to-do but 8, 14 and 15";

    script(kReadPaths[1], readReply({}));
    platform::ScrollView* view = list->getListView();
    tapNode(list->getTabButton(1));
    settled();
    EXPECT_EQ(sentTo(kReadPaths[1]).size(), 1u);
    EXPECT_EQ(list->getCurrentTab(), 1);
    EXPECT_EQ(list->getHeadingLabel()->getString(), "common_3196");
    EXPECT_EQ(view->getContentOffset().y, view->getMinContainerOffset().y);
    tapNode(list->getTabButton(1));
    settled();
    EXPECT_EQ(sentTo(kReadPaths[1]).size(), 1u) << "the current tab again sends nothing";

    list->hidePopup();
    EXPECT_FALSE(list->isVisible());
    script(kReadPaths[0], readReply({}));
    list->showPopup();
    settled();
    EXPECT_EQ(list->getCurrentTab(), 0);
    EXPECT_EQ(sentTo(kReadPaths[0]).size(), 2u);
    EXPECT_EQ(list->getHeadingLabel()->getString(), "common_2020");
}

// Ready first, then open, then locked; each group by its order. The heights stack from the top.
TEST_F(TodoListPopupTest, EntriesSortByStatePlusOrderAndStackFromTheTop) {
    addLock(4, 501, 5);         // to-do 4, reward ready
    addLock(3, 502, 2);         // to-do 6, open
    addLock(49, 503, 1, false); // to-do 16, locked
    addLock(54, 501, 0);        // to-do 17 shares to-do 4's quest
    addQuest(501, 0, {10, 20});
    addQuest(502, 0, {10});
    addQuest(503, 0, {10});
    TodoListPopup* list = openList({{501, 1, 15}, {502, 1, 3}, {503, 1, 0}});
    ASSERT_NE(list, nullptr);

    TodoListItem* ready = list->getEntry(4);
    TodoListItem* open = list->getEntry(6);
    TodoListItem* locked = list->getEntry(16);
    TodoListItem* twin = list->getEntry(17);
    EXPECT_EQ(ready->getTodoStateData()->getTodoState(), 0);
    EXPECT_EQ(open->getTodoStateData()->getTodoState(), 100);
    EXPECT_EQ(locked->getTodoStateData()->getTodoState(), 500);
    EXPECT_EQ(twin->getTag(), 0) << "two entries of one quest list only the first created";
    EXPECT_FALSE(twin->isVisible());

    EXPECT_FLOAT_EQ(list->getListView()->getContainer()->getContentSize().height, 514.0f);
    EXPECT_FLOAT_EQ(ready->getPositionY(), 413.0f);
    EXPECT_FLOAT_EQ(open->getPositionY(), 211.0f);
    EXPECT_FLOAT_EQ(locked->getPositionY(), 55.0f);
    EXPECT_EQ(locked->getShownForm(), locked->getDefaultForm());
    EXPECT_EQ(locked->getShownForm()->getChildByName("box")->getColor(), platform::Color3B::GRAY);
    EXPECT_EQ(ready->getShownForm(), ready->getQuestForm());
    EXPECT_TRUE(list->getAllRewardButton()->isEnabled());
    EXPECT_TRUE(list->getTabAlarm(0)->isVisible()) << "a ready quest lights its tab";
    EXPECT_FALSE(list->getTabAlarm(1)->isVisible());
}

struct GaugeCase {
    const char* name;
    std::vector<long long> steps;
    unsigned current;
    unsigned progress;
    bool checks[3];
    bool alarms[3];
    bool clears[3];
    float fill;
};

TEST_F(TodoListPopupTest, TheGaugeMarksTheStepsOfTheTotalRewardQuest) {
    const GaugeCase cases[] = {
        {"second step reached", {10, 20, 30}, 2, 25, {true, false, false}, {false, true, false}, {true, true, false}, 346.17f},
        {"every step claimed", {10, 20, 30}, 4, 30, {true, true, true}, {false, false, false}, {true, true, true}, 415.4f},
        {"counted past the last", {10, 20, 30}, 3, 90, {true, true, false}, {false, false, true}, {true, true, true}, 415.4f},
        {"a last threshold of 0", {0}, 1, 0, {false, false, false}, {true, false, false}, {true, false, false}, 415.4f},
    };
    InfoQuestDaily* total = addQuest(1028, 0, {10, 20, 30});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    for (const GaugeCase& c : cases) {
        total->clearLevels();
        for (const long long threshold : c.steps) {
            QuestDailyLevel level;
            level.questCount = threshold;
            level.setRewardType(1, 2);
            level.setRewardCount(1, 100);
            total->addLevel(level);
        }
        total->setLevel(static_cast<int>(c.current));
        total->setCount(c.progress);
        list->drawProgress();
        for (int i = 0; i < static_cast<int>(c.steps.size()); ++i) {
            CellItem* cell = list->getStepCell(i);
            const platform::Sprite* alarm = cell->getParts().alarm;
            EXPECT_EQ(cell->getChildByName("check")->isVisible(), c.checks[i]) << c.name << " step " << i;
            EXPECT_EQ(alarm != nullptr && alarm->isVisible(), c.alarms[i]) << c.name << " step " << i;
            if (c.alarms[i]) { EXPECT_FLOAT_EQ(alarm->getScale(), 2.0f) << c.name; }
            const platform::Node* clear = list->getStepNode(i)->getChildByTag(1);
            ASSERT_NE(clear, nullptr) << "the clear picture stands on the step";
            EXPECT_EQ(clear->isVisible(), c.clears[i]) << c.name << " step " << i;
        }
        EXPECT_NEAR(list->getGaugeBackground()->getContentSize().width, 415.4f, 0.01f);
        EXPECT_NEAR(list->getGaugeFill()->getContentSize().width, c.fill, 0.01f) << c.name;
        EXPECT_FLOAT_EQ(list->getGaugeFill()->getContentSize().height, 20.0f);
    }
}

TEST_F(TodoListPopupTest, AMissingTotalRewardQuestLeavesTheGaugeEmptyAndMoreThanThreeStepsShowTheFirst) {
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getGaugeFill()->getContentSize().width, 0.0f);
    for (int i = 0; i < TodoListPopup::kSteps; ++i) EXPECT_FALSE(list->getStepNode(i)->isVisible()) << i;

    InfoQuestDaily* total = addQuest(1028, 0, {10, 20, 30, 40});
    total->setLevel(1);
    total->setCount(20);
    list->drawProgress();
    for (int i = 0; i < TodoListPopup::kSteps; ++i) EXPECT_TRUE(list->getStepNode(i)->isVisible()) << i;
    EXPECT_EQ(list->getStepLabel(2)->getString(), "30");
    EXPECT_NEAR(list->getGaugeFill()->getContentSize().width, 415.4f * 0.5f, 0.01f) << "measured against the last step";

    // A record of two steps leaves the third slot as it stands.
    total->clearLevels();
    for (const long long threshold : {10LL, 20LL}) {
        QuestDailyLevel level;
        level.questCount = threshold;
        total->addLevel(level);
    }
    list->drawProgress();
    for (int i = 0; i < TodoListPopup::kSteps; ++i) EXPECT_TRUE(list->getStepNode(i)->isVisible()) << i;
    EXPECT_EQ(list->getStepLabel(1)->getString(), "20");
    EXPECT_EQ(list->getStepLabel(2)->getString(), "30");
}

TEST_F(TodoListPopupTest, AGaugeStepsPartsShowAtTheirOwnScalesBesideTheStagePicture) {
    addQuest(1028, 0, {10, 20, 30});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    // How many screen points one point of the node spans.
    const auto shownScale = [](const platform::Node* node) {
        return node->convertToWorldSpace(platform::Vec2(1.0f, 0.0f)).x - node->convertToWorldSpace(platform::Vec2::ZERO).x;
    };
    const platform::Node* step = list->getStepNode(1);
    const float unit = shownScale(step);
    const struct {
        const char* part;
        const platform::Node* node;
        float scale;
    } parts[] = {{"stage", step->getChildByTag(0), 1.8f},       {"clear", step->getChildByTag(1), 2.0f},
                 {"glow", step->getChildByTag(10), 2.25f},      {"label", list->getStepLabel(1), 1.0f},
                 {"reward", list->getStepCell(1), 0.35f}};
    for (const auto& p : parts) {
        ASSERT_NE(p.node, nullptr) << p.part;
        EXPECT_NEAR(shownScale(p.node) / unit, p.scale, 1e-4f) << p.part;
    }
    // The threshold is outlined, without a shadow.
    EXPECT_TRUE(list->getStepLabel(1)->isOutlineEnabled());
    EXPECT_FALSE(list->getStepLabel(1)->isShadowEnabled());
}

TEST_F(TodoListPopupTest, AReachedStepClaimsTheTotalRewardAndAnotherShowsItsReward) {
    InfoQuestDaily* total = addQuest(1028, 0, {10, 20, 30});
    TodoListPopup* list = openList({{1028, 2, 25}});
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(total->getLevel(), 2);

    script(kFinishPaths[0], finishReply(0));
    script(kReadPaths[0], readReply({{1028, 2, 25}}));
    tapNode(list->getStepCell(1)->getButton());
    settled();
    const auto claims = sentTo(kFinishPaths[0]);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claimed(claims[0]), std::vector<unsigned>{1028});

    tapNode(list->getStepCell(2)->getButton());
    settled();
    EXPECT_EQ(sentTo(kFinishPaths[0]).size(), 1u) << "a step not reached only shows its reward";
    auto* info = hudPrebuiltPopup<ResourcePopup>(ResourcePopup::kName);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
}

TEST_F(TodoListPopupTest, ClaimAllSendsTheReadyQuestsOfTheTabOnceAndNothingWithoutAny) {
    addLock(4, 601, 1);
    addLock(3, 602, 2);
    addLock(49, 603, 3);
    addQuest(601, 0, {5});
    addQuest(602, 0, {5});
    addQuest(603, 0, {5});
    TodoListPopup* list = openList({{601, 1, 5}, {602, 1, 9}, {603, 1, 1}});
    ASSERT_NE(list, nullptr);
    script(kFinishPaths[0], finishReply(0));
    script(kReadPaths[0], readReply({}));
    list->onClick_AllReward(nullptr);
    settled();
    const auto claims = sentTo(kFinishPaths[0]);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claimed(claims[0]), (std::vector<unsigned>{601, 602}));

    for (InfoQuestDaily* quest : GameManager::getInstance().quests().GetQuestDaily(TODO_QUEST_DAILY_TYPE::DAILY)) quest->setCount(0);
    list->drawList();
    EXPECT_FALSE(list->getAllRewardButton()->isEnabled());
    list->onClick_AllReward(nullptr);
    settled();
    EXPECT_EQ(sentTo(kFinishPaths[0]).size(), 1u);
}

}  // namespace
