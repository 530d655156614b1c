#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common_generated.h"
#include "features/world_map/offline_popup_fixture.h"
#include "scene/hud/mini_map_tile.h"

namespace {

using world_map_test::OfflinePopupTest;

constexpr const char* kSaveUrl = "http://game.test/v0/user/resource/saveCurrentPosition";

// The world map and the HUD's mini map over a field the team walks into; the position save is
// answered, so that the move ends with the scene's redraw.
class WorldMapFieldRedrawTest : public OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        const UserInfo& user = UserInfo::getInstance();
        kept = {user.fieldX, user.fieldY, user.prevFieldX, user.prevFieldY, user.getLocalMoveDirection()};
        const std::string unread = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return GameWeb::Document::Protocol::Definition::Createproto_unreadReply(fbb);
        });
        transport->script(kSaveUrl, {200, unread, ""});
        // The office reads the player's data behind it; those replies are not looked at here.
        transport->fallback({200, unread, ""});
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.fieldX = kept[0];
        user.fieldY = kept[1];
        user.prevFieldX = kept[2];
        user.prevFieldY = kept[3];
        user.setLocalMoveDirection(kept[4]);
        OfflinePopupTest::TearDown();
    }

    // From the cleared field (1, 2) to the right, until the redraw ran.
    void moveRight() {
        GameScene* scene = GameScene::getInstance();
        scene->setCurrentWorldMapData();
        scene->fieldMove(0);
        // The save leaves once the wipe covers the field.
        seconds(0.35f);
        ASSERT_TRUE(support::pumpMainThreadUntil([scene] { return !scene->getMoveProcessing(); }));
    }
    // The mini map's cell of (x, y) while the player stands on (centreX, centreY).
    static const MiniMapTile* miniCell(int centreX, int centreY, int x, int y) {
        const int c = x - centreX + 2;
        const int r = y - centreY + 2;
        return GameSceneUI::getInstance()->miniMapTiles.at(static_cast<std::size_t>(c * 5 + r));
    }

    std::array<int, 5> kept{};
};

TEST_F(WorldMapFieldRedrawTest, AMoveRedrawsTheMapBeforeTheMiniMapCopiesIt) {
    field(1, 2, 1, 2);
    field(2, 2, 1, 0);
    field(3, 2, 1, 0);
    WorldMapPopup* map = start(1, 2);
    ASSERT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 210);

    moveRight();
    ASSERT_EQ(UserInfo::getInstance().fieldX, 2);
    ASSERT_EQ(record(2, 2)->getState(), 1);
    // Entered, no longer unseen: the map's fog over it thins, and the mini map shows the same.
    EXPECT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 150);
    EXPECT_EQ(miniCell(2, 2, 2, 2)->getFog()->getOpacity(), 150);
    EXPECT_EQ(map->getTile(3, 2)->getFog()->getOpacity(), 210);
    EXPECT_EQ(miniCell(2, 2, 3, 2)->getFog()->getOpacity(), 210);
}

TEST_F(WorldMapFieldRedrawTest, TheOfficeRedrawLeavesTheMapAsItWas) {
    field(1, 2, 1, 2);
    field(2, 2, 9, 0);
    WorldMapPopup* map = start(1, 2);

    moveRight();
    ASSERT_EQ(UserInfo::getInstance().fieldX, 2);
    ASSERT_EQ(record(2, 2)->getState(), 2) << "the office counts as cleared once drawn";
    EXPECT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 210);
}

TEST_F(WorldMapFieldRedrawTest, TheScenesMiniMapThatQuestRepliesAskForRedrawsTheMapFirst) {
    field(1, 2, 1, 2);
    field(2, 2, 1, 0);
    WorldMapPopup* map = start(1, 2);
    GameScene::getInstance()->setCurrentWorldMapData();
    ASSERT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 210);
    MessageScreens::call(PacketManager::screens().drawFieldMiniMap);
    // The cleared field reveals its neighbour on the map, and the mini map shows it revealed.
    EXPECT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 150);
    EXPECT_EQ(miniCell(1, 2, 2, 2)->getFog()->getOpacity(), 150);
}

TEST_F(WorldMapFieldRedrawTest, AMoveWithTheMapClosedLeavesItsNextOpeningShowingTheFieldEntered) {
    field(1, 2, 1, 2);
    field(2, 2, 1, 0);
    field(3, 2, 1, 0);
    WorldMapPopup* map = start(1, 2);
    ASSERT_FALSE(map->isVisible());

    moveRight();
    ASSERT_EQ(UserInfo::getInstance().fieldX, 2);
    // The closed map is brought up to date as a whole: its tiles for the mini map, and its
    // selection, which its opening starts afresh.
    EXPECT_EQ(map->getTile(2, 2)->getFog()->getOpacity(), 150);
    EXPECT_EQ(map->getSelectedTile(), record(2, 2));

    // Opened as the HUD's world map button opens it, it selects the field entered and shows its panel.
    GameSceneUI::getInstance()->openMap(GameSceneUI::MapKind::World, WorldMapPopup::NORMAL);
    ASSERT_TRUE(map->isVisible());
    EXPECT_EQ(map->getSelectedTile(), record(2, 2));
    EXPECT_TRUE(map->getMoveButton()->isVisibleInTree()) << "a second selection of the same field hid its panel";
}

}  // namespace
