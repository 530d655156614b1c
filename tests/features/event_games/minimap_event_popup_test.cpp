// The minimap board opened on the HUD: the read's board and states, the countdown, the main-reward
// choice with its animation, and the checks of the enter button.
#include "features/event_games/minimap_event_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/game_manager.h"
#include "event_minimap_generated.h"
#include "event_reward_generated.h"
#include "features/event_games/event_games_fixture.h"
#include "features/event_games/event_tile.h"
#include "platform/core/autorelease_pool.h"
#include "platform/core/random.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/info_event.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popups/resource_select_popup.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Runs the minimap board against scripted answers to its two requests: the read that fills it and
// the select that stores the main reward. SetUp makes the tile records, rewards and pictures, open
// puts the popup on the HUD and lets the read arrive, and choose confirms a row in the shared
// choice popup. Progress is kept in the tile records and in the player's current tile and stage.
// These outlive the popup, so some tests close the board before an answer comes and then check
// that state alone.
constexpr const char* kMinimapRead = "v0/user/event/readMiniMapEvent/123";
// The request's body carries the number of the chosen reward row. In these tests the result 127
// goes with an accepted choice and 13 with a refused one.
constexpr const char* kMinimapSelect = "v0/user/event/selectRewardMiniMapEvent";

// Slot i holds tile record i + 1; slots past the 35th name record 1 again, cleared.
support::ScriptedTransport::Reply boardReply(int mainReward, int state, int clearedUpTo,
                                             std::uint32_t seconds = 3600, int slots = 35) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<proto::minimap_tile_state> tiles;
                // Slots are cleared from the front: with clearedUpTo at 7, slots 0 to 6 are
                // cleared and slot 7, which names record 8, is the first open one.
                for (int i = 0; i < slots; ++i) tiles.emplace_back(i % 35 + 1, i < clearedUpTo || i >= 35);
                // The 3 is the stage that the tests read back from the label and the player's
                // state. A main reward of 0 means that none is chosen yet.
                const auto info =
                    proto::Createproto_minimapInfoDirect(fbb, 3, mainReward, state, &tiles, seconds);
                return proto::Createproto_readMiniMapEventReply(fbb, info);
            }),
            ""};
}

support::ScriptedTransport::Reply selectReply(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_selectRewardMiniMapEventReply(fbb, result);
            }),
            ""};
}

class MinimapEventPopupTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        // Tile record n shows picture 200 + n, so index 0 has m201.png and index 34 has m235.png.
        // The picture m10002.png is the face-down side shared by all tiles.
        for (int num = 201; num <= 235; ++num) frame("m" + std::to_string(num) + ".png");
        frame("m10002.png");
        frame("mbox.png");
        for (int idx = 1; idx <= 35; ++idx) {
            auto* tile = new InfoEventTileMap();
            tile->setIdx(idx);
            tile->setTileNum(200 + idx);
            GameManager::getInstance().events().tileMapList.adopt(tile);
        }
        addItem(1201);
        addItem(1202);
        // Rows 1 and 2 of type 0 are the main rewards to choose from, row 3 of type 1 belongs to
        // the reward list, and row 4 of type 2 fills the left cell.
        reward(1, 0, 1201);
        reward(2, 0, 1202);
        reward(3, 1, 1201);
        reward(4, 2, 1202);
    }
    void TearDown() override {
        // The current tile points at a record of the event tables, so it is dropped before the
        // base fixture takes its state down. The frame cache is shared too and would keep this
        // test's pictures for the next one.
        UserInfo::getInstance().setCurrentEventTileMap(nullptr);
        UserInfo::getInstance().setCurrentEventTileMapStage(0);
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        EventGamesTest::TearDown();
    }
    static InfoEventTileMap* tileRecord(int idx) { return GameManager::getInstance().events().GetInfoEventTileMap(idx); }
    void frame(const std::string& name) {
        const std::string file = resources.writePng("sheet/" + name, 50, 50);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(file, platform::Rect(0, 0, 50, 50)), name);
    }
    static void reward(int idx, int type, int item) {
        auto* row = new InfoEventTileMapReward();
        row->setIdx(idx);
        row->setType(type);
        row->setRewardType(3);
        row->setRewardIdx(item);
        // The count equals the row's number, so item and count together tell which row a cell
        // shows: 1201 with 3 pieces is row 3.
        row->setRewardCount(idx);
        GameManager::getInstance().events().tileMapRewardList.adopt(row);
    }

    MinimapEventPopup* open(const support::ScriptedTransport::Reply& read) {
        openScene();
        // Scripted before the popup is added, because the popup sends its read on its own. A
        // further call opens the scene again, so a test has to go on with the pointer that call
        // returns.
        script(kMinimapRead, {read});
        hud()->addPopup(MinimapEventPopup::create(), true);
        settle();
        return dynamic_cast<MinimapEventPopup*>(hud()->getPopup(MinimapEventPopup::kName));
    }
    // The choice popup's cell of that reward row, confirmed.
    static void choose(int row) {
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ResourceSelectPopup* choice = ResourceSelectPopup::shared();
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->isVisible());
        for (CellItem* cell : choice->getCells()) {
            // boxIndex holds the reward row's number, so a test picks by row and not by the cell's
            // place in the list. Selecting only marks the cell; Ok takes the choice.
            if (cell->getReward().boxIndex == row) choice->onClick_CellSelect(cell);
        }
        choice->onClick_Ok(nullptr);
    }
};

TEST_F(MinimapEventPopupTest, WithoutAMainRewardTheTilesLieFaceDownUnderTheOverlay) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    for (int i = 0; i < MinimapEventPopup::kTiles; ++i) {
        ASSERT_NE(popup->getTile(i), nullptr) << i;
        EXPECT_EQ(popup->getTile(i)->getFaceFrame(), "m10002.png") << i;
    }
    EXPECT_TRUE(popup->getOverlay()->isVisible());
    EXPECT_EQ(popup->getOverlay()->getChildByName<ZubNode::ZubLabel>("OVERLAY_TEXT")->getString(),
              "common_2413");
    EXPECT_FALSE(popup->getHighlight()->isVisible());
    EXPECT_EQ(popup->getStageLabel()->getString(), "stage 3");
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMapStage(), 3);
    // The left cell shows the first type-2 row.
    EXPECT_EQ(popup->getLeftCell()->getRewardIndex(), 1202);
}

TEST_F(MinimapEventPopupTest, AFlipTurnsTheTileAQuarterAboutItsUprightAxisAndBackChangingFaceEdgeOn) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    EventTile* tile = popup->getTile(0);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->getFaceFrame(), "m10002.png");
    // Noted before the flip and compared after each step: the turn must come from the rotation
    // alone, not from squeezing the tile's width.
    const float width = tile->getScaleX();
    tile->flip();
    float peak = 0.0f;
    // A value of -1 means the picture has not changed yet, so only the first change is recorded.
    float atTurn = -1.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = tile->getRotationY();
        platform::Director::getInstance()->step(1.0f / 60.0f);
        EXPECT_EQ(tile->getScaleX(), width) << frame;
        EXPECT_LE(tile->getRotationY(), 90.0f) << frame;
        peak = std::max(peak, tile->getRotationY());
        // The picture changes somewhere within a step, and the angle may already be falling again
        // when the step ends. The larger of the angles before and after it is the one closest to
        // the turn.
        if (atTurn < 0.0f && tile->getFaceFrame() != "m10002.png") atTurn = std::max(before, tile->getRotationY());
    }
    // Eased out over the second, so the face changes a fifth of the way in, nearly edge on.
    EXPECT_GT(peak, 85.0f);
    EXPECT_GT(atTurn, 85.0f);
    // After 60 steps of a sixtieth of a second the tile lies flat again with the picture of record
    // 1, and no action is left running on it.
    EXPECT_EQ(tile->getFaceFrame(), "m201.png");
    EXPECT_EQ(tile->getRotationY(), 0.0f);
    EXPECT_EQ(tile->getNumberOfRunningActions(), 0u);
}

TEST_F(MinimapEventPopupTest, TheBannerButtonsKeepTheirTextsWithin135Points) {
    const std::string wordy(60, 'w');
    for (const char* key : {"common_2054", "common_2063"}) setText(key, wordy.c_str());
    // A chosen reward renames the right button: its new text is fitted too.
    MinimapEventPopup* popup = open(boardReply(2, 0, 7));
    ASSERT_NE(popup, nullptr);
    for (const GameButton* button : {popup->getRewardListButton(), popup->getChooseButton()}) {
        SCOPED_TRACE(button->getName());
        ASSERT_NE(button->label, nullptr);
        EXPECT_EQ(button->label->getString(), wordy);
        EXPECT_GT(button->label->getContentSize().width, 0.0f);
        // A label's content size leaves out its own scale, so the width on screen is the product
        // of the two. The text must stay whole, and only the scale may shrink it.
        EXPECT_LE(button->label->getContentSize().width * button->label->getScaleX(), 135.0f);
    }
}

TEST_F(MinimapEventPopupTest, AChosenRewardShowsTheFacesAndFocusesTheFirstUnclearedTile) {
    MinimapEventPopup* popup = open(boardReply(2, 0, 7));
    const float side = 704.0f / 7.0f;
    // Seven tiles share the 704 points of a row, so a side is about 100.57. Index 7 is the first
    // tile of the second row, and its centre lies at 10 plus half a side, about 60.29.
    EXPECT_FLOAT_EQ(popup->getTileSide(), side);
    EXPECT_TRUE(popup->getHighlight()->isVisible());
    EXPECT_FALSE(popup->getOverlay()->isVisible());
    EXPECT_FLOAT_EQ(popup->getHighlight()->getPositionX(), 10.0f + side / 2.0f);
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->tileCentre(7));
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), popup->getTile(7)->getInfo());
    EXPECT_EQ(popup->getChooseButton()->label->getString(), "common_2063");
    EXPECT_EQ(popup->getRightCell()->getRewardIndex(), 1202);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(popup->getTile(i)->isClearedShown(), i < 7) << i;
        EXPECT_EQ(popup->getTile(i)->getFaceFrame(), "m" + std::to_string(201 + i) + ".png") << i;
    }
    // A cleared tile takes no tap; another moves the focus.
    tapNode(popup->getTile(3)->getTileButton());
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), popup->getTile(7)->getInfo());
    tapNode(popup->getTile(20)->getTileButton());
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), popup->getTile(20)->getInfo());
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->tileCentre(20));
}

TEST_F(MinimapEventPopupTest, TheRewardStatesCheckTheCellsAndLockTheButtons) {
    // In state 1 the right cell is checked and the choice is locked, while enter still works. In
    // state 2 both cells are checked, the stage label is gone and enter is locked as well.
    MinimapEventPopup* popup = open(boardReply(1, 1, 0));
    EXPECT_FALSE(popup->getChooseButton()->isEnabled());
    EXPECT_EQ(popup->getChooseButton()->label->getString(), "common_2064");
    ASSERT_NE(popup->getRightCheck(), nullptr);
    EXPECT_EQ(popup->getLeftCheck(), nullptr);
    EXPECT_TRUE(popup->getEnterButton()->isEnabled());
    EXPECT_TRUE(popup->getStageLabel()->isVisible());

    popup = open(boardReply(1, 2, 0));
    ASSERT_NE(popup->getRightCheck(), nullptr);
    ASSERT_NE(popup->getLeftCheck(), nullptr);
    EXPECT_FALSE(popup->getStageLabel()->isVisible());
    EXPECT_FALSE(popup->getEnterButton()->isEnabled());
}

TEST_F(MinimapEventPopupTest, TheCountdownShowsHoursAndMinutesAndStopsAtNothingLeft) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0, 3725));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. One second later the text still reads 1h
    // 2m, since the seconds are not shown.
    stepSeconds(1.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "left 1h 2m");
    // Three seconds pass with only one left, so a count that ran on below zero would show here.
    popup = open(boardReply(0, 0, 0, 1));
    stepSeconds(3.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "left 0h 0m");
}

TEST_F(MinimapEventPopupTest, TheFirstChoiceFliesTheRewardInAndScattersTheTilesWhileCloseWaits) {
    // Fixes the random sequence, so the tiles scatter the same way in each run.
    platform::Random::srand(7);
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    script(kMinimapSelect, {selectReply(127)});
    tapNode(popup->getChooseButton());
    choose(2);
    settle();
    const std::vector<platform::HttpTransfer> sent = sentTo(kMinimapSelect);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_selectRewardMiniMapEvent>(sent[0])->main_reward(), 2u);
    EXPECT_TRUE(popup->isBusy());
    EXPECT_FALSE(popup->getOverlay()->isVisible());
    EXPECT_TRUE(popup->getCentreCell()->isVisible());
    stepSeconds(1.3f);
    // Index 17 is the middle of the board, third row and fourth column: 2 times 7 plus 3. The
    // flying cell ends there and is then hidden.
    EXPECT_EQ(popup->getCentreCell()->getPosition(), popup->tileCentre(17));
    EXPECT_FALSE(popup->getCentreCell()->isVisible());
    // The close button waits for the last tile to land.
    tapNode(popup->getCloseButton());
    EXPECT_NE(hud()->getPopup(MinimapEventPopup::kName), nullptr);
    // Steps at most six seconds, so an animation that never ends fails the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 6 && popup->isBusy(); ++frame)
        platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_FALSE(popup->isBusy());
    EXPECT_TRUE(popup->getHighlight()->isVisible());
    // Gives moves and flips that may still be running time to end before each tile's place and
    // picture are compared with its index.
    stepSeconds(2.0f);
    for (int i = 0; i < MinimapEventPopup::kTiles; ++i) {
        EXPECT_EQ(popup->getTile(i)->getPosition(), popup->tileCentre(i)) << i;
        EXPECT_EQ(popup->getTile(i)->getFaceFrame(), "m" + std::to_string(201 + i) + ".png") << i;
    }
    // The same reward again sends nothing.
    popup->onClick_Choose(nullptr);
    choose(2);
    settle();
    EXPECT_EQ(sentTo(kMinimapSelect).size(), 1u);
    tapNode(popup->getCloseButton());
    EXPECT_EQ(hud()->getPopup(MinimapEventPopup::kName), nullptr);
}

// The shared check gets the scene's test for this dungeon, a way to open the board and a way to
// hide it without its close button, so it can tell the two ways out apart.
TEST_F(MinimapEventPopupTest, OnlyItsCloseLeavesTheDungeonAndOutsideItAnEditedTeamIsPutBack) {
    // The deck's start hides the board by name.
    checkLeaving<MinimapEventPopup>(
        1112, &GameScene::isDungeonMinimap, [this] { return open(boardReply(0, 0, 0)); },
        [](MinimapEventPopup*) { hud()->hidePopup(MinimapEventPopup::kName); });
}

TEST_F(MinimapEventPopupTest, ARefusedChoiceNamesItsCodeAndLeavesTheBoard) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    // A refusal leaves the board as it was: the code goes into the toast, and the overlay stays
    // because there is still no main reward.
    script(kMinimapSelect, {selectReply(13)});
    popup->onClick_Choose(nullptr);
    choose(1);
    settle();
    EXPECT_EQ(toastText(), "refused 13");
    EXPECT_TRUE(popup->getOverlay()->isVisible());
    EXPECT_FALSE(popup->isBusy());
}

TEST_F(MinimapEventPopupTest, AClosedBoardIsLetGoThoughTheChoiceListKeepsItsCallback) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    script(kMinimapSelect, {selectReply(127)});
    tapNode(popup->getChooseButton());
    ResourceSelectPopup* choice = ResourceSelectPopup::shared();
    ASSERT_TRUE(choice->isVisible());
    choice->hidePopup();
    // This reference keeps the object readable after the HUD has dropped it. A count of 1 then
    // means that nothing else owns the board; a callback holding a strong reference would make it
    // 2.
    platform::RefPtr<MinimapEventPopup> held(popup);
    tapNode(popup->getCloseButton());
    settle();
    ASSERT_EQ(hud()->getPopup(MinimapEventPopup::kName), nullptr);
    // Only the test's own reference is left.
    EXPECT_EQ(held->getReferenceCount(), 1u);
    // Lets the board be destroyed, so the confirmation below runs a callback whose board no longer
    // exists.
    held.reset();

    // Confirmed later, the kept choice finds no board and sends nothing.
    choice->showPopup();
    choose(1);
    settle();
    EXPECT_TRUE(sentTo(kMinimapSelect).empty());
}

TEST_F(MinimapEventPopupTest, EnterChecksTheRewardTheTownAndTheTileBeforeTheDeck) {
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    // The steps build up: no main reward, then a reward but field type 1, then field type 2 with
    // all 35 tiles cleared, and last a board with 3 cleared tiles, where nothing keeps the deck
    // from opening.
    tapNode(popup->getEnterButton());
    EXPECT_EQ(toastText(), "common_2414");

    popup = open(boardReply(1, 0, 0));
    GameScene::getInstance()->setCurrentFieldType(1);
    tapNode(popup->getEnterButton());
    EXPECT_EQ(toastText(), "common_629");

    GameScene::getInstance()->setCurrentFieldType(2);
    popup = open(boardReply(1, 0, 35));
    // open runs openScene first, so the field type is set again after it, right before the tap.
    GameScene::getInstance()->setCurrentFieldType(2);
    tapNode(popup->getEnterButton());
    EXPECT_EQ(toastText(), "common_2415");

    popup = open(boardReply(1, 0, 3));
    GameScene::getInstance()->setCurrentFieldType(2);
    tapNode(popup->getEnterButton());
    settle();
    PopupBase* deck = hud()->getPopup("MiniMapContentPopup");
    ASSERT_NE(deck, nullptr);
    // Hidden by name, as the deck's start does, the board closes without leaving anything.
    hud()->hidePopup(MinimapEventPopup::kName);
    EXPECT_EQ(hud()->getPopup(MinimapEventPopup::kName), nullptr);
}

TEST_F(MinimapEventPopupTest, AReadAnsweredAfterTheBoardClosedStillStoresTheStageTheClearsAndTheCurrentTile) {
    openScene();
    script(kMinimapRead, {boardReply(2, 0, 7)});
    hud()->addPopup(MinimapEventPopup::create(), true);
    // Hidden before settle lets the answer in, so only the stored state can show that the read was
    // used.
    hud()->hidePopup(MinimapEventPopup::kName);
    settle();
    EXPECT_EQ(hud()->getPopup(MinimapEventPopup::kName), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMapStage(), 3);
    EXPECT_TRUE(tileRecord(7)->getIsClear());
    EXPECT_FALSE(tileRecord(8)->getIsClear());
    // The cleared slots are records 1 to 7, so record 8 becomes the current one even without a
    // popup to focus it.
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), tileRecord(8));
}

TEST_F(MinimapEventPopupTest, AChoiceTakenAfterTheBoardClosedStillMovesTheCurrentTile) {
    // tapped is a tile index from 0, or -1 for no tap, while currentRecord counts from 1. In the
    // second case the tap on 20 makes record 21 current, and the accepted change must move that
    // back to record 8.
    const struct {
        const char* name;
        int mainReward;
        int tapped;
        int chosen;
        int currentRecord;
    } cases[] = {
        // The first choice starts from the first tile, though tiles 0..6 are cleared.
        {"first choice", 0, -1, 2, 1},
        // A changed reward puts the current tile back on the first uncleared one.
        {"changed reward", 1, 20, 2, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MinimapEventPopup* popup = open(boardReply(c.mainReward, 0, 7));
        ASSERT_NE(popup, nullptr);
        if (c.tapped >= 0) tapNode(popup->getTile(c.tapped)->getTileButton());
        // The opening animation is over: nothing but the board holds its parts.
        stepSeconds(1.0f);
        script(kMinimapSelect, {selectReply(127)});
        popup->onClick_Choose(nullptr);
        choose(c.chosen);
        // The request has to be out and still unanswered here, or closing the board would not test
        // a late answer.
        ASSERT_EQ(Global::Instance()->Web()->unansweredCount(), 1u);
        platform::RefPtr<MinimapEventPopup> held(popup);
        hud()->hidePopup(MinimapEventPopup::kName);
        // The frame ends: the closed board's tiles are freed before the answer comes.
        platform::AutoreleasePool::getInstance().clear();
        settle();
        // The records belong to the event tables, so the current tile can point at one after the
        // board's tiles are freed.
        EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), tileRecord(c.currentRecord));
        // The closed board starts no animation.
        EXPECT_FALSE(held->isBusy());
        EXPECT_EQ(hud()->getPopup(MinimapEventPopup::kName), nullptr);
    }
}

TEST_F(MinimapEventPopupTest, AChangedRewardSendsWithoutTheAnimationAndAClearedBoardFocusesTheFirstTile) {
    // Every tile cleared: no focus on opening, the first tile's after a taken change.
    MinimapEventPopup* popup = open(boardReply(1, 0, 35));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getHighlight()->isVisible());
    script(kMinimapSelect, {selectReply(127)});
    popup->onClick_Choose(nullptr);
    choose(2);
    settle();
    ASSERT_EQ(sentTo(kMinimapSelect).size(), 1u);
    EXPECT_EQ(popup->getRightCell()->getRewardIndex(), 1202);
    EXPECT_TRUE(popup->getHighlight()->isVisible());
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->tileCentre(0));
    // Only the first choice plays the flight and the scatter. Replacing reward 1 with 2 leaves the
    // board free at once, the centre cell hidden and the last tile resting in its place.
    EXPECT_FALSE(popup->isBusy());
    EXPECT_FALSE(popup->getCentreCell()->isVisible());
    stepSeconds(2.0f);
    EXPECT_EQ(popup->getTile(34)->getPosition(), popup->tileCentre(34));
    EXPECT_EQ(popup->getTile(34)->getNumberOfRunningActions(), 0u);
}

TEST_F(MinimapEventPopupTest, SlotsPastTheBoardAreIgnored) {
    // Slots 35 to 39 name records 1 to 5 as cleared. If they were applied, record 1 would read as
    // cleared and the focus would move on to index 5.
    MinimapEventPopup* popup = open(boardReply(1, 0, 0, 3600, 40));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(tileRecord(1)->getIsClear());
    EXPECT_FALSE(popup->getTile(0)->isClearedShown());
    EXPECT_EQ(UserInfo::getInstance().getCurrentEventTileMap(), tileRecord(1));
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->tileCentre(0));
}

TEST_F(MinimapEventPopupTest, TheRewardListShowsTheListedRowsInTableOrderAlone) {
    // A second row of type 1 is added after the type 2 row, so the test shows both the filter and
    // the order: rows 3 and 5, without rows 1, 2 and 4.
    reward(5, 1, 1202);
    MinimapEventPopup* popup = open(boardReply(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    // A list left from elsewhere is not shown as this one's.
    StructReward earlier;
    earlier.type = 3;
    earlier.index = 9999;
    earlier.count = 1;
    rewards->addBoxRewardInfo(earlier);
    tapNode(popup->getRewardListButton());
    ASSERT_TRUE(rewards->isVisible());
    std::vector<std::pair<int, int>> listed;
    for (const CellRewardList* row : rewards->getRows()) {
        if (row->isVisible()) listed.emplace_back(row->getCell()->getRewardIndex(), row->getCell()->getRewardCount());
    }
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{1201, 3}, {1202, 5}}));
    EXPECT_EQ(rewards->getTitle(), "common_2052");
    EXPECT_EQ(rewards->getText(), "common_2412");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_BOX_INFO);
}

TEST_F(MinimapEventPopupTest, TheBannerIsTheDownloadedPictureAndThePackagedOneWithoutAnAddress) {
    platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::string packaged = resources.writePng("res/ui/event/event_minimap_banner.png", 70, 50);
    const std::string address = "http://cdn.test/minimap_banner.png";
    // Kept from an earlier download of that address, so it answers without a request.
    const std::string kept = files.getWritablePath() + "event_minimap_banner.png";
    // The kept copy has the same content as the packaged picture, so only the file name can tell
    // which of the two the banner shows.
    ASSERT_TRUE(files.writeStringToFile(files.getContents(packaged).value_or(""), kept));
    // Records the address the kept file belongs to. In the first case the event's url2 is the same
    // address, so the file on disk is used.
    platform::UserDefault::getInstance().setStringForKey("event_minimap_banner", address);
    const struct {
        std::string address;
        bool downloaded;
    } cases[] = {{address, true}, {"null", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The event is made anew for each case before the board opens, because the banner's
        // address is taken from it.
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().addEvent(1, 38, false, 3600);
        UserInfo::getInstance().getEvent(38)->url2 = c.address;
        MinimapEventPopup* popup = open(boardReply(0, 0, 0));
        ASSERT_NE(popup, nullptr);
        platform::Node* area = popup->getBackground()->getChildByName("BANNER");
        ASSERT_NE(area, nullptr);
        auto* banner = area->getChildByName<platform::Scale9Sprite>("BANNER_PICTURE");
        ASSERT_NE(banner, nullptr);
        ASSERT_NE(banner->getSprite(), nullptr);
        const std::string& shown = banner->getSprite()->getFileName();
        // The sprite's name may have a folder in front, so the expected path is searched for
        // within it.
        EXPECT_NE(shown.find(c.downloaded ? kept : std::string("res/ui/event/event_minimap_banner.png")),
                  std::string::npos)
            << shown;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        popup->hidePopup(false);
    }
    // The stored address and the events outlive the popup, so both are removed before the next
    // test.
    platform::UserDefault::getInstance().deleteValueForKey("event_minimap_banner");
    UserInfo::getInstance().clearEvents();
}

}  // namespace
