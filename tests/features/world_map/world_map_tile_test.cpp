#include <gtest/gtest.h>

#include <string>

#include "world_map_fixture.h"

namespace {

using WorldMapTileTest = world_map_test::WorldMapTest;

TEST_F(WorldMapTileTest, AGroundPictureTheAtlasLacksLeavesTheTileEmpty) {
    field(1, 1);
    field(2, 1, 1, 0, {{"tile_num", "555"}});
    field(3, 1, 1, 0, {{"tile_num", "0"}});
    WorldMapPopup* map = start();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    EXPECT_EQ(map->getTile(1, 1)->getGround()->getSpriteFrameName(), "m102.png");
    for (const int x : {2, 3}) {
        const platform::Sprite* ground = map->getTile(x, 1)->getGround();
        EXPECT_EQ(ground->getSpriteFrame(), nullptr) << "no grass in place of the missing picture at " << x << ",1";
    }
}

}  // namespace
