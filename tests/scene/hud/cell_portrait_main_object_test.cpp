#include <gtest/gtest.h>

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
#include "scene/town/talk_box.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"

namespace {

class FieldCellsTest : public scene_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_NE(runGameScene(), nullptr);
        addFrame("Default.png", 90, 90);
        addFrame("question.png", 90, 90);
        addFrame("ui107_s.png", 90, 90);
        addFrame("battle_shadow.png", 20, 10);
        writeSkeleton("res/mainquest/main_obj", {"obj_04_3", "obj_04_6", "obj_05_3", "obj_05_6", "obj_06_3"});
        writeSkeleton("res/ui/town/condition_icon", {"exclamation_green", "question_green"});
        // Quest 20 asks for object 4 and is handed in at object 5, two kills long.
        auto* quest = new InfoMainQuest();
        quest->setIdx(20);
        quest->setQuestIdx(4);
        quest->setCompleteIdx(5);
        quest->setQuestCount(2);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 20;
        user.mainQuestCount = 1;
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        GameManager::getInstance().story().mainQuestList.clear();
        HudTest::TearDown();
    }

    InfoMainObject* object(int id, int quest, int first, int second, int third = 0) {
        auto* made = new InfoMainObject();
        made->setIdx(id);
        made->setQuestIdx(quest);
        made->setQuestState(1, first);
        made->setQuestState(2, second);
        made->setQuestState(3, third);
        made->setName("Elder");
        objects.pushBack(made);
        made->release();
        return made;
    }

    CellMainObject* figure(InfoMainObject* record) {
        CellMainObject* cell = CellMainObject::create();
        cell->setInfo(record);
        hud()->addChild(cell);
        return cell;
    }

    static std::string playing(platform::SkeletonAnimation* skeleton) {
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

    portrait.setIsOpen(true);
    cell->drawUI(&portrait);
    EXPECT_EQ(cell->getIcon()->getColor(), platform::Color3B::WHITE);
    cell->drawUI(nullptr);
    EXPECT_EQ(cell->getIcon()->getSpriteFrameName(), "Default.png");
    EXPECT_EQ(cell->getPortrait(), &portrait) << "no record keeps the last one";
}

TEST_F(FieldCellsTest, TheCurrentQuestsObjectsPlayTheirStateAndCarryTheMarkers) {
    CellMainObject* target = figure(object(4, 20, 3, 6));
    CellMainObject* handIn = figure(object(5, 20, 3, 6));
    CellMainObject* bystander = figure(object(6, 19, 0, 0, 3));
    EXPECT_EQ(playing(target->getSkeleton()), "obj_04_3");
    EXPECT_EQ(target->getMarker()->getTag(), CellMainObject::kMarkerTarget);
    EXPECT_TRUE(target->getMarker()->isVisible());
    EXPECT_EQ(playing(target->getMarker()), "exclamation_green");
    EXPECT_EQ(handIn->getMarker()->getTag(), CellMainObject::kMarkerNone);
    EXPECT_FALSE(handIn->getMarker()->isVisible());
    EXPECT_EQ(playing(bystander->getSkeleton()), "obj_06_3") << "an earlier quest's object shows its third state";
    EXPECT_EQ(target->getNameLabel()->getString(), "Elder");

    UserInfo::getInstance().mainQuestCount = 2;
    for (CellMainObject* cell : {target, handIn, bystander}) cell->drawObject();
    EXPECT_EQ(playing(handIn->getSkeleton()), "obj_05_6");
    EXPECT_EQ(handIn->getMarker()->getTag(), CellMainObject::kMarkerComplete);
    EXPECT_EQ(playing(handIn->getMarker()), "question_green");
    EXPECT_EQ(target->getMarker()->getTag(), CellMainObject::kMarkerNone);
    EXPECT_EQ(bystander->getMarker()->getTag(), CellMainObject::kMarkerNone);
}

TEST_F(FieldCellsTest, AStateWithoutAnimationHidesTheObjectAndAMissingQuestShowsNoMarker) {
    CellMainObject* hidden = figure(object(4, 20, 0, 6));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->getSkeleton()->isVisible());

    UserInfo::getInstance().mainQuestIdx = 21;
    CellMainObject* later = figure(object(4, 21, 3, 6));
    EXPECT_TRUE(later->isVisible());
    EXPECT_FALSE(later->getMarker()->isVisible());
    EXPECT_EQ(later->getMarker()->getTag(), CellMainObject::kMarkerNone);
}

TEST_F(FieldCellsTest, TheShadowEventShowsTheShadowAtItsScaleAndAnEmptyNameHidesThePlate) {
    InfoMainObject* record = object(4, 20, 3, 6);
    record->setName("");
    CellMainObject* cell = figure(record);
    EXPECT_FALSE(cell->getNamePlate()->isVisible());
    EXPECT_FALSE(cell->getShadow()->isVisible());
    platform::SkeletonEvent other;
    other.name = "step";
    cell->spineEventListener(nullptr, other);
    EXPECT_FALSE(cell->getShadow()->isVisible());
    platform::SkeletonEvent shadow;
    shadow.name = "shadow";
    shadow.floatValue = 1.5f;
    cell->spineEventListener(nullptr, shadow);
    EXPECT_TRUE(cell->getShadow()->isVisible());
    EXPECT_FLOAT_EQ(cell->getShadow()->getScale(), 1.5f);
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
    cell->showTalkBox();
    cell->drawObject();
    EXPECT_FALSE(box->isVisible()) << "a redraw for new progress closes the box";
}

}  // namespace
