// The creature dungeon entry popup: the chapter and floor its read selects, the tabs and the floor
// strip, the floor's monsters, statue and rewards, the join, and the sweeps with their replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "features/content_entry/zuvuvor_deck_popup.h"
#include "features/dungeons/dungeon_zuvuvor_popup_fixture.h"
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_zuvuvor_test {
namespace {

using State = DungeonZuvuvorStageList::CellState;

// Adds readers for the parts of the popup that several tests compare: cell states, tab locks, cell
// width and the free button's text.
class DungeonZuvuvorPopupFlowTest : public DungeonZuvuvorPopupTest {
protected:
    // The states in floor order, so that a whole strip is compared in one expectation and a
    // failure prints all of it.
    static std::vector<int> cellStates(const DungeonZuvuvorPopup* entry) {
        std::vector<int> states;
        for (const DungeonZuvuvorStageList* cell : entry->getStageCells()) states.push_back(cell->getCellState());
        return states;
    }
    // The lock is the tab's child with tag 1. A tab without that child counts as unlocked, the
    // same as one whose lock is hidden.
    static bool lockShown(const DungeonZuvuvorPopup* entry, int chapter) {
        const platform::Node* lock = entry->getTabs().at(static_cast<std::size_t>(chapter - 1))->getChildByTag(1);
        return lock != nullptr && lock->isVisible();
    }
    static float cellWidth(const DungeonZuvuvorPopup* entry) { return entry->getStageCells().at(0)->getContentSize().width; }
    static std::string freeText(const DungeonZuvuvorPopup* entry) { return entry->getFreeSweepButton()->label->getString(); }
};

// A refused read ends the opening: no hidden entry stays on the HUD's list, where the next
// opening would find it before its own, and that opening's good reply shows the entry.
TEST_F(DungeonZuvuvorPopupFlowTest, ARefusedReadLeavesNoHiddenEntryListedAndTheNextOpeningShowsIt) {
    // Each round makes two reads, the refused one and the good one that open scripts, which is why
    // the reads are counted afresh in every round.
    for (const support::ScriptedReply& refused : refusedReads()) {
        SCOPED_TRACE(refused.status);
        server.route("GET", readPath(), refused);
        const std::size_t reads = server.requestsTo(readPath()).size();
        // Opening succeeds even though the read will be refused: the refusal arrives later, with
        // the reply.
        ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonZuvuvorPopup::kName));
        awaitRequests(readPath(), reads + 1);
        awaitReply();
        settle();
        // A loading mark left set, or an entry left listed, would be carried into the next
        // opening, so both are checked before it is made.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(listedNamed(DungeonZuvuvorPopup::kName), 0u);
        // open replaces the refused route with a good reply for the same path.
        DungeonZuvuvorPopup* entry = open(3);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(listedNamed(DungeonZuvuvorPopup::kName), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Closed again so that the next round's count of listed entries starts from none.
        entry->hidePopup();
        settle();
    }
}

TEST_F(DungeonZuvuvorPopupFlowTest, OpeningSelectsTheNextFloorToPlayAndLocksTheLaterChapters) {
    // A lost stage would take precedence over the next floor to play, so none may be set here.
    user().setZuvuvorPrevFailStage(0);
    // Stages 1 to 13 are cleared, so the next is 14: chapter 2, floor 4.
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getName(), "DungeonZuvuvorPopup");
    EXPECT_EQ(entry->getSelectedChapter(), 2);
    EXPECT_EQ(entry->getLastOpenedChapter(), 2);
    for (int chapter = 1; chapter <= 5; ++chapter) {
        EXPECT_EQ(entry->getTabs().at(static_cast<std::size_t>(chapter - 1))->isEnabled(), chapter <= 2) << chapter;
        EXPECT_EQ(lockShown(entry, chapter), chapter > 2) << chapter;
    }
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 4");
    // Floors 1 to 3 are stages 11 to 13 and cleared, floor 4 is the one to play, and the six after
    // it are locked.
    EXPECT_EQ(cellStates(entry), (std::vector<int>{State::STATE_CLEAR, State::STATE_CLEAR, State::STATE_CLEAR,
                                                   State::STATE_NORMAL, State::STATE_LOCK, State::STATE_LOCK,
                                                   State::STATE_LOCK, State::STATE_LOCK, State::STATE_LOCK,
                                                   State::STATE_LOCK}));
    EXPECT_EQ(entry->getStageCells().at(3)->getStageSprite()->getFileName(), "res/ui/dungeon_defense/dungeon_defense_stage1.png")
        << "the selected floor's clicked look";
    // Floor 4's place at six cell widths makes two widths per floor, so a line of four widths
    // spans the way from floor 1 to floor 3, the last one cleared.
    EXPECT_FLOAT_EQ(entry->getProgressLine()->getContentSize().width, 4.0f * cellWidth(entry));
    // Floor 4 sits at 60 + 6 cell widths: the strip scrolls it to the view's middle.
    EXPECT_FLOAT_EQ(entry->getStageView()->getContentOffset().x,
                    std::min(0.0f, (entry->getBackground()->getContentSize().width - 24.0f) / 2.0f - 60.0f -
                                       6.0f * cellWidth(entry)));
    // The expected offset above is capped at 0, so a strip that never scrolled could also match
    // it; this makes sure the floor really needs scrolling.
    ASSERT_LT(entry->getStageView()->getContentOffset().x, 0.0f) << "the fixture's floor 4 lies past the middle";

    // The first tab shows every floor of the earlier chapter cleared, at the same floor number.
    tapNode(entry->getTabs().at(0));
    // Changing the chapter keeps floor 4 selected, now as stage 4 instead of 14.
    EXPECT_EQ(entry->getSelectedChapter(), 1);
    EXPECT_EQ(entry->getSelectedFloor(), 4);
    EXPECT_EQ(cellStates(entry), std::vector<int>(10, State::STATE_CLEAR));
    // A locked tab takes no tap.
    tapNode(entry->getTabs().at(3));
    EXPECT_EQ(entry->getSelectedChapter(), 1);
}

TEST_F(DungeonZuvuvorPopupFlowTest, ALostFloorIsSelectedOnceAndAllClearedOpensEveryChapter) {
    // Stage 17 is chapter 2's floor 7, past the next floor to play, so the selection can only come
    // from the lost stage.
    user().setZuvuvorPrevFailStage(17);
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getSelectedChapter(), 2);
    EXPECT_EQ(entry->getSelectedFloor(), 7);
    // Opening uses up the lost stage; were it kept, the next opening would select floor 7 again
    // instead of following the player's progress.
    EXPECT_EQ(user().getZuvuvorPrevFailStage(), 0);

    // There is no stage 51 to play next, so the selection stays on the last one, chapter 5's floor
    // 10.
    entry = open(50);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getSelectedChapter(), 5);
    EXPECT_EQ(entry->getSelectedFloor(), 10);
    // One past the last chapter, as stage 51 would be the first floor of a sixth. The value is fit
    // for comparing with a chapter but not for indexing the five tabs.
    EXPECT_EQ(entry->getLastOpenedChapter(), 6);
    for (int chapter = 1; chapter <= 5; ++chapter) {
        EXPECT_TRUE(entry->getTabs().at(static_cast<std::size_t>(chapter - 1))->isEnabled()) << chapter;
        EXPECT_FALSE(lockShown(entry, chapter)) << chapter;
    }
    EXPECT_EQ(cellStates(entry), std::vector<int>(10, State::STATE_CLEAR));
    EXPECT_EQ(entry->getStageView()->getContentOffset().x, entry->getStageView()->getMinContainerOffset().x)
        << "the strip at its far end";
}

TEST_F(DungeonZuvuvorPopupFlowTest, NothingClearedOpensOnlyTheFirstFloorAndNoSweep) {
    // With nothing cleared the next stage is 1, so the first floor is playable and the second is
    // already locked.
    DungeonZuvuvorPopup* entry = open(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getSelectedChapter(), 1);
    EXPECT_EQ(entry->getSelectedFloor(), 1);
    EXPECT_TRUE(entry->getTabs().at(0)->isEnabled());
    EXPECT_FALSE(entry->getTabs().at(1)->isEnabled());
    EXPECT_FLOAT_EQ(entry->getProgressLine()->getContentSize().width, 0.0f);
    EXPECT_TRUE(entry->getFreeSweepButton()->isVisible());
    // A sweep repeats a cleared stage and there is none yet, so the free button shows but takes no
    // tap, although no free sweep has been used.
    EXPECT_FALSE(entry->getFreeSweepButton()->isEnabled());
    // The gem button takes the free one's place only after the free sweeps are used up.
    EXPECT_FALSE(entry->getGemSweepButton()->isVisible());
    EXPECT_TRUE(entry->getJoinButton()->isEnabled());
    tapFloor(entry, 2);
    EXPECT_EQ(entry->getSelectedFloor(), 2);
    EXPECT_FALSE(entry->getJoinButton()->isEnabled()) << "a locked floor shows its details but cannot be joined";
}

TEST_F(DungeonZuvuvorPopupFlowTest, TheAttackFloorShowsTheStatueAndOtherFloorsTheirMonstersOnCopies) {
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    // Floor 5 is still locked, as floor 4 is the next to play. That is why the join is disabled
    // below; the attack mode is not the reason.
    tapFloor(entry, 5);
    EXPECT_EQ(entry->getSelectedFloor(), 5);
    EXPECT_TRUE(entry->isAttackMode());
    EXPECT_EQ(entry->getBattleTypeLabel()->getString(), "common_3250");
    EXPECT_TRUE(entry->getStatueCell()->isVisible());
    ASSERT_NE(entry->getStatueCell()->getInfo(), nullptr);
    // The statue takes its level from the stage row, 31 here.
    EXPECT_EQ(entry->getStatueCell()->getInfo()->getLevel(), kAttackLevel);
    EXPECT_FALSE(entry->getMonsterView()->isVisible());
    EXPECT_FALSE(entry->getJoinButton()->isEnabled());
    EXPECT_EQ(entry->getJoinButton()->getColor(), platform::Color3B(217, 214, 198));

    // Read before the six-monster floor is shown, so that the level can be compared once the popup
    // has filled its cells.
    const InfoUnit* table = GameManager::getInstance().characters().GetCharacterInfo(floorMonster(1));
    ASSERT_NE(table, nullptr);
    const int tableLevel = table->getLevel();
    tapFloor(entry, 6);
    EXPECT_FALSE(entry->getStatueCell()->isVisible());
    EXPECT_TRUE(entry->getMonsterView()->isVisible());
    EXPECT_EQ(entry->getEnemyCount(), 6);
    int shown = 0;
    // The cells stay in the list when a floor needs fewer of them, so hidden ones are skipped and
    // the visible ones counted.
    for (const CellUnit* cell : entry->getMonsterCells()) {
        if (!cell->isVisible()) continue;
        ++shown;
        ASSERT_NE(cell->getInfo(), nullptr);
        // The cell must hold its own copy. Writing the floor's level 40 into the table's record
        // would change that character everywhere else it is used.
        EXPECT_NE(cell->getInfo(), GameManager::getInstance().characters().GetCharacterInfo(cell->getInfo()->getIdx()));
        EXPECT_EQ(cell->getInfo()->getLevel(), kSixLevel);
        // The row's e_level of 2 arrives as the evolution and its r_level of 3 as the
        // reinforcement.
        EXPECT_EQ(cell->getInfo()->getEvolution(), 2);
        EXPECT_EQ(cell->getInfo()->getReinforce(), 3);
    }
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(table->getLevel(), tableLevel) << "the table record keeps its level";
    // One place is the cell's width as drawn, after scaling, plus a gap of 20.
    const auto step = [](const CellUnit* cell) { return cell->getContentSize().width * cell->getScale() + 20.0f; };
    // Five or more stand from one step in, one step apart, not centred.
    for (std::size_t k = 0; k < 6; ++k) {
        const CellUnit* cell = entry->getMonsterCells().at(k);
        EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(k + 1) * step(cell)) << k;
    }

    // Floor 4 is the next to play, so the join comes back, and its colour with it.
    tapFloor(entry, 4);
    EXPECT_TRUE(entry->getJoinButton()->isEnabled());
    EXPECT_EQ(entry->getJoinButton()->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_EQ(entry->getEnemyCount(), 1);
    // A lone monster moves right by two steps, into the middle of five places.
    const CellUnit* lone = entry->getMonsterCells().at(0);
    EXPECT_TRUE(lone->isVisible());
    EXPECT_FLOAT_EQ(lone->getPositionX(), 3.0f * step(lone));
    // The previous floor filled six cells; the five no longer needed must be hidden, or its
    // monsters would still stand there.
    for (std::size_t k = 1; k < entry->getMonsterCells().size(); ++k)
        EXPECT_FALSE(entry->getMonsterCells().at(k)->isVisible()) << k;
}

// Each battle type names itself beside its icon, the trio's icon at its own size and an unknown
// type as the first; the label ends at 95 % of the width and the icon 20 before the label.
TEST_F(DungeonZuvuvorPopupFlowTest, TheBattleTypeLabelAndIconFollowTheSelectedFloor) {
    // One floor of chapter 2 with the text and icon scale its battle type should give.
    struct Case {
        int floor;
        const char* text;
        float iconScale;
    };
    // In order these are battle types 1, 2, 3, 4 and 7. Type 7 is unknown, so floor 10 repeats
    // floor 4's text and scale.
    const Case cases[] = {{4, "common_3248", 2.0f}, {8, "common_3249", 2.0f}, {5, "common_3250", 2.0f},
                          {9, "common_3251", 1.0f}, {10, "common_3248", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Opened on that floor of chapter 2, as after losing it: the later floors lie past the
        // strip's visible end.
        user().setZuvuvorPrevFailStage(10 + c.floor);
        // The opening uses up the lost stage, so it is set again in each round before this call.
        DungeonZuvuvorPopup* entry = open(13);
        ASSERT_NE(entry, nullptr);
        // Had another floor been selected, the checks below would compare the wrong battle type.
        ASSERT_EQ(entry->getSelectedFloor(), c.floor);
        const float width = entry->getBackground()->getContentSize().width;
        const ZubNode::ZubLabel* label = entry->getBattleTypeLabel();
        const platform::Sprite* icon = entry->getBattleTypeIcon();
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(icon->getScale(), c.iconScale);
        EXPECT_FLOAT_EQ(label->getPositionX(), width * 0.95f);
        // The label's position is its right end. On a background 600 wide it stands at 570, and if
        // the label is 100 wide the icon stands at 570 - 100 - 20 = 450.
        EXPECT_FLOAT_EQ(icon->getPositionX(), label->getPositionX() - label->getContentSize().width - 20.0f);
        EXPECT_FLOAT_EQ(label->getPositionY(), entry->getFloorLabel()->getPositionY() + 20.0f);
        EXPECT_FLOAT_EQ(icon->getPositionY(), label->getPositionY());
    }
}

TEST_F(DungeonZuvuvorPopupFlowTest, AFloorWithoutARecordShowsAndAnswersForChapterOnesFirstOne) {
    // Only chapter 1's first floor is left, and it is an attack floor.
    DungeonTables& tables = GameManager::getInstance().dungeons();
    // Drops the fifty rows that SetUp loaded, so that a lookup of any other stage finds nothing.
    tables.zuvuvorDungeonList.clear();
    // The attack floor's row is reused because its statue and level 31 can be recognised when the
    // popup falls back to it.
    std::string row = stageRow(2, 5);
    const std::string place = "\"idx\": 2, \"num\": 5";
    // The text has to match stageRow's spelling exactly; without this check, replace would throw
    // when the place is not found.
    ASSERT_NE(row.find(place), std::string::npos);
    row.replace(row.find(place), place.size(), "\"idx\": 1, \"num\": 1");
    loadRow("zuvuvor_dungeon", row);
    // The only record cleared is stage 1, so floor 2, which has no record, is the next to play.
    DungeonZuvuvorPopup* entry = open(13);
    // The read names 13 cleared stages, but twelve of them have no record, which leaves stage 1 as
    // the only one that counts.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getSelectedChapter(), 1);
    EXPECT_EQ(entry->getSelectedFloor(), 2);
    // The selection stays on floor 2 while its details come from stage 1's record, so selected
    // floor and current stage differ here.
    EXPECT_EQ(entry->getCurrentStage(), tables.GetInfoDungeonZuvuvor(1));
    EXPECT_TRUE(entry->isAttackMode());
    EXPECT_TRUE(entry->getStatueCell()->isVisible());
    EXPECT_EQ(entry->getStatueCell()->getInfo()->getLevel(), kAttackLevel);
}

TEST_F(DungeonZuvuvorPopupFlowTest, RewardsAreCentredWithTheirRatesAndAClearedFloorShowsItsReceivedMarks) {
    // Floor 7 lies past the strip's visible end: opened there, as after losing it.
    user().setZuvuvorPrevFailStage(17);
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->getSelectedFloor(), 7);
    const platform::RefVector<CellItem>& cells = entry->getRewardCells();
    // Cells 0 and 1 are the first-clear rewards, cells 2 to 5 the random ones.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_TRUE(cells.at(0)->isVisible());
    EXPECT_NEAR(cells.at(0)->getPositionX(), 105.6f, 0.01f);
    // This floor has one first-clear reward, so the second cell is hidden.
    EXPECT_FALSE(cells.at(1)->isVisible());
    EXPECT_NEAR(cells.at(3)->getPositionX(), 457.6f, 0.01f) << "the middle of three random cells";
    // The row's fractions 0.125, 0.5 and 0.25 as percentages with one decimal.
    const char* rates[] = {"12.5%", "50.0%", "25.0%"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(cells.at(static_cast<std::size_t>(2 + r))->isVisible()) << r;
        // Badges are numbered from the first random reward, so bg_0 belongs to cell 2 and bg_2 to
        // cell 4.
        platform::Node* badge = entry->getBackground()->getChildByName("bg_" + std::to_string(r));
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->getChildByName<ZubNode::ZubLabel>("TXT")->getString(), rates[r]);
    }
    EXPECT_FALSE(cells.at(5)->isVisible());
    EXPECT_FALSE(entry->getBackground()->getChildByName("bg_3")->isVisible());
    // The received mark is the cell's child with tag 1. Stage 17 lies past the 13 cleared, so the
    // mark is hidden.
    EXPECT_FALSE(cells.at(0)->getChildByTag(1)->isVisible()) << "floor 7 of chapter 2 is not cleared";

    // Floor 7 of chapter 1 is cleared.
    tapNode(entry->getTabs().at(0));
    // The floor number is kept, so this is stage 7, an ordinary floor with two first-clear
    // rewards, and both carry the mark.
    EXPECT_TRUE(cells.at(0)->getChildByTag(1)->isVisible());
    EXPECT_TRUE(cells.at(1)->getChildByTag(1)->isVisible());
}

TEST_F(DungeonZuvuvorPopupFlowTest, TheFreeSweepCountsDownAndJoinOpensTheCreatureDeck) {
    // Two of the three free sweeps are already used, which leaves the 1 of 3 in the button's text.
    DungeonZuvuvorPopup* entry = open(13, 2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(freeText(entry), "common_892 1 3");
    tapNode(entry->getJoinButton());
    // Joining stores the stage as one number counted through the chapters: chapter 2's floor 4 is
    // 10 + 4 = 14.
    EXPECT_EQ(user().getZuvuvorStage(), 14);
    auto* deck = dynamic_cast<ZuvuvorDeckPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getZuvuvorDungeon());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
    // Its second show only brings it to the front: listed once, on top.
    const auto& listed = GameSceneUI::getInstance()->popupList;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), deck), 1);
    EXPECT_EQ(*listed.begin(), deck);
    // The creature team is not the field team: the entry popup is never told of a change.
    EXPECT_FALSE(entry->getIsDeckChanged());
    // This fixture's TearDown hides the entry popup but not the deck, so the test closes it
    // itself.
    deck->hidePopup();
}

TEST_F(DungeonZuvuvorPopupFlowTest, ASweepRepeatsTheClearStageAndTheReplySetsTheCountsAndGems) {
    // 200 gems and 1000 gold: the amounts after the sweep tell a value taken over from the reply
    // from one added to the player's own.
    user().setGoods(2, 200);
    user().setGoods(1, 1000);
    // Accepted, with 69 gems left, five sweeps done today, and 7 and 9 as the numbers for the
    // title.
    answerSweep(127, true, 69, 5, {7, 9});
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    // The reward popup is shared, so rewards left in it by an earlier test would be counted with
    // this sweep's.
    rewards->clearList();
    // Removed first, so that finding it at the end shows the sweep put it there.
    GameScene::getInstance()->getPortraitProgress().erase(1054);
    // Selects floor 7 on purpose: the sweep must name the last cleared stage, 13, and not the
    // selected 17.
    user().setZuvuvorPrevFailStage(17);
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->getSelectedFloor(), 7);
    tapNode(entry->getFreeSweepButton());
    // Stage 13 as chapter 2 and floor 3; the sweep is sent only after the player confirms.
    EXPECT_EQ(alertText(), "common_3253|common_3254 2 3");
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    awaitReply();
    const std::vector<SentSweep> sent = sweepsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chapter, 2u);
    EXPECT_EQ(sent[0].floor, 3u);
    // The reply's five sweeps fill the three free ones first, and the remaining two count as paid.
    EXPECT_EQ(user().getZuvuvorDungeonFreeUsed(), 3);
    EXPECT_EQ(user().getZuvuvorDungeonPaidUsed(), 2);
    // Gems are set to the reply's 69, not reduced by a price worked out here.
    EXPECT_EQ(user().getGoods(2), 69u);
    EXPECT_FALSE(entry->getFreeSweepButton()->isVisible());
    EXPECT_TRUE(entry->getGemSweepButton()->isVisible());
    // Two paid sweeps raise the price to 50 + 2 * 10 = 70, one gem more than the player has, so
    // the button is disabled.
    EXPECT_EQ(entry->getGemSweepButton()->label2->getString(), "70");
    EXPECT_FALSE(entry->getGemSweepButton()->isEnabled());
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_3269 7 9");
    EXPECT_EQ(rewards->getText(), "common_2490");
    const std::vector<StructReward> granted = shownRewards();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].count, 300);
    // Unlike the gems, the reward is added to what the player had: 1000 + 300.
    EXPECT_EQ(user().getGoods(1), 1300u) << "the swept gold is the player's";
    EXPECT_EQ(GameScene::getInstance()->getPortraitProgress().count(1054), 1u);
    // The pass's info must be requested as well; the test waits until that request reaches the
    // server.
    awaitRequests("/v0/user/zuvuvorPass/info/" + std::to_string(kUser), 1);
}

TEST_F(DungeonZuvuvorPopupFlowTest, AShortTitleAndTheRefusalsOfASweep) {
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    rewards->clearList();
    // The title list holds one number instead of two, and one sweep is counted, so two free ones
    // remain for the refusals below.
    answerSweep(127, true, 0, 1, {7});
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    tapNode(entry->getFreeSweepButton());
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    awaitReply();
    // The missing second number is shown as 0.
    EXPECT_EQ(rewards->getTitle(), "common_3269 7 0");
    // Closed here, so that a reward popup seen during the refusals could only come from them.
    rewards->hidePopup();

    // A refused reply and the toast it should bring; an empty text means no toast.
    struct Case {
        int result;
        bool withResult;
        const char* toast;
    };
    // An unknown result first, while no toast is on screen: it shows none and changes nothing.
    const Case cases[] = {{5, true, ""}, {2, true, "common_611"}, {0, false, "common_1004 0"}};
    // The sweep above was the first request on this path, so each refusal waits for one more than
    // the last.
    std::size_t sent = 1;
    for (const Case& c : cases) {
        // Set back to values that differ from the reply's 3 sweeps and 99 gems, so that applying a
        // refused reply would show.
        user().setZuvuvorDungeonFreeUsed(1);
        user().setGoods(2, 40);
        answerSweep(c.result, c.withResult, 99, 3, {1, 1});
        tapNode(entry->getFreeSweepButton());
        tapAlertYes();
        awaitRequests(kSweepPath, ++sent);
        awaitReply();
        // A reply without a result reads as 0, which ends up in the toast as "common_1004 0".
        EXPECT_EQ(toastText(), c.toast) << c.result;
        EXPECT_EQ(user().getZuvuvorDungeonFreeUsed(), 1) << c.result << ": nothing counted";
        EXPECT_EQ(user().getGoods(2), 40u) << c.result;
        EXPECT_FALSE(rewards->isVisible()) << c.result;
    }
}

// The sweeps done today, as the read gives them, split into free and paid ones and drawn on the
// bottom buttons: the free button counts down, then the gem button asks the rising price.
TEST_F(DungeonZuvuvorPopupFlowTest, TheSweepButtonsFollowTheSweepsDoneToday) {
    // One day's sweeps and the gems held, with the counts and the button they should give.
    struct Case {
        int done;
        int gems;
        int freeUsed;
        int paidUsed;
        const char* freeText;  // null: the free button is hidden and the gem button shows
        const char* price;
        bool gemEnabled;
    };
    // With none done the free text carries no numbers; after one it reads 2 of 3. Holding 50 and
    // then 49 gems at a price of 50 tries both sides of the limit, and five done means two paid,
    // so 70.
    const Case cases[] = {
        {0, 0, 0, 0, "common_888", nullptr, false},        {1, 0, 1, 0, "common_892 2 3", nullptr, false},
        {3, 50, 3, 0, nullptr, "50", true},                 {3, 49, 3, 0, nullptr, "50", false},
        {5, 70, 3, 2, nullptr, "70", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        // The gems are set before opening, since the popup decides then whether the gem button can
        // be tapped.
        user().setGoods(2, static_cast<std::uint32_t>(c.gems));
        DungeonZuvuvorPopup* entry = open(13, c.done);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(user().getZuvuvorDungeonFreeUsed(), c.freeUsed);
        EXPECT_EQ(user().getZuvuvorDungeonPaidUsed(), c.paidUsed);
        EXPECT_EQ(entry->getFreeSweepButton()->isVisible(), c.freeText != nullptr);
        EXPECT_EQ(entry->getGemSweepButton()->isVisible(), c.freeText == nullptr);
        if (c.freeText != nullptr) {
            EXPECT_TRUE(entry->getFreeSweepButton()->isEnabled());
            EXPECT_EQ(freeText(entry), c.freeText);
            EXPECT_FALSE(entry->getGemSweepButton()->isEnabled());
            // These cases have no price; their null must not reach the string comparison below.
            continue;
        }
        EXPECT_FALSE(entry->getFreeSweepButton()->isEnabled());
        EXPECT_EQ(entry->getGemSweepButton()->label2->getString(), c.price);
        EXPECT_EQ(entry->getGemSweepButton()->isEnabled(), c.gemEnabled);
    }
}

// A table price past int's range gives the gem sweep int's largest price, not an overflow.
TEST_F(DungeonZuvuvorPopupFlowTest, AGemPricePastTheRangeOfIntStaysAtItsEnd) {
    // Three thousand million lies above int's largest value, 2147483647, but is an ordinary value
    // for the float the setting is given as.
    setSetting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_GEM, 3.0e9f);
    user().setGoods(2, 1000);
    // Three sweeps use up the free ones with none paid yet, so the price is the base price without
    // any increment.
    DungeonZuvuvorPopup* entry = open(13, 3);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->getGemSweepButton()->isVisible());
    EXPECT_EQ(entry->getGemSweepButton()->label2->getString(), "2147483647");
    // The capped price still counts as a price: 1000 gems do not reach it, so the button stays
    // disabled. An overflow to a negative number would have made the sweep look affordable.
    EXPECT_FALSE(entry->getGemSweepButton()->isEnabled());
}

}  // namespace
}  // namespace dungeon_zuvuvor_test
