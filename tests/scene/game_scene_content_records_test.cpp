/*
 * Checks which dungeon-pet and event-dungeon record the scene picks for a player's level, using
 * rows the tests make themselves. The fixture starts a game scene on top of the shared main-scene
 * setup; a test adopts its rows into the GameManager tables and then asks the scene for the
 * current record. Those tables and the event level in UserInfo are shared by the whole process, so
 * teardown resets them before the base fixture goes down.
 */
#include <gtest/gtest.h>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/events/event_tables.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"

namespace {

using scene_test::MainSceneTest;

class ContentRecordsTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        GameManager::getInstance().dungeons().petList.clear();
        GameManager::getInstance().events().dungeonEventList.clear();
        UserInfo::getInstance().setDungeonEventLevel(0);
        MainSceneTest::TearDown();
    }
    GameScene* scene = nullptr;
};

TEST_F(ContentRecordsTest, APlayerPastTheLastLevelPlaysTheLastRecord) {
    for (int level : {1, 2, 3}) {
        auto* pet = new InfoDungeonPet();
        pet->setLevel(level);
        GameManager::getInstance().dungeons().petList.adopt(pet);
    }
    // Level 2 has its own row and gets it; level 9 lies past the highest row, 3, and falls back to
    // that one.
    ASSERT_NE(scene->getCurrentDungeonPet(2), nullptr);
    EXPECT_EQ(scene->getCurrentDungeonPet(2)->getLevel(), 2);
    ASSERT_NE(scene->getCurrentDungeonPet(9), nullptr);
    EXPECT_EQ(scene->getCurrentDungeonPet(9)->getLevel(), 3);
}

TEST_F(ContentRecordsTest, TheEventDungeonStartsANewPlayerOnTheTablesFirstLevel) {
    for (int level : {4, 5}) {
        auto* stage = new InfoDungeonEvent();
        stage->setLevel(level);
        GameManager::getInstance().events().dungeonEventList.adopt(stage);
    }
    UserInfo& user = UserInfo::getInstance();
    // Level 0 stands for a player who has not started: the lookup yields row 4 and also writes 4
    // into UserInfo. Level 8 is answered with row 5, but the stored 8 stays.
    user.setDungeonEventLevel(0);
    ASSERT_NE(scene->getCurrentDungeonEvent(), nullptr);
    EXPECT_EQ(scene->getCurrentDungeonEvent()->getLevel(), 4);
    EXPECT_EQ(user.getDungeonEventLevel(), 4);
    user.setDungeonEventLevel(8);
    ASSERT_NE(scene->getCurrentDungeonEvent(), nullptr);
    EXPECT_EQ(scene->getCurrentDungeonEvent()->getLevel(), 5);
    EXPECT_EQ(user.getDungeonEventLevel(), 8) << "a level reached is kept";
}

}  // namespace
