/*
 * Runs the two quest boxes of the field HUD inside a live game scene and reads back what they
 * show. The fixture writes the boxes' skeleton files and a text table, then starts the scene; a
 * test adds a box to it and feeds it through setInfo or showBox. Both calls take the quest as an
 * object, and the newer box compares that object to tell an update of the same quest from a change
 * to another one. Labels, skeleton tracks, opacity and running actions are then checked, some of
 * them after stepping the director by a fixed time.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/hud/quest_progress.h"
#include "scene/hud/quest_progress_new.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_fixture.h"

namespace {

// A quest record of no kind: the boxes only compare it.
class TestQuest : public platform::Ref {
public:
    TestQuest() = default;
};

class QuestProgressTest : public toolkit_test::PopupTest {
protected:
    // The skeleton files and the text table have to be in place before runGameScene, because the
    // boxes created later look up animations by these names and the older box takes its "[N] "
    // title prefix from common_80.
    void SetUp() override {
        PopupTest::SetUp();
        resources.write("res/ui/effect/ingame_quest.json",
                        R"({"animations": [{"name": "animation", "duration": 1}, {"name": "animation2", "duration": 1},)"
                        R"( {"name": "animation_clear", "duration": 1}, {"name": "animation_clear2", "duration": 1},)"
                        R"( {"name": "quest_notice1", "duration": 1}, {"name": "quest_notice2", "duration": 1}]})");
        resources.write("res/ui/effect/ingame_quest.atlas", "");
        Language::SetTextTable(0, {{"common_80", "[N] "}});
        runGameScene();
    }
    // Swapping in an empty scene and stepping by zero seconds makes the director carry out the
    // change at once, so the game scene and its boxes are gone before the base fixture takes down
    // what they use.
    void TearDown() override {
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        platform::Director::getInstance()->step(0.0f);
        PopupTest::TearDown();
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }
};

TEST_F(QuestProgressTest, TheNewBoxShowsAShortFirstLineAndTheCount) {
    QuestProgressNew* box = QuestProgressNew::create(QuestProgressNew::TYPE_MAIN);
    ASSERT_NE(box, nullptr);
    GameScene::getInstance()->addChild(box);
    EXPECT_FALSE(box->getIsFold());
    // Fifteen Hangul syllables take 45 bytes in UTF-8, so these rows would fail if the limit
    // counted bytes. It counts characters: 15 pass whole, and a 16th is replaced by three dots,
    // which come on top of the 15 kept.
    const std::string korean15 = "가나다라마바사아자차카타파하가";
    const struct {
        std::string text;
        std::string title;
    } cases[] = {{"abcdefghijklmno", "abcdefghijklmno"},
                 {"abcdefghijklmnop", "abcdefghijklmno..."},
                 {korean15, korean15},
                 {korean15 + "나", korean15 + "..."},
                 {"first line\nsecond line", "first line"},
                 {"", ""}};
    auto* quest = new TestQuest;
    for (const auto& c : cases) {
        // The same quest object goes in for each row, and the text still changes, because 3 of 10
        // is not done. The freeze tested further down sets in with a done quest.
        box->setInfo(quest, c.text, 3, 10);
        EXPECT_EQ(box->getTitleLabel()->getString(), c.title) << c.text;
        EXPECT_EQ(box->getCountLabel()->getString(), "3/10");
        EXPECT_FALSE(box->isDone());
    }

    // Done once the count reaches the target; the same quest is then left as it shows.
    box->setInfo(quest, "done quest", 10, 10);
    EXPECT_TRUE(box->isDone());
    ASSERT_NE(box->getLoopSkeleton(), nullptr);
    EXPECT_TRUE(box->getLoopSkeleton()->isVisible());
    EXPECT_EQ(box->getLoopSkeleton()->getCurrent(1)->getAnimationName(), "animation_clear");
    box->setInfo(quest, "other text", 1, 10);
    EXPECT_EQ(box->getTitleLabel()->getString(), "done quest");
    // A new quest takes the box again.
    auto* next = new TestQuest;
    // A different object is what unlocks the box: the count of 1/10 is the same one that was
    // ignored for the old quest a moment ago.
    box->setInfo(next, "next quest", 1, 10);
    EXPECT_EQ(box->getTitleLabel()->getString(), "next quest");
    EXPECT_FALSE(box->isDone());
    EXPECT_FALSE(box->getLoopSkeleton()->isVisible());
    quest->release();
    next->release();
}

// The touch area grows with the bar: a finger on the start of a long text still presses the box.
TEST_F(QuestProgressTest, ATapOnTheStartOfALongTextPressesTheBox) {
    QuestProgressNew* box = QuestProgressNew::create(QuestProgressNew::TYPE_NORMAL);
    ASSERT_NE(box, nullptr);
    box->setPosition(700, 600);
    GameScene::getInstance()->addChild(box);
    int presses = 0;
    box->setCallback([&presses](ZubNode::ZubButtonItem*) { ++presses; });
    auto* quest = new TestQuest;
    box->setInfo(quest, "abcdefghijklmno", 3, 10);
    ZubNode::ZubLabel* title = box->getTitleLabel();
    const platform::Rect text = title->getBoundingBox();
    // A bounding box is given in the parent's space, so the point is converted through the title's
    // parent and not through the title. Two units in from the left edge at mid height keeps the
    // finger just inside the first letter.
    const platform::Vec2 start = title->getParent()->convertToWorldSpace(platform::Vec2(text.getMinX() + 2, text.getMidY()));
    tap(start);
    EXPECT_EQ(presses, 1);
    quest->release();
}

TEST_F(QuestProgressTest, PressingTheBoxRunsTheCallbackWhenThereIsOne) {
    QuestProgressNew* box = QuestProgressNew::create(QuestProgressNew::TYPE_NORMAL);
    ASSERT_NE(box, nullptr);
    GameScene::getInstance()->addChild(box);
    // No callback is set yet, so this press has to pass without calling anything; getting to the
    // next line is the check.
    box->startCallback();
    int presses = 0;
    ZubNode::ZubButtonItem* sender = nullptr;
    box->setCallback([&](ZubNode::ZubButtonItem* item) {
        ++presses;
        sender = item;
    });
    box->startCallback();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sender, box->getTouchButton());
    // The button carries the box type as its tag, which lets one callback tell from the sender
    // which kind of box was pressed.
    EXPECT_EQ(sender->getTag(), QuestProgressNew::TYPE_NORMAL);
}

TEST_F(QuestProgressTest, TheMainQuestIconBobsAndTheNormalOneStays) {
    const struct {
        QuestProgressNew::TYPE type;
        unsigned actions;
    } cases[] = {{QuestProgressNew::TYPE_MAIN, 1u}, {QuestProgressNew::TYPE_NORMAL, 0u}};
    for (const auto& c : cases) {
        QuestProgressNew* box = QuestProgressNew::create(c.type);
        GameScene::getInstance()->addChild(box);
        EXPECT_EQ(box->getQuestIcon()->getNumberOfRunningActions(), c.actions) << c.type;
        // No frame has been stepped since the box was created, so even the bobbing icon still
        // stands at its starting height.
        EXPECT_EQ(box->getQuestIcon()->getPositionY(), 10.0f);
        // Passing true stops the motion: the main icon goes from one running action to none, and
        // for the normal icon, which had none, the call changes nothing.
        box->runIconAction(true);
        EXPECT_EQ(box->getQuestIcon()->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(QuestProgressTest, TheOlderBoxMarksADoneQuestWithAFadingCheck) {
    QuestProgress* box = QuestProgress::create(QuestProgress::TYPE_NORMAL, {}, {});
    ASSERT_NE(box, nullptr);
    GameScene::getInstance()->addChild(box);
    auto* quest = new TestQuest;
    box->showBox(quest, "Hunt", "Slay wolves\nin the woods", 2, 5);
    EXPECT_EQ(box->getTitleLabel()->getString(), "[N] Hunt");
    // The title keeps every line; only its length is cut.
    box->showBox(quest, "Two\nlines", "Slay wolves\nin the woods", 2, 5);
    EXPECT_EQ(box->getTitleLabel()->getString(), "[N] Two\nlines");
    box->showBox(quest, "Hunt", "Slay wolves\nin the woods", 2, 5);
    // The description keeps its first line and gets the count appended, so "Slay wolves\nin the
    // woods" with 2 and 5 reads "Slay wolves 2/5".
    EXPECT_EQ(box->getDescriptionLabel()->getString(), "Slay wolves 2/5");
    EXPECT_FALSE(box->isDone());
    EXPECT_FALSE(box->getCheck()->isVisible());

    // A target of zero stands for a quest without a count: 0 of 0 counts as done at once, and no
    // "0/0" is added to the text.
    box->showBox(quest, "Hunt", "Talk to elder", 0, 0);
    EXPECT_EQ(box->getDescriptionLabel()->getString(), "Talk to elder");
    EXPECT_TRUE(box->isDone());
    EXPECT_TRUE(box->getCheck()->isVisible());
    // The check is visible but fully transparent at first. It is still at 0 after half a second
    // and at 255 after 0.75 seconds, so the fade waits first and then finishes within the last
    // quarter second.
    EXPECT_EQ(box->getCheck()->getOpacity(), 0);
    ASSERT_NE(box->getSkeleton(), nullptr);
    EXPECT_TRUE(box->getSkeleton()->isVisible());
    EXPECT_EQ(box->getSkeleton()->getCurrent(1)->getAnimationName(), "quest_notice2");
    step(0.5f);
    EXPECT_EQ(box->getCheck()->getOpacity(), 0);
    step(0.25f);
    EXPECT_EQ(box->getCheck()->getOpacity(), 255);

    // Going back under the target takes the marks off.
    auto* next = new TestQuest;
    box->showBox(next, "Hunt", "Slay bears", 1, 3);
    EXPECT_FALSE(box->isDone());
    EXPECT_FALSE(box->getCheck()->isVisible());
    EXPECT_FALSE(box->getSkeleton()->isVisible());
    quest->release();
    next->release();
}

}  // namespace
