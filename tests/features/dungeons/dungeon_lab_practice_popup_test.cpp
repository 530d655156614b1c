// The lab's practice popup and lap-time list: the results kept on the device, the practice start,
// the boss put back and the field team rebuilt once on closing, and the stage times of the latest
// run with their sum.
#include <gtest/gtest.h>

#include "features/dungeons/dungeon_lab_popup_fixture.h"
#include "features/dungeons/dungeon_lab_practice_popup.h"
#include "features/dungeons/lab_time_list_popup.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "support/language_texts.h"
#include "toolkit/zub_label.h"
#include "ui/text_button.h"

namespace dungeon_lab_test {
namespace {

class DungeonLabPracticeTest : public DungeonLabTest {
protected:
    // Opens the practice popup from the lab popup's button, as the player does.
    DungeonLabPracticePopup* openPractice() {
        DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
        if (lab == nullptr) return nullptr;
        tapNode(lab->getPracticeButton());
        return hudSharedPopup<DungeonLabPracticePopup>();
    }
    // The lab's deck popup a start opened shows, then the player backs out of it.
    void backOutOfTheDeck() {
        auto* deck = dynamic_cast<PopupBase*>(GameSceneUI::getInstance()->getContentDeckManager()->getLab());
        ASSERT_NE(deck, nullptr);
        EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
        awaitReply();
        deck->hidePopup();
    }
};

TEST_F(DungeonLabPracticeTest, TheRowsShowTheStoredPracticeResults) {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setDoubleForKey("lab_boss_30002_time", 83.25);
    store.setIntegerForKey("lab_practice_30002", 4);
    DungeonLabPracticePopup* practice = openPractice();
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(practice->isVisible());
    EXPECT_EQ(practice->getName(), "DungeonLabPracticePopup");
    EXPECT_EQ(practice->getStageLabel(1)->getString(), "common_116 4");
    EXPECT_EQ(practice->getTimeLabel(1)->getString(), "01'23'25.00");
    // Nothing stored: a stage count of 1 and no time.
    EXPECT_EQ(practice->getStageLabel(0)->getString(), "common_116 1");
    EXPECT_EQ(practice->getTimeLabel(0)->getString(), "00'00'00.00");
}

TEST_F(DungeonLabPracticeTest, WithoutThePracticeTextTheCountIsReadUnderTheBossKey) {
    Language::TextTable table = testing_support::currentTexts();
    table.erase("common_1844");
    Language::SetTextTable(0, table);
    platform::UserDefault::getInstance().setIntegerForKey("lab_boss_30002_stage", 6);
    DungeonLabPracticePopup* practice = openPractice();
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->getStageLabel(1)->getString(), "common_116 6");
}

TEST_F(DungeonLabPracticeTest, AStartChoosesThePracticeAndClosingPutsTheBossBackAndRebuildsTheTeamOnce) {
    answerDeckIdx(19, kContentDeck);
    DungeonLabPracticePopup* practice = openPractice();
    ASSERT_NE(practice, nullptr);
    // The lab popup's opening reset the boss.
    EXPECT_EQ(practice->getSavedBoss(), -1);
    tapNode(practice->getStartButton(2));
    EXPECT_TRUE(user().getContaminatedLabPractice());
    EXPECT_EQ(user().getContaminatedLabBoss(), 30003);
    backOutOfTheDeck();

    practice->onChangeDeck(true);
    ASSERT_NE(battle(), nullptr);
    battle()->setBattleState(Battle::kStatePreparing);
    // The close button rebuilds the team; the popup's own hide, which runs after the hide callback,
    // must find nothing left to rebuild.
    practice->setHideCallback([] { GameScene::getInstance()->getBattle()->setBattleState(Battle::kStatePreparing); });
    tapNode(practice->getCloseButton());
    EXPECT_EQ(user().getContaminatedLabBoss(), -1);
    EXPECT_TRUE(user().getContaminatedLabPractice()) << "the entry button clears it";
    EXPECT_EQ(battle()->getBattleState(), Battle::kStatePreparing);
    EXPECT_EQ(hudSharedPopup<DungeonLabPracticePopup>(), nullptr);
}

TEST_F(DungeonLabPracticeTest, ClosingWithAChangedTeamRebuildsIt) {
    DungeonLabPracticePopup* practice = openPractice();
    ASSERT_NE(practice, nullptr);
    practice->onChangeDeck(true);
    battle()->setBattleState(Battle::kStatePreparing);
    tapNode(practice->getCloseButton());
    EXPECT_EQ(battle()->getBattleState(), Battle::kStateRunning);
    // A lab run being joined (the change-character flag set) keeps the team.
    practice = openPractice();
    ASSERT_NE(practice, nullptr);
    practice->onChangeDeck(true);
    battle()->setBattleState(Battle::kStatePreparing);
    GameScene::getInstance()->setChangeCharacter(true);
    GameSceneUI::getInstance()->hidePopup(DungeonLabPracticePopup::kName);
    EXPECT_EQ(battle()->getBattleState(), Battle::kStatePreparing);
    GameScene::getInstance()->setChangeCharacter(false);
}

// Inside the lab the close leaves it, which opens the entrance's lab popup anew; the boss chosen
// before the practice popup opened is put back.
TEST_F(DungeonLabPracticeTest, ClosingInsideTheLabLeavesIt) {
    answerDeckIdx(20, kContentDeck);
    DungeonLabPracticePopup* practice = openPractice();
    ASSERT_NE(practice, nullptr);
    tapNode(practice->getStartButton(3));
    EXPECT_EQ(user().getContaminatedLabBoss(), 30004);
    backOutOfTheDeck();
    user().fieldX = 1109;
    user().fieldY = 1109;
    ASSERT_TRUE(GameScene::getInstance()->isDungeonContaminatedLab());
    const std::size_t reads = requestsTo(labPath());
    tapNode(practice->getCloseButton());
    EXPECT_EQ(hudSharedPopup<DungeonLabPracticePopup>(), nullptr);
    EXPECT_EQ(user().getContaminatedLabBoss(), -1);
    // The lab popup the practice was opened from, and the entrance's new one.
    EXPECT_EQ(listedNamed(DungeonLabPopup::kName), 2u);
    awaitRequests(labPath(), reads + 1);
    awaitReply();
    GameScene::getInstance()->setChangeCharacter(false);
    user().fieldX = 30;
    user().fieldY = 20;
}

TEST_F(DungeonLabPracticeTest, TheLapTimeListShowsEachStageAndTheirSum) {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setDoubleForKey("lab_1_stage", 12.5);
    store.setDoubleForKey("lab_2_stage", 30.25);
    // As the lab result overlay's button opens it.
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(LabTimeListPopup::kName));
    auto* list = hudSharedPopup<LabTimeListPopup>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getTotalLabel()->getString(), "00'42'75.00");
    platform::ScrollView* view = list->getScrollView();
    EXPECT_FLOAT_EQ(view->getContainerSize().height, 342.0f);
    const struct {
        int stage;
        float top;
        const char* value;
        platform::Color3B colour;
    } rows[] = {{1, 307.0f, "00'12'50.00", platform::Color3B(172, 244, 88)},
                {2, 199.5f, "00'30'25.00", platform::Color3B(172, 244, 88)},
                {3, 92.0f, "00'00'00.00", platform::Color3B(247, 245, 235)}};
    for (const auto& r : rows) {
        platform::Node* row = view->getContainer()->getChildByName(std::to_string(r.stage) + "_bg");
        ASSERT_NE(row, nullptr) << r.stage;
        EXPECT_FLOAT_EQ(row->getBoundingBox().getMaxY(), r.top) << r.stage;
        auto* value = dynamic_cast<ZubNode::ZubLabel*>(row->getChildByName("value"));
        ASSERT_NE(value, nullptr) << r.stage;
        EXPECT_EQ(value->getString(), r.value) << r.stage;
        EXPECT_EQ(value->getColor(), r.colour) << r.stage;
    }
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getMinContainerOffset().y);
    list->hidePopup();

    // A lab of no stages: no rows and nothing summed, whatever is stored.
    GameManager::SetSettingValue(E_SETTING::LAB_MAX_STAGE, 0.0f);
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(LabTimeListPopup::kName));
    list = hudSharedPopup<LabTimeListPopup>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTotalLabel()->getString(), "00'00'00.00");
    EXPECT_EQ(list->getScrollView()->getContainer()->getChildByName("1_bg"), nullptr);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContainerSize().height, 0.0f);
}

}  // namespace
}  // namespace dungeon_lab_test
