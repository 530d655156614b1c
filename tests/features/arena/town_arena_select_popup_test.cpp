// The arena chooser: its cells by arena kind, their tickets and locks, and the tap that reads the
// formation board once and opens the hub.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/arena/town_arena_fixture.h"
#include "features/arena/town_new_arena_popup.h"
#include "data/guide/guide_tables.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/office_tutorial_start.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/count_box.h"

namespace arena_hub_test {
namespace {

// Runs the chooser as it sits on the HUD: set-up fills the player state, a canned board reply and
// the pictures, then creates the popup and adds it. A test changes singleton state such as level,
// items, settings or held boards, has the cells drawn again, and presses one. What follows the tap
// is asynchronous, so the tests pump the main thread until a hub shows, let the reads settle, and
// only then compare the request paths recorded since the last forgetTransfers. Cells are replaced
// on a redraw, so they are looked up afresh rather than kept.
class TownArenaSelectPopupTest : public TownArenaTest {
protected:
    void SetUp() override {
        TownArenaTest::SetUp();
        // Each kind's board is read on its first opening only: none is known at the start.
        for (int kind : {0, 1, 3}) UserInfo::getInstance().clearArenaLocations(kind);
        // Item 401 is what the rank cell's box counts and 410 what the grand cell's box counts.
        // The amounts differ, so boxes wired to each other's item would show.
        UserInfo::getInstance().setItem(401, 3);
        UserInfo::getInstance().setItem(410, 7);
        // The last part of the path is the arena kind, here 0. Tests that open kind 1 or 3
        // register their own replies.
        answer("v0/user/arenaRanking/readArenaBoard/77/0", support::finishedBuffer([](auto& fbb) {
                   const std::vector<proto::proto_boardInfo> boards{{12, 1, 0}};
                   return proto::Createproto_readArenaBoardReplyDirect(fbb, 127, &boards);
               }));
        // The chooser's pictures at their sizes, so its cells stand on each other and take taps.
        resources.writePng("res/ui/town/town_bg.png", 640, 900);
        resources.writePng("res/ui/town/town_npc_back_paper.png", 600, 200);
        for (const char* portrait : {"res/ui/town/town_npc_arena1.png", "res/ui/town/town_npc_arena2.png",
                                     "res/ui/town/town_npc_airship1.png"})
            resources.writePng(portrait, 80, 100);
        // Created last, so the first set of cells is already built from the items, cleared boards
        // and pictures above.
        chooser = TownArenaSelectPopup::create();
        ASSERT_NE(chooser, nullptr);
        hud->addPopup(chooser, true);
    }
    void TearDown() override {
        // Null when creation failed, since TearDown still runs after a fatal failure in SetUp, or
        // when a test hid the popup itself.
        if (chooser != nullptr) chooser->hidePopup();
        TownArenaTest::TearDown();
    }
    // The cells from the top of the screen down: the list holds them bottom up, each standing on
    // the one before.
    std::vector<TownArenaSelectCell*> topDown() const {
        std::vector<TownArenaSelectCell*> cells(chooser->getCells().rbegin(), chooser->getCells().rend());
        // The bottom edge of the upper cell must be no lower than the top edge of the next one:
        // with a lower cell at y 100 and height 200, the one above needs y 300 or more. An overlap
        // fails the test but the list is still returned.
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_GE(cells[i - 1]->getPositionY(), cells[i]->getPositionY() + cells[i]->getContentSize().height);
        return cells;
    }
    void press(TownArenaSelectCell* cell) {
        tapButton(cell->button);
        stepSeconds(0.0f);
    }
    // Gives null when the chooser has no cell of that kind, as for kind 0 while the arena setting
    // is off. Call it again after setCellList or a hub's close, because an earlier pointer may no
    // longer belong to the chooser.
    TownArenaSelectCell* cellOf(int kind) const {
        for (TownArenaSelectCell* cell : chooser->getCells())
            if (cell->getSelectType() == kind) return cell;
        return nullptr;
    }
    // Tag 1 is the cover's heading and tag 2 the line naming the level needed. The tag must belong
    // to a label on the cover, as the cast result is used directly.
    static std::string coverLine(const TownArenaSelectCell* cell, int tag) {
        return dynamic_cast<ZubNode::ZubLabel*>(cell->lockCover->getChildByTag(tag))->getString();
    }

    // A test that hides the popup must set this to null, or TearDown hides it a second time.
    TownArenaSelectPopup* chooser = nullptr;
};

TEST_F(TownArenaSelectPopupTest, ThreeKindsTopDownWithTheirTicketsAndTheRankArenaFirst) {
    // The boxes count what the player holds once a second.
    stepSeconds(1.1f);
    const std::vector<TownArenaSelectCell*> cells = topDown();
    ASSERT_EQ(cells.size(), 3u);
    const char* titles[] = {"5 vs 5", "10 vs 10", "New 5 vs 5"};
    const std::string names[] = {Language::Lang("common_310"), Language::Lang("common_498"), Language::Lang("common_3220")};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->titleLabel->getString(), titles[i]);
        EXPECT_EQ(cells[i]->nameLabel->getString(), names[i]);
    }
    // The first cell is the top one on screen, although the chooser's own list ends with it.
    EXPECT_EQ(chooser->getFirstCell(), cells[0]);
    EXPECT_EQ(chooser->getFirstCell()->getSelectType(), 0);
    EXPECT_EQ(cells[0]->ticketBox->getCount(), 3u);
    EXPECT_EQ(cells[1]->ticketBox->getCount(), 7u);
    // The new arena shows no ticket box at all, so there is no count to compare.
    EXPECT_FALSE(cells[2]->ticketBox->isVisible());
    EXPECT_EQ(cells[0]->portrait->getFileName(), "res/ui/town/town_npc_arena1.png");
    EXPECT_EQ(cells[1]->portrait->getFileName(), "res/ui/town/town_npc_arena2.png");
    EXPECT_EQ(cells[2]->portrait->getFileName(), "res/ui/town/town_npc_airship1.png");
}

TEST_F(TownArenaSelectPopupTest, WithoutTheSettingTheNewArenaTakesTheTopUnderTheRankArenasTitle) {
    // The setting counts as a whole number: a fraction of one is still off.
    for (float status : {0.0f, 0.5f}) {
        SCOPED_TRACE(status);
        // 0.5 becomes 0 as a whole number, so both passes expect the same two cells: kind 0 is
        // gone and kind 3 carries "5 vs 5" in place of "New 5 vs 5".
        GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, status);
        chooser->setCellList();
        const std::vector<TownArenaSelectCell*> cells = topDown();
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0]->getSelectType(), 3);
        EXPECT_EQ(cells[0]->titleLabel->getString(), "5 vs 5");
        EXPECT_EQ(cells[1]->titleLabel->getString(), "10 vs 10");
        EXPECT_EQ(chooser->getFirstCell(), cells[0]);
    }
}

TEST_F(TownArenaSelectPopupTest, ABelowLevelGrandCellIsCoveredAndTakesNoTapAnEqualLevelOpensIt) {
    // Emptied first so that the two locks below are the only ones in force. The second one asks
    // for level 12: the player at 11 is one short, and at 12 exactly meets it.
    GameManager::getInstance().guide().contentLockList.clear();
    lock(12, 1);
    lock(13, 12);
    UserInfo::getInstance().setAccountLevel(11);
    chooser->setCellList();
    TownArenaSelectCell* grand = cellOf(1);
    ASSERT_NE(grand, nullptr);
    EXPECT_TRUE(grand->lockCover->isVisible());
    EXPECT_EQ(coverLine(grand, 1), Language::Lang("common_970"));
    EXPECT_EQ(coverLine(grand, 2), ZubUtils::format(Language::Lang("common_18").c_str(), 12));
    EXPECT_FALSE(grand->button->isEnabled());
    transport->forgetTransfers();
    press(grand);
    // A little more time passes so that a request set off late would still be caught by the empty
    // list below.
    stepSeconds(0.1f);
    EXPECT_EQ(UserInfo::getInstance().getArenaSelectType(), 0) << "a covered cell does not answer";
    EXPECT_TRUE(sentPaths().empty());

    UserInfo::getInstance().setAccountLevel(12);
    // The cover is decided when the cells are drawn, so the new level shows only after this call,
    // and the cell has to be fetched again.
    chooser->setCellList();
    grand = cellOf(1);
    EXPECT_FALSE(grand->lockCover->isVisible());
    EXPECT_TRUE(grand->button->isEnabled());
}

TEST_F(TownArenaSelectPopupTest, TheRankCellReadsTheBoardThenTheStandingAndTheRankingOnlyTheFirstTime) {
    ASSERT_NE(scene->getTown(), nullptr);
    // Joined before the transfers are forgotten, so nothing the join sends is counted. The hub
    // takes its town index from this join, and outTown at the end undoes it.
    scene->getTown()->joinTown(kTown);
    transport->forgetTransfers();
    press(cellOf(0));
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); })) << testing::PrintToString(sentPaths());
    // The hub is visible before its own reads are done. Without this wait the exact comparison
    // below could see only part of the three paths.
    settleReads();
    const std::vector<std::string> first{"v0/user/arenaRanking/readArenaBoard/77/0", kRankRead, kRankList};
    EXPECT_EQ(sentPaths(), first);
    EXPECT_EQ(hub->titleLabel->getString(), "5 vs 5");
    EXPECT_EQ(hub->npcSprite->getFileName(), "res/ui/town/town_npc_arena1.png");
    EXPECT_EQ(hub->getTownIndex(), kTown) << "the town last joined";
    EXPECT_EQ(hub->getNpcIndex(), 1);
    // Hidden so that the next wait for a visible hub can be met only by the second press.
    hub->hidePopup();

    transport->forgetTransfers();
    press(cellOf(0));
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
    settleReads();
    const std::vector<std::string> again{kRankRead, kRankList};
    EXPECT_EQ(sentPaths(), again) << "the board is held now";

    // Closing the hub draws the cells again from the player state.
    UserInfo::getInstance().setItem(401, 9);
    // Kept for its address alone: after the close it is compared with the new cell and not read
    // through.
    const TownArenaSelectCell* before = cellOf(0);
    hub->onClick_Close(nullptr);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_NE(cellOf(0), before);
    stepSeconds(1.1f);
    EXPECT_EQ(cellOf(0)->ticketBox->getCount(), 9u);
    scene->getTown()->outTown();
}

// The grand cell reads its own board once behind the loading cover and opens the hub on the answer,
// even a refused one; a refused read leaves the board empty, so the next tap reads again.
TEST_F(TownArenaSelectPopupTest, TheGrandCellReadsItsBoardOnceAndOpensTheHubOnAnyAnswer) {
    constexpr const char* kGrandBoard = "v0/user/arenaRanking/readArenaBoard/77/1";
    const struct {
        const char* name;
        std::uint8_t result;
        bool readsAgain;
    } cases[] = {{"answered", 127, false}, {"refused", 0, true}};
    ASSERT_NE(scene->getTown(), nullptr);
    scene->getTown()->joinTown(kTown);
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // The first case leaves the board held, so each case has to start by dropping it.
        UserInfo::getInstance().clearArenaLocations(1);
        // The refused reply carries the same board row as the accepted one, so the second read
        // also shows that rows in a refused answer are not kept.
        answer(kGrandBoard, support::finishedBuffer([&one](auto& fbb) {
                   const std::vector<proto::proto_boardInfo> boards{{12, 1, 0}};
                   return proto::Createproto_readArenaBoardReplyDirect(fbb, one.result, &boards);
               }));
        transport->forgetTransfers();
        press(cellOf(1));
        // Checked straight after the press, before the main thread is pumped, while the answer is
        // still to be handled.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the cover while the board is read";
        EXPECT_FALSE(hub->isVisible());
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
        settleReads();
        EXPECT_EQ(UserInfo::getInstance().getArenaSelectType(), 1);
        EXPECT_EQ(hub->titleLabel->getString(), "10 vs 10");
        ASSERT_FALSE(sentPaths().empty());
        EXPECT_EQ(sentPaths().front(), kGrandBoard);
        hub->hidePopup();

        transport->forgetTransfers();
        press(cellOf(1));
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
        settleReads();
        ASSERT_FALSE(sentPaths().empty());
        // Both sides are truth values: after 127 the second tap must start with some other read,
        // after 0 it must start with the board again.
        EXPECT_EQ(sentPaths().front() == kGrandBoard, one.readsAgain) << testing::PrintToString(sentPaths());
        hub->hidePopup();
    }
    scene->getTown()->outTown();
}

// The new arena cell reads its board once, then opens a new arena hub of its own on the HUD; the
// hub's close draws the chooser's cells again from the player state.
TEST_F(TownArenaSelectPopupTest, TheNewArenaCellReadsItsBoardOnceAndItsHubsCloseRedrawsTheCells) {
    constexpr const char* kNewBoard = "v0/user/arenaRanking/readArenaBoard/77/3";
    answer(kNewBoard, support::finishedBuffer([](auto& fbb) {
               const std::vector<proto::proto_boardInfo> boards{{12, 1, 0}};
               return proto::Createproto_readArenaBoardReplyDirect(fbb, 127, &boards);
           }));
    answer("v0/user/arena/new/77", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readNewArenaReply(fbb);
           }));
    // The order of the passes matters: the first reads the board and the second relies on it still
    // being held, so nothing clears it in between.
    for (const bool boardHeld : {false, true}) {
        SCOPED_TRACE(boardHeld);
        // The end of a pass leaves the level at 0 and the cell covered, so the level is raised and
        // the cells redrawn before the press.
        UserInfo::getInstance().setAccountLevel(10);
        chooser->setCellList();
        transport->forgetTransfers();
        press(cellOf(3));
        if (!boardHeld) EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the cover while the board is read";
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return TownNewArenaPopup::shared() != nullptr; }));
        settleReads();
        EXPECT_EQ(UserInfo::getInstance().getArenaSelectType(), 3);
        const std::vector<std::string> sent = sentPaths();
        // Counted over the whole list, since the hub sends reads of its own: one board read in the
        // first pass, none in the second.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), kNewBoard), boardHeld ? 0 : 1) << testing::PrintToString(sent);
        EXPECT_FALSE(hub->isVisible()) << "not the kept hub of the ranked arenas";

        // Lowered while the hub is open, so the cover seen afterwards can come only from the
        // redraw that the close makes.
        UserInfo::getInstance().setAccountLevel(0);
        TownNewArenaPopup::shared()->onClick_Close(nullptr);
        // The shared pointer must be null again, or the next pass would take the old hub for a
        // newly opened one.
        EXPECT_EQ(TownNewArenaPopup::shared(), nullptr);
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_TRUE(cellOf(3)->lockCover->isVisible()) << "the close drew the cells again";
    }
}

TEST_F(TownArenaSelectPopupTest, TheOptionsButtonIsGreyWhileTheChooserIsShown) {
    ASSERT_NE(hud->getOptionButton(), nullptr);
    EXPECT_EQ(hud->getOptionButton()->getColor(), platform::Color3B::GRAY);
    chooser->hidePopup();
    chooser = nullptr;
    EXPECT_EQ(hud->getOptionButton()->getColor(), platform::Color3B::WHITE);
}

// The tutorial's arena step points at the top cell; a tap there opens that cell's hub as the
// cell's own tap does.
TEST_F(TownArenaSelectPopupTest, TheTutorialsArenaStepPressesTheTopCell) {
    // A tutorial that starts over open popups, as the arena's does once its chooser is up.
    constexpr int kTutorial = 22;
    GuideTables& guide = GameManager::getInstance().guide();
    // Only the two steps added below remain: the click on the arena popup, then the end of the
    // tutorial.
    guide.tutorialList.clear();
    support::addTutorialStep(kTutorial, 4, "Action_ArenaPopup_Click");
    support::addTutorialStep(kTutorial, 4, "Action_Tutorial_End");
    ASSERT_NE(scene->getTown(), nullptr);
    scene->getTown()->joinTown(kTown);
    // Set to the grand arena beforehand, so the 0 expected at the end proves that the tap chose
    // the rank arena.
    UserInfo::getInstance().setArenaSelectType(1);
    TutorialLayer& layer = *hud->getTutorialLayer();
    layer.startTutorial(kTutorial);
    ASSERT_TRUE(layer.isVisible());
    tapButton(chooser->getFirstCell()->button);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return hub->isVisible(); }));
    settleReads();
    EXPECT_EQ(UserInfo::getInstance().getArenaSelectType(), 0);
    EXPECT_EQ(hub->titleLabel->getString(), "5 vs 5");
    if (layer.isVisible()) layer.closeTutorial();
    // The guide tables belong to the GameManager singleton, so the steps added here are taken out
    // again before the next test.
    guide.tutorialList.clear();
    scene->getTown()->outTown();
}

}  // namespace
}  // namespace arena_hub_test
