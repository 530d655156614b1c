#include <gtest/gtest.h>

#include "features/world_map/world_map_fixture.h"
#include <tuple>

#include "data/world/info_dungeon.h"
#include "platform/ui/scroll_view.h"

namespace {

using world_map_test::WorldMapTest;

class WorldMapDungeonTest : public WorldMapTest {
protected:
    void TearDown() override {
        UserInfo::getInstance().fieldDungeonIdx = 0;
        WorldMapTest::TearDown();
    }
    // The team inside dungeon 801 on floor cell (1, 1); its floors at (1, 1), (2, 1) and (8, 10).
    WorldMapPopup* enter() {
        Language::TextTable texts = Language::GetLanguageMap();
        texts["common_539"] = "DUNGEON MAP";
        Language::SetTextTable(0, texts);
        field(7, 7, 3, 2, {{"f_idx", "801"}});
        for (const auto& [num, x, y] : {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{3, 8, 10}})
            EXPECT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, num, x, y)));
        WorldMapPopup* map = start(7, 7);
        UserInfo& info = UserInfo::getInstance();
        info.fieldDungeonIdx = 801;
        info.fieldX = 1;
        info.fieldY = 1;
        GameScene::getInstance()->setCurrentWorldMapData();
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

}  // namespace
