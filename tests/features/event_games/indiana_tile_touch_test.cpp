// A touch on a dug tile of the tile-digging board, as the player gives it: the box, coin and goblin
// claims against scripted finishes, the dig's finish type per tile kind, the battle preview of a
// monster or boss and its way into the deck popup, and the move to the next stage.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_event_screens.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event_games/indiana_board_fixture.h"
#include "features/event_games/indiana_tile_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/deck_info.h"
#include "team_list_generated.h"
#include "support/popup_texts.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using namespace indiana_test;

// Drives the digging board through its popups against a scripted server. The tests set up table
// rows, open the board from a scripted read, script the finish reply before the tap that sends it,
// then check what was sent as pairs of tile number and finish type. Tile numbers start at 1 while
// getTile and tapTile take an index from 0, so tile 8 is index 7. The player starts with one piece
// of the item below, so a claim's payment shows as the count above 1.
constexpr int kPaidItem = 1204;

class IndianaTileTouchTest : public IndianaBoardTest {
protected:
    // The base fixture comes first, since the texts, the item and the pictures are added to what
    // it prepares. Each key is set as its own text, so a check can name the key it expects.
    void SetUp() override {
        IndianaBoardTest::SetUp();
        for (const char* key : {"common_3281", "common_3283", "event_indiana_04", "event_indiana_05", "event_indiana_11",
                                "common_2156", "common_3251", "common_533", "common_1224", "common_1216", "common_800"})
            setText(key, key);
        addItem(kPaidItem, 1);
        for (const char* icon : {"res/ui/common/common_icon_fightpower_1.png", "res/ui/infinity/infinity_mode_icon1.png"})
            resources.writePng(icon, 40, 40);
    }

    // The rows the shared reward popup shows, each reward's index and count.
    static std::vector<std::string> shownRows(const RewardPopup* popup) {
        std::vector<std::string> shown;
        for (const CellRewardList* row : popup->getRows()) {
            // Rows can be present but hidden. Counting those would make a leftover row look like a
            // paid reward.
            if (!row->isVisible()) continue;
            const CellItem* cell = row->getCell();
            shown.push_back(std::to_string(cell->getRewardIndex()) + "x" + std::to_string(cell->getRewardCount()));
        }
        return shown;
    }

    // Stage 1's fighters: monsters in slots 1 and 3, the boss in the first boss slot.
    static void addFighters() {
        // The fighters go into the game's own tables, which take over the raw pointers. Slots
        // count from 1 and slot 2 stays empty, so the two monsters belong in the first and third
        // column of a preview.
        CharacterTables& characters = GameManager::getInstance().characters();
        for (int idx : {501, 502}) {
            auto* monster = new InfoMonster();
            monster->setIdx(idx);
            monster->setRid(idx);
            characters.monsterList.adopt(monster);
        }
        auto* boss = new InfoMonster();
        boss->setIdx(900);
        boss->setRid(900);
        characters.bossList.adopt(boss);
        InfoIndianaMain* stage = stageRow(1);
        stage->setMonster(1, 501);
        stage->setMonster(3, 502);
        stage->setMonster(InfoIndianaMain::kFirstBossSlot, 900);
    }

    // A board whose tile 8 is of that kind, dug and not yet cleared.
    IndianaBormicPopup* openWithDug(int type) {
        // The tile's kind comes from its table row, not from the board reply, so the row is added
        // before the board opens.
        addTile(8, type);
        return open(dugBoard());
    }
    static IndianaBoard dugBoard() {
        IndianaBoard board;
        board.opened = {13, 8};
        return board;
    }
    // The finish reply that clears tile 8 and pays `count` of the item.
    static IndianaBoard paidBoard(int count) {
        // Starts from the dug board, so 13 and 8 stay opened, and adds tile 8 to the cleared ones.
        // The value 127 goes with an accepted finish in these tests; the refusal test swaps it for
        // 20 and expects no payment.
        IndianaBoard paid = dugBoard();
        paid.value = 127;
        paid.cleared = {13, 8};
        paid.rewards = {{3, kPaidItem, count}};
        return paid;
    }

    // Looks the preview up by name. Null means it is not on the HUD, which serves both for a tap
    // that opens nothing and for a preview that was closed again.
    static IndianaTilePopup* shownTilePopup() {
        return dynamic_cast<IndianaTilePopup*>(GameSceneUI::getInstance()->getPopup(IndianaTilePopup::kName));
    }
};

// Tile 8 is index 7, beside the cleared centre.
constexpr int kBesideCentre = 7;

// The cover is checked before settle lets the reply in and again after it. The player's 1 piece
// plus the 2 paid makes 3, and the cleared tile takes no further touch.
TEST_F(IndianaTileTouchTest, ABoxPaysExactlyItsRepliesRewardsUnderTheLoadingCover) {
    IndianaBormicPopup* shown = openWithDug(IndianaTile::kBox);
    ASSERT_NE(shown, nullptr);
    // A list left over from an earlier popup is not shown with the claim.
    RewardPopup* shared = RewardPopup::shared();
    ASSERT_NE(shared, nullptr);
    // The shared popup outlives a single claim, so a stale row of 9 pieces is planted here. Just
    // the one row 1204x2 may be shown afterwards.
    shared->addReward(3, 777, 9, false);

    scriptFinish(paidBoard(2));
    tapTile(shown, kBesideCentre);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    settle();
    // A claim names tile 8 with finish type 1. Comparing the whole list also proves that one tap
    // sent one request.
    EXPECT_EQ(finishesSent(), (std::vector<std::pair<unsigned, unsigned>>{{8, 1}}));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(shared->isVisible());
    EXPECT_EQ(shared->getTitle(), "event_indiana_04");
    EXPECT_EQ(shownRows(shared), std::vector<std::string>{"1204x2"});
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPaidItem), 3u);
    EXPECT_FALSE(shown->getTile(kBesideCentre)->isTouchable());
}

TEST_F(IndianaTileTouchTest, ARefusedBoxClaimPaysNothingAndLowersTheCover) {
    IndianaBormicPopup* shown = openWithDug(IndianaTile::kBox);
    ASSERT_NE(shown, nullptr);
    // The reply still lists two pieces as its reward, so a filled reward list alone must not pay.
    // Tile 8 is missing from the cleared ones and therefore stays touchable for another try.
    IndianaBoard refused = paidBoard(2);
    refused.value = 20;
    refused.cleared = {13};
    scriptFinish(refused);
    tapTile(shown, kBesideCentre);
    settle();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPaidItem), 1u);
    EXPECT_TRUE(shown->getTile(kBesideCentre)->isTouchable());
}

TEST_F(IndianaTileTouchTest, ACoinTileAsksFirstThenClaimsWithoutTheCoverOrAPopup) {
    IndianaBormicPopup* shown = openWithDug(IndianaTile::kCoin);
    ASSERT_NE(shown, nullptr);
    scriptFinish(paidBoard(5));
    tapTile(shown, kBesideCentre);
    EXPECT_EQ(support::shownAlertText(), "common_1017/common_3281");
    // The reply is already scripted, but no request may go out until the player has said yes.
    EXPECT_EQ(sentTo(kIndianaFinish), 0u);
    tapYes();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // No cover or popup marks the end of a coin claim, so the wait watches the item count itself.
    // It leaves 1 once the reply is handled, and 1 plus 5 makes 6.
    support::pumpMainThreadUntil([] { return UserInfo::getInstance().getItemCount(kPaidItem) != 1u; });
    stepSeconds(0.05f);
    EXPECT_EQ(finishesSent(), (std::vector<std::pair<unsigned, unsigned>>{{8, 1}}));
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kPaidItem), 6u);
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
    EXPECT_FALSE(shown->getTile(kBesideCentre)->isTouchable());
}

TEST_F(IndianaTileTouchTest, ABoxOrCoinClaimAnsweredAfterTheBoardClosedStillPaysThePlayer) {
    InfoIndianaRandom* row = addTile(8, IndianaTile::kBox);
    for (const int type : {IndianaTile::kBox, IndianaTile::kCoin}) {
        SCOPED_TRACE("type " + std::to_string(type));
        row->setTileType(type);
        // The first pass leaves 5 pieces behind. Without this reset to 1 the wait below, which
        // looks for a count other than 1, would end before the second reply was handled.
        UserInfo::getInstance().setItem(kPaidItem, 1);
        IndianaBormicPopup* shown = open(dugBoard());
        ASSERT_NE(shown, nullptr);
        scriptFinish(paidBoard(4));
        tapTile(shown, kBesideCentre);
        if (type == IndianaTile::kCoin) tapYes();
        // The board goes away after the claim was made and before its answer is handled, so the
        // payment can't depend on the popup that asked for it.
        shown->hidePopup();
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getItemCount(kPaidItem) != 1u; }));
        settle();
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kPaidItem), 5u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(IndianaBormicPopup::getOpen(), nullptr);
        // Nothing pops up over whatever the player went on to.
        RewardPopup* shared = RewardPopup::shared();
        ASSERT_NE(shared, nullptr);
        EXPECT_FALSE(shared->isVisible());
        shared->hidePopup();
    }
}

TEST_F(IndianaTileTouchTest, AGoblinBesideAClearedTileHandsOutABuffAndOneAloneIgnoresTheTouch) {
    addTile(8, IndianaTile::kGoblin);
    addTile(1, IndianaTile::kGoblin);
    IndianaBoard board;
    board.opened = {13, 8, 1};
    // The pair is the goblin's tile and his count. It goes from 3 here to 2 in the reply, and the
    // tile's label must then read 2.
    board.goblin = {8, 3};
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);

    // Tile 1's neighbours are covered: it hands out nothing.
    tapTile(shown, 0);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());

    IndianaBoard given = board;
    given.value = 127;
    given.buffs = {{9, 0.2f}};
    given.goblin = {8, 2};
    scriptFinish(given);
    tapTile(shown, kBesideCentre);
    EXPECT_EQ(support::shownAlertText(), "common_1017/event_indiana_05");
    tapYes();
    // The goblin asks first, as a coin tile does, but his request runs under the loading cover, as
    // a box's does.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    settle();
    EXPECT_EQ(finishesSent(), (std::vector<std::pair<unsigned, unsigned>>{{8, 1}}));
    EXPECT_EQ(UserInfo::getInstance().getIndianaBuffList(), (std::vector<std::pair<int, float>>{{9, 0.2f}}));
    EXPECT_EQ(UserInfo::getInstance().getIndianaGoblinCount(), 2);
    EXPECT_TRUE(shown->isGoblinVisible());
    EXPECT_EQ(shown->getTile(kBesideCentre)->getLabel()->getString(), "2");
}

TEST_F(IndianaTileTouchTest, EachKindOfCoveredTileIsDugWithItsFinishType) {
    InfoIndianaRandom* row = addTile(8, IndianaTile::kPlain);
    addFighters();
    // A plain tile is dug with finish type 1, the same type a claim sends. The other kinds are dug
    // with 0, since their fight or claim is still to come.
    const std::vector<std::pair<int, unsigned>> cases{{IndianaTile::kPlain, 1}, {IndianaTile::kMonster, 0},
                                                      {IndianaTile::kBoss, 0},  {IndianaTile::kBox, 0},
                                                      {IndianaTile::kCoin, 0}};
    // The transport keeps the requests of earlier passes, so this counts across them: the third
    // pass expects 2 finishes before the delay and 3 after it.
    std::size_t finishes = 0;
    for (const auto& [type, finishType] : cases) {
        SCOPED_TRACE("type " + std::to_string(type));
        row->setTileType(type);
        IndianaBormicPopup* shown = open(IndianaBoard{});
        ASSERT_NE(shown, nullptr);
        scriptFinish(IndianaBoard{127, 1, {}, {}, {13, 8}, {13}});
        tapTile(shown, kBesideCentre);
        // The request waits while the dig plays. Nothing has gone out after 0.37 seconds, and one
        // hundredth later, at 0.38, it is on its way.
        stepSeconds(0.37f);
        EXPECT_EQ(sentTo(kIndianaFinish), finishes);
        stepSeconds(0.01f);
        // The transport records the request from its own thread.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kIndianaFinish) == finishes + 1; }));
        EXPECT_EQ(finishesSent().back(), (std::pair<unsigned, unsigned>{8, finishType}));
        ++finishes;
        settle();
        EXPECT_TRUE(UserInfo::getInstance().getIndianaTouchEnabled());
        shown->hidePopup();
    }
}

// Only a reward naming an item gets a cell, standing in its own slot's place; a stage without a
// record opens no preview.
TEST_F(IndianaTileTouchTest, ThePreviewListsTheRewardsThatNameAnItemAndNeedsTheStagesRecord) {
    addFighters();
    InfoIndianaRandom* row = addTile(8, IndianaTile::kMonster);
    // Reward slot 1 names no known item and slot 2 names one, so a single cell with 5 pieces is
    // expected.
    row->setRewardType(1, 3);
    row->setRewardIdx(1, 99999);
    row->setRewardCount(1, 1);
    row->setRewardType(2, 3);
    row->setRewardIdx(2, kPaidItem);
    row->setRewardCount(2, 5);
    IndianaBormicPopup* shown = open(dugBoard());
    ASSERT_NE(shown, nullptr);
    tapTile(shown, kBesideCentre);
    IndianaTilePopup* preview = shownTilePopup();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->getRewardCells().size(), 1u);
    const CellItem* cell = preview->getRewardCells().front();
    EXPECT_EQ(cell->getRewardIndex(), kPaidItem);
    EXPECT_EQ(cell->getRewardCount(), 5);
    const float panelWidth = preview->getBackground()->getChildByName("REWARDS")->getContentSize().width;
    // Slot 1 starts 15 percent into the panel, and the next slot lies 0.6 of a cell's width plus
    // 10 further on. The only cell stands one such step in, because the empty first slot keeps its
    // place.
    EXPECT_FLOAT_EQ(cell->getPositionX(), panelWidth * 0.15f + cell->getContentSize().width * 0.6f + 10.0f);
    preview->onClick_Close(nullptr);
    EXPECT_EQ(shownTilePopup(), nullptr);

    row->setStageIdx(2);
    tapTile(shown, kBesideCentre);
    EXPECT_EQ(shownTilePopup(), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getIndianaTileNum(), 8);
    shown->hidePopup();
}

// The preview opens for any dug monster of a known stage, whichever of its columns hold enemies.
TEST_F(IndianaTileTouchTest, AMonsterWithoutAnEnemyInTheFirstColumnStillOpensItsPreview) {
    addFighters();
    // With slot 1 emptied, monster 502 in slot 3 is the only fighter left, hence one cell.
    stageRow(1)->setMonster(1, 0);
    IndianaBormicPopup* shown = openWithDug(IndianaTile::kMonster);
    ASSERT_NE(shown, nullptr);
    tapTile(shown, kBesideCentre);
    IndianaTilePopup* preview = shownTilePopup();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->getEnemyCells().size(), 1u);
}

// On a boss tile the candidate boss changes after every cell drawn. Once the boss is drawn past the
// first column, each cell after it trades the boss's place with the first other cell's, so every
// further cell undoes the trade; a boss alone goes to the row's start.
TEST_F(IndianaTileTouchTest, TheBossCellTradesPlacesWithTheFirstCellAfterEachCell) {
    struct Case {
        const char* what;
        std::array<int, 5> enemies;  // the boss columns of the stage
        std::array<int, 5> places;   // per cell tag, the column whose place it shows; -1 when not drawn
    };
    addFighters();
    addTile(8, IndianaTile::kBoss);
    // The first three cases traced: 501, 502 and 900 are drawn at places 0, 1 and 2, then the boss
    // trades with the first cell, which leaves tag 0 at place 2 and tag 2 at place 0. A fourth
    // cell trades them back, giving 0, 1, 2, 3. A fifth trades once more, giving 2, 1, 0, 3, 4.
    for (const Case& c : std::vector<Case>{
             {"boss drawn last", {501, 502, 900, 0, 0}, {2, 1, 0, -1, -1}},
             {"one cell after the boss", {501, 502, 900, 501, 0}, {0, 1, 2, 3, -1}},
             {"two cells after the boss", {501, 502, 900, 501, 502}, {2, 1, 0, 3, 4}},
             {"boss alone", {0, 0, 900, 0, 0}, {-1, -1, 0, -1, -1}},
             {"boss first", {900, 501, 0, 0, 0}, {0, 1, -1, -1, -1}},
             {"boss met while another is the candidate", {501, 900, 0, 0, 0}, {0, -1, -1, -1, -1}}}) {
        SCOPED_TRACE(c.what);
        // All five boss columns are written in each pass, zeros included, so no fighter of the
        // previous case stays on the stage.
        for (int column = 0; column < 5; ++column)
            stageRow(1)->setMonster(InfoIndianaMain::kFirstBossSlot + column, c.enemies[static_cast<std::size_t>(column)]);
        IndianaBormicPopup* shown = open(dugBoard());
        ASSERT_NE(shown, nullptr);
        tapTile(shown, kBesideCentre);
        IndianaTilePopup* preview = shownTilePopup();
        ASSERT_NE(preview, nullptr);
        const float left = preview->getEnemyPanel()->getContentSize().width * 0.15f;
        // Only the tags found in the preview overwrite their -1. The at() call below throws on a
        // tag past the fifth column instead of writing outside the array.
        std::array<int, 5> places{-1, -1, -1, -1, -1};
        for (const CellUnit* cell : preview->getEnemyCells()) {
            // Turns a position back into a column: each one lies 0.75 of a cell plus 20 to the
            // right of the one before. Rounding absorbs float errors, so 1.9999 counts as column 2
            // and not as 1.
            const float step = cell->getContentSize().width * 0.75f + 20.0f;
            places.at(static_cast<std::size_t>(cell->getTag())) =
                static_cast<int>(std::lround((cell->getPositionX() - left) / step));
        }
        EXPECT_EQ(places, c.places);
        preview->onClick_Close(nullptr);
        shown->hidePopup();
    }
}

TEST_F(IndianaTileTouchTest, ADugFighterOpensItsPreviewAndEnterLeadsThroughTheDeckIntoTheDungeon) {
    struct Case {
        int type;
        const char* title;
        const char* icon;
        std::vector<int> columns;
    };
    addFighters();
    // Three different numbers, so a mix-up of level, evolution and reinforcement would show in the
    // checks on the fighter's record.
    stageRow(1)->setLevel(17);
    stageRow(1)->setELevel(3);
    stageRow(1)->setRLevel(2);
    InfoIndianaRandom* row = addTile(8, IndianaTile::kMonster);
    // The monsters of slots 1 and 3 are expected in columns 0 and 2 with the gap kept; the boss is
    // alone in column 0.
    for (const Case& c : std::vector<Case>{{IndianaTile::kMonster, "common_2156", "res/ui/common/common_icon_fightpower_1.png", {0, 2}},
                                           {IndianaTile::kBoss, "common_3251", "res/ui/infinity/infinity_mode_icon1.png", {0}}}) {
        SCOPED_TRACE(c.title);
        row->setTileType(c.type);
        IndianaBormicPopup* shown = open(dugBoard());
        ASSERT_NE(shown, nullptr);
        tapTile(shown, kBesideCentre);
        IndianaTilePopup* preview = shownTilePopup();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_EQ(preview->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(preview->getBattleIcon()->getFileName(), c.icon);
        ASSERT_EQ(preview->getEnemyCells().size(), c.columns.size());
        const float left = preview->getEnemyPanel()->getContentSize().width * 0.15f;
        for (std::size_t n = 0; n < c.columns.size(); ++n) {
            const CellUnit* cell = preview->getEnemyCells()[n];
            const float step = cell->getContentSize().width * 0.75f + 20.0f;
            EXPECT_FLOAT_EQ(cell->getPositionX(), left + step * static_cast<float>(c.columns[n])) << n;
        }
        // The cells show the game data's own records, carrying the stage's levels as the battle will.
        CharacterTables& characters = GameManager::getInstance().characters();
        // Monsters and bosses are looked up in separate tables. Comparing pointers proves that the
        // cell uses the table's record and not a copy, so the levels can be read from that record.
        const InfoMonster* first = c.type == IndianaTile::kBoss ? characters.GetBossInfo(900) : characters.GetMonsterInfo(501);
        EXPECT_EQ(preview->getEnemyCells().front()->getInfo(), first);
        EXPECT_EQ(first->getLevel(), 17);
        EXPECT_EQ(first->getEvolution(), 3);
        EXPECT_EQ(first->getReinforce(), 2);
        // The row of enemies only shows them.
        auto* view = dynamic_cast<platform::ScrollView*>(preview->getEnemyPanel()->getChildByName("ENEMY_VIEW"));
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isTouchEnabled());
        preview->onClick_Close(nullptr);
        shown->hidePopup();
    }

    // The boss's preview is the last one open: Enter shows the event's deck popup.
    IndianaBormicPopup* shown = open(dugBoard());
    ASSERT_NE(shown, nullptr);
    tapTile(shown, kBesideCentre);
    IndianaTilePopup* preview = shownTilePopup();
    ASSERT_NE(preview, nullptr);
    // The event's team is the second saved team, with one hero on it.
    transport->script(std::string(kIndianaServer) + "v0/user/hero/contents/slot/123/29",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           // The reply names team 2, the one filled below. It is scripted before
                           // Enter is tapped, because opening the deck asks for it.
                           return proto::Createproto_userContentSlot(fbb, 29, 2);
                       }),
                       ""});
    UserInfo& user = UserInfo::getInstance();
    // The setting is global, so its old value is kept here and put back at the end. Three deck
    // slots are allowed before team 2 is fetched.
    const float decksBefore = GameManager::GetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    user.clearDeckInfos();
    DeckInfo* team = user.getDeckInfoByIdx(2);
    ASSERT_NE(team, nullptr);
    team->setUnit(0, 101);
    tapNode(preview->getEnterButton());
    settle();
    auto* deck = dynamic_cast<ContentDeckPopup*>(GameSceneUI::getInstance()->getPopup("IndianaContentPopup"));
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->isVisible());
    EXPECT_EQ(deck->getTitleLabel()->getString(), "common_533");
    tapNode(deck->getFreeButton());
    // Four places of the team are empty: the start asks first.
    EXPECT_EQ(support::shownAlertText(), "common_1017/common_800");
    tapYes();
    settle();
    // The scene keeps the names of the joins it was asked for, so a list of one shows that the yes
    // was handed on exactly once.
    EXPECT_EQ(GameScene::getInstance()->getContentJoins(), std::vector<std::string>{"dungeonIndianaTileJoin"});
    // The start closed the preview, as every popup of the board.
    EXPECT_EQ(shownTilePopup(), nullptr);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, decksBefore);
    user.clearDeckInfos();
}

TEST_F(IndianaTileTouchTest, ABeatenBossOffersTheNextStageAndAsksAgainWhileABoxIsUnclaimed) {
    addFighters();
    addTile(8, IndianaTile::kBoss);
    addTile(12, IndianaTile::kBox);
    // Boss tile 8 is dug and cleared, while box 12 is dug but not cleared. That unclaimed box is
    // what turns the first yes into a second question.
    IndianaBoard board;
    board.opened = {13, 8, 12};
    board.cleared = {13, 8};
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);
    // A claimed box or coin tile takes no more touches, but a beaten boss must, since touching it
    // is the way to the next stage.
    ASSERT_TRUE(shown->getTile(kBesideCentre)->isTouchable());
    tapTile(shown, kBesideCentre);
    EXPECT_EQ(support::shownAlertText(), "common_1017/common_3283");
    tapYes();
    EXPECT_EQ(support::shownAlertText(), "common_1017/event_indiana_11");
    EXPECT_EQ(sentTo(kIndianaFinish), 0u);

    IndianaBoard next;
    next.stage = 2;
    // Both replies are in place before the second yes: once the finish is accepted the board is
    // read again, and that read brings stage 2.
    scriptFinish(IndianaBoard{127});
    transport->script(std::string(kIndianaServer) + kIndianaRead, boardReply(next));
    tapYes();
    settle();
    settle();
    // Finish type 2 on the boss's tile asks for the next stage. The two reads are the one that
    // opened the board and the one after the finish.
    EXPECT_EQ(finishesSent(), (std::vector<std::pair<unsigned, unsigned>>{{8, 2}}));
    EXPECT_EQ(sentTo(kIndianaRead), 2u);
    IndianaBormicPopup* again = IndianaBormicPopup::getOpen();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getIndianaStageIdx(), 2);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
}

TEST_F(IndianaTileTouchTest, TheBoardReopenedAfterABeatenBossOffersTheNextStageHalfASecondAfterItsRead) {
    openScene();
    // Both values open the board in the same way, but only 1 may bring the question. At 0.4
    // seconds there is none yet; 0.1 more reaches the half second.
    for (int nextStage : {0, 1}) {
        SCOPED_TRACE(nextStage);
        transport->script(std::string(kIndianaServer) + kIndianaRead, boardReply(IndianaBoard{}));
        ASSERT_TRUE(BattleEventScreens::open(BattleEventScreens::kIndiana, nextStage));
        settle();
        IndianaBormicPopup* shown = IndianaBormicPopup::getOpen();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        stepSeconds(0.4f);
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        stepSeconds(0.1f);
        EXPECT_EQ(support::shownAlertText(), nextStage != 0 ? "common_1017/common_3283" : "");
        PopupManager::getInstance()->hideAlertPopup();
        shown->hidePopup();
    }
}

}  // namespace
