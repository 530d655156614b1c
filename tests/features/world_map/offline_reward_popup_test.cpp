/*
 * Tests the popup that pays out the reward for time away, its advert offer for extra time, and the
 * small popup that explains the rates. Showing the popup sends a claim; a granted reply is applied
 * to the player and drawn as cells, while an empty one brings up the advert overlay. The advert
 * button asks a replaced video player, whose answer the test gives by hand, and a watched video or
 * an ad-free pass sends a second kind of claim. Player data, settings and the video player are
 * global, so SetUp() fills them before the scene opens and TearDown() resets them.
 */
#include "features/world_map/offline_reward_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/world_map/offline_popup_fixture.h"
#include "features/world_map/offline_reward_info_popup.h"
#include "net/sound_manager.h"
#include "offline_reward_generated.h"
#include "platform/audio/audio_engine.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/tutorial/tutorial_layer.h"
#include "platform/ui/scroll_view.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/rewarded_video.h"
#include "support/daily_quest_rows.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::OfflinePopupTest;

constexpr const char* kClaimUrl = "http://game.test/v1/user/resource/rewardOffline";
constexpr const char* kAdsUrl = "http://game.test/v1/user/resource/adsRewardOffline";

// The replacement player captures nothing, so its call count and the pending answer are kept at
// namespace scope.
int offlineVideos = 0;
// Holds the popup's callback until a test calls it with a result, which plays the part of the
// video ending. Result 0 means watched to the end.
rewarded_video::ResultCallback offlineVideoAnswer;

// Content of a claim's reply. The defaults describe a granted reply (127) that pays nothing, so a
// test names only the values it is about. Designated initializers must follow the order of these
// members.
struct Claim {
    int result = 127;
    int minutes = 0;
    int exp = 0;
    int gold = 0;
    int item = 0;
    int level = 1;
    int levelExp = 0;
    std::vector<proto::proto_resourceInfo> further;
};

// The vector is built as an argument and is therefore finished before the table starts, which
// FlatBuffers requires.
support::ScriptedTransport::Reply claimReply(const Claim& c) {
    return {200, support::finishedBuffer([&](auto& fbb) {
                return proto::Createproto_rewardOfflineReply(fbb, c.result, c.minutes, c.exp, c.gold, c.item, c.level,
                                                             c.levelExp, fbb.CreateVectorOfStructs(c.further));
            }),
            ""};
}

// Reply to an advert claim, with 120 minutes, level 3 and 40 level experience fixed. Gold comes
// before experience in these parameters but after it in the reply, so mind the order when adding a
// call.
support::ScriptedTransport::Reply adsReply(int result, int gold, int exp, int count, int left,
                                           const std::vector<proto::proto_resourceInfo>& further = {}) {
    return {200, support::finishedBuffer([&](auto& fbb) {
                return proto::Createproto_adsRewardOfflineReply(fbb, result, 120, exp, gold, 3, 40, count, left,
                                                                fbb.CreateVectorOfStructs(further));
            }),
            ""};
}

class OfflineRewardPopupTest : public OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        // The rates explain the amounts used below: 90 minutes at 2.0 experience and 2.75 gold
        // give 180 and 247.5, paid as 247; 120 minutes give 240 and 330.
        accountRow(1, 2.0f, 2.75f);
        // The units differ: the two reward times are in minutes, while the overtime of an advert
        // is in seconds, 7200 being 120 minutes.
        GameManager::SetSettingValue(E_SETTING::OFFLINE_REWARD_LIMIT_TIME, 720.0f);
        GameManager::SetSettingValue(E_SETTING::OFFLINE_REWARD_MIN_TIME, 600.0f);
        GameManager::SetSettingValue(E_SETTING::OVERTIME_ADS_REWARD, 7200.0f);
        GameManager::SetSettingValue(E_SETTING::OVERTIME_ADS_DAILY_LIMIT, 3.0f);
        UserInfo& info = UserInfo::getInstance();
        info.setAccountLevel(1);
        info.setOvertimeAdsCount(0);
        info.setOvertimeAdsLeft(0);
        info.setGoods(1, 0);
        // No video is played. The player in place before is kept so that TearDown() can put it
        // back.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback answer) {
            ++offlineVideos;
            offlineVideoAnswer = std::move(answer);
        });
        offlineVideos = 0;
        // The popup is taken from the HUD that opening the scene builds, so this has to come
        // first.
        openScene();
        popup = hudPrebuiltPopup<OfflineRewardPopup>(OfflineRewardPopup::kName);
    }
    void TearDown() override {
        // A callback left unanswered belongs to a popup of this scene, so it is dropped before the
        // scene is torn down.
        offlineVideoAnswer = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        UserInfo& info = UserInfo::getInstance();
        info.setOvertimeAdsCount(0);
        info.setOvertimeAdsLeft(0);
        info.setGoods(1, 0);
        // Timer 3 is the one a granted claim starts.
        info.setTimer(3, 0, 0, 0);
        for (E_SETTING setting : {E_SETTING::OFFLINE_REWARD_LIMIT_TIME, E_SETTING::OFFLINE_REWARD_MIN_TIME,
                                  E_SETTING::OVERTIME_ADS_REWARD, E_SETTING::OVERTIME_ADS_DAILY_LIMIT})
            GameManager::SetSettingValue(setting, 0.0f);
        OfflinePopupTest::TearDown();
    }

    // Opens the popup as the HUD's openers do and waits for the claim's reply.
    void claim(const Claim& c, bool closeIfEmpty = false, std::function<void()> closed = {}) {
        // Scripted before the popup is shown, because showing it is what sends the claim.
        transport->script(kClaimUrl, claimReply(c));
        popup->showPopup(closeIfEmpty, std::move(closed));
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !sentTo("rewardOffline").empty() &&
                                                                 !PopupManager::getInstance()->isLoadingPopup(); }));
        support::settleMainThread();
    }
    // The popup keeps more cells than it needs and hides the rest, so only visible ones count as
    // drawn.
    std::vector<const CellItem*> shownCells() const {
        std::vector<const CellItem*> shown;
        for (const CellItem* cell : popup->getRewardCells())
            if (cell->isVisible()) shown.push_back(cell);
        return shown;
    }
    // Adds a shop row for the ad-free pass. With days on it, the advert button claims at once and
    // asks for no video. The row is handed to the list and not deleted here.
    static void adFreeDays(int days) {
        auto* pass = new InfoShop();
        pass->setIdx(4003);
        pass->setDay(days);
        GameManager::getInstance().shop().shopList.adopt(pass);
    }

    OfflineRewardPopup* popup = nullptr;
    rewarded_video::Player previousPlayer = nullptr;
};

// Checks the effects of one granted claim: the cells, the labels, the player's goods and
// experience, the timer, the notification and the pass missions.
TEST_F(OfflineRewardPopupTest, AClaimIsAppliedDrawnAndRestartsTheLimitsTimerAndNotification) {
    ASSERT_NE(popup, nullptr);
    InfoQuestDaily* quest = support::addFarDailyQuest(8);
    claim({.minutes = 90, .exp = 180, .gold = 247, .item = 0, .level = 1, .levelExp = 80});

    ASSERT_EQ(sentTo("rewardOffline").size(), 1u);
    EXPECT_EQ(sentTo("rewardOffline")[0].method, platform::HttpMethod::Post);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->getAdOverlay()->isVisible());
    const std::vector<const CellItem*> cells = shownCells();
    // Gold and experience get a cell each; an item count of 0 gets none.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getReward().type, 1);
    EXPECT_EQ(cells[0]->getReward().count, 247);
    EXPECT_EQ(cells[1]->getReward().type, 10);
    // One row is 110 high. Cells begin at 50 and are 105 apart, and the first row lies 50 below
    // the top, at 60.
    EXPECT_FLOAT_EQ(popup->getRewardView()->getContainerSize().height, 110.0f);
    EXPECT_EQ(cells[0]->getPosition(), platform::Vec2(50, 60));
    EXPECT_EQ(cells[1]->getPosition(), platform::Vec2(155, 60));
    // The rate of 2.75 is shown with one decimal, hence 2.8.
    EXPECT_EQ(popup->getGoldRateLabel()->getString(), "+2.8");
    EXPECT_EQ(popup->getExpRateLabel()->getString(), "+2.0");
    EXPECT_EQ(popup->getAwayTimeLabel()->getString(), "1h 30m");
    EXPECT_EQ(popup->getLevelLabel()->getString(), "level 1");

    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 247u);
    // Experience is set to the level experience in the reply, 80, and not raised by the 180 that
    // the claim paid.
    EXPECT_EQ(UserInfo::getInstance().getAccountExp(), 80);
    // The limit of 720 minutes becomes a timer of 43200 seconds, and the notification is due after
    // the same time.
    EXPECT_EQ(UserInfo::getInstance().getCoolTime(3), 720 * 60);
    const std::vector<platform::JavaCall> calls = nativeCalls();
    // The old notification is removed before the new one is set. Both calls use id 1000, so the
    // reverse order would delete the fresh one.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "deleteNotification");
    EXPECT_EQ(calls[0].arguments, (std::vector<platform::JavaValue>{1000}));
    EXPECT_EQ(calls[1].name, "SendLocalNotifiaction");
    EXPECT_EQ(calls[1].arguments, (std::vector<platform::JavaValue>{1000, "common_2012", "common_2267", 720 * 60}));
    EXPECT_EQ(linesWith("pass missions of type 1022: +90"), 1);
    EXPECT_EQ(quest->getCount(), 0);
}

TEST_F(OfflineRewardPopupTest, FurtherRewardsFollowTheItemAndCountOneDailyQuest) {
    InfoQuestDaily* quest = support::addFarDailyQuest(8);
    claim({.minutes = 10, .exp = 20, .gold = 0, .item = 4, .further = {{3, 401, 2}, {3, 402, 1}, {3, 403, 1}, {3, 404, 1}}});
    const std::vector<const CellItem*> cells = shownCells();
    // Gold, experience, the item and four further rewards make seven. The gold cell is there
    // although the claim paid 0 gold.
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[2]->getReward().index, 10001);
    EXPECT_EQ(cells[2]->getReward().count, 4);
    EXPECT_EQ(cells[3]->getReward().index, 401);
    // The sixth cell starts the second row.
    EXPECT_FLOAT_EQ(popup->getRewardView()->getContainerSize().height, 220.0f);
    EXPECT_EQ(cells[5]->getPosition(), platform::Vec2(50, 220 - 50 - 105));
    EXPECT_EQ(quest->getCount(), 1);
}

TEST_F(OfflineRewardPopupTest, AClaimOfNothingOffersTheAdvertOrClosesWhenAskedTo) {
    claim({.minutes = 0, .exp = 0, .gold = 0});
    EXPECT_TRUE(popup->isVisible());
    ASSERT_TRUE(popup->getAdOverlay()->isVisible());
    // The minimum time is shown as it is set, while the 7200 seconds of overtime are turned into
    // 120 minutes.
    EXPECT_EQ(popup->getAdText()->getString(), "ads 600 120");
    // The button takes its text and state from a frame update, so one frame has to pass. With no
    // advert used, 3 of 3 are left.
    platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ(popup->getAdButton()->label->getString(), "3/3");
    EXPECT_TRUE(popup->getAdButton()->isEnabled());
    // Closing over the offer runs no close callback.
    int closed = 0;
    popup->hidePopup();
    EXPECT_FALSE(popup->isVisible());

    // Asked to close when empty, the popup goes away by itself and leaves the callback alone.
    claim({.minutes = 0}, true, [&closed] { ++closed; });
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed, 0);
    // Closed for good: the next open claims again.
    claim({.minutes = 5, .exp = 10, .gold = 14}, false, [&closed] { ++closed; });
    EXPECT_TRUE(popup->isVisible());
    // Closing by tap after a paid claim is the case that does run the callback, exactly once.
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed, 1);
}

// A claim that ends without a granted reply leaves nothing unseen in front of the HUD's popups.
TEST_F(OfflineRewardPopupTest, AClaimWithoutAGrantedReplyPutsTheUnseenPopupBackAmongTheHidden) {
    // A valid reply whose first half serves as the unverifiable one, since the cut buffer no
    // longer passes verification.
    const std::string good = claimReply({.minutes = 5, .exp = 10, .gold = 14}).body;
    const struct {
        const char* outcome;
        support::ScriptedTransport::Reply reply;
    } cases[] = {
        {"refused by the server", claimReply({.result = 129})},
        {"unverifiable", {200, good.substr(0, good.size() / 2), ""}},
        {"given up", {500, support::finishedBuffer([](auto& fbb) { return proto::Createproto_onException(fbb, 3, 0); }), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        transport->script(kClaimUrl, c.reply);
        // Requests add up over the cases, so the wait compares with the count taken before this
        // one.
        const std::size_t before = sentTo("rewardOffline").size();
        popup->showPopup(false, {});
        ASSERT_TRUE(support::pumpMainThreadUntil([&] {
            return sentTo("rewardOffline").size() > before && !PopupManager::getInstance()->isLoadingPopup();
        }));
        support::settleMainThread();
        EXPECT_FALSE(popup->isVisible());
        // Visibility alone is not enough: a popup left at a raised order would still lie in front
        // of the others.
        EXPECT_EQ(popup->getLocalZOrder(), PopupBase::kHiddenZOrder);
        EXPECT_EQ(UserInfo::getInstance().getGoods(1), 0u);
        // An alert raised by the failure must not stay over the next case.
        PopupManager::getInstance()->hideAlertPopup();
        // Any toast of the failure goes before the next case.
        seconds(2.5f);
    }
    // The next opening claims and draws again.
    claim({.minutes = 5, .exp = 10, .gold = 14});
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(OfflineRewardPopupTest, AdvertResultsAndTheAdFreePass) {
    claim({.minutes = 0});
    ASSERT_TRUE(popup->getAdOverlay()->isVisible());
    tapNode(popup->getAdButton());
    ASSERT_EQ(offlineVideos, 1);
    // Moved out before it is called, so the shared variable is free for a later request.
    rewarded_video::ResultCallback answer = std::move(offlineVideoAnswer);
    answer(2);
    EXPECT_EQ(toastText(), "common_393");
    support::settleMainThread();
    EXPECT_TRUE(sentTo("adsRewardOffline").empty());
    // The event is logged when the video is asked for, so it appears even though this one was not
    // watched.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              (std::vector<std::string>{"m_ad_excess_allowance"}));

    // The toast holds back touches until it is gone.
    seconds(2.5f);
    adFreeDays(1);
    InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    const int draws = UserInfo::getInstance().getADSDrawCount();
    transport->script(kAdsUrl, adsReply(127, 330, 240, 1, 3600, {{3, 401, 1}}));
    tapNode(popup->getAdButton());
    EXPECT_EQ(offlineVideos, 1);
    // The overlay goes away only after a granted advert claim, which makes it the sign that the
    // reply was applied.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !popup->getAdOverlay()->isVisible(); }));
    EXPECT_EQ(sentTo("adsRewardOffline").size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getOvertimeAdsCount(), 1);
    EXPECT_EQ(UserInfo::getInstance().getOvertimeAdsLeft(), 3600);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 330u);
    EXPECT_EQ(UserInfo::getInstance().getAccountLevel(), 3);
    // Only the further rewards get cells after an advert.
    const std::vector<const CellItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->getReward().index, 401);
    // Two adverts are still left, but the cool-down of 3600 seconds disables the button and is
    // shown as 01:00:00.
    EXPECT_FALSE(popup->getAdButton()->isEnabled());
    EXPECT_EQ(popup->getAdButton()->label->getString(), "01:00:00");
    EXPECT_EQ(advertQuest->getCount(), 1);
    // Compared with the number read beforehand, because the count is not reset by this fixture.
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    EXPECT_EQ(linesWith("pass missions of type 1022: +120"), 1);
    // The video asked for, then the pass's claim without one.
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "m_ad_excess_allowance"), 2);
}

// Only a video watched to the end claims the overtime; the kit's failures and any answer it never
// gives are told as not watched.
TEST_F(OfflineRewardPopupTest, OnlyAWatchedVideoClaimsTheOvertime) {
    struct Case {
        int result;
        bool claimed;
        const char* toast;
    };
    // Only 0 claims. Result 2 has a toast of its own, and the others, including the unknown 4 and
    // -1, share one.
    for (const Case& c : {Case{0, true, ""}, Case{1, false, "common_942"}, Case{2, false, "common_393"},
                          Case{3, false, "common_942"}, Case{4, false, "common_942"}, Case{-1, false, "common_942"}}) {
        SCOPED_TRACE(c.result);
        UserInfo::getInstance().setOvertimeAdsCount(0);
        UserInfo::getInstance().setOvertimeAdsLeft(0);
        // Clears the record so that the waits and counts of this pass see only its own requests.
        transport->forgetTransfers();
        claim({.minutes = 0});
        ASSERT_TRUE(popup->getAdOverlay()->isVisible());
        // A frame for the button to follow the reset limits.
        seconds(0.1f);
        ASSERT_TRUE(popup->getAdButton()->isEnabled());
        transport->script(kAdsUrl, adsReply(127, 330, 240, 1, 3600));
        tapNode(popup->getAdButton());
        ASSERT_TRUE(offlineVideoAnswer);
        rewarded_video::ResultCallback answer = std::move(offlineVideoAnswer);
        // A moved-from std::function has no specified content. Emptying it makes the check above
        // prove that a new video was asked for.
        offlineVideoAnswer = nullptr;
        answer(c.result);
        // Only a watched video has a request to wait for. In the other cases the settling below
        // gives a wrong claim time to appear.
        if (c.claimed)
            EXPECT_TRUE(support::pumpMainThreadUntil([this] {
                return !sentTo("adsRewardOffline").empty() && !PopupManager::getInstance()->isLoadingPopup();
            }));
        support::settleMainThread();
        EXPECT_EQ(sentTo("adsRewardOffline").size(), c.claimed ? 1u : 0u);
        EXPECT_EQ(popup->getAdOverlay()->isVisible(), !c.claimed);
        EXPECT_EQ(UserInfo::getInstance().getOvertimeAdsCount(), c.claimed ? 1 : 0);
        if (!c.claimed) EXPECT_EQ(toastText(), c.toast);
        popup->hidePopup();
        // The untouchable toast goes before the next case.
        seconds(2.5f);
    }
}

TEST_F(OfflineRewardPopupTest, TheAdvertButtonFollowsTheLimitAndTheCoolDown) {
    // Opens straight into the advert view without a claim. No reply has set the level, so its
    // label reads 0 although the account is at level 1.
    popup->showRewardPopup({});
    // Pressed in code on opening: a video is asked for while adverts are left.
    EXPECT_EQ(offlineVideos, 1);
    EXPECT_EQ(popup->getLevelLabel()->getString(), "level 0");
    popup->hidePopup();
    offlineVideoAnswer = nullptr;

    // All 3 adverts are used, so opening asks for no video and the button says so after a frame.
    UserInfo::getInstance().setOvertimeAdsCount(3);
    popup->showRewardPopup({});
    EXPECT_EQ(offlineVideos, 1);
    platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_FALSE(popup->getAdButton()->isEnabled());
    EXPECT_EQ(popup->getAdButton()->label->getString(), "common_2266");
    UserInfo::getInstance().setOvertimeAdsCount(1);
    // A cool-down of 65 seconds reads 00:01:05, and it blocks the tap even with adverts left.
    UserInfo::getInstance().setOvertimeAdsLeft(65);
    platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ(popup->getAdButton()->label->getString(), "00:01:05");
    tapNode(popup->getAdButton());
    EXPECT_EQ(offlineVideos, 1);
}

TEST_F(OfflineRewardPopupTest, TheAdvertAndCloseTapsPlayTheButtonSound) {
    claim({.minutes = 0});
    ASSERT_TRUE(popup->getAdOverlay()->isVisible());
    // A frame for the advert button to be enabled.
    seconds(0.1f);
    // The advert button comes first because closing hides the popup. Its video stays unanswered,
    // so no toast gets in the way of the second tap.
    const struct {
        const char* name;
        const platform::Node* button;
    } taps[] = {{"advert", popup->getAdButton()}, {"close", popup->getCloseButton()}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        // Without clearing both, the sound of the first tap could pass for that of the second.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(tap.button);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    }
    EXPECT_EQ(offlineVideos, 1);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(OfflineRewardPopupTest, ARefusedAdvertClaimChangesNothing) {
    claim({.minutes = 0});
    // With the pass, the tap sends the claim directly and the test needs no video answer.
    adFreeDays(2);
    transport->script(kAdsUrl, adsReply(129, 330, 240, 1, 3600));
    tapNode(popup->getAdButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !sentTo("adsRewardOffline").empty(); }));
    // The result of the wait is not used; the next line reports a loading popup that stayed.
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(popup->getAdOverlay()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getOvertimeAdsCount(), 0);
    // The refused reply carries 330 gold and a used advert all the same, and neither may be
    // applied.
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 0u);
    EXPECT_EQ(toastText(), "error 129");
}

TEST_F(OfflineRewardPopupTest, TheStripsTapClaimsTheAwayRewardAndItsAdButtonGoesToTheAdvert) {
    ExtraWorkLayer* strip = GameSceneUI::getInstance()->getExtraWorkLayer();
    ASSERT_NE(strip, nullptr);
    UserInfo::getInstance().setAccountLevel(5);
    transport->script(kClaimUrl, claimReply({.minutes = 90, .exp = 180, .gold = 247, .item = 0, .level = 5, .levelExp = 80}));
    // Called directly without a sender, in place of a tap on the strip.
    GameSceneUI::getInstance()->onClick_ExtraMenu(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !sentTo("rewardOffline").empty() &&
                                                             !PopupManager::getInstance()->isLoadingPopup(); }));
    support::settleMainThread();
    EXPECT_EQ(sentTo("rewardOffline").size(), 1u);
    EXPECT_EQ(offlineVideos, 0) << "a tap on the strip asks for no advert";
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 247u);
    popup->hidePopup();

    // This way in leads to the advert view, so it asks for a video and sends no second claim.
    strip->onClick_Btn(strip->getAdButton());
    EXPECT_EQ(offlineVideos, 1) << "the ad button opens the advert view";
    EXPECT_EQ(sentTo("rewardOffline").size(), 1u);
}

TEST_F(OfflineRewardPopupTest, TheTutorialKeepsTheClaimUnsent) {
    GameSceneUI::getInstance()->getTutorialLayer()->setVisible(true);
    popup->showPopup(false, {});
    // Lets a wrongly sent claim reach the record before the check that there is none.
    support::settleMainThread();
    EXPECT_TRUE(sentTo("rewardOffline").empty());
    EXPECT_FALSE(popup->isVisible());
    GameSceneUI::getInstance()->getTutorialLayer()->setVisible(false);
}

TEST_F(OfflineRewardPopupTest, TheInformationPopupShowsTheLevelsRates) {
    // The rate labels name this font file, so it is written before the popup sets its texts.
    resources.write("fonts/font_bm.fnt", "info face=\"stand-in\"\n");
    auto* info = hudPrebuiltPopup<OfflineRewardInfoPopup>(OfflineRewardInfoPopup::kName);
    ASSERT_NE(info, nullptr);
    info->showPopup();
    EXPECT_TRUE(info->isVisible());
    // The title carries the account level, and the rates are those of that level's row: 2.75 gold
    // and 2.0 experience a minute.
    EXPECT_EQ(info->getTitleLabel()->getString(), "rates of 1");
    EXPECT_EQ(info->getGoldLabel()->getString(), "+2.8");
    EXPECT_EQ(info->getExpLabel()->getString(), "+2.0");
    for (const platform::Label* value : {info->getGoldLabel(), info->getExpLabel()}) {
        EXPECT_EQ(value->getBMFontFilePath(), "fonts/font_bm.fnt");
        EXPECT_FLOAT_EQ(value->getBMFontSize(), 44.0f);
    }
    info->hidePopup();
    EXPECT_FALSE(info->isVisible());
}

}  // namespace
