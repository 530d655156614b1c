/*
 * Checks the HUD's world map popup as a player uses it: where tiles stand, zoom and scroll, fog,
 * the Move button, bookmarks, the focus buttons and the info panel. Each case lays down a few
 * fields, starts the scene, opens the map and then calls the popup's handlers or taps real screen
 * points. Results are read back from the popup's nodes, the table's records, UserInfo and the
 * stored user defaults. Scrolling, button state and cool-down advance with the frames, so most
 * checks come after a short call to seconds. Field states matter throughout: 2 is cleared, 1 and 3
 * are lightly fogged, and 0 is fully fogged.
 */
#include <gtest/gtest.h>

#include "world_map_fixture.h"
#include "features/world_map/world_map_tile_popup.h"
#include "support/language_texts.h"
#include "support/node_texts.h"
#include "support/popup_texts.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Adds two node and geometry helpers to the shared fixture and clears the events some cases add,
// since UserInfo outlives a case and a running event changes what the Move button allows.
class WorldMapGridTest : public world_map_test::WorldMapTest {
protected:
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        WorldMapTest::TearDown();
    }
    // Where the selected field's centre sits in the map's view once its scroll has ended.
    static platform::Vec2 selectedCentreInView(const WorldMapPopup* map) {
        // The container's origin is at the bottom left while rows count from the top, so y is
        // subtracted from 3250. Field (35, 25) has its centre at (2242.5, 1657.5). With zoom 1 and
        // offset (-1886.5, -1136) that lands on (356, 521.5), the middle of the 712 by 1043 view.
        const platform::ScrollView* view = map->getMapView();
        const float zoom = view->getZoomScale();
        const InfoWorldMap* field = map->getSelectedTile();
        const platform::Vec2 centre(65.0f * (static_cast<float>(field->getX()) - 0.5f),
                                    3250.0f - 65.0f * (static_cast<float>(field->getY()) - 0.5f));
        return view->getContentOffset() + centre * zoom;
    }
    static platform::Node* named(platform::Node* node, const std::string& name) {
        // Depth-first search that tests the node itself before its children, so the first match in
        // child order wins. It gives nullptr when the name isn't in the tree.
        if (node->getName() == name) return node;
        for (platform::Node* child : node->getChildren())
            if (platform::Node* found = named(child, name)) return found;
        return nullptr;
    }
};

TEST_F(WorldMapGridTest, TilesStandOnTheGridFromTheTopLeftCorner) {
    // The two extreme corners of the 70 by 50 grid plus one field inside it. The table stays
    // sparse on purpose, so that an in-range cell without a row can be checked too.
    field(1, 1);
    field(70, 50);
    field(3, 7);
    WorldMapPopup* map = start();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapView()->getViewSize(), platform::Size(712, 1043));
    EXPECT_EQ(map->getMapView()->getPosition(), platform::Vec2(15, 150));
    // 70 columns and 50 rows of 65 units give 4550 by 3250.
    EXPECT_EQ(map->getMapView()->getContainerSize(), platform::Size(4550, 3250));
    ASSERT_NE(map->getTile(1, 1), nullptr);
    ASSERT_NE(map->getTile(70, 50), nullptr);
    // A tile's position is the top-left corner of its cell: x is 65 * (column - 1) and y is 3250 -
    // 65 * (row - 1). For (70, 50) that makes 4485 and 3250 - 3185 = 65.
    EXPECT_EQ(map->getTile(1, 1)->getPosition(), platform::Vec2(0, 3250));
    EXPECT_EQ(map->getTile(70, 50)->getPosition(), platform::Vec2(4485, 65));
    EXPECT_EQ(map->getTile(3, 7)->getRecord(), record(3, 7));
    // The first four lie one step outside the grid on each side. (2, 2) is inside it but has no
    // row, and gets no tile either.
    for (const auto& [x, y] : {std::pair{0, 1}, {71, 1}, {1, 0}, {1, 51}, {2, 2}})
        EXPECT_EQ(map->getTile(x, y), nullptr) << x << "," << y;
    // The ground and fog live in the batch, at the tile's place.
    EXPECT_EQ(map->getTile(70, 50)->getGround()->getParent(), static_cast<platform::Node*>(map->getMapBatch()));
    EXPECT_EQ(map->getTile(70, 50)->getGround()->getPosition(), platform::Vec2(4485, 65));
}

TEST_F(WorldMapGridTest, ZoomStaysBetweenItsLimitsAndFocusCentresATile) {
    field(1, 1);
    WorldMapPopup* map = start();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    EXPECT_EQ(map->getZoomLabel()->getString(), "100%") << "the redraw writes the zoom";
    // Requests beyond the limits are clamped rather than refused: 0.2 becomes 0.4 and 2.0 becomes
    // 1.5. The label shows the clamped value, not the requested one.
    map->setTileZoomScale(0.2f);
    EXPECT_FLOAT_EQ(map->getMapView()->getZoomScale(), 0.4f);
    EXPECT_EQ(map->getZoomLabel()->getString(), "40%");
    map->setTileZoomScale(2.0f);
    EXPECT_FLOAT_EQ(map->getMapView()->getZoomScale(), 1.5f);
    EXPECT_EQ(map->getZoomLabel()->getString(), "150%");

    const struct {
        float zoom;
        int x, y;
        platform::Vec2 offset;
    } cases[] = {{1.0f, 35, 25, {-1886.5f, -1136.0f}}, {1.0f, 1, 1, {323.5f, -2696.0f}}, {0.5f, 35, 25, {-765.25f, -307.25f}}};
    for (const auto& c : cases) {
        map->setTileZoomScale(c.zoom);
        map->setTileFocus(c.x, c.y);
        // Focusing scrolls over some frames, so the offset is read once the scroll has had time to
        // end.
        seconds(0.2f);
        EXPECT_FLOAT_EQ(map->getMapView()->getContentOffset().x, c.offset.x) << c.x << "," << c.y << " at " << c.zoom;
        EXPECT_FLOAT_EQ(map->getMapView()->getContentOffset().y, c.offset.y) << c.x << "," << c.y << " at " << c.zoom;
    }
}

TEST_F(WorldMapGridTest, ClearedFieldsOpenTheFogOfTheirNeighboursAndCountInTheTitle) {
    // A cleared field in the middle, a field in state 1 above it and untouched fields around them.
    // This separates side neighbours from diagonal ones, and a neighbour that already has a state
    // from one that has none.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) field(x, y, 1, x == 2 && y == 2 ? 2 : (x == 2 && y == 1 ? 1 : 0));
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "lock 61 open" : "lock 61 closed");
        lock(61, open);
        // The first pass raises some records from 0 to 3, so the states are written again before
        // the scene is rebuilt. Otherwise the second pass would start from fields already opened.
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) record(x, y)->setState(x == 2 && y == 2 ? 2 : (x == 2 && y == 1 ? 1 : 0));
        WorldMapPopup* map = start(2, 2);
        map->showWorldMapPopup(WorldMapPopup::NORMAL);
        const auto fog = [&](int x, int y) { return map->getTile(x, y)->getFog()->getOpacity(); };
        // The side neighbours in state 0 are raised to 3 and their fog thins from 210 to 150. The
        // records themselves change, not just the tiles.
        for (const auto& [x, y] : {std::pair{1, 2}, {3, 2}, {2, 3}}) {
            EXPECT_EQ(record(x, y)->getState(), 3) << x << "," << y;
            EXPECT_EQ(fog(x, y), 150) << x << "," << y;
        }
        // A neighbour that already has state 1 keeps it; the clearing next to it must not
        // overwrite it with 3.
        EXPECT_EQ(record(2, 1)->getState(), 1);
        EXPECT_EQ(fog(2, 1), 150);
        // Diagonal neighbours aren't opened: they keep state 0 and the thick fog.
        for (const auto& [x, y] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
            EXPECT_EQ(record(x, y)->getState(), 0) << x << "," << y;
            EXPECT_EQ(fog(x, y), 210) << x << "," << y;
        }
        EXPECT_EQ(fog(2, 2), 0);
        // Lock 61 governs both the lap-time button and the count in the title. With it closed the
        // title is the bare name, though a field is cleared.
        EXPECT_EQ(map->getLapTimeButton()->isVisible(), open);
        EXPECT_EQ(map->getTitleLabel()->getString(), open ? "WORLD (1/9)" : "WORLD");
        if (open) {
            // The cleared number takes the highlight.
            const platform::Sprite* digit = map->getTitleLabel()->getLetter(7);
            ASSERT_NE(digit, nullptr);
            EXPECT_EQ(digit->getColor(), platform::Color3B(246, 206, 44));
        }
        map->hidePopup();
    }
}

// The developer's fog toggle lasts until the next redraw, which fogs the fields again.
TEST_F(WorldMapGridTest, TheFogToggleHidesTheFogUntilTheNextRedraw) {
    field(1, 1);
    field(2, 1);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // The cast is needed to reach the button's label and click listener. A wrong type gives null,
    // which the assertion below catches before it is used.
    auto* blind = dynamic_cast<TextButton*>(map->getBlindButton());
    ASSERT_NE(blind, nullptr);
    const auto fogShown = [map] { return map->getTile(2, 1)->getFog()->isVisible(); };
    // Checked before the click, so the later change can be put down to the toggle. The field
    // looked at is (2, 1), because the fog of an untouched neighbour is sure to have something to
    // hide.
    ASSERT_TRUE(fogShown());
    blind->runClickListener();
    EXPECT_FALSE(fogShown());
    EXPECT_EQ(blind->label->getString(), "Blind Off");
    // Hiding and showing again forces a redraw. The toggle changes visibility alone, so the
    // opacity afterwards is still the 210 of an unopened field.
    map->hidePopup();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    EXPECT_TRUE(fogShown()) << "the redraw of the opening shows the fog";
    EXPECT_EQ(map->getTile(2, 1)->getFog()->getOpacity(), 210);
}

// Turning the frame statistics off with the map open takes the developer buttons away at the next frame.
TEST_F(WorldMapGridTest, TheDeveloperButtonsFollowTheFrameStatistics) {
    field(1, 1);
    WorldMapPopup* map = start(1, 1);
    platform::Director* director = platform::Director::getInstance();
    // The director's setting is shared by the process, so it is remembered here and put back at
    // the end. The checks in between are EXPECTs, which let the case run on to that last line.
    const bool before = director->isDisplayStats();
    for (const bool stats : {true, false, true}) {
        SCOPED_TRACE(stats ? "statistics on" : "statistics off");
        director->setDisplayStats(stats);
        // The map is opened in the first round and then stays open, so the later rounds see the
        // buttons change on an open map and not through a redraw of the opening.
        if (!map->isVisible()) map->showWorldMapPopup(WorldMapPopup::NORMAL);
        // One single frame is enough: the popup follows the setting in its per-frame update.
        seconds(1.0f / 60.0f);
        EXPECT_EQ(map->getBlindButton()->isVisible(), stats);
        EXPECT_EQ(map->getMoveTestButton()->isVisible(), stats);
    }
    director->setDisplayStats(before);
}

TEST_F(WorldMapGridTest, TheMoveButtonFollowsTheCoolDownAndMovesTheTeam) {
    // Three cleared battle fields and a cleared town, type 2. All are cleared, so what blocks the
    // button here is the player's own place or the cool-down, not the state of the field.
    field(1, 1, 1, 2);
    field(2, 2, 1, 2);
    field(3, 2, 1, 2);
    field(1, 3, 2, 2);
    WorldMapPopup* map = start(1, 1);
    UserInfo& user = UserInfo::getInstance();
    user.setRecycleTimeMoveMap(-1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // The player's own tile can never be moved to.
    map->selectTile(record(1, 1), true);
    seconds(0.1f);
    EXPECT_FALSE(map->getMoveButton()->isEnabled());
    map->selectTile(record(2, 2), false);
    seconds(0.1f);
    EXPECT_TRUE(map->getMoveButton()->isEnabled());
    EXPECT_EQ(moveText(map), "MOVE");

    // The handler is called directly. A successful move closes the map, writes the new field to
    // UserInfo and starts the cool-down at 15.
    map->onClick_Move(map->getMoveButton());
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(user.getRecycleTimeMoveMap(), 15);
    EXPECT_EQ(user.fieldX, 2);
    EXPECT_EQ(user.fieldY, 2);

    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(3, 2), false);
    // Three frames let the button refresh while too little time passes for the count to drop, so
    // the text still reads 15.
    seconds(0.05f);
    EXPECT_FALSE(map->getMoveButton()->isEnabled());
    EXPECT_EQ(moveText(map), "WAIT 15");
    // A tap on the disabled button moves nothing.
    const platform::Size face = map->getMoveButton()->getContentSize();
    const platform::Vec2 at = map->getMoveButton()->convertToWorldSpace(platform::Vec2(face.width / 2, face.height / 2));
    down(at);
    up(at);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(user.fieldX, 2);
    // The count includes 0: after 15 seconds the button still waits with "WAIT 0", and one more
    // second is needed before the move is free again.
    seconds(15.0f);
    EXPECT_EQ(moveText(map), "WAIT 0");
    seconds(1.0f);
    EXPECT_TRUE(map->getMoveButton()->isEnabled());
    EXPECT_EQ(moveText(map), "MOVE");
    // The cool-down is started again by hand, as it has just run out. Without it the town's button
    // would be enabled for the ordinary reason.
    user.setRecycleTimeMoveMap(15);
    map->selectTile(record(1, 3), false);
    seconds(0.05f);
    EXPECT_TRUE(map->getMoveButton()->isEnabled()) << "a town is free to move to during the cool-down";
}

TEST_F(WorldMapGridTest, BookmarksAreKeptPerPlayerOldestFirstUpToTen) {
    for (int x = 1; x <= 12; ++x) field(x, 7);
    WorldMapPopup* map = start();
    UserInfo& user = UserInfo::getInstance();
    // The clock is a local the case moves by hand; the source reads it by reference, so a later
    // change of now is seen at once.
    std::int64_t now = 1700000000000;
    platform::WallClock::setTimeSource([&now] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(now));
    });
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // Selects a field, moves the clock one second on and presses the star, which marks the field
    // or unmarks it. The step gives each press its own time, and the order of the list depends on
    // those times.
    const auto star = [&](int x) {
        map->selectTile(record(x, 7), true);
        now += 1000;
        map->onClick_BookmarkStar(map->getBookmarkStar());
    };
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // The keys begin with the player's number, followed by the field: "77_3_7" for the mark and
    // "77_3_7_time" for its time in milliseconds. The first press happens at 1700000000000 + 1000.
    user.setUserIdx(77);
    star(3);
    EXPECT_TRUE(store.getBoolForKey("77_3_7", false));
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("77_3_7_time", 0.0), 1700000001000.0);
    EXPECT_TRUE(record(3, 7)->getBookmarked());
    // Fields 4 to 12 add nine to the first, which fills the limit of ten. The press on field 1 is
    // then the eleventh and leaves no mark in the store.
    for (int x = 4; x <= 12; ++x) star(x);
    EXPECT_EQ(GameManager::getInstance().world().GetBookmarkedWorldMapInfo().size(), 10u);
    star(1);
    EXPECT_FALSE(store.getBoolForKey("77_1_7", false)) << "the eleventh is refused";

    map->onClick_BookmarkList(map->getBookmarkButton());
    const auto* first = map->getBookmarkList()->getChildByName("BOOKMARK_0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<const platform::Label*>(first->getChildByName("text"))->getString(),
              record(3, 7)->getFieldName() + " [3, 7]");
    const auto* last = map->getBookmarkList()->getChildByName("BOOKMARK_9");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(static_cast<const platform::Label*>(last->getChildByName("text"))->getString(),
              record(12, 7)->getFieldName() + " [12, 7]");

    // Pressing again unmarks. The default of true shows that a false was really stored and not
    // just absent, and the time is rewritten even though the mark is gone.
    star(3);
    EXPECT_FALSE(store.getBoolForKey("77_3_7", true));
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("77_3_7_time", 0.0), static_cast<double>(now));
    // A change of player is enough to empty the list, since the marks are looked up under the
    // current player's number.
    user.setUserIdx(78);
    EXPECT_TRUE(GameManager::getInstance().world().GetBookmarkedWorldMapInfo().empty());
}

TEST_F(WorldMapGridTest, TheMiniMapCopiesTheTilesAroundThePlayer) {
    // A block of nine fields in the grid's corner, with the player on its first one. That way part
    // of the mini map falls outside the grid and part on cells without a row.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) field(x, y, x == 3 && y == 3 ? 2 : 1, x == 1 && y == 1 ? 2 : 0);
    WorldMapPopup* map = start(1, 1);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The scene's idea of the current field is refreshed before drawing, as the mini map is
    // centred on it.
    GameScene::getInstance()->setCurrentWorldMapData();
    GameScene::getInstance()->drawMiniMap();
    ASSERT_EQ(hud->miniMapTiles.size(), 25u);
    int outside = 0;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            // The 25 tiles are stored column by column, so column c and row r are at c * 5 + r.
            // The middle one, index 12, has c = 2 and r = 2, which is field (1, 1), the player's.
            const MiniMapTile* mini = hud->miniMapTiles[static_cast<std::size_t>(c * 5 + r)];
            const int x = c - 1;
            const int y = r - 1;
            const WorldMapTile* tile = map->getTile(x, y);
            // No world map tile there means sea under light fog, whether the place is off the grid
            // or merely without a row.
            if (tile == nullptr) {
                ++outside;
                EXPECT_EQ(mini->getGround()->getSpriteFrame(),
                          platform::SpriteFrameCache::getInstance().getSpriteFrameByName("sea1.png"));
                EXPECT_TRUE(mini->getFog()->isVisible());
                EXPECT_EQ(mini->getFog()->getOpacity(), 150);
                continue;
            }
            EXPECT_EQ(mini->getFog()->getOpacity(), tile->getFog()->getOpacity()) << x << "," << y;
            // A battle field's icon is invisible on the world map and never shown on the mini map.
            EXPECT_EQ(mini->getIcon()->isVisible(), x == 3 && y == 3) << x << "," << y;
        }
    }
    // Nine of the 25 places have a field, so 16 don't. The count guards against the loop passing
    // because too many tiles were missing.
    EXPECT_EQ(outside, 16);
}

// Which fields the Move button lets the team go to, by the map's mode, the team's own field, the
// cool-down and the event field's event.
TEST_F(WorldMapGridTest, TheMoveButtonFollowsTheModeTheTeamsOwnFieldAndTheEventField) {
    // One field for each situation in the table below: own, cleared, entered but uncleared, unseen
    // town, cleared town and the event field.
    field(1, 1, 1, 2);
    field(2, 2, 1, 2);
    field(3, 3, 1, 1);
    field(1, 3, 2, 0);
    field(4, 4, 2, 2);
    field(31, 19, 1, 2);
    WorldMapPopup* map = start(1, 1);
    UserInfo& user = UserInfo::getInstance();
    const struct {
        const char* name;
        int mode;
        int x, y;
        int coolDown;
        bool event;
        bool enabled;
        const char* label;
    } cases[] = {
        {"an uncleared field", WorldMapPopup::NORMAL, 3, 3, -1, false, false, "MOVE"},
        {"an unseen town", WorldMapPopup::NORMAL, 1, 3, -1, false, false, "MOVE"},
        {"the team's own field", WorldMapPopup::NORMAL, 1, 1, -1, false, false, "MOVE"},
        {"a cleared field under the cool-down", WorldMapPopup::NORMAL, 2, 2, 5, false, false, "WAIT 5"},
        {"a cleared town under the cool-down", WorldMapPopup::NORMAL, 4, 4, 5, false, true, "MOVE"},
        {"an uncleared field by airship", WorldMapPopup::AIRSHIP, 3, 3, -1, false, true, "MOVE"},
        {"the team's own field by airship", WorldMapPopup::AIRSHIP, 1, 1, -1, false, true, "MOVE"},
        {"a field by airship under the cool-down", WorldMapPopup::AIRSHIP, 3, 3, 5, false, false, "WAIT 5"},
        {"the event field while its event runs", WorldMapPopup::NORMAL, 31, 19, 5, true, true, "MOVE"},
        {"the event field without its event", WorldMapPopup::NORMAL, 31, 19, -1, false, false, "MOVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and cool-down are set afresh in each round, before the map opens, so a case
        // doesn't inherit them from the one before.
        user.clearEvents();
        if (c.event) user.addEvent(35, 35, false, 3600);
        user.setRecycleTimeMoveMap(c.coolDown);
        map->showWorldMapPopup(c.mode);
        map->selectTile(record(c.x, c.y), true);
        seconds(0.05f);
        EXPECT_TRUE(map->getMoveButton()->isVisible());
        EXPECT_EQ(map->getMoveButton()->isEnabled(), c.enabled);
        // The label tells the cool-down apart from other refusals: it shows "WAIT 5" when the wait
        // is the reason, while an uncleared field is disabled with "MOVE". The running event lifts
        // the cool-down of 5, but a cleared event field without its event stays closed.
        EXPECT_EQ(moveText(map), c.label);
        map->hidePopup();
    }

    // The event ending with the panel open takes the move away within a frame.
    user.setRecycleTimeMoveMap(-1);
    user.addEvent(35, 35, false, 3600);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(31, 19), true);
    seconds(0.05f);
    // Has to be an ASSERT: the check after the event is cleared says something just if the button
    // was enabled before.
    ASSERT_TRUE(map->getMoveButton()->isEnabled());
    user.clearEvents();
    seconds(1.0f / 60.0f);
    EXPECT_FALSE(map->getMoveButton()->isEnabled());
    map->hidePopup();

    // By airship the team goes to a field it has not cleared.
    map->showWorldMapPopup(WorldMapPopup::AIRSHIP);
    map->selectTile(record(3, 3), true);
    map->onClick_Move(map->getMoveButton());
    // The airship move writes the same place and starts the same cool-down of 15 as a move on
    // foot.
    EXPECT_EQ(user.fieldX, 3);
    EXPECT_EQ(user.fieldY, 3);
    EXPECT_EQ(user.getRecycleTimeMoveMap(), 15);
    EXPECT_FALSE(map->isVisible());
}

// A focus button centres its entrance and names a closed content's lock only afterwards; the
// offline-hunt button needs a hunting field, and by airship the buttons only sound.
TEST_F(WorldMapGridTest, FocusButtonsCentreTheirEntranceAndNameAClosedLockAfterwards) {
    // The current texts are copied and extended, since setting a table with the two new entries
    // alone would drop those the fixture put in.
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1992"] = "LEVEL %d";
    texts["common_2729"] = "NO HUNT";
    Language::SetTextTable(0, texts);
    field(1, 1, 1, 2);
    // Entrances of the lab and of the tribe tower. The third focus button gets no field at its
    // entrance, which is a case of its own below.
    field(25, 13, 15, 2);
    field(58, 18, 1, 2);
    field(4, 5, 1, 2);
    lock(9, false);
    lock(94, true);
    WorldMapPopup* map = start(1, 1);
    const struct {
        const char* name;
        const char* button;
        int mode;
        platform::Vec2 hunt;
        int x, y;  // the field selected, 0 for none
        const char* toast;
    } cases[] = {
        {"a closed content", "FOCUS_LAB", WorldMapPopup::NORMAL, {}, 25, 13, "LEVEL 999"},
        {"an open content", "FOCUS_TRIBE_TOWER", WorldMapPopup::NORMAL, {}, 58, 18, nullptr},
        {"no field at the entrance", "FOCUS_ZUVUVOR", WorldMapPopup::NORMAL, {}, 0, 0, nullptr},
        {"no hunting field", "FOCUS_OFFLINEHUNT", WorldMapPopup::NORMAL, {0.0f, 5.0f}, 0, 0, "NO HUNT"},
        {"the hunting field", "FOCUS_OFFLINEHUNT", WorldMapPopup::NORMAL, {4.7f, 5.2f}, 4, 5, nullptr},
        {"by airship", "FOCUS_LAB", WorldMapPopup::AIRSHIP, {}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hunting place is held in floats and cut down to whole numbers: (4.7, 5.2) means
        // field (4, 5), where rounding would give (5, 5). An x of 0 counts as no hunting field.
        map->offlineHuntX = c.hunt.x;
        map->offlineHuntY = c.hunt.y;
        map->showWorldMapPopup(c.mode);
        seconds(0.05f);
        // Read after the opening has had its frames, so that a difference later on comes from the
        // button.
        const InfoWorldMap* before = map->getSelectedTile();
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(named(map->getBackground(), c.button));
        ASSERT_NE(button, nullptr);
        button->runClickListener();
        // Long enough for the scroll to end and for the toast that follows it.
        seconds(0.2f);
        if (c.x == 0) {
            // Without an entrance to go to, the earlier selection must stay as it was instead of
            // being cleared.
            EXPECT_EQ(map->getSelectedTile(), before);
        } else {
            ASSERT_EQ(map->getSelectedTile(), record(c.x, c.y));
            EXPECT_TRUE(map->getInfoPanel()->isVisible());
            const platform::Vec2 centre = selectedCentreInView(map);
            EXPECT_NEAR(centre.x, 356.0f, 0.01f);
            EXPECT_NEAR(centre.y, 521.5f, 0.01f);
        }
        // An empty text stands for no toast. By airship the lab's closed lock isn't named either,
        // though the same button names it in normal mode.
        EXPECT_EQ(support::shownToastText(), c.toast != nullptr ? c.toast : "");
        // Hidden between the rounds, or a toast from one case would be read as the result of the
        // next.
        PopupManager::getInstance()->hideToastPopup();
        map->hidePopup();
    }
}

TEST_F(WorldMapGridTest, ABookmarkRowCentresItsFieldAndMarkingAgainPutsItLast) {
    for (int x = 1; x <= 3; ++x) field(x, 7);
    WorldMapPopup* map = start();
    UserInfo::getInstance().setUserIdx(77);
    std::int64_t now = 1700000000000;
    platform::WallClock::setTimeSource([&now] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(now));
    });
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // Field 1 is marked, then 2 and 3, then 1 is unmarked and marked again. Its newest time is now
    // later than those of the others, so the order becomes 2, 3, 1.
    for (const int x : {1, 2, 3, 1, 1}) {
        map->selectTile(record(x, 7), true);
        now += 1000;
        map->onClick_BookmarkStar(map->getBookmarkStar());
    }

    platform::Scale9Sprite* list = map->getBookmarkList();
    map->onClick_BookmarkList(map->getBookmarkButton());
    ASSERT_TRUE(list->isVisible());
    const auto row = [list](int i) { return list->getChildByName(ZubUtils::format("BOOKMARK_%d", i)); };
    const auto rowText = [&](int i) { return static_cast<const platform::Label*>(row(i)->getChildByName("text"))->getString(); };
    ASSERT_NE(row(2), nullptr);
    // Three rows and no fourth: marking field 1 again moves it and doesn't leave a second row
    // behind.
    EXPECT_EQ(row(3), nullptr);
    EXPECT_EQ(rowText(0), record(2, 7)->getFieldName() + " [2, 7]");
    EXPECT_EQ(rowText(1), record(3, 7)->getFieldName() + " [3, 7]");
    EXPECT_EQ(rowText(2), record(1, 7)->getFieldName() + " [1, 7]") << "marked again, it goes last";
    // The first row hangs 10 units below the lower edge of the title's line, and the following
    // ones 62.5 apart.
    EXPECT_FLOAT_EQ(row(0)->getPositionY(), list->getChildByName("line")->getBoundingBox().getMinY() - 10.0f);
    EXPECT_FLOAT_EQ(row(1)->getPositionY(), row(0)->getPositionY() - 62.5f);

    // A fixed zoom and a finished scroll make the centre check below independent of how the map
    // was opened.
    map->setTileZoomScale(1.0f);
    static_cast<ZubNode::ZubButtonItem*>(row(0))->runClickListener();
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(map->getSelectedTile(), record(2, 7));
    seconds(0.2f);
    const platform::Vec2 centre = selectedCentreInView(map);
    EXPECT_NEAR(centre.x, 356.0f, 0.01f);
    EXPECT_NEAR(centre.y, 521.5f, 0.01f);

    // Another player has none: the list holds only its title.
    UserInfo::getInstance().setUserIdx(78);
    map->onClick_BookmarkList(map->getBookmarkButton());
    ASSERT_TRUE(list->isVisible());
    std::vector<std::string> names;
    for (const platform::Node* child : list->getChildren()) names.push_back(child->getName());
    // The exact child list shows that the rows of the earlier player were removed, not just
    // hidden, and that the title parts come back in this order.
    EXPECT_EQ(names, (std::vector<std::string>{"arrow", "title", "line"}));
}

// A tap on a field selects it; the open panel takes the taps that land on it, so the field under it
// stays unselected.
TEST_F(WorldMapGridTest, TheOpenPanelKeepsItsTapsFromTheFieldsUnderIt) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) field(x, y, 1, 2);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->setTileZoomScale(1.0f);
    // Brings (5, 5) to the middle of the view, so that the fields three rows above and two rows
    // below it are both on the screen.
    map->selectTile(record(5, 5), true);
    seconds(0.2f);
    // The middle of the field's touchable icon, in the screen's coordinates.
    const auto iconAt = [map](int x, int y) {
        const platform::Node* icon = map->getMapBatch()->getChildByName(ZubUtils::format("TILE_%d_%d", x, y));
        const platform::Rect box = icon->getBoundingBox();
        return map->getMapBatch()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    };
    const auto tap = [](const platform::Vec2& at) {
        down(at);
        up(at);
    };
    // (5, 2) lies above the unfolded panel, (5, 7) behind it, clear of its lists and buttons.
    tap(iconAt(5, 2));
    ASSERT_EQ(map->getSelectedTile(), record(5, 2));
    ASSERT_TRUE(map->getInfoPanel()->isVisible());
    // Places the tap in the panel's own coordinates and proves the point is inside it. If the
    // panel's layout changes, these assertions fail first, rather than the tap quietly hitting a
    // button or missing the panel.
    const platform::Vec2 behind = map->getInfoPanel()->convertToNodeSpace(iconAt(5, 7));
    ASSERT_GT(behind.x, 0.0f);
    ASSERT_GT(behind.y, 350.0f);
    ASSERT_LT(behind.y, map->getInfoPanel()->getContentSize().height - 120.0f);
    tap(iconAt(5, 7));
    EXPECT_EQ(map->getSelectedTile(), record(5, 2));
    EXPECT_TRUE(map->getInfoPanel()->isVisible());
    // With the panel closed the same tap reaches the field.
    map->showSelectTileInfo(false);
    // The point is worked out again rather than kept, since it depends on where the map is
    // scrolled at this moment.
    tap(iconAt(5, 7));
    EXPECT_EQ(map->getSelectedTile(), record(5, 7));
}

TEST_F(WorldMapGridTest, ThePlainButtonsCloseFoldAndListTheLapTimes) {
    field(1, 1, 1, 2);
    field(2, 2, 1, 2);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(2, 2), true);
    // Selecting a field opens the panel unfolded, so the first press on the fold button folds it
    // and the second unfolds it.
    ASSERT_TRUE(map->isFoldOpen());
    // One handler serves the plain buttons and tells them apart by the node it is given. Folding
    // shortens the panel from 640 to 206 and keeps its width.
    map->onClick_Btn(map->getFoldButton());
    EXPECT_FALSE(map->isFoldOpen());
    EXPECT_EQ(map->getInfoPanel()->getContentSize(), platform::Size(640, 206));
    map->onClick_Btn(map->getFoldButton());
    EXPECT_EQ(map->getInfoPanel()->getContentSize(), platform::Size(640, 640));

    map->onClick_Btn(map->getLapTimeButton());
    const PopupBase* laps = GameSceneUI::getInstance()->getPopup(WorldMapTilePopup::kName);
    ASSERT_NE(laps, nullptr);
    EXPECT_TRUE(laps->isVisible());
    // The lap-time overview opens over the map and doesn't replace it.
    EXPECT_TRUE(map->isVisible());

    // Closing has to take the info panel along, or it would still be marked visible at the next
    // opening.
    map->onClick_Btn(map->getCloseButton());
    EXPECT_FALSE(map->isVisible());
    EXPECT_FALSE(map->getInfoPanel()->isVisible());
}

}  // namespace
