/*
 * Exercises the field's quest figures and the portrait cell, together with the HUD parts that
 * follow them: minimap dots, guide arrow, reward fly-in and arrival at the pub. The fixture runs a
 * game scene and sets up quest 20 with one of its two kills done. Tests change the user's progress
 * and then redraw the figures by hand, because a figure picks its animation and marker when it is
 * drawn. Minimap dots follow a frame later, and the arrow when it is steered. User and story data
 * are singletons, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "hud_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field/cell_main_object.h"
#include "scene/hud/cell_portrait.h"
#include "scene/hud/minimap_item.h"
#include "scene/town/talk_box.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/hud/quest_progress_new.h"

namespace {

class FieldCellsTest : public scene_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A fatal failure here ends SetUp and skips the test body, which could not work without a
        // running scene.
        ASSERT_NE(runGameScene(), nullptr);
        addFrame("Default.png", 90, 90);
        addFrame("question.png", 90, 90);
        addFrame("ui107_s.png", 90, 90);
        addFrame("battle_shadow.png", 20, 10);
        writeKeptSkeleton("res/mainquest/main_obj");
        writeKeptSkeleton("res/ui/town/condition_icon");
        // Quest 20 asks for object 4 and is handed in at object 5, two kills long.
        auto* quest = new InfoMainQuest();
        quest->setIdx(20);
        quest->setQuestIdx(4);
        quest->setCompleteIdx(5);
        quest->setQuestCount(2);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 20;
        // One kill short of the goal, so a test reaches it by setting the count to 2.
        user.mainQuestCount = 1;
    }

    void TearDown() override {
        // Quest progress outlives the test in the singleton, and the quest it points at is removed
        // just below.
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        GameManager::getInstance().story().mainQuestList.clear();
        HudTest::TearDown();
    }

    // The three states are animation numbers: the first plays while the goal of the object's quest
    // is open, the second once it is reached, the third when that quest is already past. 0 means
    // no animation, and the object is hidden.
    InfoMainObject* object(int id, int quest, int first, int second, int third = 0) {
        auto* made = new InfoMainObject();
        made->setIdx(id);
        made->setQuestIdx(quest);
        made->setQuestState(1, first);
        made->setQuestState(2, second);
        made->setQuestState(3, third);
        made->setName("Elder");
        objects.pushBack(made);
        // The vector has taken its own reference, so the one from new is dropped. The returned
        // pointer stays valid as long as the fixture.
        made->release();
        return made;
    }

    // setInfo comes after the record is complete, so names and states must be set before this call
    // or be followed by a redraw.
    CellMainObject* figure(InfoMainObject* record) {
        CellMainObject* cell = CellMainObject::create();
        cell->setInfo(record);
        hud()->addChild(cell);
        return cell;
    }

    static std::string playing(platform::SkeletonAnimation* skeleton) {
        // Object and marker animations are both looked up on track 1. A missing skeleton or an
        // idle track gives an empty name, which fails a comparison without crashing.
        platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(1) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }

    platform::RefVector<InfoMainObject> objects;
};

TEST_F(FieldCellsTest, APortraitNotOwnedShowsAQuestionMarkOrItsOwnPictureInGrey) {
    CellPortrait* cell = CellPortrait::create();
    hud()->addChild(cell);
    EXPECT_EQ(cell->getContentSize(), platform::Size(126.0f, 126.0f));
    InfoPortrait portrait;
    portrait.setIdx(7);
    // For a portrait not owned, 1 asks for the question mark and 0 for the portrait's own picture,
    // tinted grey.
    portrait.setIconDefaultState(1);
    portrait.setIsNew(true);
    cell->drawUI(&portrait);
    EXPECT_EQ(cell->getIcon()->getSpriteFrameName(), "question.png");
    EXPECT_TRUE(cell->getAlarm()->isVisible());

    portrait.setIconDefaultState(0);
    portrait.setIsNew(false);
    cell->drawUI(&portrait);
    EXPECT_EQ(cell->getIcon()->getSpriteFrameName(), "ui107_s.png");
    EXPECT_EQ(cell->getIcon()->getColor(), platform::Color3B(125, 125, 125));
    EXPECT_FALSE(cell->getAlarm()->isVisible());

    // A list cell reused for an empty slot shows the default picture and changes nothing else.
    cell->drawUI(nullptr);
    EXPECT_EQ(cell->getIcon()->getSpriteFrameName(), "Default.png");
    EXPECT_EQ(cell->getIcon()->getColor(), platform::Color3B(125, 125, 125));

    // Owning the portrait turns the tint white. The null draw after it must leave that white
    // alone, just as the earlier one left the grey, so the colour is carried over and not reset.
    portrait.setIsOpen(true);
    cell->drawUI(&portrait);
    EXPECT_EQ(cell->getIcon()->getColor(), platform::Color3B::WHITE);
    cell->drawUI(nullptr);
    EXPECT_EQ(cell->getIcon()->getSpriteFrameName(), "Default.png");
    EXPECT_EQ(cell->getIcon()->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(cell->getPortrait(), &portrait) << "no record keeps the last one";
}

TEST_F(FieldCellsTest, TheCurrentQuestsObjectsPlayTheirStateAndCarryTheMarkers) {
    // Object 4 is where quest 20 is pursued and object 5 is where it is handed in. The third
    // figure belongs to quest 19, already past, so its third state applies.
    CellMainObject* target = figure(object(4, 20, 3, 6));
    CellMainObject* handIn = figure(object(5, 20, 3, 6));
    CellMainObject* bystander = figure(object(6, 19, 0, 0, 3));
    // The animation name is built from the object's id in two digits and the state number: object
    // 4 in state 3 plays obj_04_3.
    EXPECT_EQ(playing(target->getSkeleton()), "obj_04_3");
    EXPECT_EQ(target->getMarker()->getTag(), CellMainObject::kMarkerTarget);
    EXPECT_TRUE(target->getMarker()->isVisible());
    EXPECT_EQ(playing(target->getMarker()), "exclamation_green");
    EXPECT_EQ(handIn->getMarker()->getTag(), CellMainObject::kMarkerNone);
    EXPECT_FALSE(handIn->getMarker()->isVisible());
    EXPECT_EQ(playing(bystander->getSkeleton()), "obj_06_3") << "an earlier quest's object shows its third state";
    EXPECT_EQ(target->getNameLabel()->getString(), "Elder");

    UserInfo::getInstance().mainQuestCount = 2;
    // Changing the count alone alters nothing on screen. After the redraw the marker passes from
    // object 4 to object 5, which also moves on to its second state.
    for (CellMainObject* cell : {target, handIn, bystander}) cell->drawObject();
    EXPECT_EQ(playing(handIn->getSkeleton()), "obj_05_6");
    EXPECT_EQ(handIn->getMarker()->getTag(), CellMainObject::kMarkerComplete);
    EXPECT_EQ(playing(handIn->getMarker()), "question_green");
    EXPECT_EQ(target->getMarker()->getTag(), CellMainObject::kMarkerNone);
    EXPECT_EQ(bystander->getMarker()->getTag(), CellMainObject::kMarkerNone);
}

TEST_F(FieldCellsTest, AStateWithoutAnimationHidesTheObjectAndAMissingQuestShowsNoMarker) {
    // With the goal still open the first state counts, and it is 0; the 6 for the reached goal
    // does not keep the object visible.
    CellMainObject* hidden = figure(object(4, 20, 0, 6));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->getSkeleton()->isVisible());

    // No quest 21 is in the table. The object still plays its own state, but there is no quest
    // record that could give it a marker.
    UserInfo::getInstance().mainQuestIdx = 21;
    CellMainObject* later = figure(object(4, 21, 3, 6));
    EXPECT_TRUE(later->isVisible());
    EXPECT_FALSE(later->getMarker()->isVisible());
    EXPECT_EQ(later->getMarker()->getTag(), CellMainObject::kMarkerNone);
}

// The HUD's minimap points at the field's main-quest figures; a figure's dot shows while its
// marker does, with the marker's kind.
TEST_F(FieldCellsTest, TheMinimapDotsOfTheQuestFiguresFollowTheirMarkers) {
    addFrame("battle_map_point.png", 12, 12);
    addFrame("battle_map_quest1.png", 12, 12);
    addFrame("battle_map_quest2.png", 12, 12);
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene->getField(), nullptr);
    scene->getField()->setContentSize(platform::Size(2000, 1000));
    CellMainObject* target = figure(object(4, 20, 3, 6));
    CellMainObject* handIn = figure(object(5, 20, 3, 6));
    // The figures must be in the scene's list before setMinimapUI, since the dots are made from
    // that list when it is called.
    scene->mainObjectCells.pushBack(target);
    scene->mainObjectCells.pushBack(handIn);
    hud()->setMinimapUI();
    // Dots are matched by the figure they track, not by position or order, and null means that the
    // figure got no dot.
    const auto dotOf = [this](const CellMainObject* cell) -> MinimapItem* {
        for (MinimapItem* point : hud()->miniMapItems)
            if (point->trackedMainObject.get() == cell) return point;
        return nullptr;
    };
    MinimapItem* targetDot = dotOf(target);
    MinimapItem* handInDot = dotOf(handIn);
    ASSERT_NE(targetDot, nullptr);
    ASSERT_NE(handInDot, nullptr);
    // A dot takes over its figure's marker during a frame, so one frame has to pass after each
    // redraw before it is checked.
    support::stepFrames(1);
    EXPECT_TRUE(targetDot->isVisible()) << "the quest's target carries the start marker";
    EXPECT_EQ(targetDot->getSpriteFrameName(), "battle_map_quest1.png");
    EXPECT_FALSE(handInDot->isVisible()) << "no marker, no dot";

    UserInfo::getInstance().mainQuestCount = 2;
    for (CellMainObject* cell : {target, handIn}) cell->drawObject();
    support::stepFrames(1);
    EXPECT_FALSE(targetDot->isVisible());
    EXPECT_TRUE(handInDot->isVisible()) << "the hand-in carries the finish marker";
    EXPECT_EQ(handInDot->getSpriteFrameName(), "battle_map_quest2.png");

    // The list is emptied and the minimap rebuilt so that no dot goes on tracking this test's
    // figures.
    scene->mainObjectCells.clear();
    hud()->setMinimapUI();
}

TEST_F(FieldCellsTest, TheShadowEventShowsTheShadowAtItsScaleAndAnEmptyNameHidesThePlate) {
    InfoMainObject* record = object(4, 20, 3, 6);
    // Emptied before the figure is made, because the name plate is decided when the record is
    // drawn.
    record->setName("");
    CellMainObject* cell = figure(record);
    EXPECT_FALSE(cell->getNamePlate()->isVisible());
    EXPECT_FALSE(cell->getShadow()->isVisible());
    platform::SkeletonEvent other;
    // Events with another name must leave the shadow hidden; only the shadow event turns it on,
    // with its float value as the scale.
    other.name = "step";
    cell->spineEventListener(nullptr, other);
    EXPECT_FALSE(cell->getShadow()->isVisible());
    platform::SkeletonEvent shadow;
    shadow.name = "shadow";
    shadow.floatValue = 1.5f;
    cell->spineEventListener(nullptr, shadow);
    EXPECT_TRUE(cell->getShadow()->isVisible());
    EXPECT_FLOAT_EQ(cell->getShadow()->getScale(), 1.5f);
    // The shadow lies centred under the object's feet, as the heroes' do.
    const platform::Rect spot = cell->getShadow()->getBoundingBox();
    EXPECT_NEAR(spot.getMidX(), 0.5f, 0.01f);
    EXPECT_NEAR(spot.getMidY(), 0.0f, 0.01f);
}

TEST_F(FieldCellsTest, TheTalkBoxSpeaksForItsObjectUntilHiddenOrRedrawn) {
    CellMainObject* cell = figure(object(4, 20, 3, 6));
    TalkBox* box = cell->getTalkBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getKind(), 1);
    EXPECT_EQ(box->getPosition(), platform::Vec2(0.0f, 200.0f));
    cell->showTalkBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getOwner(), cell);
    cell->hideTalkBox();
    EXPECT_FALSE(box->isVisible());
    // Opened once more so that the redraw, and not the earlier hide, is what closes the box.
    cell->showTalkBox();
    cell->drawObject();
    EXPECT_FALSE(box->isVisible()) << "a redraw for new progress closes the box";
}

TEST_F(FieldCellsTest, TheGuideArrowPointsAtTheObjectThatStartsTheQuestFromTheThirdQuestOn) {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    struct Case {
        const char* name;
        int objectQuest;
        int count;  // 2 reaches the goal: the target's marker gives way to the hand-in's
        float x;
        bool shown;
        bool clamped;
    };
    // The cases differ from the first by one thing each: an object of quest 2 instead of 3, a
    // position 400 past the right edge, or a count that reaches the goal.
    const Case cases[] = {
        {"on screen", 3, 1, 200.0f, true, false},
        {"a tutorial quest's object", 2, 1, 200.0f, false, false},
        {"past the right edge", 3, 1, visible.width + 400.0f, true, true},
        {"a goal reached", 3, 2, 200.0f, false, false},
    };
    GameScene* scene = GameScene::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the figure is made, since the marker that the arrow depends on is chosen when
        // the figure is drawn.
        UserInfo::getInstance().mainQuestCount = c.count;
        // The object's quest, 2 or 3, lies before the current quest 20, so the third state
        // applies; it is 6 here because 0 would hide the object. Its id 4 is what makes it the
        // target of quest 20.
        CellMainObject* target = figure(object(4, c.objectQuest, 3, 6, 6));
        target->setPosition(c.x, 300.0f);
        scene->setMainObject(target);
        hud()->steerGuideArrow();
        platform::SkeletonAnimation* arrow = hud()->getTutorialArrow();
        if (!c.shown) {
            // The arrow may not have been created yet or may be hidden from an earlier case; both
            // count as not shown.
            EXPECT_TRUE(arrow == nullptr || !arrow->isVisible());
        } else {
            ASSERT_NE(arrow, nullptr);
            EXPECT_TRUE(arrow->isVisible());
            const platform::Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
            // Off-screen the arrow stops at the visible width and turns towards the object. On
            // screen it stands at the object's x, unturned, at 0.8 of the object's height above
            // it.
            EXPECT_FLOAT_EQ(arrow->getPositionX(), c.clamped ? visible.width : world.x);
            EXPECT_FLOAT_EQ(arrow->getPositionY(), world.y + 0.8f * target->getContentSize().height);
            if (c.clamped)
                EXPECT_NE(arrow->getRotation(), 0.0f) << "turned towards the object off-screen";
            else
                EXPECT_EQ(arrow->getRotation(), 0.0f);
        }
        // The scene lets go of the figure before it is removed below, and the next case starts
        // with the arrow hidden.
        scene->setMainObject(nullptr);
        hud()->steerGuideArrow();
        EXPECT_FALSE(hud()->getTutorialArrow() != nullptr && hud()->getTutorialArrow()->isVisible())
            << "no object, no arrow";
        target->removeFromParent();
    }
}

TEST_F(FieldCellsTest, TheRewardFlyInEndsOnTheInventoryButtonAndPulsesItsIcon) {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    platform::Sprite* flier = hud()->getMailFlySprite();
    ZubNode::ZubButtonItem* inventory = hud()->getBottomMenuButton(3);
    ASSERT_NE(flier, nullptr);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(inventory->icon, nullptr);
    // The menu's own icon moves settle first.
    for (int i = 0; i < 120; ++i) platform::Director::getInstance()->step(1.0f / 60.0f);
    // Read after the menu has settled, because the pulse is measured against this scale and must
    // return to it.
    const float iconScale = inventory->icon->getScale();
    hud()->showMailboxEffect();
    EXPECT_TRUE(flier->isVisible());
    EXPECT_FLOAT_EQ(flier->getScale(), 2.0f);
    EXPECT_EQ(flier->getOpacity(), 255);
    EXPECT_FLOAT_EQ(flier->getPositionX(), 0.5f * visible.width);
    EXPECT_FLOAT_EQ(flier->getPositionY(), 0.6f * visible.height);

    // 39 frames are 0.65 seconds, by which time the flight has reached its end point but the fade
    // is not over.
    for (int i = 0; i < 39; ++i) platform::Director::getInstance()->step(1.0f / 60.0f);
    const platform::Rect box = inventory->getBoundingBox();
    // The flying sprite and the button have different parents, so the button's centre goes through
    // world space into the sprite's space. The landing point is 20 right of it and 20 above.
    const platform::Vec2 centre = flier->getParent()->convertToNodeSpace(
        inventory->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY())));
    EXPECT_NEAR(flier->getPositionX(), centre.x + 20.0f, 0.5f);
    EXPECT_NEAR(flier->getPositionY(), centre.y + 20.0f, 0.5f);
    EXPECT_LT(flier->getOpacity(), 255) << "fading at the end";
    // The pulse grows the icon by 0.3 over its own scale, whatever that scale is, and settles back.
    float peak = iconScale;
    // 21 more frames bring the total to one second. The highest scale is sampled frame by frame,
    // since the swelling is over again by the end.
    for (int i = 0; i < 21; ++i) {
        platform::Director::getInstance()->step(1.0f / 60.0f);
        peak = std::max(peak, inventory->icon->getScale());
    }
    EXPECT_NEAR(peak, iconScale + 0.3f, 0.01f) << "the icon swells on arrival";
    EXPECT_FLOAT_EQ(inventory->icon->getScale(), iconScale);
    EXPECT_EQ(flier->getOpacity(), 0);
}

TEST_F(FieldCellsTest, ArrivingAtThePubKeepsTheFieldToComeBackToAndClearsTheFieldWidgets) {
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        int x, y, dungeon;
        int prevX, prevY;
    };
    // From the pub itself the field to come back to stays as it was.
    const Case cases[] = {{30, 20, 7, 30, 20}, {1115, 1115, 0, 30, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        user.fieldX = c.x;
        user.fieldY = c.y;
        user.fieldDungeonIdx = c.dungeon;
        // Floor and direction get values other than those expected after arrival, so the checks
        // for 0 and -1 prove a reset.
        user.setPubDungeonFloorNum(2);
        user.setLocalMoveDirection(4);
        // The scene's counter keeps running across the cases, so the check compares with its value
        // just before the arrival.
        const int moves = GameScene::getInstance()->getMoveAnimationStarts();
        hud()->recvPubInfo("");
        EXPECT_EQ(user.fieldX, 1115);
        EXPECT_EQ(user.fieldY, 1115);
        EXPECT_EQ(user.prevFieldX, c.prevX);
        EXPECT_EQ(user.prevFieldY, c.prevY);
        // Unlike the coordinates, the dungeon index is expected to follow the place just left in
        // both cases: 7, then 0.
        EXPECT_EQ(user.prevFieldDungeonIdx, c.dungeon);
        EXPECT_EQ(user.fieldDungeonIdx, 0);
        EXPECT_EQ(user.savedFieldX, c.x);
        EXPECT_EQ(user.getPubDungeonFloorNum(), 0);
        EXPECT_EQ(user.getLocalMoveDirection(), -1);
        EXPECT_EQ(GameScene::getInstance()->getMoveAnimationStarts(), moves + 1);
        QuestProgressNew* box = hud()->getMainQuestBox();
        // Visibility is checked only if the box exists and holds a quest; otherwise this step
        // asserts nothing.
        if (box != nullptr && box->getQuest() != nullptr) { EXPECT_FALSE(box->isVisible()); }
    }
    // TearDown restores the quest progress but not these fields, so they are put back here for
    // later tests.
    user.prevFieldX = 0;
    user.prevFieldY = 0;
    user.prevFieldDungeonIdx = 0;
    user.savedFieldX = 0;
    user.savedFieldY = 0;
    user.setLocalMoveDirection(-1);
}

}  // namespace
