/*
 * Drives the world map popup through whole screens of play and checks what it shows: the field
 * panel with its rewards and hourly gold, tile marks, the quest arrow, bookmarks, labels, the move
 * button and tap sounds. Tests lay out fields with the shared fixture, call start() to get the
 * popup for the team's position, show it, then select tiles or tap buttons and read the resulting
 * nodes. Game data, user state and settings live in singletons, so what one test puts there would
 * reach the next unless it is undone. Expected values are literals worked out from the rows each
 * test loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "features/world_map/offline_hunt_update_popup.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/node_texts.h"
#include "platform/skeleton/skeleton_animation.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "world_map_fixture.h"

namespace {

using loader_test::Columns;

// Adds to the shared fixture the readers that turn the popup's cells and tile marks into plain
// strings and counts, so a test can compare a whole list at once. It also clears the event state
// that these tests create.
class WorldMapPanelTest : public world_map_test::WorldMapTest {
protected:
    // The minimum lap time, the running events and the event drops are global. Left behind, a
    // floor of 30 seconds would change later gold sums and stray drops would add rewards to later
    // panels. The base teardown comes last, after this class has undone its own changes.
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 0.0f);
        UserInfo::getInstance().clearEvents();
        GameManager::getInstance().eventRewards().eventDropItemList.clear();
        WorldMapTest::TearDown();
    }

    // Gives each visible reward cell as "type:index" in cell order, so "3:404" is type 3, index
    // 404. Hidden cells are skipped because the popup keeps spare ones from earlier, longer lists.
    static std::vector<std::string> shownRewards(const WorldMapPopup* map) {
        std::vector<std::string> rewards;
        for (const CellItem* cell : map->getItemCells()) {
            if (cell->isVisible())
                rewards.push_back(std::to_string(cell->getRewardType()) + ":" + std::to_string(cell->getRewardIndex()));
        }
        return rewards;
    }
    // Counts by visibility rather than by list size, since hidden cells stay in the list.
    static int shownMonsters(const WorldMapPopup* map) {
        int shown = 0;
        for (const CellMonster* cell : map->getMonsterCells()) shown += cell->isVisible() ? 1 : 0;
        return shown;
    }
    // Gives the marked fields as "x,y", with x in the outer loop, so (5,5) comes before (7,7) and
    // expected lists must be sorted by x, then y. Coordinates start at 1 and include the last
    // column and row.
    static std::vector<std::string> marked(const WorldMapPopup* map) {
        std::vector<std::string> fields;
        for (int x = 1; x <= WorldMapPopup::kColumns; ++x) {
            for (int y = 1; y <= WorldMapPopup::kRows; ++y) {
                const WorldMapTile* tile = map->getTile(x, y);
                // A coordinate without a tile gives null, so the pointer is tested before its mark
                // is read.
                if (tile != nullptr && tile->getMark()->isVisible())
                    fields.push_back(std::to_string(x) + "," + std::to_string(y));
            }
        }
        return fields;
    }
    // An event's drop on fields of (type, index), running unless said otherwise.
    static void eventDrop(int event, int fieldType, int fieldIdx, int type, int index, float prob, bool running = true) {
        // The event number serves as both of the first two arguments, and the same number goes
        // into the drop below, which ties the two together. With running false the drop exists but
        // its event does not, which is how a test gets a drop that must not show.
        if (running) UserInfo::getInstance().addEvent(event, event, false, 3600);
        auto* drop = new InfoEventDropItem();
        drop->setIdx(event);
        drop->setFieldType(fieldType);
        drop->setFieldIdx(fieldIdx);
        drop->setDropType(type);
        drop->setDropIdx(index);
        drop->setDropCount(1);
        drop->setDropProb(prob);
        // The list takes over the drop; nothing here deletes it, and TearDown empties the list.
        GameManager::getInstance().eventRewards().eventDropItemList.adopt(drop);
    }
    // The main scene the case started, where toasts and alerts show.
    static const platform::Node* running() { return platform::Director::getInstance()->getRunningScene(); }
    static platform::SpriteFrame* frame(const std::string& name) {
        return platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
};

// A battle field with two slots of the hunting reward item, a pattern of three monsters and 12 gold
// a kill, and a town next to it.
TEST_F(WorldMapPanelTest, TheFieldPanelSumsTheHuntItemAndTimesItsBestLap) {
    // The two slots of 404 hold 3 and 2, which gives the total of 5 checked as "x5". The reward of
    // type 12 sits in the third slot on purpose, so finding it first in the list proves that the
    // panel reorders the rewards.
    field(2, 2, 1, 2,
          {{"d_type1", "3"}, {"d_idx1", "404"}, {"d_cnt1", "3"}, {"d_type2", "3"}, {"d_idx2", "404"}, {"d_cnt2", "2"},
           {"d_type3", "12"}, {"d_idx3", "1"}, {"d_cnt3", "1"}, {"d_gold", "12"}, {"ep", "0"}});
    field(1, 3, 2, 2);
    // Three positions mean three kills a lap, so at 12 gold a kill one lap is worth 36 gold.
    for (int position = 1; position <= 3; ++position)
        ASSERT_TRUE(loader_kit::loadRow("worldmap_pattern", false, world_rows::pattern(7, position, 9000 + position)));
    // Sets the shortest lap the gold sum may count with, in seconds, while lap times are in
    // milliseconds.
    GameManager::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 30.0f);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);

    // Gold is for one hour of whole laps at 36 gold each. A lap of 61.5 s fits 58 times into 3600
    // s, giving 2088. A lap of 20 s is still shown as 20 s but counts as the 30 s minimum, so 120
    // laps give 4320. A lap time of 0 means no gold, not the minimum lap.
    const struct {
        int lap;
        const char* time;
        const char* gold;
    } laps[] = {{61500, "01'01'50", "2088"}, {20000, "00'20'00", "4320"}, {0, "00'00'00", "0"}};
    for (const auto& c : laps) {
        SCOPED_TRACE(c.lap);
        record(2, 2)->setLapTime(c.lap);
        // The lap time must be set before the tile is selected, because selecting fills the panel.
        // Passing true refreshes a tile that is already selected; passing false, as further down,
        // closes the panel on the second call.
        map->selectTile(record(2, 2), true);
        EXPECT_EQ(map->getRowValue(0)->getString(), "x5");
        EXPECT_EQ(map->getRowValue(1)->getString(), c.time);
        EXPECT_EQ(map->getRowValue(2)->getString(), c.gold);
        EXPECT_EQ(map->getRewardItemTotal(), 5);
        const std::vector<std::string> rewards = shownRewards(map);
        // Stops the case here if the list is empty, since front() on an empty vector is undefined.
        ASSERT_FALSE(rewards.empty());
        EXPECT_EQ(rewards.front(), "12:1") << "a reward of type 12 heads the list";
        EXPECT_EQ(std::count(rewards.begin(), rewards.end(), "3:404"), 1) << "the second slot of 404 is a duplicate";
        EXPECT_TRUE(map->getFoldButton()->isVisible());
        EXPECT_EQ(map->getInfoPanel()->getContentSize(), platform::Size(640, 640));
    }
    // Taken while the battle field is still selected, as the reference for the town check that
    // follows.
    const std::vector<std::string> fieldRewards = shownRewards(map);
    const int fieldMonsters = shownMonsters(map);
    map->selectTile(record(1, 3), false);
    EXPECT_EQ(shownRewards(map), fieldRewards) << "a town keeps the lists as they were";
    EXPECT_EQ(shownMonsters(map), fieldMonsters);
    EXPECT_EQ(map->getInfoPanel()->getContentSize(), platform::Size(640, 206));
    EXPECT_FALSE(map->getFoldButton()->isVisible());
    // The same tile again closes the panel.
    map->selectTile(record(1, 3), false);
    EXPECT_FALSE(map->getInfoPanel()->isVisible());
}

// Running events add their drops on the field after its own, each once: one on a field of type 4
// is the first of the dungeon drops (2, 4 to 6) with a chance. A second look at the field reuses
// the cells the first one filled.
TEST_F(WorldMapPanelTest, ThePanelAddsTheRunningEventsDropsOnceAndReusesItsCells) {
    field(2, 2, 1, 2, {{"d_type1", "3"}, {"d_idx1", "500"}, {"d_cnt1", "1"}});
    field(4, 4, 4, 2, {{"d_type1", "0"}});
    // On the battle field only 501 may join the field's own 500. 502 belongs to an event that is
    // not running, 503 has a chance of 0, the drop of type 18 is not listed, and 500 is already
    // there from the field itself. 600 must stay out too.
    eventDrop(1005, 1, 7, 3, 501, 0.5f);
    eventDrop(1006, 1, 7, 3, 600, 0.5f);
    eventDrop(1007, 1, 7, 3, 502, 0.5f, false);
    eventDrop(1008, 1, 7, 3, 503, 0.0f);
    eventDrop(1009, 1, 7, 18, 1, 0.5f);
    eventDrop(1010, 1, 7, 3, 500, 0.5f);
    // Three drops for dungeon types 4, 5 and 6 under one event. 504 has no chance and is passed
    // over, 505 is the first with one and is taken, and 506 is then ignored although its chance is
    // the same.
    eventDrop(1011, 2, 4, 3, 504, 0.0f);
    eventDrop(1011, 2, 5, 3, 505, 0.5f);
    eventDrop(1011, 2, 6, 3, 506, 0.5f);
    UserInfo::getInstance().setPassType(0);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);

    const struct {
        const char* name;
        int x, y;
        std::vector<std::string> rewards;
    } cases[] = {
        {"a battle field", 2, 2, {"3:500", "3:501"}},
        {"a field of type 4", 4, 4, {"3:505"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map->selectTile(record(c.x, c.y), true);
        EXPECT_EQ(shownRewards(map), c.rewards);
    }
    // Goes back from the shorter list of the type 4 field to the longer one, so the cell count is
    // taken with the battle field's list filled in again.
    map->selectTile(record(2, 2), true);
    const std::size_t cells = map->getItemCells().size();
    map->selectTile(record(2, 2), true);
    EXPECT_EQ(shownRewards(map), cases[0].rewards);
    EXPECT_EQ(map->getItemCells().size(), cells) << "enough hidden cells make no new one";
    map->hidePopup();
}

// Both selection frames follow the panel whichever map is up, and a panel closed with nothing
// selected sets its buttons for the field the team stands on.
TEST_F(WorldMapPanelTest, ThePanelsFramesFollowItAndClosingWithoutASelectionUsesTheCurrentField) {
    field(1, 1, 1, 2);
    field(1, 3, 2, 2);
    lock(61, true);
    WorldMapPopup* map = start(1, 1);
    // Sets the scene's current field from the team's position, (1, 1). The closing check at the
    // end depends on it: with no tile selected, the popup falls back to this field for its
    // buttons.
    GameScene::getInstance()->setCurrentWorldMapData();
    ASSERT_EQ(GameScene::getInstance()->getCurrentWorldMap(), record(1, 1));
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(1, 3), false);
    EXPECT_TRUE(map->getSelectFrame()->isVisible());
    EXPECT_TRUE(map->getDungeonSelectFrame()->isVisible());
    EXPECT_FALSE(map->getPanelLapTimeButton()->isVisible()) << "a town has no lap times";
    EXPECT_FALSE(map->getOfflineHuntButton()->isVisible());
    // The same tile again closes the panel for the town.
    map->selectTile(record(1, 3), false);
    EXPECT_FALSE(map->getDungeonSelectFrame()->isVisible());
    EXPECT_FALSE(map->getPanelLapTimeButton()->isVisible());
    // Hiding the whole popup, unlike tapping the tile again, drops the selection. The buttons
    // therefore change from the town's state to that of the battle field at (1, 1).
    map->hidePopup();
    EXPECT_EQ(map->getSelectedTile(), nullptr);
    EXPECT_TRUE(map->getPanelLapTimeButton()->isVisible()) << "set for the battle field the team stands on";
    EXPECT_TRUE(map->getOfflineHuntButton()->isVisible());
    EXPECT_FALSE(map->getLockedLapTimeButton()->isVisible());
    EXPECT_FALSE(map->getInfoPanel()->isVisible());
}

TEST_F(WorldMapPanelTest, TheItemSearchMarksEveryFieldThatDropsItAndBounces) {
    // Holds the item in its second slot, so a search that looked only at the first would miss it.
    // The field at (6, 6) drops nothing of the kind and must stay unmarked.
    field(5, 5, 1, 0, {{"d_type2", "3"}, {"d_idx2", "402"}});
    field(6, 6, 1, 0);
    // This field has no drop of its own that matches; it points to dungeon 801 through f_idx. Only
    // the second floor holds item 402, in slot 4, so the search has to go through every floor and
    // its later slots to mark (7, 7).
    field(7, 7, 3, 0, {{"f_idx", "801"}});
    ASSERT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, 1, 1, 1)));
    ASSERT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, 2, 1, 2, {{"d_type4", "3"}, {"d_idx4", "402"}})));
    auto* item = new InfoItem();
    item->setIdx(402);
    GameManager::getInstance().equipment().itemList.adopt(item);
    WorldMapPopup* map = start(1, 1);
    // The item has to be set before the popup is shown in ITEM mode, as the marks are checked
    // right after showing.
    map->setFindItem(item);
    map->showWorldMapPopup(WorldMapPopup::ITEM);
    EXPECT_EQ(marked(map), (std::vector<std::string>{"5,5", "7,7"}));
    platform::Sprite* mark = map->getTile(5, 5)->getMark();
    EXPECT_EQ(mark->getSpriteFrame(), frame("worldmap_position_1.png"));
    const float rest = mark->getPositionY();
    // The waits add up: the mark is 15 above its rest at 0.7 s, back down at 0.9 s, and still
    // about there at 1.1 s. The last check allows 0.3 instead of 0.01 because the next bounce may
    // just be starting.
    seconds(0.7f);
    EXPECT_NEAR(mark->getPositionY(), rest + 15.0f, 0.01f);
    seconds(0.2f);
    EXPECT_NEAR(mark->getPositionY(), rest, 0.01f);
    seconds(0.2f);
    EXPECT_NEAR(mark->getPositionY(), rest, 0.3f) << "it rests before the next bounce";
    map->hidePopup();

    // The plain map marks the current main quest's target instead.
    auto* quest = new InfoMainQuest();
    quest->setIdx(1);
    quest->setQuestType(1);
    quest->setQuestCount(5);
    quest->setQuestX(6);
    quest->setQuestY(6);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    UserInfo::getInstance().mainQuestIdx = 1;
    UserInfo::getInstance().mainQuestCount = 0;
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // Comparing the whole list also proves that the marks of the item search at (5, 5) and (7, 7)
    // are gone after the popup is shown again.
    EXPECT_EQ(marked(map), (std::vector<std::string>{"6,6"}));
    EXPECT_EQ(map->getTile(6, 6)->getMark()->getSpriteFrame(), frame("worldmap_main_quest_1.png"));
}

TEST_F(WorldMapPanelTest, TheQuestArrowGivesWayToTheTutorial) {
    field(1, 1);
    // The quest's target needs a field of its own, placed well outside the view around the team.
    field(40, 30);
    auto* quest = new InfoMainQuest();
    quest->setIdx(1);
    quest->setQuestType(1);
    quest->setQuestCount(5);
    quest->setQuestX(40);
    quest->setQuestY(30);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    UserInfo::getInstance().mainQuestIdx = 1;
    UserInfo::getInstance().mainQuestCount = 0;
    WorldMapPopup* map = start(1, 1);
    GameScene::getInstance()->setCurrentWorldMapData();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // Gives the popup time to run its updates, which place the arrow and set its target.
    seconds(0.3f);
    EXPECT_TRUE(map->isArrowFollow());
    EXPECT_EQ(map->getArrowTargetX(), 40);
    EXPECT_TRUE(map->getQuestArrow()->isVisible());
    // (40, 30) lies far off the view round (1, 1), down and right: the arrow waits in the view's
    // bottom-right corner (722, 140), turned by its heading from (356, 521.5) plus 180.
    EXPECT_NEAR(map->getQuestArrow()->getPositionX(), 722.0f, 0.01f);
    EXPECT_NEAR(map->getQuestArrow()->getPositionY(), 140.0f, 0.01f);
    EXPECT_NEAR(map->getQuestArrow()->getRotation(), 316.188f, 0.01f);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The arrow reacts to the tutorial layer's visibility while the map stays open, so a short
    // step of time after each change is enough to hide it and to bring it back.
    tutorial->setVisible(true);
    seconds(0.05f);
    EXPECT_FALSE(map->getQuestArrow()->isVisible());
    tutorial->setVisible(false);
    seconds(0.05f);
    EXPECT_TRUE(map->getQuestArrow()->isVisible());
}

// The team stands on (35, 25), centred in the 712 by 1043 view at (15, 150) of the background, so a
// target tile's top edge sits at (371 + 65·dx, 704 − 65·dy). Off the view the arrow waits at the edge
// (x 20..722, y 140..1153) turned by the heading from (356, 521.5), the view size's middle, to
// itself, 0 up and clockwise, plus 180.
TEST_F(WorldMapPanelTest, TheQuestArrowAtTheViewsEdgeTurnsByItsHeadingFromTheMiddlePlusAHalfTurn) {
    // The quest progress is kept here and put back at the end, because this test overwrites it in
    // the shared user data.
    UserInfo& user = UserInfo::getInstance();
    const int questIdx = user.mainQuestIdx;
    const int questCount = user.mainQuestCount;
    // Take "left": the tile would be at x 371 − 65·34 = −1839, so the arrow stops at (20, 704).
    // From (356, 521.5) that is 336 left and 182.5 up, a heading of 298.509, and adding 180 gives
    // 478.509. The angle is not brought back below 360, so a change that normalises it would fail
    // here. "in view" lies one tile right and one up, at (436, 769), and is not turned.
    const struct {
        const char* where;
        int x, y;
        float arrowX, arrowY, rotation;
    } cases[] = {
        {"left", 1, 25, 20.0f, 704.0f, 478.509f},      {"right", 70, 25, 722.0f, 704.0f, 243.498f},
        {"above", 35, 1, 371.0f, 1153.0f, 181.361f},   {"below", 35, 50, 371.0f, 140.0f, 357.748f},
        {"up-left", 1, 1, 20.0f, 1153.0f, 511.984f},   {"down-right", 70, 50, 722.0f, 140.0f, 316.188f},
        {"up-right", 70, 1, 722.0f, 1153.0f, 210.095f}, {"down-left", 1, 50, 20.0f, 140.0f, 401.371f},
        {"in view", 36, 24, 436.0f, 769.0f, 0.0f},
    };
    field(35, 25);
    // Every target gets a field before start(), so the map is built with all of them.
    for (const auto& c : cases) field(c.x, c.y);
    auto* quest = new InfoMainQuest();
    quest->setIdx(1);
    quest->setQuestType(1);
    quest->setQuestCount(5);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    user.mainQuestIdx = 1;
    user.mainQuestCount = 0;
    WorldMapPopup* map = start(35, 25);
    GameScene::getInstance()->setCurrentWorldMapData();
    ASSERT_EQ(GameScene::getInstance()->getCurrentWorldMap(), record(35, 25));
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The quest is already in the story list and is changed in place through the pointer kept
        // here. The map stays open through all cases, so the arrow must pick up each new target by
        // itself.
        quest->setQuestX(c.x);
        quest->setQuestY(c.y);
        seconds(0.3f);
        // Stops the case if the arrow has not taken the new target, since its position and angle
        // would then belong to the case before.
        ASSERT_EQ(map->getArrowTargetX(), c.x);
        ASSERT_TRUE(map->getQuestArrow()->isVisible());
        EXPECT_NEAR(map->getQuestArrow()->getPositionX(), c.arrowX, 0.01f);
        EXPECT_NEAR(map->getQuestArrow()->getPositionY(), c.arrowY, 0.01f);
        EXPECT_NEAR(map->getQuestArrow()->getRotation(), c.rotation, 0.01f);
    }
    // A completed quest points at its completion place instead.
    quest->setQuestX(36);
    quest->setQuestY(24);
    quest->setCompleteX(1);
    quest->setCompleteY(25);
    // A count of 5 out of 5 completes the quest. The completion place (1, 25) is the "left" case
    // again, hence the same angle, while the old target (36, 24) would give 0.
    user.mainQuestCount = 5;
    seconds(0.1f);
    EXPECT_EQ(map->getArrowTargetX(), 1);
    EXPECT_NEAR(map->getQuestArrow()->getRotation(), 478.509f, 0.01f);
    map->hidePopup();
    user.mainQuestIdx = questIdx;
    user.mainQuestCount = questCount;
}

TEST_F(WorldMapPanelTest, BookmarkTogglesToastAndTheEleventhIsRefused) {
    // One field more than the ten bookmarks that fit.
    for (int x = 1; x <= 11; ++x) field(x, 7);
    WorldMapPopup* map = start();
    // The user index becomes part of the key a bookmark is saved under, as in "77_11_7" for user
    // 77 and field (11, 7).
    UserInfo::getInstance().setUserIdx(77);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(3, 7), true);
    map->onClick_BookmarkStar(map->getBookmarkStar());
    EXPECT_TRUE(support::showsText(running(), "MARKED"));
    // Clears the first toast so that the next check reads the one raised by the second tap.
    PopupManager::getInstance()->hideToastPopup();
    map->onClick_BookmarkStar(map->getBookmarkStar());
    EXPECT_TRUE(support::showsText(running(), "UNMARKED"));
    // Field (3, 7) was unmarked again above, so these ten taps all add a bookmark. Had it stayed
    // marked, its tap here would remove it and leave only nine, and the eleventh would be
    // accepted.
    for (int x = 1; x <= 10; ++x) {
        map->selectTile(record(x, 7), true);
        map->onClick_BookmarkStar(map->getBookmarkStar());
    }
    map->selectTile(record(11, 7), true);
    map->onClick_BookmarkStar(map->getBookmarkStar());
    EXPECT_TRUE(support::showsText(running(), "TOO MANY"));
    // The refusal must also leave nothing saved, not just show the toast.
    EXPECT_FALSE(platform::UserDefault::getInstance().getBoolForKey("77_11_7", false));
}

TEST_F(WorldMapPanelTest, TheMoveAndLockedHuntLabelsAreOutlinedAndShadowedAndMoveShrinksToItsWidth) {
    // Works on a copy of the current texts, so only the two labels under test change. It is
    // installed before start(), because labels take their text when they are built. The move text
    // is made long on purpose, so that it cannot fit at full size.
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1124"] = "MOVE THE WHOLE TEAM OVER THERE";
    texts["common_2721"] = "HUNT";
    Language::SetTextTable(0, texts);
    field(1, 1, 1, 2);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    const ZubNode::ZubLabel* move = map->getMoveButton()->label;
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->getMaxLineWidth(), 0.0f) << "shrunk to fit, never wrapped";
    // A font size below 28 shows that the text was really shrunk, and the scaled width must then
    // fit into 210. A maximum line width of 0 rules out that it fits by wrapping instead.
    EXPECT_LT(move->getTTFConfig().fontSize, 28.0f);
    EXPECT_LE(move->getContentSize().width * move->getScaleX(), 210.0f);
    const ZubNode::ZubLabel* hunt = map->getLockedOfflineHuntButton()->label;
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->getString(), "HUNT");
    EXPECT_EQ(hunt->getColor(), platform::Color3B::GRAY);
    for (const ZubNode::ZubLabel* label : {move, hunt}) {
        EXPECT_TRUE(label->isOutlineEnabled()) << label->getString();
        EXPECT_TRUE(label->isShadowEnabled()) << label->getString();
    }
}

TEST_F(WorldMapPanelTest, NoMoveInsideATower) {
    field(1, 1, 1, 2);
    field(2, 2, 1, 2);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(2, 2), false);
    seconds(0.05f);
    // The button is enabled while the team is still outside, so the refusal below comes from the
    // tap's own check of the position and not from a disabled button.
    ASSERT_TRUE(map->getMoveButton()->isEnabled());
    // The tower's own position code.
    UserInfo::getInstance().fieldX = 1000;
    UserInfo::getInstance().fieldY = 1000;
    map->onClick_Move(map->getMoveButton());
    EXPECT_TRUE(support::showsText(running(), "NOTICE"));
    EXPECT_TRUE(support::showsText(running(), "NOT HERE"));
    // A refused move leaves the map open, and no move time is recorded: the value reads -1.
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getRecycleTimeMoveMap(), -1);
}

// Which of the map's buttons sound their tap: the change of the hunting field leaves it to the
// popup it opens, the bookmark controls are silent, the rest sound.
TEST_F(WorldMapPanelTest, TheMapsButtonsSoundTheirTapExceptTheHuntChangeAndTheBookmarks) {
    field(1, 1, 1, 2);
    field(2, 2, 1, 2);
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    map->selectTile(record(2, 2), false);
    // The help box's one button: the screen-wide catcher that closes it.
    platform::Node* helpClose = nullptr;
    // The help box's button has no getter or name used here, so it is found by its type among the
    // direct children.
    for (platform::Node* child : map->getHelpBox()->getChildren())
        if (dynamic_cast<ZubNode::ZubButtonItem*>(child) != nullptr) helpClose = child;
    ASSERT_NE(helpClose, nullptr);
    const struct {
        const char* name;
        platform::Node* button;
        bool sounds;
    } cases[] = {
        {"offline hunt", map->getOfflineHuntButton(), false},
        {"bookmark list", map->getBookmarkButton(), false},
        {"bookmark star", map->getBookmarkStar(), false},
        {"locked lap time", map->getLockedLapTimeButton(), true},
        {"locked offline hunt", map->getLockedOfflineHuntButton(), true},
        {"zoom", map->getBackground()->getChildByName("ZOOM"), true},
        {"help close", helpClose, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(one.button);
        ASSERT_NE(button, nullptr);
        // Forgets the sounds requested so far, both in the engine and in the sound manager.
        // Without this a silent button would seem to sound after an earlier one had.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        button->runClickListener();
        EXPECT_EQ(soundRequested("sound/ui/ui_button.mp3"), one.sounds);
        // Removes any toast the tap raised before the next button is tried.
        PopupManager::getInstance()->hideToastPopup();
    }
    // The offline hunt button was tapped in the first case, and the popup it opened must still be
    // up after the other taps. This shows that the button is silent because it hands over to the
    // popup, not because its tap did nothing.
    const auto* chooser = hudPrebuiltPopup<OfflineHuntUpdatePopup>(OfflineHuntUpdatePopup::kName);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible()) << "the silent tap still opens the change for the field";
}

}  // namespace
