/*
 * Checks that finishing a load which read worldmap moves the tower, pet, defense and lab entrances
 * to the map fields of their kind. Rows go in through world_rows::passOfRows, endLoad runs the
 * closing step, and static getters show the result. The positions are static and outlive a test,
 * so the fixture sets them to 0 before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/world_rows.h"

namespace {

class DungeonEntrancesTest : public loader_kit::TableTest {
protected:
    DungeonEntrancesTest() : TableTest("worldmap") {}

    void SetUp() override {
        TableTest::SetUp();
        setAll(0, 0);
    }
    void TearDown() override {
        setAll(0, 0);
        TableTest::TearDown();
    }

    static void setAll(int x, int y) {
        InfoDungeonTower::InitPosition(x, y);
        InfoDungeonPet::InitPosition(x, y);
        InfoDungeonDefense::InitPosition(x, y);
        InfoContaminatedLab::InitPosition(x, y);
    }

    // The load list tells the closing step which tables this load read. It is emptied afterwards
    // so that it can't carry over into later steps.
    void endLoad(const std::vector<std::string>& tables) {
        manager.SetLoadList(tables);
        manager.loadingCompleteDataSetting();
        manager.SetLoadList({});
    }
};

TEST_F(DungeonEntrancesTest, LoadOfTheWorldMapPlacesEachEntranceAtItsFieldKind) {
    using world_rows::field;
    // Two defense fields: the later one in the map's order wins.
    ASSERT_TRUE(world_rows::passOfRows(
        "worldmap", true,
        {field(3, 7, 7, 0), field(4, 7, 10, 0), field(5, 7, 13, 0), field(6, 7, 13, 0), field(8, 2, 15, 0)}));
    endLoad({"dungeon"});
    EXPECT_EQ(InfoDungeonDefense::GetX(), 0) << "only a load that read the world map moves them";

    endLoad({"worldmap"});
    // The getters run while this array is built, so it has to come after endLoad. The third
    // argument of field is the kind: 7 is the tower, 10 the pet, 13 the defense and 15 the lab.
    const struct {
        const char* content;
        int x, y;
        int wantX, wantY;
    } cases[] = {
        {"tower", InfoDungeonTower::GetX(), InfoDungeonTower::GetY(), 3, 7},
        {"pet", InfoDungeonPet::GetX(), InfoDungeonPet::GetY(), 4, 7},
        {"defense", InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY(), 6, 7},
        {"lab", InfoContaminatedLab::GetX(), InfoContaminatedLab::GetY(), 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(c.x, c.wantX);
        EXPECT_EQ(c.y, c.wantY);
    }

    // A later pass keeps them; a world map without such fields leaves them where they were.
    loader_kit::reset();
    ASSERT_TRUE(world_rows::passOfRows("worldmap", true, {field(9, 9, 1, 0)}));
    endLoad({"worldmap"});
    EXPECT_EQ(InfoContaminatedLab::GetX(), 8);
}

}  // namespace
