/*
 * Builds the game scene through a shared fixture and checks what stands in it afterwards: the node
 * tree with its geometry and draw order, the pool of damage labels, markers that hide themselves,
 * the office tutorial and the weekly notifications. A test that needs special data fills the
 * global tables first and then runs the scene, since the build takes them as input, and after that
 * inspects the nodes or the recorded Java calls. Tables, user record and Java bridge outlive a
 * single scene, so the tests that change them clear or restore them.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "data/events/day_of_week_local_push.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "net/messages/loading/data_loading_manager.h"
#include "scene/main_scene_fixture.h"
#include "platform/android/java_bridge.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/office/office.h"
#include "scene/pub/town_pub.h"
#include "scene/town/town.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"

namespace {

using scene_test::MainSceneTest;
using platform::Vec2;

// The pool's labels on the ground, in creation order.
std::vector<platform::Label*> damageLabelsOf(GameScene* game) {
    std::vector<platform::Label*> labels;
    // A child counts as a pool label by two marks: it is a Label, and its z-order is the pool's
    // 2005. The cast gives null for other kinds of node. The order of the child list becomes the
    // index that the pool test relies on.
    for (platform::Node* child : game->getFieldGround()->getChildren()) {
        auto* label = dynamic_cast<platform::Label*>(child);
        if (label != nullptr && child->getLocalZOrder() == 2005) labels.push_back(label);
    }
    return labels;
}

TEST_F(MainSceneTest, TheSceneBuildsItsFieldAndControllers) {
    GameScene* game = runGameScene();
    ASSERT_NE(game, nullptr);
    platform::Scene* running = platform::Director::getInstance()->getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_EQ(running->getChildren().at(0), game);
    EXPECT_EQ(game->getColor(), platform::Color3B::BLACK);
    EXPECT_EQ(game->getOpacity(), 255);

    platform::Node* root = game->getFieldRoot();
    ASSERT_NE(root, nullptr);
    // The anchor in the middle of the bottom edge together with x 375 centres the field on a
    // screen 750 points wide, and scaling leaves that point where it is.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(root->getPosition(), Vec2(375.0f, 0.0f));
    EXPECT_EQ(root->getContentSize(), platform::Size(2250.0f, 2670.0f));
    EXPECT_FLOAT_EQ(root->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(UserInfo::getInstance().getLocalFieldScale(), 0.8f);

    platform::Scale9Sprite* ground = game->getFieldGround();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getParent(), root);
    EXPECT_EQ(ground->getContentSize(), platform::Size(1242.0f, 1242.0f));
    // 1125 is half the root's width of 2250, so the ground is centred sideways.
    EXPECT_EQ(ground->getPosition(), Vec2(1125.0f, 808.0f));
    EXPECT_EQ(ground->getLocalZOrder(), 2);
    EXPECT_EQ(ground->getColor(), platform::Color3B(166, 166, 166));
    EXPECT_EQ(game->getField(), ground);

    // The middles of the ground's right, left, bottom and top sides, with 621 as half of 1242. The
    // position in this array is the argument of getExitMarker, so the order of the sides is
    // checked too.
    const Vec2 exits[] = {{1242.0f, 621.0f}, {0.0f, 621.0f}, {621.0f, 0.0f}, {621.0f, 1242.0f}};
    for (int i = 0; i < 4; ++i) {
        platform::Node* marker = game->getExitMarker(i);
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_EQ(marker->getPosition(), exits[i]) << i;
        EXPECT_EQ(marker->getParent(), game->getExitMarkerLayer());
        EXPECT_NE(game->getExitMarkerSkeleton(i), nullptr) << i;
    }
    // One past the last index gives null.
    EXPECT_EQ(game->getExitMarker(4), nullptr);

    platform::SkeletonAnimation* groundA = game->getEntranceGroundA();
    ASSERT_NE(groundA, nullptr);
    EXPECT_FLOAT_EQ(groundA->getPositionX(), 621.0f);
    // 714.15 is 0.575 of the ground's 1242 points, compared with a tolerance because of float
    // rounding. The touch node sits 126 points lower, at 588.15.
    EXPECT_NEAR(groundA->getPositionY(), 714.15f, 1e-3f);
    EXPECT_FLOAT_EQ(groundA->getScale(), 2.25f);
    ASSERT_NE(groundA->getCurrent(1), nullptr);
    EXPECT_EQ(groundA->getCurrent(1)->getAnimationName(), "dungeon_ground");
    ASSERT_NE(game->getEntranceOpenA(), nullptr);
    EXPECT_EQ(game->getEntranceOpenA()->getLocalZOrder(), 1285);
    EXPECT_EQ(groundA->getSkeletonData(), game->getEntranceOpenA()->getSkeletonData()) << "one shared skeleton";
    platform::Node* touchA = game->getEntranceTouchA();
    EXPECT_FLOAT_EQ(touchA->getPositionX(), 621.0f);
    EXPECT_NEAR(touchA->getPositionY(), 588.15f, 1e-3f);
    EXPECT_EQ(touchA->getLocalZOrder(), 2001);
    ASSERT_NE(game->getEntranceGroundB(), nullptr);
    // 968.76 is 0.78 of the ground's width, which puts entrance B to the right of entrance A.
    EXPECT_NEAR(game->getEntranceGroundB()->getPositionX(), 968.76f, 1e-3f);

    const std::vector<platform::Label*> labels = damageLabelsOf(game);
    ASSERT_EQ(labels.size(), 50u);
    for (platform::Label* label : labels) {
        EXPECT_FALSE(label->isVisible());
        EXPECT_NE(dynamic_cast<ZubNode::ZubLabel*>(label), nullptr) << "the game's own label";
        EXPECT_FLOAT_EQ(label->getScale(), 0.75f);
    }

    // Parent and z-order are the same for the five controllers, so visibility is what tells them
    // apart: after the build the HUD is shown, while battle, town, pub and office wait hidden.
    const std::pair<platform::Node*, bool> controllers[] = {{Battle::getInstance(), false},
                                                            {game->getTown(), false},
                                                            {game->getTownPub(), false},
                                                            {game->getOffice(), false},
                                                            {GameSceneUI::getInstance(), true}};
    for (const auto& [controller, visible] : controllers) {
        ASSERT_NE(controller, nullptr);
        SCOPED_TRACE(controller->getTypeName());
        EXPECT_EQ(controller->getParent(), game);
        EXPECT_EQ(controller->getLocalZOrder(), 3000);
        EXPECT_EQ(controller->isVisible(), visible);
    }
    ASSERT_NE(game->getMapMoveSkeleton(), nullptr);
    EXPECT_FALSE(game->getMapMoveSkeleton()->isVisible());
    // 3002 draws the map-move animation above the controllers at 3000.
    EXPECT_EQ(game->getMapMoveSkeleton()->getLocalZOrder(), 3002);
    EXPECT_EQ(game->getGuideLineDots().size(), 50u);
}

// A shown label counts as in use. With all fifty shown the pool neither grows nor answers null but
// gives label 49 again; once label 6 is hidden it is the first free one.
TEST_F(MainSceneTest, TheDamageLabelPoolHandsOutTheFirstHiddenLabel) {
    GameScene* game = runGameScene();
    const std::vector<platform::Label*> labels = damageLabelsOf(game);
    ASSERT_EQ(labels.size(), 50u);
    EXPECT_EQ(game->getDmgLabel(), labels[0]);
    for (platform::Label* label : labels) label->setVisible(true);
    EXPECT_EQ(game->getDmgLabel(), labels[49]) << "all shown: the last is reused";
    labels[6]->setVisible(false);
    EXPECT_EQ(game->getDmgLabel(), labels[6]);
    game->hideDmgLabel();
    for (platform::Label* label : labels) EXPECT_FALSE(label->isVisible());
}

// The target marker plays the same animation twice, first looping and then once, so the loop flag
// alone decides between staying and hiding. A step of 1.1 seconds is long enough for the single
// run to end.
TEST_F(MainSceneTest, OneShotMarkersHideWhenTheirAnimationEnds) {
    GameScene* game = runGameScene();
    platform::SkeletonAnimation* target = game->getBattleTargetSkeleton();
    ASSERT_NE(target, nullptr);
    target->setVisible(true);
    target->setAnimation(0, "battle_target", true);
    support::stepFor(1.1f);
    EXPECT_TRUE(target->isVisible()) << "a looping track never hides the marker";
    target->setAnimation(0, "battle_target", false);
    support::stepFor(1.1f);
    EXPECT_FALSE(target->isVisible());

    platform::SkeletonAnimation* clear = game->getClearParticleSkeleton();
    ASSERT_NE(clear, nullptr);
    clear->setVisible(true);
    clear->setAnimation(0, "animation_boss_clear", false);
    support::stepFor(1.1f);
    EXPECT_FALSE(clear->isVisible());
}

// The completed list holds content locks and holds the office back from no one: a new account
// plays it from its start row, whatever the list says, and not at all without that row.
TEST_F(MainSceneTest, TheOfficeTutorialPlaysFromItsStartRowWhateverTheCompletedListHolds) {
    UserInfo& user = UserInfo::getInstance();
    // A copy, because the loop below overwrites the user's list and the last line of the test
    // restores it.
    const std::vector<int> finished = user.completedTutorials;
    auto* start = new InfoTutorial();
    start->setIdx(1);
    start->setStep(1);
    start->setRestartKey("key_1");
    // Another tutorial's row, so that a table without the office's start is not empty.
    auto* other = new InfoTutorial();
    other->setIdx(3);
    other->setStep(1);
    other->setRestartKey("tutorial_3");
    // One run: whether tutorial 1 is in the completed list, whether its start row is in the table,
    // and whether it must play.
    struct Case {
        bool done;
        bool startRow;
        bool plays;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "done " << c.done << ", start row " << c.startRow);
        GameManager::getInstance().guide().tutorialList.clear();
        for (InfoTutorial* row : {other, start}) {
            // In the third case the table holds just the row of tutorial 3.
            if (row == start && !c.startRow) continue;
            // The list takes over one reference per row. The extra retain pays for it, so clearing
            // the list for the next case leaves both rows alive until the releases at the end.
            row->retain();
            GameManager::getInstance().guide().tutorialList.adopt(row);
        }
        user.completedTutorials = c.done ? std::vector<int>{1} : std::vector<int>{};
        DataLoadingManager::getInstance()->clearComplete();
        runGameSceneWithTutorials();
        TutorialLayer* tutorial = hud()->getTutorialLayer();
        ASSERT_NE(tutorial, nullptr);
        // Visibility alone would also accept another tutorial, so the running index is asked for
        // as well.
        EXPECT_EQ(tutorial->isVisible() && tutorial->TutorialIndex == 1, c.plays);
        EXPECT_EQ(TutorialLayer::getKeyInfo("key_1") != nullptr, c.startRow);
        EXPECT_EQ(tutorial->getLocalZOrder(), 200);
    }
    GameManager::getInstance().guide().tutorialList.clear();
    start->release();
    other->release();
    user.completedTutorials = finished;
}

TEST_F(MainSceneTest, WeeklyNotificationsAreCancelledBeforeTheyAreScheduledAgain) {
    auto& bridge = platform::JavaBridge::getInstance();
    bridge.reset();
    const char* activity = platform::JavaBridge::kActivityClass;
    // The signatures are JNI descriptors: (I)V takes one int and returns nothing; the second takes
    // an int, two strings and four ints, which makes the seven arguments counted below.
    bridge.defineStaticMethod(activity, "deleteNotification", "(I)V");
    bridge.defineStaticMethod(activity, "SetDayOfWeekLocalNotification",
                              "(ILjava/lang/String;Ljava/lang/String;IIII)V");
    auto* push = new DayOfWeekLocalPush();
    push->setNotiIdx(5);
    push->setWeekIdx(2);
    push->setTime("09:30");
    push->setTitle("push_title");
    push->setDesc("push_desc");
    EventTables& events = GameManager::getInstance().events();
    // The list takes over the creator's reference, so the test does not release the row itself. It
    // is given up by the clear after the build.
    events.localPushList.adopt(push);

    runGameScene();
    events.localPushList.clear();
    std::vector<platform::JavaCall> calls;
    // The build may record other Java calls as well. The two names are picked out with their
    // relative order kept, since cancel before schedule is the point of the test.
    for (const platform::JavaCall& call : bridge.calls()) {
        if (call.name == "deleteNotification" || call.name == "SetDayOfWeekLocalNotification") calls.push_back(call);
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "deleteNotification");
    // The row's index 5 turns up as id 1105 here and again in the schedule call. The ids have to
    // agree, or the cancel would not hit the notification that is about to be replaced.
    EXPECT_EQ(calls[0].arguments, (std::vector<platform::JavaValue>{std::int32_t{1105}}));
    EXPECT_EQ(calls[1].name, "SetDayOfWeekLocalNotification");
    ASSERT_EQ(calls[1].arguments.size(), 7u);
    EXPECT_EQ(calls[1].arguments[0], platform::JavaValue{std::int32_t{1105}});
    // The week index is passed on as it is, and the text 09:30 arrives as the numbers 9 and 30,
    // followed by 0.
    EXPECT_EQ(calls[1].arguments[3], platform::JavaValue{std::int32_t{2}});
    EXPECT_EQ(calls[1].arguments[4], platform::JavaValue{std::int32_t{9}});
    EXPECT_EQ(calls[1].arguments[5], platform::JavaValue{std::int32_t{30}});
    EXPECT_EQ(calls[1].arguments[6], platform::JavaValue{std::int32_t{0}});
    bridge.reset();
}

}  // namespace
