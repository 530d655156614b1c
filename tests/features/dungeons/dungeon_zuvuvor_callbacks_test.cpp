// The creature dungeon popup's replies and taps: the opening read's selection and tabs, the floor
// cells' taps, the help pages, the sweep with its pass follow-up, and the dungeon join popup the
// HUD keeps from its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/dungeons/dungeon_join_popup.h"
#include "features/dungeons/dungeon_zuvuvor_popup_fixture.h"
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"
#include "features/passes/zuvuvor_pass_popup.h"
#include "features/tutorial/guide_popup.h"
#include "pass_generated.h"
#include "platform/scene/sprite.h"
#include "support/phone_screen.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_zuvuvor_test {
namespace {

// The stones a selected floor cell wears: stage1 while the floor is not cleared, stage3 once it
// is. A cell that is not selected should show neither, so the tests below also use them to tell
// that a selection has moved away.
constexpr const char* kStage1 = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kStage3 = "res/ui/dungeon_defense/dungeon_defense_stage3.png";

// Adds to the popup fixture what the reply and tap tests share: a fixed screen size, a scripted
// pass answer, a look at a tab's lock and a complete sweep. Whatever a test leaves on the HUD or
// in the user's pass and goods is put back in TearDown.
class DungeonZuvuvorCallbacksTest : public DungeonZuvuvorPopupTest {
protected:
    void SetUp() override {
        DungeonZuvuvorPopupTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no tap is tried on a screen of
        // another size. TearDown still runs in that case.
        ASSERT_EQ(support::usePhoneScreen(), platform::Size(750, 1334));
    }
    // Popups are hidden and user values reset before the base fixture tears down, while the HUD
    // can still be asked for them. The HUD may be null, for instance when the set-up failed early,
    // so it is checked first; the user's values are reset either way.
    void TearDown() override {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            for (const char* name : {"ZuvuvorPassPopup", "GuidePopup"})
                if (PopupBase* shown = hud->getPopup(name)) shown->hidePopup();
        }
        user().setZuvuvorPassIdx(0);
        user().setZuvuvorPassSeasonLeftTime(0.0);
        user().setGoods(2, 0);
        DungeonZuvuvorPopupTest::TearDown();
    }
    static std::string passPath() { return "/v0/user/zuvuvorPass/info/" + std::to_string(kUser); }
    // A held answer waits for the server's release().
    void answerPass(int kind, int index, bool held = false) {
        // The buffer carries the pass kind and index the caller wants; the other values are the
        // same for every test. The kind is narrowed to eight bits, so pass small values. The
        // pointer to an empty vector writes a mission list with no entries, where a null pointer
        // would leave the field out.
        support::ScriptedReply reply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                         const std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> none;
                                         return proto::Createproto_readSeasonPassReplyDirect(
                                             fbb, static_cast<std::uint8_t>(kind), index, 1, false, 3600, &none);
                                     })};
        reply.held = held;
        server.route("GET", passPath(), reply);
    }
    // Chapters count from 1 and tabs from 0, so chapter 3 looks at tab 2. The lock is the tab's
    // child with tag 1; a tab without that child counts as not locked, the same as one whose lock
    // is hidden.
    static bool lockShown(const DungeonZuvuvorPopup* entry, int chapter) {
        const platform::Node* lock = entry->getTabs().at(static_cast<std::size_t>(chapter - 1))->getChildByTag(1);
        return lock != nullptr && lock->isVisible();
    }
    // Sweeps once from an opened popup and waits for the reply.
    void sweep(DungeonZuvuvorPopup* entry, std::size_t sweepsBefore) {
        tapNode(entry->getFreeSweepButton());
        tapAlertYes();
        // The server's request log keeps growing through a test, so the caller passes how many
        // sweeps it already holds: 0 before the first, 1 before the second. Waiting for one more
        // avoids being satisfied by an earlier request.
        awaitRequests(kSweepPath, sweepsBefore + 1);
        awaitReply();
        // The reward popup is hidden if the reply opened it, so the next sweep of the same test
        // starts from the entry popup again.
        if (RewardPopup* rewards = RewardPopup::shared(); rewards != nullptr && rewards->isVisible()) rewards->hidePopup();
    }
};

// One opening: the clear stage and the floor just lost (0 for none) go in, the selected chapter
// and floor, the last opened chapter and the tabs' locks are expected out.
struct OpeningCase {
    int cleared;
    int lost;
    int chapter;
    int floor;
    int openChapter;
    int firstLocked;   // first tab shown locked; 6 for none
    bool lockedDisabled;
};

TEST_F(DungeonZuvuvorCallbacksTest, TheOpeningReadSelectsTheStageAndLocksTheTabsPastTheOpenChapter) {
    // A chapter has ten floors and the selection goes to the stage after the clear stage. Clear
    // stage 9 gives stage 10, chapter 1 floor 10; 10 gives stage 11, chapter 2 floor 1. With 50
    // cleared the open chapter is 6, but there are five tabs, so the selection stays at chapter 5
    // floor 10. A lost floor wins over the next one: 23 selects chapter 3 floor 3 although 30
    // cleared stages open chapter 4.
    const OpeningCase cases[] = {
        {0, 0, 1, 1, 1, 2, true}, {9, 0, 1, 10, 1, 2, true}, {10, 0, 2, 1, 2, 3, true},
        {49, 0, 5, 10, 5, 6, true}, {50, 0, 5, 10, 6, 6, true}, {30, 23, 3, 3, 4, 5, true},
    };
    for (const OpeningCase& c : cases) {
        // Set before the opening, because the opening read uses the lost floor and sets it back to
        // 0, which is checked below.
        user().setZuvuvorPrevFailStage(c.lost);
        // Earlier rounds have left their reads in the log, so this round is measured as one more
        // than the count before it.
        const std::size_t reads = server.requestsTo(readPath()).size();
        DungeonZuvuvorPopup* entry = open(c.cleared);
        ASSERT_NE(entry, nullptr) << c.cleared;
        const std::vector<support::RecordedRequest> sent = server.requestsTo(readPath());
        ASSERT_EQ(sent.size(), reads + 1);
        EXPECT_EQ(sent.back().method, "GET");
        EXPECT_EQ(entry->getSelectedChapter(), c.chapter) << c.cleared;
        EXPECT_EQ(entry->getSelectedFloor(), c.floor) << c.cleared;
        EXPECT_EQ(entry->getLastOpenedChapter(), c.openChapter) << c.cleared;
        EXPECT_EQ(user().getZuvuvorPrevFailStage(), 0) << c.cleared;
        ASSERT_NE(entry->getCurrentStage(), nullptr);
        for (int tab = 1; tab <= 5; ++tab) {
            const ZubNode::ZubButtonItem* button = entry->getTabs().at(static_cast<std::size_t>(tab - 1));
            // The lock picture and the button's enabled state are separate, so both are checked.
            // With clear stage 10, tabs 1 and 2 are enabled without a lock, and tabs 3 to 5 are
            // locked and disabled.
            EXPECT_EQ(lockShown(entry, tab), tab >= c.firstLocked) << c.cleared << " tab " << tab;
            EXPECT_EQ(button->isEnabled(), tab <= c.openChapter) << c.cleared << " tab " << tab;
            const platform::Node* alarm = button->getChildByName("alarm");
            ASSERT_NE(alarm, nullptr);
            EXPECT_FALSE(alarm->isVisible());
        }
    }
}

// The floor just lost is given back by the first opening read after the loss, answered or not on
// screen: a later opening starts from the next floor to play.
TEST_F(DungeonZuvuvorCallbacksTest, AReadAnsweredAfterThePopupLeftTheListDrawsNothing) {
    answerRead(13, 0);
    user().setZuvuvorPrevFailStage(12);
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(DungeonZuvuvorPopup::kName));
    DungeonZuvuvorPopup* entry = popup();
    ASSERT_NE(entry, nullptr);
    // Holds a reference so that the popup can still be examined after hidePopup takes it off the
    // HUD's list.
    const platform::RefPtr<DungeonZuvuvorPopup> kept(entry);
    // Hidden before the reply is awaited, so the read is answered for a popup that is no longer
    // listed.
    entry->hidePopup();
    awaitRequests(readPath(), 1);
    awaitReply();
    EXPECT_FALSE(kept->isVisible());
    EXPECT_TRUE(kept->getTabs().empty()) << "no screen was built";
    EXPECT_EQ(user().getZuvuvorClearStage(), 13) << "the read's state is still stored";
    EXPECT_EQ(user().getZuvuvorPrevFailStage(), 0) << "the lost floor was spent";
    DungeonZuvuvorPopup* next = open(13);
    ASSERT_NE(next, nullptr);
    // Clear stage 13 leads to stage 14, chapter 2 floor 4. Had the loss of stage 12 survived the
    // first read, floor 2 would be selected instead.
    EXPECT_EQ(next->getSelectedChapter(), 2);
    EXPECT_EQ(next->getSelectedFloor(), 4);
}

TEST_F(DungeonZuvuvorCallbacksTest, TappingACellGivesItTheSelectedLookAndTheOthersTheirStateWithoutARebuild) {
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    // The cell pointers are copied out now and compared after both taps; a rebuilt list would hold
    // other cells.
    const std::vector<DungeonZuvuvorStageList*> before(entry->getStageCells().begin(), entry->getStageCells().end());
    const auto sprite = [entry](int floor) {
        return entry->getStageCells().at(static_cast<std::size_t>(floor - 1))->getStageSprite()->getFileName();
    };
    const std::string normalLook = sprite(6);  // locked and open floors not selected share the plain stone
    tapFloor(entry, 2);
    EXPECT_EQ(sprite(2), kStage3) << "a cleared floor selected";
    EXPECT_EQ(entry->getSelectedFloor(), 2);
    // Floor 4 was selected by the opening, as the one after clear stage 13.
    EXPECT_NE(sprite(4), kStage1) << "the floor selected before got its state's look back";
    tapFloor(entry, 5);
    EXPECT_EQ(sprite(5), kStage1) << "a locked floor selected";
    EXPECT_EQ(entry->getSelectedFloor(), 5);
    EXPECT_EQ(entry->getStageCells().at(4)->getCellState(), DungeonZuvuvorStageList::STATE_LOCK);
    // Floor 2 is cleared but no longer selected, so it must have dropped the stage3 stone without
    // falling to the stage1 one.
    EXPECT_NE(sprite(2), kStage3);
    EXPECT_NE(sprite(2), kStage1);
    EXPECT_EQ(sprite(6), normalLook);
    const std::vector<DungeonZuvuvorStageList*> after(entry->getStageCells().begin(), entry->getStageCells().end());
    EXPECT_EQ(after, before) << "the same cells, not rebuilt";
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 5");
}

// Each state's look: the stone, the overlay (the cleared mark or the lock, or none) and where the
// floor number sits; clear stage 13 gives chapter 2 floors 1-3 cleared, 4 open, 5-10 locked.
TEST_F(DungeonZuvuvorCallbacksTest, EachFloorCellShowsItsStatesStoneOverlayAndNumber) {
    struct Case {
        int floor;
        const char* stone;
        const char* overlay;  // null: hidden
        float overlayX, overlayY;
        float labelX, labelY;
    };
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    // Moves the selection from floor 4 to floor 2, so that floor 4 shows the plain look of an open
    // floor and floor 2 that of a selected cleared one.
    tapFloor(entry, 2);
    const DungeonZuvuvorStageList* first = entry->getStageCells().at(0);
    // The positions expected for every cell are worked out from the first cell's size, so the
    // cells must all be equally large.
    const float w = first->getContentSize().width;
    const float h = first->getContentSize().height;
    // The stone depends on state and selection, while the overlay and the number's place depend on
    // the state alone: floors 1 and 2 differ just in the stone. A cleared floor has its number
    // low, at 12, and the others have it slightly above the middle. The lock sits at a quarter of
    // the height, the cleared mark at half.
    const Case cases[] = {
        {1, "res/ui/dungeon_defense/dungeon_defense_stage2.png", "res/ui/dungeon_defense/dungeon_defense_stage2_obj.png",
         w / 2.0f + 2.5f, h / 2.0f, w / 2.0f, 12.0f},
        {2, kStage3, "res/ui/dungeon_defense/dungeon_defense_stage2_obj.png", w / 2.0f + 2.5f, h / 2.0f, w / 2.0f, 12.0f},
        {4, "res/ui/dungeon_defense/dungeon_defense_stage0.png", nullptr, w / 2.0f + 2.5f, h / 2.0f, w / 2.0f - 2.5f,
         h / 2.0f + 7.5f},
        {5, "res/ui/dungeon_defense/dungeon_defense_stage0.png", "res/ui/common/common_icon_lock_4.png", w / 2.0f + 1.0f,
         h / 4.0f, w / 2.0f - 2.5f, h / 2.0f + 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        const DungeonZuvuvorStageList* cell = entry->getStageCells().at(static_cast<std::size_t>(c.floor - 1));
        EXPECT_EQ(cell->getStageSprite()->getFileName(), c.stone);
        const platform::Sprite* overlay = cell->getClearedObject();
        EXPECT_EQ(overlay->isVisible(), c.overlay != nullptr);
        if (c.overlay != nullptr) EXPECT_EQ(overlay->getFileName(), c.overlay);
        // The place is checked for a hidden overlay too: on the open floor 4 it stays where the
        // cleared mark would be.
        EXPECT_FLOAT_EQ(overlay->getPositionX(), c.overlayX);
        EXPECT_FLOAT_EQ(overlay->getPositionY(), c.overlayY);
        EXPECT_FLOAT_EQ(cell->getFloorLabel()->getPositionX(), c.labelX);
        EXPECT_FLOAT_EQ(cell->getFloorLabel()->getPositionY(), c.labelY);
        EXPECT_EQ(cell->getFloorLabel()->getString(), std::to_string(c.floor));
    }
}

TEST_F(DungeonZuvuvorCallbacksTest, TheHelpButtonShowsTheEscapeDungeonsHelpPages) {
    DungeonZuvuvorPopup* entry = open(13);
    ASSERT_NE(entry, nullptr);
    tapNode(entry->getHelpButton());
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    // The cast gives null both when no guide is listed and when the popup under that name is of
    // another type.
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 24);
    EXPECT_TRUE(guide->isVisible());
}

// Two requests in a row: the sweep's reply sets off the pass read, and the pass reply, with index
// 1, opens the pass popup. Clear stage 23 is sent as chapter 3, floor 3.
TEST_F(DungeonZuvuvorCallbacksTest, ASweepSendsTheClearStageAndAnUnreadPassFollowsWithItsPopup) {
    answerSweep(127, true, 0, 1, {3, 3});
    answerPass(5, 1);
    DungeonZuvuvorPopup* entry = open(23);
    ASSERT_NE(entry, nullptr);
    // A running count, so it is taken before the sweep and compared afterwards.
    const int checks = GameSceneUI::getInstance()->getEventButtonChecks();
    sweep(entry, 0);
    const std::vector<SentSweep> sent = sweepsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(server.requestsTo(kSweepPath).back().method, "POST");
    EXPECT_EQ(sent[0].chapter, 3u);
    EXPECT_EQ(sent[0].floor, 3u);
    // The pass read goes out after the sweep's reply has been handled, so it needs its own wait
    // for the request and then for the answer.
    awaitRequests(passPath(), 1);
    awaitReply();
    EXPECT_EQ(server.requestsTo(passPath()).back().method, "GET");
    EXPECT_GT(GameSceneUI::getInstance()->getEventButtonChecks(), checks) << "the event buttons were rebuilt";
    PopupBase* pass = GameSceneUI::getInstance()->getPopup("ZuvuvorPassPopup");
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isVisible());
}

// The pass index decides about the popup: 0 still rebuilds the event buttons but opens nothing.
// The pass kind decides about the read: with 5 or 1 stored, a sweep is not followed by another
// one.
TEST_F(DungeonZuvuvorCallbacksTest, APassOfIndexZeroOnlyRebuildsTheButtonsAndAReadPassIsNotReadAgain) {
    answerSweep(127, true, 0, 1, {3, 3});
    answerPass(5, 0);
    DungeonZuvuvorPopup* entry = open(23);
    ASSERT_NE(entry, nullptr);
    const int checks = GameSceneUI::getInstance()->getEventButtonChecks();
    sweep(entry, 0);
    awaitRequests(passPath(), 1);
    awaitReply();
    EXPECT_GT(GameSceneUI::getInstance()->getEventButtonChecks(), checks);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("ZuvuvorPassPopup"), nullptr);

    // The read set the pass kind to 5: the next sweep sends no pass read, nor one of kind 1.
    ASSERT_EQ(user().getZuvuvorPassType(), 5);
    sweep(entry, 1);
    // A request that must not come cannot be waited for, so pending work is given time to run
    // before the count is checked to be still 1.
    settle();
    EXPECT_EQ(server.requestsTo(passPath()).size(), 1u);
    user().setZuvuvorPassType(1);
    sweep(entry, 2);
    settle();
    EXPECT_EQ(server.requestsTo(passPath()).size(), 1u);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("ZuvuvorPassPopup"), nullptr);
}

// A sweep answered after the popup closed keeps what the server gave, still reads an unread pass
// and rebuilds the HUD's event buttons, but opens no screen of the closed popup.
TEST_F(DungeonZuvuvorCallbacksTest, ASweepAnsweredAfterThePopupClosedKeepsItsStateAndStillReadsThePass) {
    struct Case {
        const char* name;
        int passKind;
        int passIndex;
        bool passRead;
    };
    // Both counts run on through the three rounds, since the server's log is not emptied between
    // them. They end at 3 sweeps and 2 pass reads.
    std::size_t sweeps = 0;
    std::size_t passReads = 0;
    for (const Case& c : {Case{"an unread pass with a popup", 0, 1, true}, Case{"an unread pass of index 0", 0, 0, true},
                          Case{"a pass already read", 5, 1, false}}) {
        SCOPED_TRACE(c.name);
        // Each round sets the starting state anew: the read of the round before has left the pass
        // kind at 5, which would keep this one from reading. The goods and the used free sweeps go
        // back to 0 so that 70 and 1 below must come from this round's reply.
        user().setZuvuvorPassType(c.passKind);
        user().setZuvuvorDungeonFreeUsed(0);
        user().setGoods(2, 0);
        answerSweep(127, true, 70, 1, {3, 3});
        answerPass(5, c.passIndex);
        DungeonZuvuvorPopup* entry = open(23);
        ASSERT_NE(entry, nullptr);
        const int checks = GameSceneUI::getInstance()->getEventButtonChecks();
        const int topDraws = GameSceneUI::getInstance()->getTopInfoDraws();
        tapNode(entry->getFreeSweepButton());
        tapAlertYes();
        // Closed right after the sweep is confirmed and before its reply is awaited. The shared
        // sweep helper is not used here because it would handle the reply with the popup still
        // open.
        entry->hidePopup();
        awaitRequests(kSweepPath, ++sweeps);
        awaitReply();
        if (c.passRead) awaitRequests(passPath(), ++passReads);
        settle();
        // In the last round nothing was added to passReads, so this also proves that a pass
        // already read sends no request.
        EXPECT_EQ(server.requestsTo(passPath()).size(), passReads);
        EXPECT_EQ(user().getZuvuvorDungeonFreeUsed(), 1);
        EXPECT_EQ(user().getGoods(2), 70u);
        EXPECT_EQ(user().getZuvuvorPassType(), 5);
        // Compares two truths: the event buttons are rebuilt when the pass was read and left alone
        // when it was not.
        EXPECT_EQ(GameSceneUI::getInstance()->getEventButtonChecks() > checks, c.passRead);
        EXPECT_GT(GameSceneUI::getInstance()->getTopInfoDraws(), topDraws) << "the top bar shows the new gems";
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("ZuvuvorPassPopup"), nullptr);
        RewardPopup* rewards = RewardPopup::shared();
        // The shared reward popup may not exist yet, which counts as not shown.
        EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(DungeonZuvuvorPopup::kName), nullptr);
    }
}

// The pass read a sweep sent answers for the popup that swept: once that one closed, a new entry
// popup opened meanwhile gets no pass popup over it.
TEST_F(DungeonZuvuvorCallbacksTest, APassAnsweredAfterTheSweepingPopupClosedOpensNoneOverTheNextOne) {
    answerSweep(127, true, 0, 1, {3, 3});
    answerPass(5, 1, true);
    // The reference keeps the first popup alive to the end of the test. Its address therefore
    // cannot be reused, and the comparison with the next popup below really tells two objects
    // apart.
    const platform::RefPtr<DungeonZuvuvorPopup> swept(open(23));
    ASSERT_TRUE(swept);
    const int checks = GameSceneUI::getInstance()->getEventButtonChecks();
    sweep(swept.get(), 0);
    // The pass request has arrived but its answer is held, so the second popup opens while the
    // read is still pending.
    awaitRequests(passPath(), 1);
    DungeonZuvuvorPopup* next = open(23);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, swept.get());
    // The pass answer reaches the client from here on, with the second popup in place of the one
    // that swept.
    server.release();
    settle();
    EXPECT_EQ(user().getZuvuvorPassType(), 5) << "the pass state is stored";
    EXPECT_GT(GameSceneUI::getInstance()->getEventButtonChecks(), checks) << "the event buttons were rebuilt";
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("ZuvuvorPassPopup"), nullptr);
    EXPECT_TRUE(next->isVisible());
}

// Unlike the entry popup, which getPopup no longer finds after hidePopup, this one belongs to the
// HUD from the start: it is listed and parented while hidden, and hiding it changes neither.
TEST_F(DungeonZuvuvorCallbacksTest, TheKeptJoinPopupStartsHiddenAndEmptyAndStaysListedWhenHidden) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* join = hudPrebuiltPopup<DungeonJoinPopup>("DungeonJoinPopup");
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(hud->popupList.contains(join));
    EXPECT_FALSE(join->isVisible());
    EXPECT_EQ(join->getParent(), hud);
    EXPECT_EQ(join->getLocalZOrder(), 100);
    // Nothing has been opened through it yet, so it has no cells, no dungeon and no world map, and
    // its counters stand at zero.
    EXPECT_FALSE(join->getDeckChanged());
    EXPECT_EQ(join->getPopupType(), DungeonJoinPopup::DUNGEON_POPUP_NORMAL);
    EXPECT_TRUE(join->getMonsterCells().empty());
    EXPECT_TRUE(join->getItemCells().empty());
    EXPECT_EQ(join->getUsedMonsterCells(), 0);
    EXPECT_EQ(join->getUsedItemCells(), 0);
    EXPECT_EQ(join->getDungeon(), nullptr);
    EXPECT_EQ(join->getWorldMap(), nullptr);
    EXPECT_FLOAT_EQ(join->getSecondAccumulator(), 0.0f);
    EXPECT_EQ(join->getWideButtonSize(), platform::Size(286.0f, 108.0f));
    EXPECT_EQ(join->getNarrowButtonSize(), platform::Size(220.0f, 108.0f));
    EXPECT_FALSE(join->getRemove());
    // Hiding it when it is already hidden must be harmless too: with the remove flag off it stays
    // on the list and keeps its parent.
    join->hidePopup();
    EXPECT_TRUE(hud->popupList.contains(join));
    EXPECT_EQ(join->getParent(), hud);
}

}  // namespace
}  // namespace dungeon_zuvuvor_test
