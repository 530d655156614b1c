// The hero growth diary: its read and rows, the five quick buttons with their locks and targets,
// the countdown and the take results, through the screen's own open and taps.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/game_manager.h"
#include "features/event/event_popup.h"
#include "features/event/hero_growth_diary_popup.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_fixture.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_dungeon.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/missions/layer_mission.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "scene/game_scene.h"
#include "features/town/town_piece_trade_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "support/logged_lines.h"
#include "support/ui_effect_skeleton.h"
#include "ui/hud_shared_popup.h"

namespace {

using quest_list_test::Quest;
using quest_list_test::Reply;
namespace proto = quest_list_test::proto;

// The read's address ends in 123, the player id the fixture puts in the web header, while the
// take's address carries no id and names its quest in the body. Replies are scripted under these
// addresses.
constexpr const char* kDiaryRead = "v0/user/event/readEventUserHeroEvolution/123";
constexpr const char* kDiaryTake = "v0/user/event/rewardEventUserHeroEvolution";

// Each test gets a new fixture, so the quests are recorded at most once per test and shared by the
// diaries opened in it. The usual path is openDiary, which scripts the read before it creates the
// popup; tests that need another reply call SetUpQuests or record themselves and script their own.
class HeroGrowthDiaryPopupTest : public quest_list_test::QuestListTest {
protected:
    // Lock 27 is left closed so that the quick button at index 2 starts covered; the other locks
    // are opened so that it is the only one. Event 45 is set running here because the countdown
    // reads its time left, and a test that wants no event has to clear it again.
    void SetUp() override {
        QuestListTest::SetUp();
        for (int lock : {3, 4, 18, 49}) setLock(lock, true);
        setLock(27, false);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        UserInfo::getInstance().addEvent(45, HeroGrowthDiaryPopup::kEvent, false, 90000);
        openScene();
    }
    // The server's progress on quests 1 and 2.
    static Reply diaryRead(int result, int first, int second) { return diaryRead(result, {{1, first, false}, {2, second, false}}); }
    // Takes the quests as {index, progress, taken}. The overload above fixes the taken flag to
    // false, so a case that needs a taken quest, or another number of quests, comes here directly.
    static Reply diaryRead(int result, const std::vector<proto::proto_heroEvolutionQuestInfo>& quests) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readEventUserHeroEvolutionReplyDirect(fbb, result, &quests);
                }),
                ""};
    }
    // Both quests ask for 10, so a progress of 12 is ready and one of 3 is not. The fourth number
    // ends up in the description, as in "reach 8" for quest 2. Call it once per test: a second
    // call would record the same quests again.
    void SetUpQuests() {
        first = record(45, {1, 1, 1, 7, 10, 0, false});
        record(45, {2, 1, 1, 8, 10, 0, false});
    }
    // Opens a diary whose first row can be taken (12 of 10) and whose second is still in progress
    // (3 of 10). It may be called repeatedly in a test, since the quests are recorded only while
    // first is null.
    HeroGrowthDiaryPopup* openDiary() {
        if (first == nullptr) SetUpQuests();
        // The record outlives the diary, so a take that succeeded in an earlier pass of a loop
        // would otherwise still be marked on it.
        first->setIsReward(false);
        script(kDiaryRead, {diaryRead(127, 12, 3)});
        return opened(HeroGrowthDiaryPopup::create());
    }
    // Quest 1's record. Null means the quests have not been recorded yet, which is what openDiary
    // checks.
    InfoEventQuest* first = nullptr;
};

TEST_F(HeroGrowthDiaryPopupTest, OpensOnItsReadWithTheRowsTheQuickButtonsAndTheCountdown) {
    HeroGrowthDiaryPopup* diary = openDiary();
    ASSERT_TRUE(diary->isVisible());
    ASSERT_EQ(diary->getQuestCells().size(), 2u);
    const HeroGrowthQuestCell* ready = diary->getQuestCells().at(0);
    // 12 of 10 would be 120 percent: the bar stops at 100, while the label beside it shows the
    // count uncapped.
    EXPECT_FLOAT_EQ(ready->getRow().bar->getPercentage(), 100.0f);
    EXPECT_EQ(ready->getRow().countLabel->getString(), "12/10");
    EXPECT_TRUE(ready->getRow().shine->isVisible());
    EXPECT_TRUE(ready->getRow().takeButton->isVisible());
    EXPECT_TRUE(ready->getRow().takeButton->isEnabled());
    EXPECT_FALSE(ready->getHighlightFrame()->isVisible());
    const HeroGrowthQuestCell* waiting = diary->getQuestCells().at(1);
    EXPECT_TRUE(waiting->getHighlightFrame()->isVisible()) << "only the second row is highlighted";
    EXPECT_TRUE(waiting->getRewardEffect()->isVisible());
    EXPECT_FALSE(waiting->getRow().takeButton->isEnabled());
    EXPECT_EQ(waiting->getRow().descLabel->getString(), "reach 8");

    // The buttons stand 124 apart from 102 on, so the last one is at 102 + 4 * 124 = 598.
    const float expected[] = {102.0f, 226.0f, 350.0f, 474.0f, 598.0f};
    for (int k = 0; k < HeroGrowthDiaryPopup::kQuickButtons; ++k) {
        ASSERT_NE(diary->getQuickButton(k), nullptr);
        EXPECT_FLOAT_EQ(diary->getQuickButton(k)->getPositionX(), expected[k]) << k;
        // Only the button at index 2 hangs on lock 27, the one SetUp leaves closed, so it alone
        // has the cover child.
        EXPECT_EQ(diary->getQuickButton(k)->getChildByTag(HeroGrowthDiaryPopup::kBlindTag) != nullptr, k == 2) << k;
    }
    // The expected text is built from the event's time at this moment, not from the 90000 given in
    // SetUp, because time may have passed since. The key stands in front of it as plain text.
    const std::string time = ZubUtils::convertNumberToTime(UserInfo::getInstance().getEventTime(45), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    EXPECT_EQ(diary->getCountdownLabel()->getString(), "common_582" + time);

    // A covered button still takes the tap, but it answers with the lock's message and leaves the
    // diary open.
    tapNode(diary->getQuickButton(2));
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(27)))
        << "the lock's message";
    EXPECT_TRUE(diary->isVisible());
}

TEST_F(HeroGrowthDiaryPopupTest, ATakeShowsWhatItsResultSays) {
    // 127 is the only result that marks the quest. A reply without a result toasts as code 0, 50
    // has a limit text of its own, and both 7 and a given up request stay silent.
    const struct {
        Reply reply;
        const char* toast;
        bool taken;
    } cases[] = {{taken(127), "common_755", true},  {noResult(), "refused 0", false},
                 {taken(50), "limit 50", false},      {taken(7), "", false},
                 {event_test::givenUpReply(), "", false}};
    // The success comes first, so the later cases also rely on openDiary clearing the taken flag.
    for (const auto& c : cases) {
        HeroGrowthDiaryPopup* diary = openDiary();
        ASSERT_TRUE(diary->isVisible());
        script(kDiaryTake, {c.reply});
        const HeroGrowthQuestCell* cell = diary->getQuestCells().at(0);
        tapNode(cell->getRow().takeButton);
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(cell->getQuest()->getIsReward(), c.taken);
        EXPECT_EQ(cell->getRow().doneFlag->isVisible(), c.taken);
        // After a refusal the button must still be there, so that the player can try again.
        EXPECT_EQ(cell->getRow().takeButton->isVisible(), !c.taken);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        const std::vector<platform::HttpTransfer> takes = sentTo(kDiaryTake);
        ASSERT_EQ(takes.size(), 1u);
        // The body carries the quest's own index, 1, and not the row's position, 0.
        EXPECT_EQ(bodyOf<proto::proto_rewardEventUserHeroEvolution>(takes[0])->quest_index(), 1u);
        diary->hidePopup();
        // Lets the toast run out, so that the next case reads its own toast; the transfers are
        // forgotten for the same reason, as each case expects exactly one take.
        stepSeconds(3.0f);
        transport->forgetTransfers();
    }
}

TEST_F(HeroGrowthDiaryPopupTest, ATakeAnsweredAfterTheDiaryClosedMarksTheQuestAndShowsNoToast) {
    // (result, marked): a success marks the quest, a refusal leaves it; neither toasts.
    for (const auto& [result, marked] : {std::pair{127, true}, std::pair{8, false}, std::pair{0, false}}) {
        SCOPED_TRACE(result);
        HeroGrowthDiaryPopup* diary = openDiary();
        ASSERT_TRUE(diary->isVisible());
        // The cell is held because it is read after its diary has closed, when nothing else may be
        // keeping it alive.
        const platform::RefPtr<HeroGrowthQuestCell> cell(diary->getQuestCells().at(0));
        cell->getQuest()->setIsReward(false);
        transport->forgetTransfers();
        script(kDiaryTake, {taken(result)});
        // The order matters: the tap sends the take, the diary closes with the request still open,
        // and only settle brings the answer.
        tapNode(cell->getRow().takeButton);
        diary->hidePopup();
        settle();
        ASSERT_EQ(sentTo(kDiaryTake).size(), 1u);
        EXPECT_EQ(cell->getQuest()->getIsReward(), marked);
        EXPECT_EQ(toastText(), "") << "nothing is shown over the screen beneath";
        // Even a success leaves the closed diary's row as it was; only the quest's record changes,
        // and the next opening reads from there.
        EXPECT_TRUE(cell->getRow().takeButton->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
}

TEST_F(HeroGrowthDiaryPopupTest, TheExchangeShopOpensOnItsTownAndBringsANewDiaryBack) {
    // Held, so that the new diary cannot take the freed one's address and pass for it.
    const platform::RefPtr<HeroGrowthDiaryPopup> diary(openDiary());
    // The button at index 3 leads to the piece trade, which replaces the diary on the HUD instead
    // of lying over it.
    tapNode(diary->getQuickButton(3));
    settle();
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr) << "the diary hid and went";
    auto* trade = dynamic_cast<TownPieceTradePopup*>(hud()->getPopup(TownPieceTradePopup::kName));
    ASSERT_NE(trade, nullptr);
    // Drops the first diary's read, so that the count below sees only the one sent by the new
    // diary. Its reply has to be scripted before the shop hides, since that is what opens the
    // diary again.
    transport->forgetTransfers();
    script(kDiaryRead, {diaryRead(127, 12, 3)});
    trade->hidePopup();
    settle();
    auto* again = dynamic_cast<HeroGrowthDiaryPopup*>(hud()->getPopup(HeroGrowthDiaryPopup::kName));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, diary.get());
    EXPECT_EQ(sentTo("v0/user/event/readEventUserHeroEvolution").size(), 1u);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(HeroGrowthDiaryPopupTest, TheEventsButtonOpensTheEventListOnItsThirdTabInPlaceOfTheDiary) {
    // The events' content opens for this case.
    GameManager::getInstance().guide().GetInfoContentLock(27)->setUnlock_idx(0);
    HeroGrowthDiaryPopup* diary = openDiary();
    ASSERT_TRUE(diary->isVisible());
    // Lock 27 was opened before the diary was built, so this diary has no cover on the button;
    // with the cover the tap would only show the lock's message.
    ASSERT_EQ(diary->getQuickButton(2)->getChildByTag(HeroGrowthDiaryPopup::kBlindTag), nullptr);
    tapNode(diary->getQuickButton(2));
    // Nothing is settled between the tap and this check: the diary has to be gone by the time the
    // tap is over.
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr) << "the diary hid and went";
    auto* events = dynamic_cast<EventPopup*>(hud()->getPopup(EventPopup::kName));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentTab, 3);
}

TEST_F(HeroGrowthDiaryPopupTest, ARefusedReadLeavesNoDiaryBehindAndClosingBringsTheEventList) {
    // The quests are recorded by hand because the first two openings do not go through openDiary.
    // The later openDiary finds first set and adds none.
    SetUpQuests();
    script(kDiaryRead, {diaryRead(13, 0, 0)});
    // Held, because a refused diary leaves the HUD's list and may be freed with it, yet its
    // visibility is checked afterwards.
    const platform::RefPtr<HeroGrowthDiaryPopup> refused(HeroGrowthDiaryPopup::create());
    opened(refused.get());
    EXPECT_FALSE(refused->isVisible());
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr) << "the refused diary left the HUD's list";
    // The toast shows 0 although the reply's result was 13: this screen does not pass the
    // refusal's code on.
    EXPECT_EQ(toastText(), "refused 0");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The refusal's toast must be gone, or the empty toast expected after the given up read would
    // fail.
    stepSeconds(3.0f);

    // A read the transport gives up is its to report: no code toast, the cover down.
    script(kDiaryRead, {event_test::givenUpReply()});
    const platform::RefPtr<HeroGrowthDiaryPopup> dropped(HeroGrowthDiaryPopup::create());
    opened(dropped.get());
    EXPECT_FALSE(dropped->isVisible());
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr) << "the dropped diary left the HUD's list";
    EXPECT_EQ(toastText(), "");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    HeroGrowthDiaryPopup* diary = openDiary();
    ASSERT_TRUE(diary->isVisible()) << "the next opening shows its own diary";
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), diary);
    tapNode(diary->getChildByName("frame")->getChildByName("close"));
    EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr);
    // The event list comes up here although lock 27 is still closed; that lock covers the quick
    // button, not this way back.
    EXPECT_NE(dynamic_cast<EventPopup*>(hud()->getPopup("EventPopup")), nullptr);
}

// Each open quick button but the lists' takes the player to its place and the diary goes; only
// the shops bring a diary back when they close.
TEST_F(HeroGrowthDiaryPopupTest, EachOpenQuickButtonGoesToItsPlaceAndOnlyTheShopBringsTheDiaryBack) {
    auto* made = new InfoDungeon();
    // Gives up the reference that new created, so that the RefPtr below is what keeps the dungeon
    // for the length of the test.
    made->autorelease();
    const platform::RefPtr<InfoDungeon> dungeon(made);
    dungeon->setIdx(7);
    dungeon->setX(31);
    dungeon->setY(17);
    UserInfo& user = UserInfo::getInstance();
    // The scene and the player's place are left as they were found.
    const struct Restore {
        int x, y, direction;
        ~Restore() {
            // A destructor does this because a failed ASSERT returns from the test early. The
            // struct is declared after the dungeon's RefPtr and so is destroyed before it: the
            // scene lets go of the dungeon while it still exists.
            if (GameScene* scene = GameScene::getInstance()) scene->setCurrentDungeon(nullptr);
            UserInfo::getInstance().fieldX = x;
            UserInfo::getInstance().fieldY = y;
            UserInfo::getInstance().setLocalMoveDirection(direction);
        }
    } restore{user.fieldX, user.fieldY, user.getLocalMoveDirection()};
    // The button at index 0 goes to the scene's current dungeon, so its place (31, 17) is what the
    // field must show after that tap.
    GameScene::getInstance()->setCurrentDungeon(dungeon.get());
    // The buttons at index 2 and 3, the event list and the piece trade, have tests of their own.
    const struct {
        int button;
        const char* screen;  // the HUD popup it opens, or null for the mission tab
        bool reopens;
    } cases[] = {{0, DungeonJoinPopup::kName, false}, {1, nullptr, false}, {4, TownIntergrateShopPopup::kName, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const platform::RefPtr<HeroGrowthDiaryPopup> diary(openDiary());
        ASSERT_TRUE(diary->isVisible());
        // Put back for each case, as the dungeon case moves the field to (31, 17). Starting from
        // (2, 3) lets the mission case show that its button moves nothing.
        user.fieldX = 2;
        user.fieldY = 3;
        tapNode(diary->getQuickButton(c.button));
        settle();
        EXPECT_EQ(hud()->getPopup(HeroGrowthDiaryPopup::kName), nullptr) << "the diary hid and went";
        // Each place is closed in its own way. The closing is only stored here and runs after the
        // transfers are forgotten and the read is scripted, because closing the shop sends that
        // read.
        std::function<void()> leave;
        if (c.button == 0) {
            auto* join = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName);
            ASSERT_NE(join, nullptr);
            EXPECT_TRUE(join->isVisible());
            EXPECT_EQ(join->getPopupType(), DungeonJoinPopup::DUNGEON_POPUP_NORMAL);
            EXPECT_EQ(user.fieldX, 31) << "the field walks to the dungeon shown";
            EXPECT_EQ(user.fieldY, 17);
            EXPECT_EQ(user.getLocalMoveDirection(), 4);
            leave = [join] { join->hidePopup(); };
        } else if (c.button == 1) {
            LayerMission* missions = LayerMission::fromHud();
            ASSERT_NE(missions, nullptr);
            EXPECT_TRUE(missions->isVisible());
            EXPECT_EQ(hud()->currentMenu, 4) << "the missions button was pressed";
            EXPECT_EQ(missions->getCurrentTab(), 1);
            EXPECT_EQ(user.fieldX, 2) << "the field stays";
            leave = [] { hud()->hideMenuLayer(); };
        } else {
            PopupBase* shop = hud()->getPopup(c.screen);
            ASSERT_NE(dynamic_cast<TownIntergrateShopPopup*>(shop), nullptr);
            leave = [shop] { shop->hidePopup(); };
        }
        transport->forgetTransfers();
        // Scripted in every case, also where no diary may return, so that a wrong reopening would
        // get a good reply and show up in the checks below.
        script(kDiaryRead, {diaryRead(127, 12, 3)});
        leave();
        settle();
        auto* again = dynamic_cast<HeroGrowthDiaryPopup*>(hud()->getPopup(HeroGrowthDiaryPopup::kName));
        EXPECT_EQ(again != nullptr, c.reopens);
        EXPECT_EQ(sentTo("v0/user/event/readEventUserHeroEvolution").size(), c.reopens ? 1u : 0u);
        if (again != nullptr) {
            EXPECT_NE(again, diary.get());
            EXPECT_TRUE(again->isVisible());
            // Closes the diary that came back, so that the next case starts without one on the
            // HUD.
            again->hidePopup();
            settle();
        }
        stepSeconds(3.0f);
    }
}

// A row's state follows the server's progress and taken flag, never its order in the list.
TEST_F(HeroGrowthDiaryPopupTest, ARowIsInProgressReadyOrTakenByItsProgressAndFlag) {
    // The bar, count and shine follow the progress alone: a taken quest at 10 of 10 still shines,
    // one at 4 of 10 does not. The taken flag alone hides the take button and shows the done flag.
    // For taken rows enabled and title are not checked, hence the null titles.
    const struct {
        int progress;
        bool taken;
        float percent;
        const char* count;
        bool shine;
        bool take;
        bool enabled;
        const char* title;
    } cases[] = {
        {3, false, 30.0f, "3/10", false, true, false, "common_1428"},
        {10, false, 100.0f, "10/10", true, true, true, "common_1065"},
        {12, false, 100.0f, "12/10", true, true, true, "common_1065"},
        {4, true, 40.0f, "4/10", false, false, false, nullptr},
        {10, true, 100.0f, "10/10", true, false, true, nullptr},
    };
    SetUpQuests();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << (c.taken ? " taken" : ""));
        // The diary is opened by hand, since openDiary would script its fixed progress of 12 and
        // 3. The server's taken flag in each reply replaces what the previous case left on the
        // quest.
        script(kDiaryRead, {diaryRead(127, {{1, c.progress, c.taken}})});
        HeroGrowthDiaryPopup* diary = opened(HeroGrowthDiaryPopup::create());
        ASSERT_TRUE(diary->isVisible());
        const HeroGrowthQuestCell* cell = diary->getQuestCells().at(0);
        const quest_row_parts::Row& row = cell->getRow();
        EXPECT_FLOAT_EQ(row.bar->getPercentage(), c.percent);
        EXPECT_EQ(row.countLabel->getString(), c.count);
        EXPECT_EQ(row.shine->isVisible(), c.shine);
        EXPECT_EQ(row.takeButton->isVisible(), c.take);
        EXPECT_EQ(row.doneFlag->isVisible(), c.taken);
        // A hidden button's state and title mean nothing to the player, so they are compared only
        // where the button shows.
        if (c.take) {
            EXPECT_EQ(row.takeButton->isEnabled(), c.enabled);
            EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(row.takeButton->getChildByName("text"))->getString(), c.title);
        }
        diary->hidePopup();
        settle();
    }
}

// Without the event running the diary still opens: the time left reads zero and no banner is
// fetched; a list of one quest highlights none.
TEST_F(HeroGrowthDiaryPopupTest, WithoutARunningEventTheTimeReadsZeroNoBannerIsFetchedAndALoneRowIsPlain) {
    // One quest is recorded directly, because SetUpQuests would add a second and with it a row to
    // highlight.
    record(45, {1, 1, 1, 7, 10, 4, false});
    // Undoes the event that SetUp added, and has to come before the diary is created, as the diary
    // looks for the event while it opens.
    UserInfo::getInstance().clearEvents();
    // Starts listening before the diary opens; a banner request would show up as a log line with
    // the picture's name.
    const support::LoggedLines logged;
    script(kDiaryRead, {diaryRead(127, {{1, 4, false}})});
    HeroGrowthDiaryPopup* diary = opened(HeroGrowthDiaryPopup::create());
    ASSERT_TRUE(diary->isVisible());
    EXPECT_EQ(diary->getCountdownLabel()->getString(),
              "common_582" + ZubUtils::convertNumberToTime(0, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
    EXPECT_EQ(logged.count("event_45_inside"), 0) << "no banner asked for";
    ASSERT_EQ(diary->getQuestCells().size(), 1u);
    // The highlight belongs to the second row, so a list that ends at the first has neither frame
    // nor effect.
    EXPECT_FALSE(diary->getQuestCells().at(0)->getHighlightFrame()->isVisible());
    EXPECT_FALSE(diary->getQuestCells().at(0)->getRewardEffect()->isVisible());
}

}  // namespace
