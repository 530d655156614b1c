#include <gtest/gtest.h>

#include "features/world_map/world_map_fixture.h"
#include <algorithm>
#include <string>
#include <vector>
#include <tuple>

#include "data/characters/character_rows.h"
#include "data/characters/info_character.h"
#include "data/equipment/equipment_rows.h"
#include "data/world/info_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/world/info_world_map.h"
#include "scene/hud/mini_map_tile.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"

namespace {

using world_map_test::WorldMapTest;

class WorldMapDungeonTest : public WorldMapTest {
protected:
    void TearDown() override {
        UserInfo::getInstance().fieldDungeonIdx = 0;
        UserInfo::getInstance().setPubDungeonFloorNum(0);
        UserInfo::getInstance().getPubDungeonFloor().clear();
        WorldMapTest::TearDown();
    }
    // The team inside dungeon 801 on floor cell (1, 1); its floors at (1, 1), (2, 1) and (8, 10).
    WorldMapPopup* enter() {
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_539"] = "DUNGEON MAP";
        Language::SetTextTable(0, texts);
        field(7, 7, 3, 2, {{"f_idx", "801"}});
        for (const auto& [num, x, y] : {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{3, 8, 10}})
            EXPECT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, num, x, y)));
        WorldMapPopup* map = start(7, 7);
        standInDungeon(801, 1, 1);
        return map;
    }
};

TEST_F(WorldMapDungeonTest, TheDungeonGridHasEightByTenTilesFromTheTopLeft) {
    WorldMapPopup* map = start();
    EXPECT_EQ(map->getDungeonTile(0, 5), nullptr);
    EXPECT_EQ(map->getDungeonTile(9, 5), nullptr);
    EXPECT_EQ(map->getDungeonTile(1, 11), nullptr);
    ASSERT_NE(map->getDungeonTile(8, 10), nullptr);
    EXPECT_EQ(map->getDungeonTile(8, 10)->getPosition(), platform::Vec2(630, 90));
    EXPECT_EQ(map->getDungeonTile(1, 1)->getPosition(), platform::Vec2(0, 900));
}

TEST_F(WorldMapDungeonTest, TheDungeonMapDrawsTheCurrentDungeonsFloors) {
    WorldMapPopup* map = enter();
    ASSERT_NE(GameScene::getInstance()->getCurrentDungeon(), nullptr);
    map->showDungeonMapPopup();
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(map->getDungeonView()->isVisible());
    EXPECT_FALSE(map->getMapView()->isVisible());
    EXPECT_EQ(map->getTitleLabel()->getString(), "DUNGEON MAP");
    EXPECT_EQ(map->getZoomLabel()->getString(), "100%");
    EXPECT_FALSE(map->getLapTimeButton()->isVisible());
    EXPECT_FALSE(map->getOfflineBox()->isVisible());
    EXPECT_TRUE(map->getDungeonTile(1, 1)->isVisible());
    EXPECT_TRUE(map->getDungeonTile(8, 10)->isVisible());
    EXPECT_FALSE(map->getDungeonTile(3, 3)->isVisible());
    EXPECT_EQ(map->getDungeonTile(2, 1)->getRecord(), GameScene::getInstance()->getCurrentDungeon()->getMapInfo(2, 1));
    // Drawn again, each tile keeps one record and no figure piles up.
    map->drawDungeonInfo();
    int figures = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 10; ++r)
            if (map->getDungeonTile(c, r)->getBossFigure().skeleton != nullptr) ++figures;
    EXPECT_LE(figures, 3);
    map->hidePopup();
    EXPECT_FALSE(map->isVisible());
}

// The 720 by 900 grid fits the full view, so neither map takes a drag then; with the panel up the
// view is lower than the grid and scrolls again, the pub-dungeon map as the dungeon map.
TEST_F(WorldMapDungeonTest, AGridThatFitsItsViewTakesNoDragOnEitherMap) {
    WorldMapPopup* map = enter();
    InfoWorldMap* floor = GameScene::getInstance()->getCurrentDungeon()->getMapInfo(2, 1);
    ASSERT_NE(floor, nullptr);
    const struct {
        const char* name;
        void (WorldMapPopup::*open)();
        void (WorldMapPopup::*draw)();
    } maps[] = {{"dungeon", &WorldMapPopup::showDungeonMapPopup, &WorldMapPopup::drawDungeonInfo},
                {"pub dungeon", &WorldMapPopup::showDungeonPubMapPopup, &WorldMapPopup::drawDungeonPubInfo}};
    for (const auto& c : maps) {
        SCOPED_TRACE(c.name);
        platform::ScrollView* view = map->getDungeonView();
        // The other map left the view scrolling.
        view->setTouchEnabled(true);
        (map->*c.open)();
        EXPECT_FALSE(view->isTouchEnabled());
        map->selectTile(floor, false);
        ASSERT_TRUE(map->getInfoPanel()->isVisible());
        (map->*c.draw)();
        EXPECT_TRUE(view->isTouchEnabled());
        // The panel goes and the grid fits again.
        map->selectTile(floor, false);
        ASSERT_FALSE(map->getInfoPanel()->isVisible());
        (map->*c.draw)();
        EXPECT_FALSE(view->isTouchEnabled());
        map->hidePopup();
    }
}

// A boss floor shows its boss at its size and a floor with an elite monster that monster, each as one
// looping figure that a second draw replaces rather than adds to.
TEST_F(WorldMapDungeonTest, TheBossFloorShowsItsBossAndAnEliteFloorItsElite) {
    constexpr const char* kSkeleton = R"({"animations": [{"name": "idle", "duration": 1}, {"name": "wait", "duration": 1}]})";
    ASSERT_TRUE(loader_kit::loadRow("boss", false, loader_test::rowJson(character_rows::common(5001), {})));
    ASSERT_TRUE(loader_kit::loadRow(
        "monster", false, loader_test::rowJson(character_rows::with(character_rows::common(9001), {{"elite", "1"}}), {})));
    for (const char* file : {"res/character/boss/b5006", "res/character/monster/m9006"}) {
        resources.write(std::string(file) + ".json", kSkeleton);
        resources.write(std::string(file) + ".atlas", "");
    }
    WorldMapPopup* map = enter();
    // Floor 2 at (2, 1) is the dungeon's boss floor; floor 1 keeps its elite first monster.
    InfoWorldMap* bossFloor = GameScene::getInstance()->getCurrentDungeon()->getMapInfo(2, 1);
    ASSERT_NE(bossFloor, nullptr);
    bossFloor->setFieldType(5);
    bossFloor->setMonster(1, 5001);
    map->showDungeonMapPopup();
    map->drawDungeonInfo();
    const WorldMapTile* boss = map->getDungeonTile(2, 1);
    ASSERT_NE(boss->getBossFigure().skeleton, nullptr);
    ASSERT_NE(boss->getBossFigure().character, nullptr);
    EXPECT_EQ(boss->getBossFigure().character->getIdx(), 5001);
    EXPECT_FLOAT_EQ(boss->getBossFigure().skeleton->getScale(), 1.0f);
    EXPECT_EQ(boss->getEliteFigure().skeleton, nullptr) << "a boss floor shows no elite";
    const WorldMapTile* elite = map->getDungeonTile(1, 1);
    ASSERT_NE(elite->getEliteFigure().skeleton, nullptr);
    EXPECT_EQ(elite->getEliteFigure().character->getIdx(), 9001);
    EXPECT_FLOAT_EQ(elite->getEliteFigure().skeleton->getScale(), 0.8f);
    for (const WorldMapTile* tile : {boss, elite}) {
        int figures = 0;
        for (const platform::Node* child : tile->getChildren())
            if (dynamic_cast<const platform::SkeletonAnimation*>(child) != nullptr) ++figures;
        EXPECT_EQ(figures, 1);
    }
    // The large boss floor of a dungeon below 10000 draws its boss twice as large.
    bossFloor->setFieldType(6);
    map->drawDungeonInfo();
    ASSERT_NE(map->getDungeonTile(2, 1)->getBossFigure().skeleton, nullptr);
    EXPECT_FLOAT_EQ(map->getDungeonTile(2, 1)->getBossFigure().skeleton->getScale(), 2.0f);
    map->hidePopup();
}

// A dungeon's field on the world map lists the monsters of all its floors, each once, its boss
// first.
TEST_F(WorldMapDungeonTest, TheDungeonFieldListsEveryFloorsMonstersOnceBossFirst) {
    ASSERT_TRUE(loader_kit::loadRow("boss", false, loader_test::rowJson(character_rows::common(5001), {})));
    for (int id : {9001, 9002})
        ASSERT_TRUE(loader_kit::loadRow(
            "monster", false, loader_test::rowJson(character_rows::with(character_rows::common(id), {{"elite", "0"}}), {})));
    field(7, 7, 3, 2, {{"f_idx", "801"}});
    for (const auto& [num, x, y] : {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{3, 8, 10}})
        ASSERT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, num, x, y)));
    WorldMapPopup* map = start(1, 1);
    const InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(801);
    ASSERT_NE(dungeon, nullptr);
    ASSERT_EQ(dungeon->getFloors().size(), 3u);
    dungeon->getFloors()[0]->setMonster(1, 9001);
    dungeon->getFloors()[1]->setFieldType(5);
    dungeon->getFloors()[1]->setMonster(1, 5001);
    dungeon->getFloors()[2]->setMonster(1, 9001);
    dungeon->getFloors()[2]->setMonster(2, 9002);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(7, 7), false);
    std::vector<int> shown;
    for (const CellMonster* cell : map->getMonsterCells())
        if (cell->isVisible() && cell->info != nullptr) shown.push_back(cell->info->getIdx());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front(), 5001);
    std::sort(shown.begin() + 1, shown.end());
    EXPECT_EQ(shown, (std::vector<int>{5001, 9001, 9002}));
    map->hidePopup();
}

// A dungeon's field lists the equipment drop of its floor with the highest grade (the later of
// two equal ones), then the dungeon's own equipment, then every floor's rewards in floor order.
TEST_F(WorldMapDungeonTest, TheDungeonFieldListsItsBestFloorDropThenItsEquipmentThenTheFloorsRewards) {
    for (const auto& [idx, low, high] : {std::tuple{12, 2, 3}, std::tuple{13, 5, 6}, std::tuple{14, 5, 6}}) {
        std::string row = "{\"idx\": " + std::to_string(idx);
        for (int grade = 1; grade <= 6; ++grade)
            row += ", \"eg_per" + std::to_string(grade) + "\": " + (grade == low || grade == high ? "0.5" : "0");
        ASSERT_TRUE(loader_kit::loadRow("equipment_drop", false, row + "}"));
    }
    field(7, 7, 3, 2, {{"f_idx", "801"}});
    for (const auto& [num, drop] : {std::tuple{1, 13}, std::tuple{2, 12}, std::tuple{3, 14}, std::tuple{4, 0}})
        ASSERT_TRUE(loader_kit::loadRow("dungeon", false,
                                        world_rows::floor(801, num, num, 1,
                                                          {{"ed_idx", std::to_string(drop)},
                                                           {"d_idx1", std::to_string(510 + num)}})));
    ASSERT_TRUE(loader_kit::loadRow("equipment", false, equipment_rows::piece(1003, 1, 1, 2)));
    ASSERT_TRUE(loader_kit::loadRow("dungeon_attribution_item", false, R"({"dungeon_idx": 801, "equipment_idx": 1003})"));
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(7, 7), false);
    std::vector<std::string> shown;
    for (const CellItem* cell : map->getItemCells())
        if (cell->isVisible()) shown.push_back(std::to_string(cell->getRewardType()) + ":" + std::to_string(cell->getRewardIndex()));
    EXPECT_EQ(shown, (std::vector<std::string>{"11:14", "5:1003", "3:511", "3:512", "3:513", "3:514"}));
    map->hidePopup();
}

// The dungeon map's Move takes the team to the chosen floor inside the dungeon and closes the map.
TEST_F(WorldMapDungeonTest, MoveOnTheDungeonMapGoesToTheChosenFloor) {
    WorldMapPopup* map = enter();
    InfoWorldMap* target = GameScene::getInstance()->getCurrentDungeon()->getMapInfo(2, 1);
    ASSERT_NE(target, nullptr);
    target->setState(2);
    map->showDungeonMapPopup();
    map->selectTile(target, false);
    ASSERT_EQ(map->getSelectedTile(), target);
    map->onClick_Move(map->getMoveButton());
    EXPECT_EQ(UserInfo::getInstance().fieldDungeonIdx, 801);
    EXPECT_EQ(UserInfo::getInstance().fieldX, 2);
    EXPECT_EQ(UserInfo::getInstance().fieldY, 1);
    EXPECT_FALSE(map->isVisible());
}

// Neither dungeon map refreshes its Move button by the frame: a cleared floor's button stays as
// the panel drew it, disabled and unlabelled by the cool-down.
TEST_F(WorldMapDungeonTest, TheDungeonMapsLeaveTheMoveButtonAsThePanelDrewIt) {
    WorldMapPopup* map = enter();
    InfoWorldMap* target = GameScene::getInstance()->getCurrentDungeon()->getMapInfo(2, 1);
    ASSERT_NE(target, nullptr);
    target->setState(2);
    const struct {
        const char* name;
        void (WorldMapPopup::*open)();
        int fieldType;
        int coolDown;
    } cases[] = {
        {"a dungeon floor, no cool-down", &WorldMapPopup::showDungeonMapPopup, 3, -1},
        {"a battle floor under the cool-down", &WorldMapPopup::showDungeonMapPopup, 1, 5},
        {"a pub floor, no cool-down", &WorldMapPopup::showDungeonPubMapPopup, 3, -1},
        {"a pub battle floor under the cool-down", &WorldMapPopup::showDungeonPubMapPopup, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target->setFieldType(c.fieldType);
        UserInfo::getInstance().setRecycleTimeMoveMap(c.coolDown);
        (map->*c.open)();
        map->selectTile(target, false);
        ASSERT_TRUE(map->getMoveButton()->isVisible());
        seconds(0.5f);
        EXPECT_FALSE(map->getMoveButton()->isEnabled());
        EXPECT_EQ(moveText(map), "MOVE");
        map->hidePopup();
    }
}

// In a dungeon the mini map's cells beyond the 8 by 10 grid are black, not the world's sea under
// a light fog; the grid's own cells keep the dungeon map's look.
TEST_F(WorldMapDungeonTest, TheMiniMapShowsTheCellsBeyondTheDungeonGridBlack) {
    WorldMapPopup* map = enter();
    GameScene::getInstance()->drawMiniMap();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_EQ(hud->miniMapTiles.size(), 25u);
    int beyond = 0;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            const MiniMapTile* mini = hud->miniMapTiles[static_cast<std::size_t>(c * 5 + r)];
            // The player's cell (1, 1) is the centre (2, 2).
            const int x = c - 1;
            const int y = r - 1;
            if (x >= 1 && y >= 1) continue;
            ++beyond;
            EXPECT_TRUE(mini->getFog()->isVisible()) << x << "," << y;
            EXPECT_EQ(mini->getFog()->getOpacity(), 255) << x << "," << y;
        }
    }
    EXPECT_EQ(beyond, 16);
    const MiniMapTile* here = hud->miniMapTiles[2 * 5 + 2];
    EXPECT_EQ(here->getFog()->isVisible(), map->getDungeonTile(1, 1)->getFog()->isVisible());
}

// On a pub-dungeon floor only the cells the floor has a tile for are drawn; a cell without one is an
// empty, hidden tile on the map and a fully black square on the HUD's mini map.
TEST_F(WorldMapDungeonTest, APubFloorCellWithoutATileIsHiddenOnTheMapAndBlackOnTheMiniMap) {
    field(7, 7, 3, 2);
    WorldMapPopup* map = start(7, 7);
    UserInfo& info = UserInfo::getInstance();
    auto* floor = new InfoPubDungeonFloor();
    floor->setFloorNum(1);
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{4, 3}}) {
        auto* data = new InfoPubDungeonTile();
        data->setX(x);
        data->setY(y);
        auto* record = new InfoWorldMap();
        record->setX(x);
        record->setY(y);
        record->setFieldType(1);
        record->setTileNum(101);
        record->setState(2);
        auto* tile = new InfoPubDungeonFloorTile(data, record);
        floor->addTile(tile);
        tile->release();
        record->release();
        data->release();
    }
    info.getPubDungeonFloor().pushBack(floor);
    floor->release();
    info.setPubDungeonFloorNum(1);
    info.fieldX = 3;
    info.fieldY = 3;
    GameScene::getInstance()->setCurrentWorldMapData();
    map->showDungeonPubMapPopup();
    EXPECT_TRUE(map->getDungeonTile(3, 3)->isVisible());
    EXPECT_TRUE(map->getDungeonTile(4, 3)->isVisible());
    EXPECT_EQ(map->getDungeonTile(2, 3)->getRecord(), nullptr);
    EXPECT_FALSE(map->getDungeonTile(2, 3)->isVisible());
    // The mini map's centre is the player's cell (3, 3): the cell left of it has no tile.
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->drawMiniMap();
    const MiniMapTile* centre = hud->miniMapTiles.at(2 * 5 + 2);
    const MiniMapTile* left = hud->miniMapTiles.at(1 * 5 + 2);
    EXPECT_FALSE(centre->getFog()->isVisible());
    EXPECT_TRUE(left->getFog()->isVisible());
    EXPECT_EQ(left->getFog()->getOpacity(), 255);
    map->hidePopup();
}

}  // namespace
