#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "screen_walk_fixture.h"

namespace screen_walk {

namespace {

// The first town, on a tile of the town's field type the team has walked into before.
constexpr int kFirstTown = 101;
constexpr int kTownX = 12;
constexpr int kTownY = 12;
constexpr int kTownFieldType = 2;
constexpr int kEnteredTile = 1;
constexpr int kWalkDirection = 4;

}  // namespace

void ScreenWalkTest::enterTownEventWorld() {
    enterEventWorld();
    WorldTables& world = GameManager::getInstance().world();
    // Entered again, the town and its tile stay: the scene's minimap points at the tile.
    if (world.GetTownInfo().records().empty()) {
        addedTown = true;
        auto* town = new InfoTown();
        town->setTownIdx(kFirstTown);
        town->setWorldPosition(kTownX, kTownY);
        world.townMap.adopt(kFirstTown, town);
    }
    InfoWorldMap* tile = world.GetWorldMapInfo(kTownX, kTownY);
    if (tile == nullptr || tile->getFieldType() != kTownFieldType) tile = addTile(kTownX, kTownY, kTownFieldType);
    tile->setFieldIdx(kFirstTown);
    tile->setState(kEnteredTile);
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    GameScene::getInstance()->fieldMove(kTownX, kTownY, kWalkDirection, {});
    ASSERT_TRUE(settledInto(kTownFieldType)) << "the walk into town ended elsewhere";
    inTownEventWorld = true;
}

bool ScreenWalkTest::settledInto(int fieldType) {
    constexpr int kMostSettles = 20;
    for (int settled = 0; settled < kMostSettles && GameScene::getInstance()->getCurrentFieldType() != fieldType;
         ++settled)
        settle();
    settle();
    closeScreens();
    transport->takePaths();
    transport->takeReached();
    return GameScene::getInstance()->getCurrentFieldType() == fieldType;
}

}  // namespace screen_walk
