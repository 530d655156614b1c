// The pub dungeon's entry screen opened by the dungeon NPC's tap: the stage row by the stages
// cleared, the monsters and rewards of the chosen stage, the start with a full or a roomy bag and
// the close inside and outside the dungeon.
#include "features/pub/dungeon_pub_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/characters/info_monster.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/pub/dungeon_pub_stage.h"
#include "features/pub/pub_dealer_fixture.h"
#include "features/tutorial/guide_popup.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_status_item.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "team_list_generated.h"
#include "toolkit/zub_button_item.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kDungeonNpc = 8;
// Equal to the width of the stage images SetUp writes. The expected positions and line widths are
// computed from it, so the two numbers must change together.
constexpr float kMarkerWidth = 80.0f;
constexpr const char* kDeckRead = "/v0/user/hero/contents/slot/55/24";

// Three stages of one floor each, plus monsters and a boss that no floor uses yet. The cases fill
// the shared tables first, monsters through stageRow or floor and rewards through tiles and
// rewardRow, and then call openBoard with the number of stages cleared.
class DungeonPubPopupTest : public pub_test::PubDealerTest {
protected:
    void SetUp() override {
        PubDealerTest::SetUp();
        // The looks are told apart by file name: 0 is a locked stage, 1 a locked one that is
        // selected, 2 an open one and 3 an open one that is selected.
        for (int look = 0; look <= 3; ++look)
            resources.writePng("res/ui/dungeon_defense/dungeon_defense_stage" + std::to_string(look) + ".png", 80, 80);
        // The entry popup's deck read, answered so that it opens.
        server.route("GET", kDeckRead, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         proto::proto_userContentSlotBuilder slot(fbb);
                         return slot.Finish();
                     })});
        resources.writePng("res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", 20, 20);
        resources.writePng("res/ui/dungeon_defense/dungeon_defense_stage_line.png", 20, 20);
        resources.writePng("res/icon/monster/m101.png", 50, 50);
        Language::SetTextTable(0, {{"common_879", "Stage %d"}, {"common_994", "Bag"}, {"common_301", "Bag full"}});
        // Floor 1 of stages 1, 2 and 3 gets level 11, 12 and 13. These rows give the board its
        // three stages, and they start without monsters.
        for (int stage = 1; stage <= 3; ++stage) floor(stage, 1, 10 + stage, {});
        CharacterTables& characters = GameManager::getInstance().characters();
        // Levels 40 and 50 differ from the floor levels used in the cases, so a cell that shows 11
        // can't have read the shared record unchanged. The boss goes to a list of its own: 2013
        // can be found only as a monster and 20001 only as a boss.
        for (int id : {2011, 2012, 2013}) characters.monsterList.adopt(monster(id, 40));
        characters.bossList.adopt(monster(20001, 50));
    }
    // UserInfo is shared by the cases, so the stages and the bag size are zeroed here before the
    // base class tears down its part.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setPubDungeonMaxStage(0);
        user.setSelectPubDungeonStage(0);
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        PubDealerTest::TearDown();
    }

    static InfoMonster* monster(int id, int level) {
        auto* record = new InfoMonster();
        record->setIdx(id);
        record->setRid(id);
        record->setLevel(level);
        return record;
    }
    // A floor row of the stage with its monster columns (slot, id).
    static InfoPubDungeon* floor(int stage, int num, int level, const std::vector<std::pair<int, int>>& monsters) {
        auto* row = new InfoPubDungeon();
        row->setIdx(stage);
        row->setNum(num);
        row->setLevel(level);
        for (const auto& [slot, id] : monsters) row->setMonster(slot, id);
        // The shared list takes the row over, so the returned pointer is for further edits and
        // must not be released by the caller.
        GameManager::getInstance().pub().pubDungeonList.adopt(row);
        return row;
    }
    // Gives the row of the shared table itself, not a copy, so setMonster on it changes what a
    // board opened afterwards shows.
    static InfoPubDungeon* stageRow(int stage, int num) { return GameManager::getInstance().pub().getInfoPubDungeon(stage, num); }
    // A tile group of the stage whose tiles carry these reward rows.
    static void tiles(int stage, const std::vector<std::vector<int>>& rewardRows) {
        // Tiles are numbered from 1 in the order given, and so are the reward columns of each
        // tile. With {{7}, {8, 7}} tile 1 has reward 7 in column 1, and tile 2 has 8 in column 1
        // and 7 in column 2.
        auto* group = new InfoPubDungeonTileGroup();
        group->setType(stage);
        group->setIdx(1);
        int num = 1;
        for (const std::vector<int>& rewards : rewardRows) {
            auto* tile = new InfoPubDungeonTile();
            tile->setNum(num++);
            for (std::size_t i = 0; i < rewards.size(); ++i) tile->setRewardIdx(static_cast<int>(i) + 1, rewards[i]);
            group->addTile(tile);
        }
        GameManager::getInstance().pub().pubDungeonTileGroupList.adopt(group);
    }
    static void rewardRow(int index, const std::vector<std::pair<int, int>>& entries) {
        auto* row = new InfoPubDungeonReward();
        row->setRewardIdx(index);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            row->setType(static_cast<int>(i) + 1, entries[i].first);
            row->setIdx(static_cast<int>(i) + 1, entries[i].second);
        }
        GameManager::getInstance().pub().pubDungeonRewardList.adopt(row);
    }

    // Scripts the reply with the cleared count before the tap, because the tap sends the request
    // and tapDealer waits for the answer. The result is null when no board is shown, so each case
    // asserts on it before going on.
    DungeonPubPopup* openBoard(unsigned cleared) {
        server.route("GET", "/v0/user/pub/dungeon/55", support::ScriptedReply{200, support::finishedBuffer([cleared](auto& fbb) {
                         return proto::Createproto_readPubDungeonReply(fbb, 0, 0, cleared);
                     })});
        tapDealer(kDungeonNpc);
        return shown<DungeonPubPopup>();
    }
    static std::string marker(const DungeonPubStage* stage) { return stage->getMarker()->getFileName(); }
};

TEST_F(DungeonPubPopupTest, NothingClearedSelectsTheOpenFirstStageAndLocksTheRest) {
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    const auto& stages = board->getStages();
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(board->getSelectedStage(), 1);
    EXPECT_TRUE(stages.at(0)->isOpen());
    EXPECT_EQ(marker(stages.at(0)), "res/ui/dungeon_defense/dungeon_defense_stage3.png");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_FALSE(stages.at(i)->isOpen());
        EXPECT_EQ(marker(stages.at(i)), "res/ui/dungeon_defense/dungeon_defense_stage0.png");
        EXPECT_TRUE(stages.at(i)->getLockIcon()->isVisible());
    }
    // The markers stand two widths apart after a left margin of 60: the centres are at 60 + 40 =
    // 100, then 260 and 420.
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_FLOAT_EQ(stages.at(i)->getPositionX(), 60.0f + kMarkerWidth / 2 + 2 * kMarkerWidth * static_cast<float>(i));
    EXPECT_FLOAT_EQ(board->getProgressLine()->getContentSize().width, 0.0f);
    // The background spans the first marker's centre to the last one's, 420 - 100 = 320, while the
    // progress line has no length as long as nothing is cleared.
    EXPECT_FLOAT_EQ(board->getLineBackground()->getContentSize().width, 4 * kMarkerWidth);
    EXPECT_TRUE(board->getStartButton()->isEnabled());
    EXPECT_EQ(board->getStageTitle()->getString(), "Stage 1");

    // A locked stage can still be selected, but then the start is disabled. The selection moves
    // the looks as well: stage 3 goes from 0 to 1, and stage 1, still open, from 3 to 2.
    tapNode(stages.at(2)->getTouchButton());
    EXPECT_EQ(board->getSelectedStage(), 3);
    EXPECT_EQ(marker(stages.at(2)), "res/ui/dungeon_defense/dungeon_defense_stage1.png");
    EXPECT_EQ(marker(stages.at(0)), "res/ui/dungeon_defense/dungeon_defense_stage2.png");
    EXPECT_FALSE(board->getStartButton()->isEnabled());
}

TEST_F(DungeonPubPopupTest, TheHelpButtonShrinksWhilePressedAndOpensThePubDungeonsPage) {
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    auto* help = dynamic_cast<ZubNode::ZubButtonItem*>(board->getChildByName("panel")->getChildByName("info"));
    ASSERT_NE(help, nullptr);
    help->selected();
    support::stepFor(0.2f);
    EXPECT_FLOAT_EQ(help->getScale(), 0.9f);
    help->unselected();
    support::stepFor(0.2f);
    EXPECT_FLOAT_EQ(help->getScale(), 1.0f);
    help->runClickListener();
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 19);
}

// Five cleared stages are more than the three that exist. The selection stops at stage 3 and the
// progress line at the full 4 * 80 = 320, instead of running on past the last marker.
TEST_F(DungeonPubPopupTest, EveryStageClearedSelectsTheLastAndOpensThemAll) {
    DungeonPubPopup* board = openBoard(5);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getSelectedStage(), 3);
    for (const DungeonPubStage* stage : board->getStages()) EXPECT_TRUE(stage->isOpen());
    EXPECT_FLOAT_EQ(board->getProgressLine()->getContentSize().width, 4 * kMarkerWidth);
    EXPECT_TRUE(board->getStartButton()->isEnabled());
}

// Every opening of the board is logged, not only the first of the install.
TEST_F(DungeonPubPopupTest, EachOpeningOfTheBoardIsLogged) {
    // The kit is shared and collects events, so it is emptied before the counting starts and again
    // at the end.
    platform::AttributionKit::getInstance().reset();
    const auto openings = [] {
        const std::vector<std::string> names = platform::AttributionKit::getInstance().eventNames();
        return std::count(names.begin(), names.end(), "m_pub_dg_open");
    };
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(openings(), 1);
    tapNode(board->getChildByName("panel")->getChildByName("close"));
    ASSERT_NE(openBoard(0), nullptr);
    EXPECT_EQ(openings(), 2);
    platform::AttributionKit::getInstance().reset();
}

TEST_F(DungeonPubPopupTest, TheMonstersAreShownOnceAtTheStageLevelOnCopies) {
    InfoPubDungeon* first = stageRow(1, 1);
    // 2011 stands in two columns of floor 1 and 2012 on both floors, and each must give one cell.
    // Slots 6 and 7 are looked up among the bosses: 2013 isn't one and gets no cell, while 20001
    // does, which leaves 2011, 2012 and 20001.
    for (const auto& [slot, id] : std::vector<std::pair<int, int>>{{1, 2011}, {2, 2012}, {3, 2011}, {6, 2013}})
        first->setMonster(slot, id);
    InfoPubDungeon* second = floor(1, 2, 99, {{1, 2012}, {7, 20001}});
    (void)second;
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    const auto& cells = board->getMonsterCells();
    std::vector<int> shown;
    for (const CellMonster* cell : cells) {
        ASSERT_NE(cell->info, nullptr);
        shown.push_back(cell->info->getIdx());
        EXPECT_EQ(cell->info->getLevel(), 11) << "the level of the stage's first floor";
    }
    EXPECT_EQ(shown, (std::vector<int>{2011, 2012, 20001})) << "2013 in a boss column is no boss";
    // A frame counts as twice the button's content width, and the cells follow each other at 1.4
    // frames: 60, 60 + 1.4 frames, 60 + 2.8 frames.
    const float frame = cells.at(0)->getButton()->getContentSize().width * 2.0f;
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_FLOAT_EQ(cells.at(i)->getPositionX(), 60.0f + 1.4f * static_cast<float>(i) * frame);
    const CharacterTables& characters = GameManager::getInstance().characters();
    EXPECT_EQ(characters.GetMonsterInfo(2011)->getLevel(), 40) << "the shared records keep their levels";
    EXPECT_EQ(characters.GetBossInfo(20001)->getLevel(), 50);
    EXPECT_NE(cells.at(0)->info, characters.GetMonsterInfo(2011));
}

TEST_F(DungeonPubPopupTest, RewardsAreCollectedOnceAndAStageWithoutThemHidesTheList) {
    // Tiles are read last first; reward 8 repeats an entry of reward 7 and has an index 0.
    tiles(1, {{7}, {8, 7}});
    // Tile 2 comes first: reward 8 gives (3, 502) and (1, 1), its entry with index 0 is dropped,
    // and reward 7 then adds only (3, 501). Tile 1 repeats reward 7 and adds nothing.
    rewardRow(7, {{3, 501}, {3, 502}});
    rewardRow(8, {{3, 502}, {3, 0}, {1, 1}});
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<int, int>> shown;
    for (const CellItem* cell : board->getRewardCells()) shown.emplace_back(cell->getRewardType(), cell->getRewardIndex());
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{3, 502}, {1, 1}, {3, 501}}));
    EXPECT_TRUE(board->getRewardList()->isVisible());
    // Stage 2 has no tile group, so selecting it must also remove the cells that stage 1 left
    // behind.
    tapNode(board->getStages().at(1)->getTouchButton());
    EXPECT_TRUE(board->getRewardCells().empty());
    EXPECT_FALSE(board->getRewardList()->isVisible());
}

TEST_F(DungeonPubPopupTest, AFullBagAsksFirstAndTheStoredStageIsTheChosenOne) {
    DungeonPubPopup* board = openBoard(5);
    ASSERT_NE(board, nullptr);
    UserInfo::getInstance().inventoryBase = 0;
    tapNode(board->getStartButton());
    EXPECT_EQ(alertText(), "Bag|Bag full");
    // The selected stage is stored by the tap on start already, before the question is answered.
    // Five cleared stages make it 3.
    EXPECT_EQ(UserInfo::getInstance().getSelectPubDungeonStage(), 3u);
    EXPECT_TRUE(server.requestsTo(kDeckRead).empty()) << "nothing opens before the yes";
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !server.requestsTo(kDeckRead).empty(); }));
    EXPECT_EQ(server.requestsTo(kDeckRead).size(), 1u) << "the entry popup reads its deck";
}

TEST_F(DungeonPubPopupTest, WithRoomTheEntryPopupOpensAtOnce) {
    UserInfo::getInstance().inventoryBase = 10;
    DungeonPubPopup* board = openBoard(1);
    ASSERT_NE(board, nullptr);
    tapNode(board->getStartButton());
    EXPECT_EQ(alertText(), "");
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !server.requestsTo(kDeckRead).empty(); }));
    EXPECT_EQ(server.requestsTo(kDeckRead).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getSelectPubDungeonStage(), 2u);
}

// The entry popup outlives the board: a deck change it reports reaches the board only while the
// board is shown, and once the entry hid the board, no later report marks it.
TEST_F(DungeonPubPopupTest, TheEntryPopupTellsOnlyAShownBoardOfADeckChange) {
    UserInfo::getInstance().inventoryBase = 10;
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    tapNode(board->getStartButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !server.requestsTo(kDeckRead).empty(); }));
    // The request alone isn't enough here: the case also waits for the reply to be handled before
    // it fetches the entry popup.
    awaitReply();
    auto* entry = dynamic_cast<ContentDeckPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getPubDungeon());
    ASSERT_NE(entry, nullptr);
    entry->onChangeDeck(true);
    EXPECT_TRUE(board->getDeckChanged());

    // Hiding takes the board off the screen, and this reference keeps the object alive for the
    // check afterwards. The mark is put back to false first, so a report that still arrived would
    // show as true.
    const platform::RefPtr<DungeonPubPopup> held(board);
    board->onChangeDeck(false);
    board->hidePopup(false);
    entry->onChangeDeck(true);
    EXPECT_FALSE(board->getDeckChanged());
    entry->hidePopup();
}

// Heroes 101 to 103 held and one deck, whose first slot the field team stands as: hero 103.
class DungeonPubTeamTest : public DungeonPubPopupTest {
protected:
    // The user's heroes and the deck limit are shared state, so both are saved before they are
    // replaced. The deck limit is set before the decks are cleared, so that deck 0 exists, and
    // createMyTeam comes last because it builds the field team from that deck.
    void SetUp() override {
        DungeonPubPopupTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        heroesBefore = user.getCharacter();
        // An extra reference on each hero, so that replacing the user's list below can't free them
        // before TearDown hands them back.
        for (InfoUnit* kept : heroesBefore) kept->retain();
        std::vector<InfoUnit*> heroes;
        for (int id : {101, 102, 103}) {
            auto* hero = new InfoUnit;
            hero->setIdx(id);
            hero->setType(E_CHARACTER_TYPE::HERO);
            hero->setLevel(1);
            heroes.push_back(hero);
        }
        user.setCharacters(heroes);
        decksBefore = GameManager::GetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
        user.clearDeckInfos();
        deck = user.getDeckInfo(0);
        ASSERT_NE(deck, nullptr);
        deck->setUnit(0, 103);
        ASSERT_NE(Battle::getInstance(), nullptr);
        Battle::getInstance()->createMyTeam();
        ASSERT_EQ(fielded(), (std::vector<int>{103}));
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // The player held no decks before the case.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        // The old limit comes back only after the decks were cleared under a limit of 0; restored
        // earlier, the clear would run under the old number.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, decksBefore);
        user.setCharacters(std::move(heroesBefore));
        DungeonPubPopupTest::TearDown();
    }

    static std::vector<int> fielded() {
        std::vector<int> ids;
        for (const Character* actor : Battle::getInstance()->getMyTeam()) ids.push_back(actor->getInfo()->getIdx());
        return ids;
    }

    // Borrowed from the user: it is fetched after clearDeckInfos in SetUp and must not be used
    // after the clear in TearDown.
    DeckInfo* deck = nullptr;
    std::vector<InfoUnit*> heroesBefore;
    float decksBefore = 0.0f;
};

// The entry popup reports a deck change: the close fields the edited deck's heroes slot by slot,
// starts the field battle again and binds the HUD to them, once. A close without a report leaves
// the team as it stands.
TEST_F(DungeonPubTeamTest, ClosingAfterADeckChangeRebuildsTheFieldTeamOnce) {
    Battle* battle = Battle::getInstance();
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    const platform::RefPtr<DungeonPubPopup> held(board);
    deck->setUnit(1, 101);
    deck->setUnit(2, 102);
    board->onChangeDeck(true);
    // Set to preparing by hand, so that the running state after the close proves that the battle
    // was started again.
    battle->setBattleState(Battle::kStatePreparing);
    // Closing inside the dungeon takes another path that rebuilds no team, so the case makes sure
    // it starts outside.
    ASSERT_FALSE(GameScene::getInstance()->isDungeonPub());
    tapNode(board->getChildByName("panel")->getChildByName("close"));
    EXPECT_EQ(shown<DungeonPubPopup>(), nullptr);
    EXPECT_EQ(fielded(), (std::vector<int>{103, 101, 102}));
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (int slot = 1; slot <= 3; ++slot) {
        ASSERT_NE(hud->statusItems[static_cast<std::size_t>(slot - 1)], nullptr) << slot;
        EXPECT_EQ(hud->statusItems[static_cast<std::size_t>(slot - 1)]->getCharacter(), battle->getMyTeam_Equip(slot))
            << slot;
    }
    EXPECT_FALSE(board->getDeckChanged());
    // Closed again, the report is spent.
    deck->setUnit(2, 0);
    // Slot 2 of the deck is now empty, so a rebuild would field only 103 and 101 and set the
    // battle running. Neither happens, because the first close has used up the mark.
    battle->setBattleState(Battle::kStatePreparing);
    board->hidePopup();
    EXPECT_EQ(fielded(), (std::vector<int>{103, 101, 102}));
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);

    // Opened again, an edit the entry popup never reported: the close fields nothing new.
    board = openBoard(0);
    ASSERT_NE(board, nullptr);
    const platform::RefPtr<DungeonPubPopup> again(board);
    // The deck still differs from the field team, which has 102 in slot 2, so an unchanged team
    // proves that the close goes by the report and doesn't compare the two.
    tapNode(board->getChildByName("panel")->getChildByName("close"));
    EXPECT_EQ(fielded(), (std::vector<int>{103, 101, 102}));
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
}

TEST_F(DungeonPubPopupTest, ClosingInsideTheDungeonTakesThePlayerBackToThePub) {
    DungeonPubPopup* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    const platform::RefPtr<DungeonPubPopup> held(board);
    // The report is made before the close, so a rebuild would have cause to run; the mark that is
    // still set at the end shows that it didn't.
    board->onChangeDeck(true);
    UserInfo::getInstance().setPubDungeonFloorNum(2);
    ASSERT_TRUE(GameScene::getInstance()->isDungeonPub());
    tapNode(board->getChildByName("panel")->getChildByName("close"));
    EXPECT_FALSE(GameScene::getInstance()->isDungeonPub());
    EXPECT_TRUE(GameScene::getInstance()->getChangeCharacter()) << "the walk back to the pub started";
    EXPECT_TRUE(board->getDeckChanged()) << "leaving the dungeon rebuilds no team";
}

}  // namespace
