#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/main_scene_fixture.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

using scene_test::MainSceneTest;

class FieldPositionTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        saved = {user.fieldDungeonIdx, user.fieldX, user.fieldY};
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = saved[0];
        user.fieldX = saved[1];
        user.fieldY = saved[2];
        user.setPubDungeonFloorNum(0);
        GameManager::getInstance().world().worldMap.clear();
        MainSceneTest::TearDown();
    }

    static void standAt(int x, int y, int dungeon = 0) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = dungeon;
        user.fieldX = x;
        user.fieldY = y;
    }

    static InfoWorldMap* addField(int x, int y, int type, int level = 1) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(type);
        field->setLevel(level);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return field;
    }

    GameScene* scene = nullptr;
    std::vector<int> saved;
};

TEST_F(FieldPositionTest, EachContentCodeAnswersItsOwnPredicateOnly) {
    using Test = bool (GameScene::*)() const;
    const struct {
        const char* name;
        Test test;
        int code;
    } contents[] = {
        {"tower", &GameScene::isDungeonTower, 1000},
        {"egg", &GameScene::isDungeonEgg, 1001},
        {"carrot", &GameScene::isDungeonCarrot, 1002},
        {"defense", &GameScene::isDungeonDefense, 1003},
        {"guild raid", &GameScene::isDungeonGuildRaid, 1103},
        {"lab", &GameScene::isDungeonContaminatedLab, 1109},
        {"creature park", &GameScene::isDungeonMonPark, 1111},
        {"minimap", &GameScene::isDungeonMinimap, 1112},
        {"ruins", &GameScene::isDungeonRuinsExpedition, 1113},
        {"buff select", &GameScene::isDungeonBuffSelect, 1114},
        {"pub", &GameScene::isPub, 1115},
        {"ancient boss", &GameScene::isDungeonAncientBoss, 1117},
        {"halloween", &GameScene::isDungeonHalloween, 1118},
        {"mirror map", &GameScene::isDungeonMirrorMap, 1119},
        {"creature dungeon", &GameScene::isDungeonZuvuvor, 1120},
        {"indiana", &GameScene::isDungeonIndiana, 1121},
        {"tribe tower", &GameScene::isDungeonTribeTower, 1122},
        {"gm raid", &GameScene::isDungeonGMRaid, 2222},
    };
    for (const auto& place : contents) {
        SCOPED_TRACE(place.name);
        standAt(place.code, place.code);
        for (const auto& other : contents) EXPECT_EQ((scene->*other.test)(), other.code == place.code) << other.name;
        EXPECT_EQ(scene->isAllTypsDungeon(), place.code != 1115);
        EXPECT_FALSE(scene->isDungeon());
    }
    // Guild-raid tile 3 only as (1103, 1103); a mixed pair is no content at all.
    standAt(1103, 1104);
    for (const auto& other : contents) EXPECT_FALSE((scene->*other.test)()) << other.name;
    EXPECT_FALSE(scene->isAllTypsDungeon());

    standAt(1115, 1115);
    UserInfo::getInstance().setPubDungeonFloorNum(2);
    EXPECT_TRUE(scene->isDungeonPub());
    EXPECT_TRUE(scene->isAllTypsDungeon());
    UserInfo::getInstance().setPubDungeonFloorNum(0);
    standAt(3, 4, 7);
    EXPECT_TRUE(scene->isDungeon());
    EXPECT_TRUE(scene->isAllTypsDungeon());
}

TEST_F(FieldPositionTest, TypeZeroStandsForTheFieldShownNowExceptForDungeonFields) {
    scene->setCurrentFieldType(7);
    EXPECT_TRUE(scene->isEntryField(0));
    EXPECT_FALSE(scene->isBattleField(0));
    EXPECT_FALSE(scene->isDungeonField(0));
    scene->setCurrentFieldType(1);
    EXPECT_FALSE(scene->isEntryField(0));
    EXPECT_TRUE(scene->isBattleField(0));
    EXPECT_TRUE(scene->isBattleField());
    const struct {
        int type;
        bool entry, battle, dungeon;
    } types[] = {{2, false, false, false},  {3, true, false, false},  {4, false, true, true},
                 {108, false, false, false}, {116, true, false, false}, {117, false, true, true},
                 {109, false, true, true},   {9, false, true, false}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(scene->isEntryField(c.type), c.entry);
        EXPECT_EQ(scene->isBattleField(c.type), c.battle);
        EXPECT_EQ(scene->isDungeonField(c.type), c.dungeon);
    }
}

TEST_F(FieldPositionTest, AContentKeepsTheFieldTheTeamCameFrom) {
    InfoWorldMap* field = addField(12, 7, 1);
    InfoWorldMap* tower = addField(1000, 1000, 8);
    standAt(12, 7);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentWorldMap(), field);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);
    standAt(1000, 1000);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentWorldMap(), tower);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);

    // A hole in the map shows nothing and keeps the field.
    addField(13, 7, -1);
    standAt(13, 7);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentWorldMap(), nullptr);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);
}

TEST_F(FieldPositionTest, ADungeonShowsItsTileAndItsEntranceField) {
    InfoWorldMap* entrance = addField(20, 9, 3);
    entrance->setFieldIdx(31);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(31);
    dungeon->setX(20);
    dungeon->setY(9);
    WorldTables& world = GameManager::getInstance().world();
    world.dungeonMap.adopt(31, dungeon);
    standAt(20, 9);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), dungeon) << "an entrance field names its dungeon";

    standAt(2, 3, 31);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), dungeon);
    EXPECT_EQ(scene->getCurrentFieldMap(), entrance);

    // A field dungeon whose entrance field is missing shows nothing at all.
    auto* lost = new InfoDungeon();
    lost->setIdx(10001);
    lost->setX(60);
    lost->setY(60);
    world.dungeonMap.adopt(10001, lost);
    standAt(1, 1, 10001);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), nullptr);
    EXPECT_EQ(scene->getCurrentFieldMap(), nullptr);
    EXPECT_EQ(scene->getCurrentWorldMap(), nullptr);
    world.dungeonMap.clear();
}

TEST_F(FieldPositionTest, ADangerZoneIsFiftyLevelsAboveTheTeamsAverage) {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> heroes;
    const int levels[] = {100, 120, 131};
    for (int i = 0; i < 3; ++i) {
        auto* hero = new InfoUnit();
        hero->setIdx(701 + i);
        hero->setLevel(levels[i]);
        heroes.push_back(hero);
    }
    user.setCharacters(heroes);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
    user.clearDeckInfos();
    DeckInfo* team = user.getDeckInfo(0);
    ASSERT_NE(team, nullptr);
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) team->setUnit(slot, slot < 3 ? 701 + slot : 0);
    addField(40, 10, 1, 167);
    addField(41, 10, 1, 166);
    const int account = user.getAccountLevel();
    const struct {
        int x, accountLevel;
        bool danger;
    } cases[] = {{40, 49, true}, {40, 50, false}, {41, 49, false}, {42, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x * 100 + c.accountLevel);
        user.setAccountLevel(c.accountLevel);
        EXPECT_EQ(scene->isDangerZone(c.x, 10), c.danger);
    }
    user.setAccountLevel(account);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
    user.setCharacters({});
}

}  // namespace
