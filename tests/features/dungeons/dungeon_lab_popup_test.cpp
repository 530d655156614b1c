// The contaminated lab's entry popup: the closed and open looks its read gives, the boss choice,
// the entry, the free entries' rewards, the remaining time, the lab's monsters and the closing
// rules.
#include <gtest/gtest.h>

#include "features/content_entry/counted_content_popups.h"
#include "features/dungeons/dungeon_lab_popup_fixture.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/text_button.h"

namespace dungeon_lab_test {
namespace {

class DungeonLabPopupTest : public DungeonLabTest {
protected:
    static std::string entryText(const DungeonLabPopup* lab) { return lab->getEntryButton()->label->getString(); }
    static void tapBoss(const DungeonLabPopup* lab, int i) { tapNode(lab->getBossButton(i)); }
    static bool focused(const DungeonLabPopup* lab, int i) {
        return lab->getBossButton(i)->getChildByName("focus") != nullptr;
    }
};

TEST_F(DungeonLabPopupTest, AClosedLabShowsTheClosedLookAndTakesABossWithoutEntry) {
    platform::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kClosedState, 2);
    ASSERT_NE(lab, nullptr);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    const std::vector<support::RecordedRequest> reads = server.requestsTo(labPath());
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back().method, "GET");
    EXPECT_NE(reads.back().query.find("version="), std::string::npos) << reads.back().query;
    EXPECT_NE(reads.back().query.find("&&useridx=77"), std::string::npos) << reads.back().query;
    EXPECT_EQ(lab->getName(), "DungeonLabPopup");
    EXPECT_EQ(user().getContaminatedLabBoss(), -1);
    EXPECT_EQ(user().getContaminatedLabPlayCount(), 2);
    EXPECT_EQ(user().getContaminatedLabOpen(), 0);
    EXPECT_EQ(lab->getLabState(), 50);
    EXPECT_EQ(entryText(lab), "common_1223");
    EXPECT_FALSE(lab->getEntryButton()->isEnabled());
    EXPECT_EQ(lab->getTimeLabel()->getString(), "common_938");
    EXPECT_FALSE(lab->getNoticeLabel()->isVisible());
    // No per-second redraw: the timer would bring the season's end back.
    step(1.5f);
    step(1.5f);
    EXPECT_EQ(lab->getTimeLabel()->getString(), "common_938");
    EXPECT_FLOAT_EQ(lab->getTickTime(), 0.0f);

    tapBoss(lab, 2);
    EXPECT_EQ(user().getContaminatedLabBoss(), 30003);
    EXPECT_TRUE(focused(lab, 2));
    EXPECT_EQ(lab->getBossButton(2)->getChildByName("focus")->getNumberOfRunningActions(), 1u);
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(focused(lab, i)) << i;
    EXPECT_EQ(entryText(lab), "common_1223");
    EXPECT_FALSE(lab->getEntryButton()->isEnabled());
}

TEST_F(DungeonLabPopupTest, AnOpenLabEnablesTheEntryOnceABossIsChosen) {
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(user().getContaminatedLabOpen(), 1);
    EXPECT_EQ(entryText(lab), "common_761");
    EXPECT_FALSE(lab->getEntryButton()->isEnabled());
    tapBoss(lab, 1);
    EXPECT_EQ(entryText(lab), "common_1224");
    EXPECT_FLOAT_EQ(lab->getEntryButton()->label->getOriginFontSize(), 32.0f);
    EXPECT_TRUE(lab->getEntryButton()->isEnabled());
    EXPECT_EQ(user().getContaminatedLabBoss(), 30002);
    // Later taps move the focus only.
    tapBoss(lab, 4);
    EXPECT_TRUE(focused(lab, 4));
    EXPECT_FALSE(focused(lab, 1));
    EXPECT_EQ(user().getContaminatedLabBoss(), 30005);

    // Another code leaves the entry disabled whatever is chosen.
    lab = openLab(60, 0);
    ASSERT_NE(lab, nullptr);
    tapBoss(lab, 1);
    EXPECT_FALSE(lab->getEntryButton()->isEnabled());
    EXPECT_EQ(entryText(lab), "common_761");
}

TEST_F(DungeonLabPopupTest, TheEntryLeavesPracticeAndOpensTheLabDeckPopup) {
    answerDeckIdx(18, kContentDeck);
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    tapBoss(lab, 1);
    user().setContaminatedLabPractice(true);
    tapNode(lab->getEntryButton());
    EXPECT_FALSE(user().getContaminatedLabPractice());
    auto* deck = dynamic_cast<LabContentPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getLab());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
    awaitReply();
    EXPECT_EQ(deck->getSlotType(), 18);
    deck->hidePopup();
}

// A new run entered from the lab after a finished one hides the lab by name: the lab's own close
// would take the player straight out of the run just joined.
TEST_F(DungeonLabPopupTest, AnEntryAfterAFinishedRunStaysInTheRunItJoined) {
    ASSERT_NE(battle(), nullptr);
    answerDeckIdx(18, kContentDeck);
    contentTeam(5, 7);
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    tapBoss(lab, 1);
    tapNode(lab->getEntryButton());
    auto* deck = dynamic_cast<LabContentPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getLab());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
    awaitReply();
    user().setContaminatedLabPractice(true);
    battle()->setBattleState(Battle::kStateEnded);
    const std::size_t reads = requestsTo(labPath());
    EXPECT_EQ(startFreePastWarning(*deck), "dungeonContaminatedLabJoin");
    EXPECT_TRUE(GameScene::getInstance()->isDungeonContaminatedLab());
    EXPECT_EQ(requestsTo(labPath()), reads);
    EXPECT_EQ(labPopup(), nullptr);
    EXPECT_FALSE(deck->isVisible());
    GameScene::getInstance()->setChangeCharacter(false);
}

TEST_F(DungeonLabPopupTest, TheRewardsFollowTheFreeEntriesAndTheTimeTheSeason) {
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 2);
    ASSERT_NE(lab, nullptr);
    const struct {
        int j;
        int item;
        int count;
    } rewards[] = {{0, 1002, 2}, {1, 1001, 5}};
    for (const auto& r : rewards) {
        const CellItem* cell = lab->getRewardCell(r.j);
        ASSERT_NE(cell, nullptr) << r.j;
        EXPECT_EQ(cell->getReward().type, 3) << r.j;
        EXPECT_EQ(cell->getReward().index, r.item) << r.j;
        EXPECT_EQ(cell->getReward().count, r.count) << r.j;
        EXPECT_EQ(lab->getRewardCover(r.j), nullptr) << r.j;
        EXPECT_FLOAT_EQ(cell->getScale(), 0.5f);
    }
    // Remaining time: timer 6 has none, timer 5 a day, an hour, a minute and a second.
    EXPECT_EQ(lab->getTimeLabel()->getString(), "ends 1d 1h 1m");
    EXPECT_FALSE(lab->getNoticeLabel()->isVisible());
    EXPECT_FLOAT_EQ(lab->getTimeBox()->getContentSize().width, lab->getTimeLabel()->getContentSize().width + 20.0f);
    // The lab's break: the notice shows at the next second's redraw.
    user().setTimer(6, 5, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    step(0.5f);
    step(0.6f);
    EXPECT_TRUE(lab->getNoticeLabel()->isVisible());
    EXPECT_EQ(lab->getTimeLabel()->getString(), "common_940");

    const int monsters[] = {11479, 11475, 11476, 11477, 11478};
    for (int i = 0; i < 5; ++i) {
        auto* cell = dynamic_cast<CellMonster*>(lab->getBackground()->getChildByName("cell_" + std::to_string(i)));
        ASSERT_NE(cell, nullptr) << i;
        ASSERT_NE(cell->info, nullptr) << i;
        EXPECT_EQ(cell->info->getIdx(), monsters[i]) << i;
        EXPECT_FLOAT_EQ(cell->getScale(), 0.45f) << i;
    }

    // Out of the break with the season over: the season's end, without the notice.
    user().setTimer(6, UserInfo::kNoTimer, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    user().setTimer(5, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    step(1.0f);
    EXPECT_FALSE(lab->getNoticeLabel()->isVisible());
    EXPECT_EQ(lab->getTimeLabel()->getString(), "common_940");

    // Used up, whether the count equals the free entries or lies past what a signed count holds.
    for (unsigned played : {3u, 0x80000000u}) {
        SCOPED_TRACE(played);
        lab = openLab(DungeonLabPopup::kOpenState, played);
        ASSERT_NE(lab, nullptr);
        EXPECT_GE(user().getContaminatedLabPlayCount(), 3);
        for (int j : {0, 1}) {
            ASSERT_NE(lab->getRewardCover(j), nullptr) << j;
            EXPECT_EQ(lab->getRewardCover(j)->getString(), "common_1031");
            EXPECT_TRUE(lab->getRewardCover(j)->isVisible());
        }
    }
}

TEST_F(DungeonLabPopupTest, ClosingLeavesTheLabOrRebuildsTheTeamButHidingByNameDoesNeither) {
    ASSERT_NE(battle(), nullptr);
    // Inside the lab after a finished run: the close leaves it and the entrance's popup opens anew.
    DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    user().fieldX = 1109;
    user().fieldY = 1109;
    battle()->setBattleState(Battle::kStateEnded);
    const std::size_t reads = requestsTo(labPath());
    tapNode(lab->getCloseButton());
    awaitRequests(labPath(), reads + 1);
    DungeonLabPopup* again = labPopup();
    ASSERT_NE(again, nullptr);
    awaitReply();
    EXPECT_TRUE(again->isVisible());
    GameScene::getInstance()->setChangeCharacter(false);
    user().fieldX = 30;
    user().fieldY = 20;

    // At the entrance after editing the team: the field team is rebuilt.
    lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    lab->onChangeDeck(true);
    battle()->setBattleState(Battle::kStatePreparing);
    tapNode(lab->getCloseButton());
    EXPECT_EQ(battle()->getBattleState(), Battle::kStateRunning);
    EXPECT_EQ(labPopup(), nullptr);

    // An entry hides it by name: neither step runs.
    lab = openLab(DungeonLabPopup::kOpenState, 0);
    ASSERT_NE(lab, nullptr);
    lab->onChangeDeck(true);
    battle()->setBattleState(Battle::kStatePreparing);
    const std::size_t before = requestsTo(labPath());
    GameSceneUI::getInstance()->hidePopup(DungeonLabPopup::kName);
    settle();
    EXPECT_EQ(battle()->getBattleState(), Battle::kStatePreparing);
    EXPECT_EQ(requestsTo(labPath()), before);
    EXPECT_EQ(labPopup(), nullptr);
}

TEST_F(DungeonLabPopupTest, AReadForAPopupGoneOnlyTakesTheCoverDown) {
    answerLab(DungeonLabPopup::kOpenState, 4);
    const std::size_t reads = requestsTo(labPath());
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
    DungeonLabPopup* lab = labPopup();
    ASSERT_NE(lab, nullptr);
    // Gone before the reply.
    lab->hidePopup(false);
    awaitRequests(labPath(), reads + 1);
    awaitReply();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(labPopup(), nullptr);
    EXPECT_EQ(user().getContaminatedLabPlayCount(), 4) << "the message stores the count itself";
}

// The first popup's read is held back while a second popup opens: the first reply keeps the
// first popup alive until it comes, then touches neither popup; the second reply shows the second.
TEST_F(DungeonLabPopupTest, AReadHoldsItsPopupAndTouchesNoPopupOpenedAfterIt) {
    server.route("GET", labPath(), support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_readDungeonLabReply(fbb, DungeonLabPopup::kClosedState, 1);
                 })));
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
    const platform::RefPtr<DungeonLabPopup> first(labPopup());
    ASSERT_TRUE(first);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsHeld() == 1; }));
    first->hidePopup(false);
    settle();
    const unsigned whileAsked = first->getReferenceCount();
    answerLab(DungeonLabPopup::kOpenState, 2);
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
    DungeonLabPopup* second = labPopup();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first.get());
    server.release();
    ASSERT_TRUE(support::pumpMainThreadUntil([second] { return second->isVisible(); }));
    awaitReply();
    EXPECT_EQ(first->getReferenceCount(), whileAsked - 1) << "the read held the popup until its reply";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getLabState(), 0);
    EXPECT_EQ(first->getBackground(), nullptr) << "the late reply built nothing";
    EXPECT_EQ(second->getLabState(), DungeonLabPopup::kOpenState);
    EXPECT_EQ(entryText(second), "common_761");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A refused read ends the opening: no hidden lab stays on the HUD's list, where the next
// opening would find it before its own, and that opening's good reply shows the lab.
TEST_F(DungeonLabPopupTest, ARefusedReadLeavesNoHiddenLabListedAndTheNextOpeningShowsIt) {
    for (const support::ScriptedReply& refused : refusedReads()) {
        SCOPED_TRACE(refused.status);
        server.route("GET", labPath(), refused);
        const std::size_t reads = requestsTo(labPath());
        ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
        awaitRequests(labPath(), reads + 1);
        awaitReply();
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(listedNamed(DungeonLabPopup::kName), 0u);
        DungeonLabPopup* lab = openLab(DungeonLabPopup::kOpenState, 1);
        ASSERT_NE(lab, nullptr);
        EXPECT_TRUE(lab->isVisible());
        EXPECT_EQ(listedNamed(DungeonLabPopup::kName), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        lab->hidePopup(false);
        settle();
    }
}

TEST_F(DungeonLabPopupTest, AnUnansweredReadTakesTheCoverDown) {
    server.route("GET", labPath(), refusedReads().front());
    const std::size_t reads = requestsTo(labPath());
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonLabPopup::kName));
    const platform::RefPtr<DungeonLabPopup> lab(labPopup());
    ASSERT_TRUE(lab);
    awaitRequests(labPath(), reads + 1);
    settle();
    // The opening's read was refused: the lab left the HUD's list, and only the case holds it.
    EXPECT_EQ(listedNamed(DungeonLabPopup::kName), 0u);
    expectUnansweredLeaveNoHold(*lab.get(), "GET", labPath(),
                                support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                    return proto::Createproto_readDungeonLabReply(fbb, 127, 0);
                                }),
                                [lab] { lab->showPopup(); });
}

}  // namespace
}  // namespace dungeon_lab_test
