/*
 * Checks the advert item pack panel: its rewards, its two buttons, and the report sent after a
 * free claim, a watched video or a press under the pass. The fixture fixes the settings, account
 * level, texts and icon files first, because the expected numbers derive from them, and opens the
 * scene last. Each test then builds a panel through makePanel, presses a button by calling its
 * handler, lets frames and main-thread work run, and decodes what the transport recorded. Videos
 * are replaced by a counting player or by a double whose result the test delivers itself.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "features/shop/shop_fixture.h"
#include "features/shop/shop_list_ads_package_model.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/sprite.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "support/video_player_double.h"
#include "timers_generated.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
constexpr const char* kReportPath = "/v3/user/resource/finishAds";

// The advert item pack panel on the HUD's scene, with settings for its rewards and limit.
class ShopListAdsPackageModelTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_3179"] = "uses %d/%d";
        texts["common_3185"] = "wait %s";
        Language::SetTextTable(0, texts);
        // This player counts the request and drops the callback, so a video asked for here never
        // ends. setPlayer hands back the one it replaces, which TearDown puts in again.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback) { ++videosAsked; });
        videosAsked = 0;
        platform::AttributionKit::getInstance().reset();
        // Each reward setting has a different value, so a reward that read its neighbour's setting
        // would show the wrong count. The daily limit of 3 is the one makePanel subtracts from.
        const struct {
            E_SETTING setting;
            float value;
        } settings[] = {{E_SETTING::ADS_GOLD_NORMAL_VALUE, 2.5f},        {E_SETTING::ADS_MAGICSTONE_NORMAL_COUNT, 2.0f},
                        {E_SETTING::ADS_BLOODSTONE_NORMAL_COUNT, 3.0f},  {E_SETTING::ADS_BLOCK_NORMAL_COUNT, 4.0f},
                        {E_SETTING::ADS_GRANDARENA_TICKET_NORMAL_COUNT, 5.0f},
                        {E_SETTING::ADS_EQUIPREVOLUTION_NORMAL_COUNT, 6.0f}, {E_SETTING::ADS_ITEMPACK_DAILY_LIMIT, 3.0f}};
        for (const auto& s : settings) GameManager::SetSettingValue(s.setting, s.value);
        auto* account = new InfoAccountData();
        // The gold reward is this amount times the gold setting: 101 x 2.5 = 252.5, shown as 252
        // with the fraction dropped.
        account->setOfflineGoldMin(101.0f);
        GameManager::getInstance().growth().accountList.adopt(account);
        for (const char* icon : {"res/ui/common/common_ad_icon.png", "res/ui/common/common_ad_icon_1.png",
                                 "res/ui/common/common_btn_ads.png"})
            resources.writePng(icon, 20, 20);
        openScene();
    }
    void TearDown() override {
        rewarded_video::setPlayer(previousPlayer);
        platform::AttributionKit::getInstance().reset();
        // The timer lives in the user singleton and would otherwise carry its uses and cool time
        // into the next test.
        UserInfo::getInstance().setTimer(ShopListAdsPackageModel::kTimer, 0, 0, 0);
        ShopTest::TearDown();
    }
    // Needs the scene that SetUp opened, since the panel is added to it before being drawn. Each
    // call overwrites the one shared timer, so a second panel changes the state the first one
    // reads.
    ShopListAdsPackageModel* makePanel(int usesLeft, int coolTime) {
        // The timer is set with the uses made; it keeps the uses left.
        UserInfo::getInstance().setTimer(ShopListAdsPackageModel::kTimer, coolTime, 3600, 3 - usesLeft);
        ShopListAdsPackageModel* panel = ShopListAdsPackageModel::create();
        GameScene::getInstance()->addChild(panel);
        panel->drawInfo();
        return panel;
    }
    // Matches the path anywhere in the address, so host and query make no difference. The
    // transfers are returned by value, bodies included.
    std::vector<platform::HttpTransfer> reports() const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.find(kReportPath) != std::string::npos) found.push_back(transfer);
        return found;
    }
    // The report leaves after the wait behind the loading cover: one, of timer 25 and that choice.
    void expectOneReport(int choice) {
        // Steps a second at a time, three at most, and stops at the first report. Settling after
        // each step runs the work that the frame queued for the main thread.
        for (int i = 0; i < 3 && reports().empty(); ++i) {
            platform::Director::getInstance()->step(1.0f);
            support::settleMainThread();
        }
        // A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(reports().size(), 1u);
        // The decoded report points into the body's bytes, so the copy has to be held in a local
        // for as long as the report is read.
        const std::vector<platform::HttpTransfer> sentReports = reports();
        const auto* report = flatbuffers::GetRoot<proto::proto_finishAds>(sentReports[0].body.data());
        EXPECT_EQ(report->resource_time_type(), 25);
        EXPECT_EQ(report->ads_choice_type(), choice);
    }
    // Gives an empty string for null or for a node that is no sprite, so a comparison fails
    // plainly instead of crashing.
    static std::string spriteFile(const platform::Node* node) {
        const auto* sprite = dynamic_cast<const platform::Sprite*>(node);
        return sprite ? sprite->getFileName() : std::string();
    }

    rewarded_video::Player previousPlayer = nullptr;
    // Static because the player lambda captures nothing; its value outlasts a test, hence the
    // reset in SetUp.
    static inline int videosAsked = 0;
};

TEST_F(ShopListAdsPackageModelTest, TheSixRewardsComeFromTheAccountLevelAndTheSettings) {
    ShopListAdsPackageModel* panel = makePanel(3, 0);
    // Each entry is type, index, count. The first count comes from the account level and the gold
    // setting, the other five straight from their settings, 2 to 6.
    const std::vector<std::vector<int>> expected = {{1, 1, 252}, {3, 102, 2}, {3, 101, 3},
                                                    {3, 103, 4}, {3, 410, 5}, {3, 1001, 6}};
    std::vector<std::vector<int>> shown;
    for (const StructReward& reward : panel->getRewards()) shown.push_back({reward.type, reward.index, reward.count});
    EXPECT_EQ(shown, expected);
}

TEST_F(ShopListAdsPackageModelTest, ButtonsFollowTheUsesLeftAndTheCoolTime) {
    const struct {
        const char* what;
        int usesLeft;
        int coolTime;
        bool enabled;
        std::string status;
    } cases[] = {
        {"no use left", 0, 0, false, "uses 0/3"},
        {"cooling", 2, 65, false, "wait 00:01:05"},
        {"ready", 2, 0, true, "uses 2/3"},
    };
    // Having uses left is not enough: the cooling case has two and both buttons stay disabled. Its
    // 65 seconds read as 00:01:05, and the wait takes the place of the uses text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShopListAdsPackageModel* panel = makePanel(c.usesLeft, c.coolTime);
        EXPECT_EQ(panel->getFreeButton()->isEnabled(), c.enabled);
        EXPECT_EQ(panel->getAdsButton()->isEnabled(), c.enabled);
        EXPECT_EQ(panel->getStatusLabel()->getString(), c.status);
        // The next case sets the same timer anew, so the old panel goes first.
        panel->removeFromParent();
    }
}

TEST_F(ShopListAdsPackageModelTest, ThePassShowsOneCentredAdvertButtonThatReportsAtOnce) {
    // Product 4003 with days on it is what puts the panel in its pass layout. It is set up before
    // the panel is built and drawn.
    auto* pass = addProduct(4003, 0, 0.0f);
    pass->setDay(3);
    ShopListAdsPackageModel* panel = makePanel(2, 0);
    EXPECT_FALSE(panel->getFreeButton()->isVisible());
    EXPECT_FLOAT_EQ(panel->getAdsButton()->getPositionX(), 0.5f * ShopListAdsPackageModel::kWidth);
    EXPECT_EQ(spriteFile(panel->getAdsIcon()), "res/ui/common/common_ad_icon_1.png");
    panel->onClick_Ads(panel->getAdsButton());
    // No video result is delivered in this test; running frames is enough for the report to go
    // out.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !reports().empty(); }));
    const std::vector<platform::HttpTransfer> sentReports = reports();
    const auto* report = flatbuffers::GetRoot<proto::proto_finishAds>(sentReports[0].body.data());
    EXPECT_EQ(report->resource_time_type(), 25);
    // The pass reports the same choice, 2, as a watched video does; the free claim reports 1.
    EXPECT_EQ(report->ads_choice_type(), 2);
    EXPECT_EQ(videosAsked, 0);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_ad_re_shop_all"});
}

TEST_F(ShopListAdsPackageModelTest, AWatchedVideoReportsChoiceTwoThenCountsADrawAndTheAdvertQuest) {
    // The quest has to exist before the advert is reported, or there would be no row whose count
    // could rise.
    support::addFarDailyQuest(1036);
    ShopListAdsPackageModel* panel = makePanel(2, 0);
    // Takes over from the fixture's counting player and keeps the result callback, so the test
    // decides when the video ends.
    support::VideoPlayerDouble videos;
    // The draw count belongs to the shared user, so the test compares with the value before the
    // press, not with a fixed number.
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    panel->onClick_Ads(panel->getAdsButton());
    ASSERT_EQ(videos.asked, 1);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_ad_re_shop_all"});
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    // Result 0 stands for a video watched to its end. The loading cover is already up by then, and
    // the report follows only after its wait.
    videos.pending(0);
    ASSERT_NO_FATAL_FAILURE(expectOneReport(2));
    // Waits for the count, since it rises with the reply and not when the report is sent.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return UserInfo::getInstance().getADSDrawCount() == draws + 1; }));
    EXPECT_EQ(GameManager::getInstance().quests().GetQuestDaily(1036, TODO_QUEST_DAILY_TYPE::DAILY)->getCount(), 1);
}

TEST_F(ShopListAdsPackageModelTest, OnlyTheFreeButtonsTextIsOutlined) {
    ShopListAdsPackageModel* panel = makePanel(2, 0);
    // Looks at direct children only and takes the first label; null makes the ASSERT below stop
    // the test before anything is dereferenced.
    const auto textOf = [](const platform::Node* button) -> const platform::Label* {
        for (const platform::Node* child : button->getChildren())
            if (const auto* label = dynamic_cast<const platform::Label*>(child)) return label;
        return nullptr;
    };
    const platform::Label* free = textOf(panel->getFreeButton());
    const platform::Label* times = textOf(panel->getAdsButton());
    ASSERT_TRUE(free && times);
    EXPECT_EQ(free->getOutlineSize(), 1);
    EXPECT_TRUE(free->isShadowEnabled());
    EXPECT_FALSE(times->isOutlineEnabled());
    EXPECT_FALSE(times->isShadowEnabled());
    EXPECT_EQ(times->getColor(), platform::Color3B::WHITE);
}

TEST_F(ShopListAdsPackageModelTest, TheFreeClaimReportsChoiceOneAndACoolingPressOnlyPlaysTheSound) {
    ShopListAdsPackageModel* cooling = makePanel(2, 30);
    // Sounds play at once, so the presses can be counted.
    SoundManager::SetAutoPreload(false);
    // The reset restarts the sound numbering, so the number the probe gets tells how many sounds
    // came before it: the two presses take 0 and 1, and the probe gets 2.
    platform::AudioEngine::getInstance().reset();
    cooling->onClick_Free(cooling->getFreeButton());
    cooling->onClick_Ads(cooling->getAdsButton());
    support::settleMainThread();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(videosAsked, 0);
    EXPECT_EQ(platform::AudioEngine::getInstance().play2d("probe.mp3"), 2);
    cooling->removeFromParent();

    // Building this panel clears the cool time of 30 on the shared timer, so the same free press
    // now goes through.
    ShopListAdsPackageModel* panel = makePanel(2, 0);
    panel->onClick_Free(panel->getFreeButton());
    ASSERT_NO_FATAL_FAILURE(expectOneReport(1));
}

TEST_F(ShopListAdsPackageModelTest, AVideoNotWatchedToastsItsKindAndReportsNothing) {
    ShopListAdsPackageModel* panel = makePanel(2, 0);
    support::VideoPlayerDouble videos;
    PopupManager* popups = PopupManager::getInstance();
    for (const auto& c : support::kPlainFailedVideoToasts) {
        SCOPED_TRACE(c.result);
        // The double's count runs on over the whole loop, so each case checks for one more than
        // before its own press.
        const int asked = videos.asked;
        panel->onClick_Ads(panel->getAdsButton());
        ASSERT_EQ(videos.asked, asked + 1);
        videos.pending(c.result);
        EXPECT_EQ(support::shownToastText(), Language::Lang(c.text));
        EXPECT_EQ(popups->isToastHoldingTouches(), c.holdsTouches);
        EXPECT_FALSE(popups->isLoadingPopup());
        // Takes the toast down so the next case cannot read this one's text or touch state.
        popups->hideToastPopup();
    }
    // Runs what the failed results may have queued before concluding that no report was sent.
    support::settleMainThread();
    EXPECT_TRUE(reports().empty());
}

}  // namespace
