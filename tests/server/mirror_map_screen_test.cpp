// The mirror map opened from event 59's row against the local game server: the board drawn from the
// server's state, tile states and focus, opening a tile with keys, the continuous-battle route with
// its key planning and cuts, and the tile entered last.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/info_mirror_map.h"
#include "features/content_entry/content_deck_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "platform/ui/scroll_view.h"
#include "platform/io/user_default.h"
#include "server/mirror_map_screen_fixture.h"
#include "toolkit/zub_label.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/text_button.h"

namespace {

using mirror_map_test::MirrorMapScreenTest;

// What a tile should show: blind when out of reach, lock when closed beside a cleared tile, check
// when cleared, and none of the three when opened but not yet cleared. besideCleared is a flag of
// the tile's record, not a sprite.
struct TileState {
    int x;
    int y;
    bool blind;
    bool check;
    bool lock;
    bool besideCleared;
};

// The flag is read for MIRROR_LEVEL_0 alone, so this helper fits a board at the first level.
// Coordinates go into the failure text because it is called in a loop.
void expectTile(const MirrorMapPopup& map, const TileState& state) {
    const MirrorMapTile* tile = map.getTile(state.x, state.y);
    ASSERT_NE(tile, nullptr);
    const std::string at = std::to_string(state.x) + "," + std::to_string(state.y);
    EXPECT_EQ(tile->getBlindSprite()->isVisible(), state.blind) << at;
    EXPECT_EQ(tile->getCheckSprite()->isVisible(), state.check) << at;
    EXPECT_EQ(tile->getLockSprite()->isVisible(), state.lock) << at;
    EXPECT_EQ(tile->getRecord()->getBesideCleared(MIRROR_LEVEL_0), state.besideCleared) << at;
}

// Marks that a shortened route no longer needs stay in the popup's list, hidden, so they are
// skipped here. The result is the numbers a player sees, and it is empty without a route.
std::vector<std::string> shownMarks(const MirrorMapPopup& map) {
    std::vector<std::string> numbers;
    for (const MirrorMapBattleIndexMark* mark : map.getBattleIndexMarks()) {
        if (mark->isVisible()) numbers.push_back(mark->getNumberLabel()->getString());
    }
    return numbers;
}

std::string keyLabel(const MirrorMapPopup& map) { return map.getKeyLabel()->getString(); }

// On this board (21, 20) can be entered at once, (20, 21), (20, 19) and (19, 20) need a key, and
// the other battle tiles are out of reach. A test that wants another key count seeds again before
// start(), and the later value wins.
class MirrorMapBoardTest : public MirrorMapScreenTest {
protected:
    // Level 0: the start tile cleared, its right neighbour opened, two keys.
    void SetUp() override {
        MirrorMapScreenTest::SetUp();
        seedBoard(0, {{20, 20}}, {{20, 20}, {21, 20}}, 2);
    }

    // Selects a closed tile, presses its key button and says yes to the alert; answers how many
    // openings the server answered meanwhile.
    std::size_t openWithKey(MirrorMapPopup* map, int x, int y) {
        // The tile must lie beside a cleared one and the client must count at least one key, or
        // the alert checked below does not come up.
        tapTile(map, x, y);
        EXPECT_EQ(map->getSelectedTile()->getY(), y);
        EXPECT_TRUE(map->getKeyOpenButton()->isVisible());
        EXPECT_FALSE(map->getEnterButton()->isVisible());
        tapNode(map->getKeyOpenButton());
        EXPECT_EQ(alertText(), "common_1017/common_3164");
        // Counted with the alert up and before yes is pressed, so a result of 1 means that press
        // sent exactly one opening. A refusal is a reply too and counts the same.
        const std::size_t opens = answeredCount("v1/user/event/updateMirrorEventTileInfo");
        tapAlertYes();
        settle();
        return answeredCount("v1/user/event/updateMirrorEventTileInfo") - opens;
    }
};

TEST_F(MirrorMapBoardTest, TheRowOpensTheBoardFromTheServersStateFocusedOnTheStartTile) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(answeredCount("v3/user/event/readMirrorEvent") - readsBefore, 1u);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->getLevel(), MIRROR_LEVEL_0);
    EXPECT_EQ(map->getTitleLabel()->getString(), "Cleared 1/16");
    EXPECT_EQ(keyLabel(*map), "2");
    EXPECT_EQ(map->getZoomLabel()->getString(), "150%");
    EXPECT_EQ(map->getDetailTitleLabel()->getString(), "Tile2020 [20,20]");
    EXPECT_TRUE(map->getEnterButton()->isVisible());
    EXPECT_FALSE(map->getEnterButton()->isEnabled());
    EXPECT_EQ(map->getEnterButton()->label->getString(), "common_1065");
    EXPECT_FALSE(map->getKeyOpenButton()->isVisible());
    // (22, 20) touches only the opened tile, and (21, 21) meets the cleared one just at a corner,
    // so both stay blind: reach spreads from cleared tiles, through their sides. The opened (21,
    // 20) is expected without the beside flag although it touches the start tile.
    for (const TileState& state : std::vector<TileState>{{20, 20, false, true, false, false},
                                                         {21, 20, false, false, false, false},
                                                         {20, 21, false, false, true, true},
                                                         {20, 19, false, false, true, true},
                                                         {19, 20, false, false, true, true},
                                                         {22, 20, true, false, false, false},
                                                         {21, 21, true, false, false, false}})
        expectTile(*map, state);
    const platform::Vec2 focus = map->getBoard()->getContentOffset();
    EXPECT_FLOAT_EQ(focus.x, -1545.25f);
    EXPECT_FLOAT_EQ(focus.y, -2104.75f);

    // The plain and the town tile take no tap.
    for (const auto& [x, y] : {std::pair{18, 20}, std::pair{20, 18}}) {
        tapTile(map, x, y);
        EXPECT_EQ(map->getSelectedTile()->getX(), 20);
        EXPECT_EQ(map->getSelectedTile()->getY(), 20);
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    }
}

// The list is opened at account level 1 and the level lowered afterwards, so the lock is tried at
// the tap on the row, not while the list is built.
TEST_F(MirrorMapBoardTest, WithTheMirrorMapLockedTheRowSendsNothingAndTheListComesBack) {
    start();
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(59));
    ASSERT_NE(row, nullptr);
    // Content lock 27 opens at account level 1.
    UserInfo::getInstance().setAccountLevel(0);
    const std::size_t reads = answeredCount("v3/user/event/readMirrorEvent");
    tapNode(row->getBannerButton());
    settle();
    EXPECT_EQ(answeredCount("v3/user/event/readMirrorEvent"), reads);
    EXPECT_EQ(hud->getPopup(MirrorMapPopup::kName), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(toastText().empty());
    EXPECT_TRUE(list->isVisible());
}

TEST_F(MirrorMapBoardTest, AKeyOpensATileBesideTheClearedOneWithoutEnteringIt) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    // The board's own count is stale; the label must show what the server answers.
    UserInfo::getInstance().setMirrorMapKeyCount(9);
    EXPECT_EQ(openWithKey(map, 20, 21), 1u);
    // The store's 2 keys less the 1 spent. A label counted down from the client's stale 9 would
    // read 8.
    EXPECT_EQ(keyLabel(*map), "1");
    EXPECT_FALSE(map->getTile(20, 21)->getLockSprite()->isVisible());
    EXPECT_TRUE(map->getEnterButton()->isVisible());
    EXPECT_EQ(map->getEnterButton()->label->getString(), "common_1224");
    EXPECT_FALSE(map->getKeyOpenButton()->isVisible());
    EXPECT_FALSE(GameScene::getInstance()->isDungeonMirrorMap());
    // Opened, the tile enters with a second press.
    tapNode(map->getEnterButton());
    settle();
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("LastEnterMirrorMapY_0", 0), 21);
    PopupBase* deck = hud->getContentDeckManager()->getMirrorMap();
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
}

// Outside a route the alert asks only for some key: at the extreme level one key still sends the
// opening, and the server's refusal is what the player sees.
TEST_F(MirrorMapBoardTest, AtTheExtremeLevelOneKeyStillSendsTheOpeningAndTheServerRefusesIt) {
    // Adds a level 3 board to the level 0 one from SetUp() and lowers the shared key count from 2
    // to 1, short of the 3 keys an opening costs there.
    seedBoard(3, {{20, 20}}, {{20, 20}}, 1);
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTabButton(3));
    ASSERT_EQ(map->getLevel(), MIRROR_LEVEL_3);
    EXPECT_EQ(openWithKey(map, 20, 21), 1u);
    EXPECT_EQ(toastText(), "common_1222");
    EXPECT_TRUE(map->getKeyOpenButton()->isVisible());
    EXPECT_EQ(keyLabel(*map), "1");
    // The record may change only on the server's yes. Marked opened earlier, the tile could be
    // entered here while the server still holds it closed.
    EXPECT_FALSE(map->getTile(20, 21)->getRecord()->getOpened(MIRROR_LEVEL_3));
}

TEST_F(MirrorMapBoardTest, AnOpeningTheServerRefusesForWantOfKeysChangesNothing) {
    // Replaces the 2 keys from SetUp(). The client's own count is set to 1 further down, because
    // with 0 it would stop at its own alert and the server would not be asked.
    seed([](EventStore& events) { events.setValue(kUser, "mirror_keys", 0); });
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    // The board thinks it has a key; the server knows better.
    UserInfo::getInstance().setMirrorMapKeyCount(1);
    tapTile(map, 19, 20);
    tapNode(map->getKeyOpenButton());
    tapAlertYes();
    settle();
    EXPECT_EQ(toastText(), "common_1222");
    EXPECT_TRUE(map->getTile(19, 20)->getLockSprite()->isVisible());
    EXPECT_TRUE(map->getKeyOpenButton()->isVisible());
    EXPECT_FALSE(map->getTile(19, 20)->getRecord()->getOpened(MIRROR_LEVEL_0));
}

TEST_F(MirrorMapBoardTest, TheEntryButtonsRefuseWhatTheTileOrTheKeysDoNotAllow) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    const std::size_t opens = answeredCount("v1/user/event/updateMirrorEventTileInfo");
    // Out of reach of the cleared tile: only a toast.
    tapTile(map, 22, 20);
    tapNode(map->getKeyOpenButton());
    EXPECT_EQ(toastText(), "common_3168");
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    // Beside it but without keys: the one-button alert.
    UserInfo::getInstance().setMirrorMapKeyCount(0);
    tapTile(map, 20, 21);
    tapNode(map->getKeyOpenButton());
    EXPECT_EQ(alertText(), "common_1017/common_3166");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_EQ(answeredCount("v1/user/event/updateMirrorEventTileInfo"), opens);

    // Continuous mode without a route: neither button starts anything.
    tapNode(map->getContinuousButton());
    // The mode leaves the button that fits the tile showing, the key button for the closed (20,
    // 21) and the enter button for the cleared (20, 20), but disabled while there is no route to
    // start.
    EXPECT_TRUE(map->getKeyOpenButton()->isVisible());
    EXPECT_FALSE(map->getKeyOpenButton()->isEnabled());
    tapTile(map, 20, 20);
    EXPECT_TRUE(map->getEnterButton()->isVisible());
    EXPECT_FALSE(map->getEnterButton()->isEnabled());
    EXPECT_EQ(map->getEnterButton()->label->getString(), "common_1065");
    // Another level's tab ends the mode; the current one changes nothing.
    tapNode(map->getTabButton(0));
    EXPECT_TRUE(UserInfo::getInstance().getMirrorMapContinuousBattle());
    tapNode(map->getTabButton(1));
    EXPECT_EQ(map->getLevel(), MIRROR_LEVEL_1);
    EXPECT_FALSE(UserInfo::getInstance().getMirrorMapContinuousBattle());
    EXPECT_FALSE(map->getRouteHintBar()->isVisible());
    EXPECT_EQ(map->getContinuousButton()->label->getString(), "common_3195");
}

TEST_F(MirrorMapBoardTest, TheRouteCutAtATileHidesTheLaterMarksAndReusesTheNextOne) {
    // Five keys for a route of five tiles: (21, 20) is already open and costs nothing, the other
    // four cost 1 each at this level, so the label falls to 1.
    seed([](EventStore& events) { events.setValue(kUser, "mirror_keys", 5); });
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getContinuousButton());
    ASSERT_TRUE(UserInfo::getInstance().getMirrorMapContinuousBattle());
    // The route's corner lies under the toggle at this focus: the player moves the board first.
    map->setTileFocus(21, 21);
    // Each tile shares a side with the one before it. (22, 20) is too far for a single opening,
    // yet it may follow (21, 20) in a route.
    for (const auto& [x, y] : {std::pair{21, 20}, std::pair{22, 20}, std::pair{22, 21}, std::pair{22, 22}, std::pair{21, 22}})
        tapTile(map, x, y);
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 5);
    EXPECT_EQ(keyLabel(*map), "1");

    // This is the route's third tile, so the cut drops it and the two after it. (21, 20) and (22,
    // 20) remain and need one key: 5 - 1 = 4.
    tapTile(map, 22, 21);
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 2);
    EXPECT_EQ(shownMarks(*map), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(keyLabel(*map), "4");
    // Tapped again, it joins as a new third step for one more key, leaving 3. No number from the
    // old route's tail may come back.
    tapTile(map, 22, 21);
    EXPECT_EQ(shownMarks(*map), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 3);
    EXPECT_EQ(keyLabel(*map), "3");

    // Which button shows depends on the selected tile, and either one starts the route here. The
    // cast gives the two button types one pointer type, as the conditional operator requires.
    tapNode(map->getKeyOpenButton()->isVisible() ? static_cast<platform::Node*>(map->getKeyOpenButton())
                                                 : map->getEnterButton());
    // Starting selects the route's first tile, although the last one tapped was (22, 21).
    EXPECT_EQ(map->getSelectedTile()->getX(), 21);
    EXPECT_EQ(map->getSelectedTile()->getY(), 20);
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapTotalBattleCount(), 3);
    settle();
    PopupBase* deck = hud->getContentDeckManager()->getMirrorMap();
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
}

TEST_F(MirrorMapBoardTest, TheDetailPanelListsEachMonsterOnceWithTheBossesAfterAtTheTilesLevel) {
    ASSERT_TRUE(loader_kit::loadRow("boss", false, loader_test::rowJson(character_rows::common(5001), {})));
    for (int id : {9001, 9002})
        ASSERT_TRUE(loader_kit::loadRow("monster", false,
                                        loader_test::rowJson(character_rows::with(character_rows::common(id), {{"elite", "0"}}), {})));
    // Tile (21, 20): a boss column first in the row, a monster twice, and the boss twice.
    for (std::string& row : tiles) {
        // The comma at the end of the search text closes the number, so only y 20 matches. The
        // edit has to come before start(), which hands the rows to client and server.
        if (row.find(R"("x": 21, "y": 20,)") == std::string::npos) continue;
        for (const auto& [column, id] : {std::pair{"m1", 9002}, std::pair{"m2", 9001}, std::pair{"m4", 9002}, std::pair{"m6", 5001},
                                         std::pair{"m8", 5001}}) {
            // The quotes around the column name make the match exact. tileRow() writes m1 to m8 as
            // null, so the text is found; for a missing column replace would throw.
            const std::string empty = std::string("\"") + column + "\": null";
            row.replace(row.find(empty), empty.size(), std::string("\"") + column + "\": " + std::to_string(id));
        }
    }
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapTile(map, 21, 20);
    const CharacterTables& characters = GameManager::getInstance().characters();
    // The columns hold 9002, 9001, 9002, 5001, 5001. Each id keeps its first place and the boss
    // follows, which gives 9002, 9001, 5001. Pointers are compared, so the cells must refer to the
    // entries of the game's own tables.
    const std::vector<const InfoCharacter*> expected = {characters.GetMonsterInfo(9002), characters.GetMonsterInfo(9001),
                                                        characters.GetBossInfo(5001)};
    std::vector<const InfoCharacter*> shown;
    for (const CellMonster* cell : map->getMonsterCells()) {
        if (!cell->isVisible()) continue;
        shown.push_back(cell->info);
        ASSERT_NE(cell->info, nullptr);
        // tileRow() writes 10 times the level into level_1 to level_4, so the first level gives
        // 10.
        EXPECT_EQ(cell->info->getLevel(), 10) << "the tile's monster level at the easy level";
    }
    EXPECT_EQ(shown, expected);
    // Folded, the strip hides; the fold button unfolds the panel and shows it.
    platform::Node* strip = map->getDetailPanel()->getChildByName("MONSTERS");
    ASSERT_NE(strip, nullptr);
    // The cells above count as visible while their strip is hidden, because a node's own flag says
    // nothing about its parent; the strip needs its own check.
    EXPECT_FALSE(strip->isVisible());
    tapNode(map->getDetailPanel()->getChildByName("FOLD"));
    EXPECT_TRUE(map->isInfoUnfolded());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FLOAT_EQ(map->getDetailPanel()->getContentSize().height, 440.0f);
}

// Each level's three entries: a gold entry without an index, an item, an empty one. Only the item
// shows, in the middle cell where it stands, with the shown level's count.
TEST_F(MirrorMapBoardTest, TheRewardRowShowsTheLevelsEntriesInTheirOwnCells) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    // The first level uses drops 1 to 3, with the item in drop 2: 100 * 2 = 200. The third uses
    // drops 7 to 9, with the item in drop 8: 100 * 8 = 800.
    for (const auto& [tab, count] : {std::pair{0, 200}, std::pair{2, 800}}) {
        SCOPED_TRACE(tab);
        map->onClick_Tab(map->getTabButton(tab));
        ASSERT_EQ(map->getLevel(), tab);
        const std::array<CellItem*, MirrorMapPopup::kRewardCells>& cells = map->getRewardCells();
        ASSERT_NE(cells[1], nullptr);
        EXPECT_FALSE(cells[0]->isVisible());
        EXPECT_TRUE(cells[1]->isVisible());
        EXPECT_FALSE(cells[2]->isVisible());
        EXPECT_EQ(cells[1]->getRewardIndex(), 1201);
        EXPECT_EQ(cells[1]->getRewardCount(), count);
    }
}

TEST_F(MirrorMapBoardTest, ALevelTabTurnsTheContinuousModeOffAndEmptiesTheRoute) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    UserInfo& user = UserInfo::getInstance();
    tapNode(map->getContinuousButton());
    ASSERT_TRUE(user.getMirrorMapContinuousBattle());
    tapTile(map, 21, 20);
    ASSERT_EQ(user.getMirrorMapBattleXYTotalCount(), 1);
    // The shown level's own tab only redraws the tabs.
    map->onClick_Tab(map->getTabButton(0));
    EXPECT_TRUE(user.getMirrorMapContinuousBattle());
    EXPECT_EQ(user.getMirrorMapBattleXYTotalCount(), 1);

    // A route belongs to the level it was planned on: an opening costs 1 key here but 3 at level
    // 3, so carrying it over would leave a wrong key count.
    map->onClick_Tab(map->getTabButton(1));
    EXPECT_EQ(map->getLevel(), MIRROR_LEVEL_1);
    EXPECT_FALSE(user.getMirrorMapContinuousBattle());
    EXPECT_EQ(user.getMirrorMapBattleXYTotalCount(), 0);
    EXPECT_EQ(map->getContinuousButton()->label->getString(), "common_3195");
    EXPECT_FALSE(map->getRouteHintBar()->isVisible());
    EXPECT_EQ(shownMarks(*map), std::vector<std::string>{});
    EXPECT_EQ(answeredCount("v3/user/event/readMirrorEvent"), readsBefore + 1) << "every level came with the one read";
}

TEST_F(MirrorMapBoardTest, TheTileEnteredLastIsWhereTheBoardReopensAfterTheBattle) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapTile(map, 21, 20);
    tapNode(map->getEnterButton());
    auto& store = platform::UserDefault::getInstance();
    // The place is stored on the press itself: no settle() comes between the tap and this check.
    EXPECT_EQ(store.getIntegerForKey("LastEnterMirrorMapX_0", 0), 21);
    EXPECT_EQ(store.getIntegerForKey("LastEnterMirrorMapY_0", 0), 20);

    const std::size_t reads = answeredCount("v3/user/event/readMirrorEvent");
    hud->hidePopup(MirrorMapPopup::kName);
    // Stands for the way out of a battle; none is fought here. The board was hidden just before,
    // so the popup found afterwards was opened by this call.
    Battle::mirrorMapDungeonOut();
    settle();
    auto* reopened = dynamic_cast<MirrorMapPopup*>(hud->getPopup(MirrorMapPopup::kName));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(answeredCount("v3/user/event/readMirrorEvent") - reads, 1u);
    EXPECT_TRUE(reopened->isVisible());
    const platform::Vec2 focus = reopened->getBoard()->getContentOffset();
    // The start tile's focus was at -1545.25. One column to the right moves the board 97.5 further
    // left, to -1642.75, and y stays because the row is the same.
    EXPECT_FLOAT_EQ(focus.x, -1642.75f);
    EXPECT_FLOAT_EQ(focus.y, -2104.75f);
}

// One route at level 3: the keys at the start, then the route length and key label after the
// second tap, and whether that tap is refused with an alert.
struct ExtremeCase {
    int keys;
    int route;
    const char* label;
    bool alert;
};

class MirrorMapExtremeTest : public MirrorMapScreenTest, public testing::WithParamInterface<ExtremeCase> {};

// At level 3 an opening costs 3 keys: the route plans them, and a tile it cannot pay for is refused.
TEST_P(MirrorMapExtremeTest, TheRoutePlansThreeKeysATileAtTheExtremeLevel) {
    const ExtremeCase& c = GetParam();
    seedBoard(3, {{20, 20}}, {{20, 20}}, c.keys);
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTabButton(3));
    ASSERT_EQ(map->getLevel(), MIRROR_LEVEL_3);
    tapNode(map->getContinuousButton());
    EXPECT_EQ(map->getContinuousButton()->label->getString(), "common_3188");
    EXPECT_TRUE(map->getRouteHintBar()->isVisible());
    tapTile(map, 21, 20);
    EXPECT_EQ(shownMarks(*map), std::vector<std::string>{"1"});
    // (21, 20) is closed at this level, so it takes 3 keys: 5 leave 2 and 6 leave 3.
    EXPECT_EQ(keyLabel(*map), std::to_string(c.keys - 3));
    tapTile(map, 22, 20);
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), c.route);
    EXPECT_EQ(keyLabel(*map), c.label);
    EXPECT_EQ(map->getKeyLabel()->getColor(), MirrorMapPopup::kPlannedKeyColour);
    EXPECT_EQ(alertText(), c.alert ? "common_1017/common_3166" : "");
    EXPECT_EQ(map->getSelectedTile()->getX(), c.alert ? 21 : 22);
}

// With 5 keys the first tile leaves 2, too few for the second, so route, label and selection stay
// as they were. With 6 both are paid for and the label ends at exactly 0, the edge where a tile
// must still be accepted.
INSTANTIATE_TEST_SUITE_P(Keys, MirrorMapExtremeTest,
                         testing::Values(ExtremeCase{5, 1, "2", true}, ExtremeCase{6, 2, "0", false}));

// The reports go to the entry popup in this order and the last one decides; rebuilt says whether
// the close must then rebuild the field team. what becomes part of the test's name.
struct CloseCase {
    const char* what;
    std::vector<bool> reports;
    bool rebuilt;
};

class MirrorMapCloseTest : public MirrorMapBoardTest, public testing::WithParamInterface<CloseCase> {};

// The entry popup reports the team switches; the board's close rebuilds the field team when the
// last report was a change, once, and shows the event list again.
TEST_P(MirrorMapCloseTest, TheCloseRebuildsTheFieldTeamOnceAfterATeamChange) {
    const CloseCase& c = GetParam();
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    // The HUD drops the board on the close, yet the test reads its flag and hides it once more
    // afterwards. This reference keeps the object alive until then.
    const platform::RefPtr<MirrorMapPopup> held(map);
    EventPopup* list = hud->getEventPopup();
    ASSERT_NE(list, nullptr);
    tapTile(map, 21, 20);
    tapNode(map->getEnterButton());
    settle();
    auto* deck = dynamic_cast<ContentDeckPopup*>(hud->getContentDeckManager()->getMirrorMap());
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->isVisible());
    for (bool changed : c.reports) deck->onChangeDeck(changed);
    deck->hidePopup();

    UserInfo& user = UserInfo::getInstance();
    // A rebuilt field team starts its damage meters afresh.
    user.setMeterSendDamage(0, 500.0);
    // A point reward came due while the board was open: the list's row shows its dot on the close.
    user.setMirrorMapTotalPoint(0, 1);
    EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(59));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAlarmIcon(), nullptr);
    // Hidden by hand, so a dot seen after the close must come from the close refreshing the row.
    row->getAlarmIcon()->setVisible(false);
    tapNode(map->getTitleLabel()->getParent()->getChildByName("CLOSE"));
    EXPECT_EQ(hud->getPopup(MirrorMapPopup::kName), nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(row->getAlarmIcon()->isVisible());
    // The meter held 500, so 0 means the team was rebuilt and 500 that it was left alone.
    EXPECT_EQ(user.getMeterData(0).sendDamage == 0.0, c.rebuilt);
    EXPECT_FALSE(map->isDeckChanged());

    user.setMeterSendDamage(0, 500.0);
    map->hidePopup(false);
    EXPECT_DOUBLE_EQ(user.getMeterData(0).sendDamage, 500.0) << "a second hide rebuilds nothing";
    // TearDown() leaves the meters as they are, so the test empties this one itself.
    user.initMeterData(0);
}

INSTANTIATE_TEST_SUITE_P(Reports, MirrorMapCloseTest,
                         testing::Values(CloseCase{"changed", {true}, true}, CloseCase{"changed back", {true, false}, false},
                                         CloseCase{"no report", {}, false}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // changed back becomes changed_back.
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(MirrorMapBoardTest, TheGaugeButtonShowsThenHidesTheMapHelpAndATapOnTheHelpClosesIt) {
    start();
    MirrorMapPopup* map = openMirrorMap();
    ASSERT_NE(map, nullptr);
    platform::Scale9Sprite* help = map->getHelpPanel();
    const platform::Node* gauge = map->getZoomButton();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(help->isVisible());
    tapNode(gauge);
    EXPECT_TRUE(help->isVisible());
    tapNode(gauge);
    EXPECT_FALSE(help->isVisible());
    // Shown a third time so that the last tap has a panel to close. The ASSERT below stops the
    // test otherwise, since a hidden help at the end would then prove nothing.
    tapNode(gauge);
    ASSERT_TRUE(help->isVisible());
    tapNode(help->getChildByName("HELP_CLOSE"));
    EXPECT_FALSE(help->isVisible());
}

}  // namespace
