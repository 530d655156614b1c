// The mirror map's controls and marks against the local game server: the button sound of every
// control, the marks of the continuous mode and how a cut route gives them back, and the tile the
// board opens on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/event_battles/info_mirror_map.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "server/mirror_map_screen_fixture.h"
#include "support/node_texts.h"
#include "support/sound_probe.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"

namespace {

using mirror_map_test::MirrorMapScreenTest;

// Level 0: the start tile cleared, its right neighbour opened, two keys.
class MirrorMapRouteTest : public MirrorMapScreenTest {
protected:
    void SetUp() override {
        MirrorMapScreenTest::SetUp();
        seedBoard(0, {{20, 20}}, {{20, 20}, {21, 20}}, 2);
    }
};

struct MarkState {
    int x;
    int y;
    bool mark;
};

void expectMarks(const MirrorMapPopup& map, const std::vector<MarkState>& states, const std::string& when) {
    for (const MarkState& state : states) {
        const MirrorMapTile* tile = map.getTile(state.x, state.y);
        ASSERT_NE(tile, nullptr);
        const std::string at = when + " " + std::to_string(state.x) + "," + std::to_string(state.y);
        EXPECT_EQ(tile->getSelectableMark()->isVisible(), state.mark) << at;
        EXPECT_EQ(tile->isSelectable(), state.mark) << at;
    }
}

struct ControlCase {
    const char* what;
    std::function<void(MirrorMapPopup&)> before;
    std::function<const platform::Node*(MirrorMapPopup&)> control;
    bool clicks;
};

TEST_F(MirrorMapRouteTest, EveryControlOfTheBoardClicksAndAPlainTileStaysSilent) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    const std::vector<ControlCase> cases = {
        {"zoom gauge", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getZoomButton(); }, true},
        {"help closer", [](MirrorMapPopup& m) { m.getHelpPanel()->setVisible(true); },
         [](MirrorMapPopup& m) -> const platform::Node* { return m.getHelpPanel()->getChildByName("HELP_CLOSE"); }, true},
        {"level tab", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getTabButton(1); }, true},
        {"continuous toggle", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getContinuousButton(); }, true},
        {"battle tile", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getTile(21, 20)->getTileButton(); }, true},
        {"plain tile", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getTile(18, 20)->getTileButton(); }, false},
        {"town tile", {}, [](MirrorMapPopup& m) -> const platform::Node* { return m.getTile(20, 18)->getTileButton(); }, false},
    };
    for (const ControlCase& c : cases) {
        map->setTileFocus(20, 20);
        if (c.before) c.before(*map);
        const platform::Node* control = c.control(*map);
        EXPECT_EQ(support::playsSound("sound/ui/ui_button.mp3", [control] { tapNode(control); }), c.clicks) << c.what;
    }
}

// The route grows from the cleared tile and the tiles in it; a cut takes back the marks of the
// tiles that only the removed ones reached, and the planned keys with them.
TEST_F(MirrorMapRouteTest, ACutRouteTakesBackTheMarksOnlyTheRemovedTilesGave) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getContinuousButton());
    ASSERT_TRUE(UserInfo::getInstance().getMirrorMapContinuousBattle());
    expectMarks(*map,
                {{20, 20, false}, {20, 19, true}, {20, 21, true}, {19, 20, true}, {21, 20, true}, {22, 20, false},
                 {21, 21, false}},
                "toggled on");

    map->setTileFocus(21, 21);
    for (const auto& [x, y] : {std::pair{21, 20}, std::pair{22, 20}, std::pair{21, 21}}) tapTile(map, x, y);
    ASSERT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 3);
    EXPECT_EQ(map->getPlannedKeyCost(), 2);
    EXPECT_EQ(map->getKeyLabel()->getString(), "0");
    // The route's own tiles lose their marks; what they touch gains one.
    EXPECT_FALSE(map->getTile(22, 20)->getSelectableMark()->isVisible());
    expectMarks(*map, {{22, 19, true}, {22, 21, true}, {21, 22, true}, {21, 19, true}}, "route of three");

    // Cut at the second tile: (22, 20) and (21, 21) leave the route.
    tapTile(map, 22, 20);
    ASSERT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 1);
    EXPECT_EQ(map->getPlannedKeyCost(), 0);
    EXPECT_EQ(map->getKeyLabel()->getString(), "2");
    EXPECT_EQ(map->getKeyLabel()->getColor(), MirrorMapPopup::kKeyColour);
    expectMarks(*map,
                // Both removed tiles still touch (21, 20), which stays in the route.
                {{22, 20, true}, {21, 21, true},
                 // Reached only through the removed tiles.
                 {22, 19, false}, {22, 21, false}, {21, 22, false},
                 // Beside the cleared tile, and beside the route's first tile.
                 {20, 21, true}, {21, 19, true}},
                "after the cut");
    for (const auto& [x, y] : {std::pair{22, 19}, std::pair{22, 21}, std::pair{21, 22}})
        EXPECT_TRUE(map->getTile(x, y)->getBlindSprite()->isVisible()) << x << "," << y;
}

struct LevelCase {
    int level;
    const char* icon;
    const char* price;
    const char* title;
    int focusedX;  // the tile the board is brought to, on row 20
    float offsetX;
};

// Each tab draws its level: the difficulty icon, the keys one opening costs, the cleared count, and
// the level's own last entered tile selected and centred (the start tile where that one is not
// opened at the level).
TEST_F(MirrorMapRouteTest, EachLevelTabShowsItsIconOpeningPriceAndClearedCount) {
    for (const char* level : {"easy", "normal", "hard", "extreme"})
        resources.writePng(std::string("res/ui/common/common_icon_difficulty_") + level + ".png", 40, 40);
    seedBoard(1, {}, {{21, 20}}, 2);
    UserInfo::setLastEnterMirrorMap(1, 21, 20);
    UserInfo::setLastEnterMirrorMap(3, 21, 20);
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    for (const LevelCase& c : std::vector<LevelCase>{
             {1, "res/ui/common/common_icon_difficulty_normal.png", "1", "Cleared 0/16", 21, -1642.75f},
             {3, "res/ui/common/common_icon_difficulty_extreme.png", "3", "Cleared 0/16", 20, -1545.25f},
             {2, "res/ui/common/common_icon_difficulty_hard.png", "1", "Cleared 0/16", 20, -1545.25f},
             {0, "res/ui/common/common_icon_difficulty_easy.png", "1", "Cleared 1/16", 20, -1545.25f}}) {
        // The player has moved the board away meanwhile.
        map->setTileFocus(22, 22);
        tapNode(map->getTabButton(c.level));
        ASSERT_EQ(map->getLevel(), c.level);
        ASSERT_NE(map->getSelectedTile(), nullptr);
        EXPECT_EQ(map->getSelectedTile()->getX(), c.focusedX) << c.level;
        EXPECT_EQ(map->getSelectedTile()->getY(), 20) << c.level;
        EXPECT_FLOAT_EQ(map->getBoard()->getContentOffset().x, c.offsetX) << c.level;
        EXPECT_FLOAT_EQ(map->getBoard()->getContentOffset().y, -2104.75f) << c.level;
        EXPECT_EQ(map->getDifficultyIcon()->getFileName(), c.icon) << c.level;
        EXPECT_TRUE(support::showsText(map->getKeyOpenButton(), c.price)) << c.level;
        EXPECT_FALSE(support::showsText(map->getKeyOpenButton(), c.level == 3 ? "1" : "3")) << c.level;
        EXPECT_EQ(map->getTitleLabel()->getString(), c.title) << c.level;
    }
}

struct AlarmCase {
    const char* what;
    std::vector<std::pair<int, int>> cleared;
    bool alarm;
};

class MirrorMapAlarmTest : public MirrorMapScreenTest, public testing::WithParamInterface<AlarmCase> {};

// The first point reward asks for one cleared tile: the exchange shop's alarm shows on opening
// exactly when one waits.
TEST_P(MirrorMapAlarmTest, TheBoardOpensWithTheShopAlarmOnlyWhileAPointRewardWaits) {
    const AlarmCase& c = GetParam();
    seedBoard(0, c.cleared, {{20, 20}}, 2);
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getExchangeShopAlarm(), nullptr);
    EXPECT_EQ(map->getExchangeShopAlarm()->isVisible(), c.alarm) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Points, MirrorMapAlarmTest,
                         testing::Values(AlarmCase{"nothing cleared", {}, false}, AlarmCase{"one tile cleared", {{20, 20}}, true}));

struct StartCase {
    const char* what;
    int storedX;
    int storedY;
    int shownX;
    int shownY;
};

class MirrorMapStartTileTest : public MirrorMapRouteTest, public testing::WithParamInterface<StartCase> {};

TEST_P(MirrorMapStartTileTest, TheBoardOpensOnTheLastEnteredTileOnlyWhenItIsOpened) {
    const StartCase& c = GetParam();
    UserInfo::setLastEnterMirrorMap(0, c.storedX, c.storedY);
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getSelectedTile(), nullptr);
    EXPECT_EQ(map->getSelectedTile()->getX(), c.shownX) << c.what;
    EXPECT_EQ(map->getSelectedTile()->getY(), c.shownY) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Stored, MirrorMapStartTileTest,
                         testing::Values(StartCase{"opened", 21, 20, 21, 20}, StartCase{"not opened", 22, 20, 20, 20},
                                         StartCase{"off the board", 41, 20, 20, 20}, StartCase{"no tile there", 5, 5, 20, 20}));

}  // namespace
