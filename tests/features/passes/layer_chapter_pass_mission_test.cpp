/*
 * Exercises a chapter pass screen from outside through Google Test: each test seeds the shared
 * game, user and text singletons, scripts the server's replies, presses the screen's buttons by
 * calling their handlers, and then reads back labels, rows, toasts, sounds and sent requests.
 * Replies are scripted before the press that needs them, because one press can set off a claim and
 * then a read of the pass. Network results arrive through the pumped main thread, while slides
 * move only when a test steps the clock. The fixture gives the missions one taken, one ready and
 * one not yet ready state, and most expectations follow from those three.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "features/missions/layer_mission.h"
#include "features/missions/mission_fixture.h"
#include "features/passes/layer_chapter_pass_mission.h"
#include "net/sound_manager.h"
#include "pass_generated.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/toast_popup_parts.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kPassType = 1;
constexpr int kChapterPassIdx = 3;
// Both addresses serve twice: as keys for the scripted replies and as prefixes when the sent
// requests are searched.
constexpr const char* kInfoUrl = "http://game.test/v0/user/chapterPass/info/123";
constexpr const char* kRewardUrl = "http://game.test/v0/user/chapterPass/reward";

// The HUD's chapter pass screen over pass 3 of type 1, whose missions 1 to 3 wait on quests 8 to
// 10 (chapters 2 to 4), for a player on quest 10 who has taken mission 1.
class ChapterPassMissionTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // Starts from the texts already in place and adds to them, so entries that other screens
        // look up stay in the table that is set below.
        Language::TextTable texts = testing_support::currentTexts();
        // The %d in the two claim texts is filled with the mission's chapter, and the one in the
        // error text with the server's result code.
        texts["common_3066"] = "not yet %d";
        texts["common_3065"] = "taken %d";
        texts["common_1004"] = "error %d";
        texts["common_1071"] = "claimed";
        texts["chapter_mission"] = "clear chapter %d";
        texts["str_pirupub_66"] = "sheet %d";
        texts["pass_title"] = "The pass";
        texts["common_3071"] = "bonus";
        texts["common_3070"] = "sheets";
        texts["common_3072"] = "unit";
        Language::SetTextTable(0, texts);
        // Quest, chapter and mission order all differ for a row: mission 2 waits on quest 9 in
        // chapter 3. A screen that printed the wrong one of the three would therefore fail the
        // text checks.
        addQuest(8, 2, 1);
        addQuest(9, 3, 1);
        addQuest(10, 4, 1);
        auto* pass = new InfoChapterPass();
        pass->setType(kPassType);
        pass->setIdx(kChapterPassIdx);
        pass->setMainTitle("pass_title");
        pass->setValue("250%");
        pass->setSheetKey(6);
        // The list takes the raw pointer over, so nothing in the tests deletes the pass.
        GameManager::getInstance().passes().chapterPassList.adopt(pass);
        addMission(1, 8, 1);
        addMission(2, 9, 3);
        addMission(3, 10, 4);
        UserInfo& user = UserInfo::getInstance();
        user.setChapterPassType(kPassType);
        user.setChapterPassIdx(kChapterPassIdx);
        // A mission is ready once its quest is behind the player's. With 10 here, quests 8 and 9
        // are behind, but mission 3 waits on quest 10 itself and is not ready.
        user.mainQuestIdx = 10;
        // Holds the orders of the missions already taken, not their quests.
        user.chapterPassOrders = {1};
    }
    void TearDown() override {
        // UserInfo is a singleton that outlives the test, so the chosen pass is cleared or the
        // next test would start with it.
        UserInfo::getInstance().setChapterPassType(0);
        UserInfo::getInstance().setChapterPassIdx(0);
        MissionTest::TearDown();
    }
    // Ties a mission to pass 3 through its idx; the order tells missions of one pass apart. The
    // count grows with the order, 50, 100 and 150 for the first three, so a row showing another
    // mission's reward is noticed.
    static void addMission(int order, int quest, int rewardType) {
        auto* mission = new InfoChapterPassMission();
        mission->setIdx(kChapterPassIdx);
        mission->setOrder(order);
        mission->setQuestIdx(quest);
        mission->setQuestTitle("chapter_mission");
        mission->setRewardType(rewardType);
        mission->setRewardIdx(1);
        mission->setRewardCount(50 * order);
        GameManager::getInstance().passes().chapterPassMissionList.adopt(mission);
    }
    LayerChapterPassMission* openPass() {
        openScene();
        // The cast gives null when the HUD has no such screen or one of another type. Nothing is
        // drawn then, and callers must assert on the result before using it.
        auto* screen = dynamic_cast<LayerChapterPassMission*>(
            GameSceneUI::getInstance()->getLayerPopup(static_cast<E_MENU>(LayerChapterPassMission::kMenuType)));
        if (screen != nullptr) GameSceneUI::getInstance()->drawLayerPopup(static_cast<E_MENU>(7));
        return screen;
    }
    // Scripts the reply to the next claim, so call it before pressing the take button. Without the
    // list the reward field is absent from the reply altogether, which is not the same as an empty
    // list.
    void answerClaim(int result, bool withList = true) {
        transport->script(kRewardUrl, {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                           std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                                           // FlatBuffers cannot nest one object's construction in
                                           // another's, so the goods come first, then the entry
                                           // that wraps them, then the vector, and the reply table
                                           // last.
                                           const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 100);
                                           rewards.push_back(proto::Createproto_totalResourceInfo(
                                               fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                                           return proto::Createproto_rewardChapterPassReply(
                                               fbb, result, withList ? fbb.CreateVector(rewards) : 0);
                                       }),
                                       ""});
    }
    // Scripts the pass read for the same pass as the fixture's. The orders given are the missions
    // the server counts as taken.
    void answerInfo(const std::vector<std::int32_t>& orders, bool bought = false) {
        transport->script(kInfoUrl, {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                         return proto::Createproto_readChapterPassReplyDirect(fbb, kPassType, kChapterPassIdx,
                                                                                              bought, &orders);
                                     }),
                                     ""});
    }
    std::vector<platform::HttpTransfer> sentTo(const std::string& prefix) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. The transfers are copied in the order they were sent.
            if (transfer.url.rfind(prefix, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    // The panel of the reward toast shown now, null when none.
    static platform::Node* rewardToastPanel() {
        // Several nodes can share the toast layer of the current scene, so the reward toast is
        // recognised by its dim node. A hidden dim means that toast is not on show, and the search
        // moves on.
        platform::Node* host = PopupManager::getInstance()->getCurrentScene();
        if (host == nullptr) return nullptr;
        for (platform::Node* child : host->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* dim = child->getChildByTag(toast_popup::kRewardDimTag);
            if (dim != nullptr && dim->isVisible()) return dim->getChildByTag(toast_popup::kRewardPanelTag);
        }
        return nullptr;
    }
    // The title of the reward toast shown now, empty when none.
    static std::string rewardToastTitle() {
        platform::Node* panel = rewardToastPanel();
        auto* title = panel ? panel->getChildByTag<ZubNode::ZubLabel>(toast_popup::kRewardTitleTag) : nullptr;
        return title != nullptr ? title->getString() : std::string();
    }
    // The rewards the reward toast lists now, as (kind, index, count).
    static std::vector<std::vector<int>> rewardToastRewards() {
        std::vector<std::vector<int>> shown;
        platform::Node* panel = rewardToastPanel();
        if (panel == nullptr) return shown;
        for (platform::Node* node : panel->getChildren()) {
            // The cast skips the panel's title and other nodes, and hidden cells are left out, so
            // the result holds just what a player would see.
            const auto* cell = dynamic_cast<CellItem*>(node);
            if (cell != nullptr && cell->isVisible())
                shown.push_back({cell->getRewardType(), cell->getRewardIndex(), cell->getRewardCount()});
        }
        return shown;
    }
    // The screen's own label showing `text`.
    static ZubNode::ZubLabel* labelShowing(platform::Node* screen, const std::string& text) {
        // Looks at direct children only, so labels inside the rows are not found. The whole text
        // must match, and the first match wins.
        for (platform::Node* child : screen->getChildren()) {
            auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
            if (label != nullptr && label->getString() == text) return label;
        }
        return nullptr;
    }
    // Only the sounds started after this count.
    static void forgetSounds() {
        // Call this after the setup steps and before the action under test, or a sound from
        // opening the screens could satisfy the later check.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
    }
    static bool pumpUntilCoverLifts() {
        // A request being sent does not mean its reply was handled, so tests wait for the loading
        // cover to go before they check the outcome. The result is false if the cover is still up
        // when the pump gives up.
        return support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    }
};

TEST_F(ChapterPassMissionTest, EachRowShowsItsRewardTitleAndWhetherItCanBeTaken) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getPassTitle()->getString(), "The pass");
    EXPECT_EQ(screen->getValueLabel()->getString(), "250%");
    EXPECT_EQ(screen->getSheetLabel()->getString(), "sheet 6");
    const std::vector<LayerChapterPassMissionCell*>& cells = screen->getCells();
    // Stops the test here on a wrong count, since the loop below indexes three rows.
    ASSERT_EQ(cells.size(), 3u);

    // What one row must show. A null image means the take button is hidden, so its picture is not
    // compared.
    struct Row {
        bool flag;
        bool takeShown;
        const char* image;
        const char* title;
        bool rewardShown;
    };
    const Row rows[] = {
        {true, false, nullptr, "clear chapter 2", true},
        {false, true, LayerChapterPassMissionCell::kTakeReady, "clear chapter 3", true},
        {false, true, LayerChapterPassMissionCell::kTakeNotReady, "clear chapter 4", false},
    };
    // Row i shows the mission of order i + 1: taken, ready, then not ready.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LayerChapterPassMissionCell* cell = cells[i];
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getFlag()->isVisible(), rows[i].flag);
        EXPECT_EQ(cell->getTakeButton()->isVisible(), rows[i].takeShown);
        if (rows[i].image) { EXPECT_STREQ(cell->getTakeImage(), rows[i].image); }
        EXPECT_EQ(cell->getMissionLabel()->getString(), rows[i].title);
        // Reward type 1 is a currency, 3 an item; type 4 has no reward button.
        EXPECT_EQ(cell->getRewardButton()->isVisible(), rows[i].rewardShown);
    }
    // Mission 1 gives 50 * 1.
    EXPECT_EQ(cells[0]->getRewardAmount()->getString(), "50");
    // Rows run down from the top of the list.
    EXPECT_GT(cells[0]->getPositionY(), cells[1]->getPositionY());
    EXPECT_GT(cells[1]->getPositionY(), cells[2]->getPositionY());
    // The container must never be shorter than the view, even when the rows would need less room.
    EXPECT_GE(screen->getScrollView()->getContainerSize().height, screen->getScrollView()->getViewSize().height);
}

// The row turns the press down by itself: the toast is there without pumping, no cover goes up and
// no claim leaves. The number is chapter 4, not mission order 3 or quest 10.
TEST_F(ChapterPassMissionTest, ANotReadyRowToastsItsChapterAndSendsNothing) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    screen->getCells()[2]->onClick_Take(nullptr);
    EXPECT_EQ(toastText(), "not yet 4");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(sentTo(kRewardUrl).empty());
}

// Follows one claim from the press to the end: cover up, claim sent, reward toast, row marked as
// taken, pass read again, cover down.
TEST_F(ChapterPassMissionTest, AClaimShowsItsRewardsMarksTheRowAndReadsThePassAgain) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    LayerChapterPassMissionCell* cell = screen->getCells()[1];
    // Result 127 is the one that grants the claim here; the results in the refused claim test
    // leave the row as it was.
    answerClaim(127);
    // Scripted now because the read follows the claim without another press.
    answerInfo({1, 2});
    cell->onClick_Take(nullptr);
    // The cover is up as soon as the handler returns, before any reply is pumped.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sentTo(kRewardUrl).empty(); }));
    // Kept in a named vector because GetRoot copies nothing: the body read below points into these
    // bytes and is valid only while they live.
    const std::vector<platform::HttpTransfer> claims = sentTo(kRewardUrl);
    const auto* body = flatbuffers::GetRoot<proto::proto_rewardChapterPass>(claims[0].body.data());
    // In the request, mission_index carries the idx of the pass, 3, and mission_order picks the
    // mission within it, 2.
    EXPECT_EQ((std::vector<unsigned>{body->pass_kind(), body->mission_index(), body->mission_order()}),
              (std::vector<unsigned>{1, 3, 2}));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sentTo(kInfoUrl).empty(); }));
    ASSERT_TRUE(pumpUntilCoverLifts());

    EXPECT_EQ(rewardToastTitle(), "claimed");
    // The server's reward list, not the mission's record: 100 of goods 1.
    EXPECT_EQ(rewardToastRewards(), (std::vector<std::vector<int>>{{1, 1, 100}}));
    EXPECT_FALSE(cell->getTakeButton()->isVisible());
    EXPECT_TRUE(cell->getFlag()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().chapterPassOrders, (std::vector<int>{1, 2}));
    // The reward is shown, not added: the server's pass read is what follows.
    EXPECT_EQ(sentTo(kInfoUrl).size(), 1u);
}

TEST_F(ChapterPassMissionTest, OverTheMissionTabTheScreenSlidesInWithTheOpenSound) {
    LayerMission* missions = openMissions();
    ASSERT_NE(missions, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // drawMenuLayer takes no argument, so the tab to draw has to be set first.
    hud->currentMenu = static_cast<int>(E_MENU::MISSIONS);
    hud->drawMenuLayer();
    // Lets the tab finish opening; the pass button is pressed only once it counts as showing.
    stepSeconds(0.5f);
    ASSERT_TRUE(missions->isShowing());
    // Only what the pass button starts counts from here.
    forgetSounds();
    auto* screen = dynamic_cast<LayerChapterPassMission*>(
        hud->getLayerPopup(static_cast<E_MENU>(LayerChapterPassMission::kMenuType)));
    ASSERT_NE(screen, nullptr);
    // The pass button reads the pass from the server before the screen appears, hence the scripted
    // reply and the wait for visibility. The orders match the fixture, so the rows stay as set up.
    answerInfo({1});
    missions->onClick_ChapterPass(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return screen->isVisible(); }));
    EXPECT_TRUE(soundRequested("sound/ui/ui_open.mp3"));
    // Visible and showing are separate states: the screen is visible from the start of the slide
    // but counts as showing only after it ends, within the quarter second stepped next.
    EXPECT_FALSE(screen->isShowing());
    stepSeconds(0.25f);
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(screen->getCells().size(), 3u);
}

// One screen and one row serve all the cases, which works because a refused claim leaves the row
// takeable for the next one.
TEST_F(ChapterPassMissionTest, ARefusedClaimToastsWhyAndKeepsTheRow) {
    struct Case {
        int result;
        bool withList;
        const char* toast;
    };
    // Results 8 and 10 have texts of their own, filled with mission 2's chapter, 3. The others
    // fall to the general error text with the code itself, as does result 0 arriving without a
    // reward list.
    const Case cases[] = {{8, true, "taken 3"}, {10, true, "not yet 3"}, {5, true, "error 5"}, {0, false, "error 0"}};
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    LayerChapterPassMissionCell* cell = screen->getCells()[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        answerClaim(c.result, c.withList);
        // Sent requests pile up over the cases, so the count is taken before the press and the
        // wait is for one more, not for any.
        const std::size_t claims = sentTo(kRewardUrl).size();
        cell->onClick_Take(nullptr);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kRewardUrl).size() > claims; }));
        ASSERT_TRUE(pumpUntilCoverLifts());
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(cell->getTakeButton()->isVisible());
        EXPECT_FALSE(cell->getFlag()->isVisible());
        // A refused claim must not trigger the read that follows a granted one.
        EXPECT_TRUE(sentTo(kInfoUrl).empty());
    }
}

TEST_F(ChapterPassMissionTest, WithoutAPassOrItsMissionsTheScreenHidesItself) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    // Hides the screen first, so each pass below is drawn from a closed screen.
    screen->hideMenuLayer();
    for (int type : {2, 0}) {
        SCOPED_TRACE(type);
        UserInfo::getInstance().setChapterPassType(type);
        // Type 2 has a pass without missions; type 0 has none.
        if (type == 2) {
            auto* empty = new InfoChapterPass();
            empty->setType(2);
            // No mission has idx 99. UserInfo still says idx 3, which does have missions, so the
            // screen hides only if it finds the pass by its type and the missions by that pass's
            // own idx.
            empty->setIdx(99);
            GameManager::getInstance().passes().chapterPassList.adopt(empty);
        }
        GameSceneUI::getInstance()->drawLayerPopup(static_cast<E_MENU>(7));
        // It slides away.
        stepSeconds(1.0f);
        EXPECT_FALSE(screen->isVisible());
    }
}

// Rows are kept and reused between draws: the list of cells grows when needed but does not shrink,
// so its size is not the number of missions on show.
TEST_F(ChapterPassMissionTest, MoreMissionsAddRowsAndFewerHideTheSpareOnes) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getCells().size(), 3u);
    // The fixture adds no quest 11 of its own; the row is expected to show all the same.
    addMission(4, 11, 3);
    screen->drawInfo();
    ASSERT_EQ(screen->getCells().size(), 4u);
    EXPECT_TRUE(screen->getCells()[3]->isVisible());

    // A pass of one mission keeps the four rows and shows only the first.
    auto* small = new InfoChapterPass();
    // Only the type is switched in UserInfo below, so the pass of type 4 leads to idx 7 and its
    // single mission.
    small->setType(4);
    small->setIdx(7);
    GameManager::getInstance().passes().chapterPassList.adopt(small);
    auto* only = new InfoChapterPassMission();
    only->setIdx(7);
    only->setOrder(1);
    only->setQuestIdx(8);
    GameManager::getInstance().passes().chapterPassMissionList.adopt(only);
    UserInfo::getInstance().setChapterPassType(4);
    screen->drawInfo();
    ASSERT_EQ(screen->getCells().size(), 4u);
    EXPECT_TRUE(screen->getCells()[0]->isVisible());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(screen->getCells()[i]->isVisible());
    // A short list starts at the top of the view.
    const platform::ScrollView* view = screen->getScrollView();
    // The first test allows a taller container; with one row the height must be exactly the
    // view's.
    EXPECT_EQ(view->getContainerSize().height, view->getViewSize().height);
}

// The popup is filled from the mission's record, with no request to the server: type 3, index 1
// and 50 * 2 = 100.
TEST_F(ChapterPassMissionTest, TheRewardButtonOpensTheRewardsInformation) {
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    forgetSounds();
    // Mission 2 gives 100 of item 1.
    screen->getCells()[1]->onClick_Item(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    ResourcePopup* popup = ResourcePopup::shared();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getReward().type, 3);
    EXPECT_EQ(popup->getReward().index, 1);
    EXPECT_EQ(popup->getReward().count, 100);
    EXPECT_EQ(popup->getKind(), CellItem::CELLITEM_REWARD);
    // The pass note must stay off although the popup was opened from a pass screen.
    EXPECT_FALSE(popup->getPassNote());
}

// The ticket's alarm on the tab below depends on the missions taken, yet a claim made on the
// screen above does not refresh it; closing that screen does.
TEST_F(ChapterPassMissionTest, ClosingOverTheMissionTabRedrawsItsTicketFromTheClaims) {
    LayerMission* missions = openMissions();
    ASSERT_NE(missions, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The scripted reads below repeat the bought flag, so a read does not turn it off halfway
    // through the test.
    UserInfo::getInstance().setChapterPassBuy(true);
    hud->currentMenu = static_cast<int>(E_MENU::MISSIONS);
    hud->drawMenuLayer();
    stepSeconds(0.5f);
    const platform::Sprite* alarm = missions->getChapterNodes().ticketAlarm;
    ASSERT_NE(alarm, nullptr);
    // Mission 2 waits on quest 9, behind the player's 10, and is not taken yet.
    ASSERT_TRUE(alarm->isVisible());
    auto* screen = dynamic_cast<LayerChapterPassMission*>(
        hud->getLayerPopup(static_cast<E_MENU>(LayerChapterPassMission::kMenuType)));
    ASSERT_NE(screen, nullptr);
    answerInfo({1}, true);
    missions->onClick_ChapterPass(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return screen->isVisible(); }));
    stepSeconds(0.25f);

    answerClaim(127);
    answerInfo({1, 2}, true);
    screen->getCells()[1]->onClick_Take(nullptr);
    // The first read came from the pass button and the second follows the claim, so two must have
    // been sent before the result is checked.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kInfoUrl).size() >= 2; }));
    ASSERT_TRUE(pumpUntilCoverLifts());
    ASSERT_EQ(UserInfo::getInstance().chapterPassOrders, (std::vector<int>{1, 2}));
    // Only the screen over it was redrawn so far.
    ASSERT_TRUE(alarm->isVisible());

    forgetSounds();
    ASSERT_NE(screen->getCloseButton(), nullptr);
    screen->onClick_Close(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    // Gives the screen time to slide away, so that it is hidden and the tab below is redrawn
    // before the checks.
    stepSeconds(0.5f);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(missions->isVisible());
    // Nothing is due any more once the tab under it is redrawn.
    EXPECT_FALSE(alarm->isVisible());
}

TEST_F(ChapterPassMissionTest, TheRewardButtonIsSizedToItsPictureAndTheCloseButtonSitsInTheCorner) {
    // Written before the screen is opened, because the button takes its size from the picture: 100
    // by 120 at 0.76 gives 76 by 91.2.
    resources.writePng("res/ui/equip/equip_icon_bg_hexagon_5.png", 100, 120);
    LayerChapterPassMission* screen = openPass();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->getCells().empty());
    const LayerChapterPassMissionCell* cell = screen->getCells().front();
    const ZubNode::ZubSpriteButton* reward = cell->getRewardButton();
    ASSERT_NE(reward, nullptr);
    // 0.76 of the picture as its size; the icon inside keeps its own 1.5.
    EXPECT_FLOAT_EQ(reward->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(reward->getContentSize().width, 76.0f);
    EXPECT_FLOAT_EQ(reward->getContentSize().height, 91.2f);
    // The button's centre is 100 from the row's left edge and halfway up the row.
    EXPECT_EQ(reward->getPosition(), platform::Vec2(100.0f, cell->getContentSize().height / 2.0f));
    EXPECT_FLOAT_EQ(cell->getRewardIcon()->getScale(), 1.5f);
    // Half of 76 by 91.2, so the icon sits in the middle of the button.
    EXPECT_EQ(cell->getRewardIcon()->getPosition(), platform::Vec2(38.0f, 45.6f));
    // 90% of the button's width, 68.4, and 10 up from its bottom.
    EXPECT_EQ(cell->getRewardAmount()->getPosition(), platform::Vec2(76.0f * 0.9f, 10.0f));
    // The title starts from the button's centre at 100, plus half its width, 38, plus a gap of 30,
    // which makes 168.
    EXPECT_FLOAT_EQ(cell->getMissionLabel()->getPositionX(), 100.0f + 38.0f + 30.0f);

    // Only the value and the sheet count are yellow; the title and the captions keep white.
    struct Colour {
        const char* text;
        platform::Color3B colour;
    };
    // Labels are looked up by their text, so each text has to be different for the colour to be
    // read from the right one.
    const Colour colours[] = {{"The pass", platform::Color3B(255, 255, 255)}, {"bonus", platform::Color3B(255, 255, 255)},
                              {"sheets", platform::Color3B(255, 255, 255)},   {"unit", platform::Color3B(255, 255, 255)},
                              {"250%", platform::Color3B(246, 206, 44)},      {"sheet 6", platform::Color3B(246, 206, 44)}};
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.text);
        const ZubNode::ZubLabel* label = labelShowing(screen, c.text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), c.colour);
    }

    // The close button is centred 10 in from the screen's top-right corner.
    ASSERT_NE(screen->getCloseButton(), nullptr);
    EXPECT_EQ(screen->getCloseButton()->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    // Measured from the content size, so the check holds for whatever size the screen has.
    EXPECT_EQ(screen->getCloseButton()->getPosition(),
              platform::Vec2(screen->getContentSize().width - 10.0f, screen->getContentSize().height - 10.0f));
}

}  // namespace
