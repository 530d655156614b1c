/*
 * Tests the lap-time screens: the overview of zones by area, the board of one zone and the list of
 * best records. Cases lay down fields with a zone, a level and an open or closed state, give some
 * a lap time or received rewards, and open a board directly or by taps from the world map through
 * the overview. Claims and moves go through a scripted transport, so the tests decide the reply
 * and then pump the main thread until it has been handled. What is checked afterwards is spread
 * over the records, the rows and focus of the board, the marks of the overview and the battle's
 * lap-time flag. Lap times are in milliseconds.
 */
#include "features/world_map/world_map_lab_time_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "features/world_map/cell_world_map_lab_time_info.h"
#include "features/world_map/offline_popup_fixture.h"
#include "features/world_map/world_map_tile_popup.h"
#include "support/language_texts.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::OfflinePopupTest;

// Has to match the address the game asks for, as the transport answers by this string.
constexpr const char* kBoardClaimUrl = "http://game.test/v1/user/tile/rewardUserTileLapTime";

// Builds on the offline popup fixture with shortcuts to open the lap-time screens and to answer a
// claim. Fields and locks must be in place before begin, which starts the scene.
class LapTimeBoardTest : public OfflinePopupTest {
protected:
    void TearDown() override {
        // A case can end with a lap-time run going, so the flag is put back. The battle may not
        // exist in cases that stopped early, hence the null check.
        if (Battle* battle = Battle::getInstance()) battle->setIsLapTimeNow(false);
        OfflinePopupTest::TearDown();
    }
    void begin(int x, int y) {
        // The scene has to run before its instance is used below. Transfers made while starting
        // are forgotten last, so that a case counts just the requests it causes itself.
        start(x, y);
        GameScene::getInstance()->setCurrentWorldMapData();
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        transport->forgetTransfers();
    }
    static WorldMapLabTimePopup* board(bool best, int zone) {
        // The popup is looked up again by name, which also proves that it was really added to the
        // HUD.
        GameSceneUI::getInstance()->addPopup(WorldMapLabTimePopup::create(best, zone), true);
        return dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
    }
    // The tile overview, as the world map's lap-time button opens it.
    WorldMapTilePopup* openOverview() {
        WorldMapPopup* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
        // The lap-time button is visible only with lock 61 open, so callers must open that lock
        // before begin. Otherwise the overview can't be reached this way.
        map->showWorldMapPopup(0);
        tapNode(map->getLapTimeButton());
        return dynamic_cast<WorldMapTilePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapTilePopup::kName));
    }
    // The board of zone area-code + n, as the overview's first area row opens it.
    static WorldMapLabTimePopup* boardFromOverview(const WorldMapTilePopup* overview, int n) {
        // The first row is area 1, so n = 2 opens zone 102. A zone without fields has no button,
        // so n must name a zone that has some.
        tapNode(overview->getRows()[0]->getZoneButton(n));
        return dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
    }
    // Zone 102 with the player's open field (3, 7) at level 30 and a closed one (4, 7) at level 20,
    // its board opened from the overview over the world map.
    WorldMapLabTimePopup* openFieldAndClosedField() {
        // The closed field has the lower level, so it comes first on the board and takes the
        // focus. The player stands on the open one.
        zoneField(3, 7, 102, 30, true);
        zoneField(4, 7, 102, 20, false);
        lock(61, true);
        begin(3, 7);
        WorldMapTilePopup* overview = openOverview();
        return overview != nullptr ? boardFromOverview(overview, 2) : nullptr;
    }
    // The claim is answered with success.
    void scriptClaim() {
        transport->script(kBoardClaimUrl, {200, support::finishedBuffer([](auto& fbb) {
                                               return proto::Createproto_rewardTileLapTimeReply(fbb, 127);
                                           }),
                                           ""});
    }
    void claimAnswered() {
        // Waits for both: the request must have gone out and the loading popup must be gone.
        // Checking the popup alone could pass before the request was sent.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] {
            return !sentTo("rewardUserTileLapTime").empty() && !PopupManager::getInstance()->isLoadingPopup();
        }));
    }
    // Gives the rows from top to bottom as "x,y", so a whole order can be compared in one line.
    static std::vector<std::string> rowPositions(const WorldMapLabTimePopup* popup) {
        std::vector<std::string> shown;
        for (const CellWorldMapLabTimeInfo* row : popup->getRows())
            shown.push_back(std::to_string(row->getInfoTile()->getX()) + "," + std::to_string(row->getInfoTile()->getY()));
        return shown;
    }
};

TEST_F(LapTimeBoardTest, TheRewardClaimMarksTheEarnedLevelsAndReordersTheRows) {
    zoneField(3, 7, 102, 30, true);
    zoneField(5, 7, 102, 10, true);
    zoneField(6, 7, 102, 20, true);
    // 61500 earns the rewards of levels 2 and 3 but not of level 1. Field (6, 7) has received all
    // three, which makes it complete, and (5, 7) has no time at all.
    record(3, 7)->setLapTime(61500);
    record(6, 7)->setLapTime(30000);
    for (int level = 1; level <= 3; ++level) record(6, 7)->setLapRewardReceived(level, true);
    begin(5, 7);
    WorldMapLabTimePopup* popup = board(false, 102);
    ASSERT_NE(popup, nullptr);
    // Claimable first, then by level, complete last.
    EXPECT_EQ(rowPositions(popup), (std::vector<std::string>{"3,7", "5,7", "6,7"}));
    // The focus goes to the first row and not to the field the player stands on, which is (5, 7).
    EXPECT_EQ(popup->getFocused(), platform::Vec2(3, 7));
    EXPECT_TRUE(popup->getRows()[0]->part("FOCUS")->isVisible());
    EXPECT_TRUE(popup->getRows()[0]->part("ALARM")->isVisible());
    EXPECT_TRUE(popup->getRows()[2]->part("FALG")->isVisible());
    // Rows are 145 high and placed by their middle, counted from the bottom: the top one of three
    // is at 435 - 72.5 = 362.5.
    EXPECT_FLOAT_EQ(popup->getRows()[0]->getPositionY(), 3 * 145.0f - 72.5f);
    // 61500 is shown as minutes, seconds and hundredths, 01'01'50. The text key stands for itself
    // here, because the table has no entry for it.
    EXPECT_EQ(popup->getBestLabel()->getString(), "common_1476" + std::string("01'01'50"));
    EXPECT_EQ(popup->getLimitLabel(2)->getString(), "under 120");
    // There are two reward cells for each level: cell 0 belongs to level 1, cell 2 to level 2 and
    // cell 5 to level 3. The alarm follows the level, so just the earned ones show it.
    EXPECT_FALSE(popup->rewardCellAlarm(0));
    EXPECT_TRUE(popup->rewardCellAlarm(2));
    EXPECT_TRUE(popup->rewardCellAlarm(5));
    ASSERT_TRUE(popup->getRewardButton()->isEnabled());

    // Scripted before the tap, since the tap sends the request.
    scriptClaim();
    tapNode(popup->getRewardButton());
    claimAnswered();
    const std::vector<platform::HttpTransfer> claims = sentTo("rewardUserTileLapTime");
    ASSERT_EQ(claims.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_rewardUserTileLapTime>(claims[0].body.data());
    // The request names the field alone, not the levels. Which levels are marked follows from the
    // lap time, and level 1 stays open because it wasn't earned.
    EXPECT_EQ(body->x(), 3u);
    EXPECT_EQ(body->y(), 7u);
    EXPECT_FALSE(record(3, 7)->getLapRewardReceived(1));
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(2));
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(3));
    EXPECT_EQ(toastText(), "common_1070");
    // Nothing claimable now: the lower level leads, and the focus is on it.
    EXPECT_EQ(rowPositions(popup), (std::vector<std::string>{"5,7", "3,7", "6,7"}));
    // The focus moves with the new first row; with nothing to claim there, the button goes dark.
    EXPECT_EQ(popup->getFocused(), platform::Vec2(5, 7));
    EXPECT_FALSE(popup->getRewardButton()->isEnabled());
}

TEST_F(LapTimeBoardTest, RecordRefusesWithoutFocusAndDuringTheCoolDownThenMovesAndStarts) {
    zoneField(3, 7, 102, 30, true);
    zoneField(5, 7, 102, 10, true);
    begin(5, 7);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setIsLapTimeNow(false);
    // An empty zone leaves the focus empty.
    WorldMapLabTimePopup* empty = board(false, 1301);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->getRecordButton()->isEnabled());
    // The handler is called directly because the button is disabled and wouldn't take a tap. It
    // refuses by itself as well, with a toast.
    empty->onClick_Btn(empty->getRecordButton());
    EXPECT_EQ(toastText(), "common_992");
    empty->hidePopup();

    WorldMapLabTimePopup* popup = board(false, 102);
    // Nothing is claimable here, so the level decides and (5, 7) with level 10 is first. Row 1 is
    // therefore (3, 7), a field away from the player.
    popup->getRows()[1]->onClick_Btn(popup->getRows()[1]->getBackground());
    ASSERT_EQ(popup->getFocused(), platform::Vec2(3, 7));
    // During the cool-down the question still appears, and the refusal comes after Yes. The board
    // stays open.
    UserInfo::getInstance().setRecycleTimeMoveMap(3);
    tapNode(popup->getRecordButton());
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_EQ(alertText(), "NOTICE/common_992");
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
    // The refusal is hidden first, so the next tap on Yes answers a new question.
    PopupManager::getInstance()->hideAlertPopup();

    UserInfo::getInstance().setRecycleTimeMoveMap(-1);
    transport->script("http://game.test/v0/user/resource/saveCurrentPosition",
                      {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_saveCurrentPositionReply(fbb, 127); }),
                       ""});
    tapNode(popup->getRecordButton());
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
    // The move takes effect once its reply is handled, so this waits in short steps for the
    // cool-down to start, two seconds at the most. Stopping at once keeps the count at 15 for the
    // check below.
    for (int i = 0; i < 10 && UserInfo::getInstance().getRecycleTimeMoveMap() < 0; ++i) {
        seconds(0.2f);
        support::settleMainThread();
    }
    EXPECT_EQ(UserInfo::getInstance().fieldX, 3);
    EXPECT_EQ(UserInfo::getInstance().getRecycleTimeMoveMap(), 15);
    EXPECT_TRUE(GameSceneUI::getInstance()->getFieldNoti()->isVisible());
    // The run doesn't start with the move but after the banner has had its time.
    seconds(5.0f);
    EXPECT_TRUE(battle->getIsLapTimeNow());
}

TEST_F(LapTimeBoardTest, TheZoneArrowsWrapSkipClosedZonesAndStopOnTheStart) {
    // The last zone, 1304, and the first, 101, are neighbours for the arrows. Between 101 and 103
    // lies a zone whose one field is closed.
    zoneField(1, 1, 1304, 5, true);
    zoneField(2, 1, 101, 5, true);
    zoneField(3, 1, 102, 5, false);
    zoneField(4, 1, 103, 5, true);
    begin(1, 1);
    WorldMapLabTimePopup* popup = board(false, 1304);
    ASSERT_NE(popup, nullptr);
    // From 1304 one step to the right wraps to 101, and the step to the left goes back the same
    // way.
    tapNode(popup->getRightButton());
    EXPECT_EQ(popup->getTileNum(), 101);
    tapNode(popup->getLeftButton());
    EXPECT_EQ(popup->getTileNum(), 1304);
    tapNode(popup->getRightButton());
    // 102 has fields but none open.
    tapNode(popup->getRightButton());
    EXPECT_EQ(popup->getTileNum(), 103);
    EXPECT_EQ(rowPositions(popup), (std::vector<std::string>{"4,1"}));
    // 104 has no fields: it becomes the zone, the rows and title stay, the focus goes.
    const std::string title = popup->getZoneTitle()->getString();
    tapNode(popup->getRightButton());
    // Unlike a closed zone, one without any fields isn't skipped: the step ends there although it
    // has nothing to draw.
    EXPECT_EQ(popup->getTileNum(), 104);
    EXPECT_EQ(rowPositions(popup), (std::vector<std::string>{"4,1"}));
    EXPECT_EQ(popup->getZoneTitle()->getString(), title);
}

TEST_F(LapTimeBoardTest, WithEveryZoneClosedOnePressEndsOnTheStart) {
    // Gives each of the 13 * 4 zones one closed field. None may be left without a field, because
    // an empty zone would end the step early, as 104 does in the case above.
    zoneField(1, 1, 501, 5, false);
    for (int zone : {502, 503, 504}) zoneField(zone - 500, 2, zone, 5, false);
    for (int area = 1; area <= 13; ++area)
        for (int slot = 1; slot <= 4; ++slot)
            if (area != 5) zoneField(10 + area, 10 + slot, area * 100 + slot, 5, false);
    begin(1, 1);
    WorldMapLabTimePopup* popup = board(false, 501);
    // With nowhere to stop, the search goes once round all the zones and ends where it began.
    // Without that limit a single press would loop forever.
    tapNode(popup->getRightButton());
    EXPECT_EQ(popup->getTileNum(), 501);
    tapNode(popup->getLeftButton());
    EXPECT_EQ(popup->getTileNum(), 501);
}

TEST_F(LapTimeBoardTest, TheBestRecordListHasNoArrowsAndNoStep) {
    zoneField(3, 7, 102, 30, true);
    begin(3, 7);
    WorldMapLabTimePopup* popup = board(true, 0);
    EXPECT_FALSE(popup->getLeftButton()->isVisible());
    EXPECT_FALSE(popup->getRightButton()->isVisible());
    EXPECT_EQ(popup->getZoneTitle()->getString(), "common_3047");
    // Called directly since the arrows are hidden; the step must do nothing by itself in this
    // list, whose zone number is 0.
    popup->nextTile(true);
    EXPECT_EQ(popup->getTileNum(), 0);
}

TEST_F(LapTimeBoardTest, TheOverviewLaysOutThirteenAreasAndBlocksClosedZones) {
    // One open and one closed field in neighbouring zones. Zone 101 is left without fields to show
    // the missing button.
    zoneField(3, 7, 102, 30, true);
    zoneField(4, 7, 103, 30, false);
    lock(61, true);
    begin(3, 7);
    WorldMapTilePopup* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->getRows().size(), 13u);
    EXPECT_EQ(overview->getRows()[0]->getContentSize(), platform::Size(620, 228));
    // Rows are 228 high and follow each other at 243: 3037.5 - 12 * 243 = 121.5 is the place of
    // the last of the thirteen.
    EXPECT_FLOAT_EQ(overview->getListView()->getContainerSize().height, 3179.0f);
    EXPECT_FLOAT_EQ(overview->getRows()[0]->getPositionY(), 3037.5f);
    EXPECT_FLOAT_EQ(overview->getRows()[12]->getPositionY(), 121.5f);
    // Both fields count towards the total, the closed one included.
    EXPECT_EQ(overview->getBestCount()->getString(), "0/2");
    const CellWorldMapTile* first = overview->getRows()[0];
    // A zone without fields has no button at all, while a closed one has a button under a block
    // that opens nothing when tapped.
    EXPECT_EQ(first->getZoneButton(1), nullptr);
    ASSERT_NE(first->getZoneButton(3), nullptr);
    EXPECT_TRUE(first->getZoneButton(3)->getChildByName("BLOCK")->isVisible());
    tapNode(first->getZoneButton(3));
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
    tapNode(first->getZoneButton(2));
    auto* zone = dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getTileNum(), 102);
}

TEST_F(LapTimeBoardTest, TheBestRecordButtonGreysWhilePressedAndOpensTheBestRecordList) {
    zoneField(3, 7, 102, 30, true);
    lock(61, true);
    begin(3, 7);
    WorldMapTilePopup* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    ZubNode::ZubSpriteButton* best = overview->getBestButton();
    // The middle of the button on the screen. Press and release are sent apart here, because the
    // colour has to be read in between.
    const platform::Vec2 at =
        best->convertToWorldSpace(platform::Vec2(best->getContentSize().width / 2, best->getContentSize().height / 2));
    down(at);
    seconds(0.1f);
    EXPECT_EQ(best->getColor(), platform::Color3B::GRAY);
    up(at);
    // The release opens the list and gives the colour back; both are checked after the frames that
    // follow.
    seconds(0.1f);
    EXPECT_EQ(best->getColor(), platform::Color3B::WHITE);
    auto* list = dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getBestRecords());
    EXPECT_EQ(list->getTileNum(), 0);
}

// CLEAR asks every battle field of the zone complete, rewarded or not; ALARM any claimable one; the
// area's count takes every battle field, the best-record count only the rewarded ones.
TEST_F(LapTimeBoardTest, TheOverviewMarksCompleteAndClaimableZonesAndCountsTheirFields) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_3048"] = "%d of %d";
    Language::SetTextTable(0, texts);
    // Zone 101 holds one complete field and one with a time not yet claimed. Zone 102 holds a
    // single complete field that has no best-record reward.
    zoneField(3, 7, 101, 30, true);
    zoneField(4, 7, 101, 30, true);
    field(5, 7, 1, 2, {{"tile_num", "102"}, {"level", "30"}, {"laptime_best_reward", "0"}});
    for (int level = 1; level <= 3; ++level) {
        record(3, 7)->setLapRewardReceived(level, true);
        record(5, 7)->setLapRewardReceived(level, true);
    }
    record(3, 7)->setLapTime(30000);
    record(4, 7)->setLapTime(30000);
    lock(61, true);
    begin(3, 7);
    WorldMapTilePopup* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    // Of the two best-record fields one is complete. Field (5, 7) is complete as well but isn't in
    // this count, while the area's count below includes it: 2 of 3.
    EXPECT_EQ(overview->getBestCount()->getString(), "1/2");
    const CellWorldMapTile* first = overview->getRows()[0];
    const auto mark = [first](int zone, const char* name) {
        return first->getZoneButton(zone)->getChildByName(name)->isVisible();
    };
    ASSERT_NE(first->getZoneButton(1), nullptr);
    ASSERT_NE(first->getZoneButton(2), nullptr);
    // One unfinished field is enough to withhold CLEAR from the zone, and the same field raises
    // ALARM by being claimable.
    EXPECT_FALSE(mark(1, "CLEAR"));
    EXPECT_TRUE(mark(1, "ALARM"));
    EXPECT_TRUE(mark(2, "CLEAR"));
    EXPECT_FALSE(mark(2, "ALARM"));
    EXPECT_EQ(first->getChildByName<const platform::Label>("CLEAR_TILE")->getString(), "2 of 3");
}

TEST_F(LapTimeBoardTest, TheShippedWorldGivesANewPlayerNoBestLapRewardOfTwo) {
    // Must come before begin, as the map and the overview are built from what the table holds
    // then. The rows come from the game's own data, so a change there can change the total of two.
    ASSERT_TRUE(world_map_test::loadShipped("worldmap"));
    lock(61, true);
    begin(3, 7);
    WorldMapTilePopup* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->getBestCount()->getString(), "0/2");
}

// The reply still marks the field and redraws the overview once its board is gone, but a board
// opened since keeps its rows and its focus.
TEST_F(LapTimeBoardTest, AClaimAnsweredAfterItsBoardClosedLeavesABoardOpenedSinceAsItIs) {
    zoneField(3, 7, 102, 30, true);
    zoneField(5, 7, 102, 10, true);
    zoneField(6, 7, 102, 20, true);
    record(3, 7)->setLapTime(61500);
    lock(61, true);
    begin(5, 7);
    WorldMapTilePopup* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    // The same node is read before and after the reply, so the redraw has to update the overview's
    // row in place.
    const platform::Node* zoneAlarm = overview->getRows()[0]->getZoneButton(2)->getChildByName("ALARM");
    ASSERT_TRUE(zoneAlarm->isVisible());
    WorldMapLabTimePopup* asking = boardFromOverview(overview, 2);
    ASSERT_NE(asking, nullptr);

    scriptClaim();
    // The board is closed while its request is still waiting, and a second one for the same zone
    // is opened before the reply is handled.
    tapNode(asking->getRewardButton());
    asking->hidePopup();
    WorldMapLabTimePopup* since = board(false, 102);
    ASSERT_NE(since, nullptr);
    // The two must be different objects, or the case would merely test an open board that gets its
    // own reply.
    ASSERT_NE(since, asking);
    // Moves the focus off the first row, so that a redraw of the new board would show: it would
    // put the focus back on the first row.
    since->getRows()[2]->onClick_Btn(since->getRows()[2]->getBackground());
    ASSERT_EQ(since->getFocused(), platform::Vec2(6, 7));
    claimAnswered();

    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(2));
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(3));
    EXPECT_FALSE(zoneAlarm->isVisible());
    // Still the order from before the claim. Sorted again, (3, 7) would have nothing to claim and
    // with level 30 would come last.
    EXPECT_EQ(rowPositions(since), (std::vector<std::string>{"3,7", "5,7", "6,7"}));
    EXPECT_EQ(since->getFocused(), platform::Vec2(6, 7));
}

// The world map under the lap-time screens drops the red dot of its panel's lap-time button once
// the selected field's claim is answered.
TEST_F(LapTimeBoardTest, AClaimClearsTheLapTimeDotOfTheFieldSelectedOnTheMapBelow) {
    zoneField(3, 7, 102, 30, true);
    zoneField(5, 7, 102, 10, true);
    record(3, 7)->setLapTime(61500);
    lock(61, true);
    begin(5, 7);
    WorldMapPopup* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    map->showWorldMapPopup(0);
    // The field is selected on the map before the lap-time screens open over it, so its panel is
    // already drawn with the dot.
    map->selectTile(record(3, 7), true);
    ASSERT_EQ(map->getSelectedTile(), record(3, 7));
    ASSERT_NE(map->getPanelLapTimeButton(), nullptr);
    const platform::Node* dot = map->getPanelLapTimeButton()->icon2;
    ASSERT_NE(dot, nullptr);
    ASSERT_TRUE(dot->isVisible());
    tapNode(map->getLapTimeButton());
    auto* overview = dynamic_cast<WorldMapTilePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapTilePopup::kName));
    ASSERT_NE(overview, nullptr);
    WorldMapLabTimePopup* popup = boardFromOverview(overview, 2);
    ASSERT_NE(popup, nullptr);
    // The claim goes to the focused field, so this has to be the one selected on the map.
    ASSERT_EQ(popup->getFocused(), platform::Vec2(3, 7));

    scriptClaim();
    tapNode(popup->getRewardButton());
    claimAnswered();
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(3));
    // Level 1 isn't earned and stays unreceived, yet the dot goes: it stands for something to
    // claim, not for something missing.
    EXPECT_FALSE(dot->isVisible());
}

// Zone list: claimable, rewarded not yet claimable, the other incomplete, complete; rewarded first
// inside the claimable and complete groups, by level inside each. The best-record list has only
// rewarded fields and no such split.
TEST_F(LapTimeBoardTest, TheRowsGroupByClaimRewardAndCompletionThenLevel) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_739"] = "cleared";
    Language::SetTextTable(0, texts);
    // Writes an open field of zone 102 whose level and best-record reward are chosen by the case.
    const auto zoneRow = [](int x, int level, bool rewarded) {
        field(x, 7, 1, 2,
              {{"tile_num", "102"}, {"level", std::to_string(level)}, {"laptime_best_reward", rewarded ? "1" : "0"}});
    };
    // The levels run against the expected order. By level alone the rows would read 6, 5, 4, 2, 3,
    // 1, so the result can't come from the level by accident.
    zoneRow(1, 30, true);
    zoneRow(2, 10, false);
    zoneRow(3, 20, true);
    zoneRow(4, 5, false);
    zoneRow(5, 3, true);
    zoneRow(6, 2, false);
    // Fields 1 and 2 get a time and become claimable. Field 3 has one level received and no time,
    // 4 has nothing, and 5 and 6 have all three levels.
    for (int x : {1, 2}) record(x, 7)->setLapTime(30000);
    record(3, 7)->setLapRewardReceived(3, true);
    for (int x : {5, 6})
        for (int level = 1; level <= 3; ++level) record(x, 7)->setLapRewardReceived(level, true);
    begin(1, 7);
    const struct {
        bool best;
        std::vector<std::string> rows;
    } cases[] = {
        {false, {"1,7", "2,7", "3,7", "4,7", "5,7", "6,7"}},
        {true, {"1,7", "3,7", "5,7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best ? "best records" : "zone");
        // The best-record list takes no zone and is opened with 0. Each board is hidden before the
        // next one opens under the same name.
        WorldMapLabTimePopup* popup = board(c.best, c.best ? 0 : 102);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(rowPositions(popup), c.rows);
        popup->hidePopup();
    }
    WorldMapLabTimePopup* popup = board(false, 102);
    // Rows 2 and 3 are fields 3 and 4, the incomplete ones: one with the best-record box and one
    // without.
    const CellWorldMapLabTimeInfo* rewarded = popup->getRows()[2];
    const CellWorldMapLabTimeInfo* plain = popup->getRows()[3];
    EXPECT_TRUE(rewarded->part("BESTLBOX")->isVisible());
    EXPECT_FALSE(plain->part("BESTLBOX")->isVisible());
    // One of the three levels was received above. On a complete row the flag takes the place of
    // this count.
    EXPECT_EQ(dynamic_cast<const platform::Label*>(rewarded->part("CLEAR"))->getString(), "cleared\n1 / 3");
    EXPECT_TRUE(popup->getRows()[5]->part("FALG")->isVisible());
    EXPECT_FALSE(popup->getRows()[5]->part("CLEAR")->isVisible());
    // The received level shows its check, and no red dot.
    popup->drawLabTimeInfo(platform::Vec2(3, 7));
    EXPECT_TRUE(popup->getRewardCell(4)->getChildByName("CHECK")->isVisible());
    // Cell 4 belongs to level 3, the received one. Without a lap time there is nothing else to
    // claim, so the reward button is dark too.
    EXPECT_FALSE(popup->rewardCellAlarm(4));
    EXPECT_FALSE(popup->getRewardButton()->isEnabled());
}

// Only a field not yet open offers the jump to its place: the map opens on it, and the lap-time
// screens close.
TEST_F(LapTimeBoardTest, AClosedFieldsRowJumpsToItsPlaceOnTheMap) {
    WorldMapLabTimePopup* popup = openFieldAndClosedField();
    ASSERT_NE(popup, nullptr);
    // Both fields are incomplete and without a claim, so level 20 comes before level 30.
    ASSERT_EQ(rowPositions(popup), (std::vector<std::string>{"4,7", "3,7"}));
    const CellWorldMapLabTimeInfo* closed = popup->getRows()[0];
    const CellWorldMapLabTimeInfo* open = popup->getRows()[1];
    EXPECT_TRUE(closed->part("BLOCK")->isVisible());
    EXPECT_TRUE(closed->getPositionButton()->isVisible());
    EXPECT_FALSE(open->part("BLOCK")->isVisible());
    EXPECT_FALSE(open->getPositionButton()->isVisible());

    WorldMapPopup* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    // The map is still open under the lap-time screens, so it is hidden first. This way its
    // visibility afterwards proves that the jump opens it.
    map->hidePopup();
    ASSERT_FALSE(map->isVisible());
    tapNode(closed->getPositionButton());
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->getSelectedTile(), record(4, 7));
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapTilePopup::kName), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
}

// From the board a run needs the field open when it lies elsewhere; on the player's own field it
// closes the board and the overview under it, and begins after the banner.
TEST_F(LapTimeBoardTest, RecordRefusesAClosedFieldAndStartsOnTheOwnFieldClosingTheOverview) {
    WorldMapLabTimePopup* popup = openFieldAndClosedField();
    ASSERT_NE(popup, nullptr);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setIsLapTimeNow(false);
    // The closed field leads by its lower level, so it has the focus without a tap.
    ASSERT_EQ(popup->getFocused(), platform::Vec2(4, 7));
    tapNode(popup->getRecordButton());
    // The first alert asks; Yes on it leads to the refusal, which replaces it. Neither the board
    // nor the player's place changes.
    EXPECT_EQ(alertText(), "NOTICE/common_1472");
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_EQ(alertText(), "NOTICE/common_1576");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
    EXPECT_EQ(UserInfo::getInstance().fieldX, 3);

    // Row 1 is the player's own field. No reply is scripted for this part, since the run starts
    // without a move.
    popup->getRows()[1]->onClick_Btn(popup->getRows()[1]->getBackground());
    ASSERT_EQ(popup->getFocused(), platform::Vec2(3, 7));
    tapNode(popup->getRecordButton());
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(WorldMapTilePopup::kName), nullptr);
    EXPECT_FALSE(hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")->isVisible());
    EXPECT_TRUE(GameSceneUI::getInstance()->getFieldNoti()->isVisible());
    // The banner is up but the run hasn't begun, so the flag must still be off. It turns on within
    // the five seconds that follow.
    EXPECT_FALSE(battle->getIsLapTimeNow());
    seconds(5.0f);
    EXPECT_TRUE(battle->getIsLapTimeNow());
    EXPECT_EQ(battle->getLapTimeCount(), 10);
}

}  // namespace
