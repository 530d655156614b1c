/*
 * Shows the reward popup in its guild donation form and checks its two buttons, one donating gems
 * and one donating for a watched video. The guild record in UserInfo decides which button is open,
 * and a click passes the donation on to TownGuildPopup, whose type is 0 for gems and 1 for a
 * video. The video player is replaced by one that stores the callback, so a test answers the video
 * itself with a chosen result. Settings, gems, donation times and player are shared state, which
 * TearDown() puts back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/guild/town_guild_popup.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup_fixture.h"
#include "ui/rewarded_video.h"

namespace {

// The last video asked for, answered by the test.
rewarded_video::ResultCallback pendingVideo;
// Kept outside the fixture, like the callback, because the player lambda in SetUp() captures
// nothing.
int videosAsked = 0;

class RewardPopupDonateTest : public reward_test::RewardListTest {
protected:
    void SetUp() override {
        RewardListTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::GUILD_DONATE_GEM, 100.0f);
        setDonateTimes(0, 0);
        // Goods 2 is the gem balance that the donation is checked against; it is saved because the
        // gem test overwrites it.
        savedGems = UserInfo::getInstance().getGoods(2);
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++videosAsked;
            pendingVideo = std::move(callback);
        });
        videosAsked = 0;
        platform::AttributionKit::getInstance().reset();
        guild = TownGuildPopup::shared();
        ASSERT_NE(guild, nullptr);
    }
    void TearDown() override {
        // An unanswered callback is dropped so that it cannot outlive the popup of its test.
        pendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        setDonateTimes(0, 0);
        UserInfo::getInstance().setGoods(2, savedGems);
        GameManager::SetSettingValue(E_SETTING::GUILD_DONATE_GEM, 0.0f);
        platform::AttributionKit::getInstance().reset();
        RewardListTest::TearDown();
    }

    // In the cases tested here a time of 0 leaves the donation open and any other value closes it,
    // separately for gems and videos.
    static void setDonateTimes(int gems, int ads) {
        InfoGuild* info = UserInfo::getInstance().getGuildInfo();
        info->setGuildDonateTime(gems);
        info->setGuildDonateAdsTime(ads);
    }

    void showDonate() {
        // The reward is added before the popup is shown. A failed ASSERT here ends only this
        // helper, not the test that called it.
        popup->addReward(1, 1, 500, false);
        popup->showPopup("Donate", "", RewardPopup::TYPE_GUILD_DONATE, platform::Color3B(1, 2, 3));
        ASSERT_TRUE(popup->isVisible());
    }

    // The donations the guild window sent since the last look, by kind: each send raises the
    // loading cover, which is taken down here.
    std::vector<int> sentKinds() {
        PopupManager* popups = PopupManager::getInstance();
        // One look records at most one donation, so it has to be called after each click that may
        // send.
        if (popups->isLoadingPopup()) {
            sent.push_back(guild->getDonateType());
            popups->hideLoadingPopup(true);
        }
        // The list is not emptied between calls: it holds the donations of the whole test, so a
        // caller in a loop compares its size with an earlier one.
        return sent;
    }

    TownGuildPopup* guild = nullptr;
    std::vector<int> sent;
    std::uint32_t savedGems = 0;
    rewarded_video::Player previousPlayer = nullptr;
};

TEST_F(RewardPopupDonateTest, TheGuildRecordDecidesWhichDonationsAreOpen) {
    const struct {
        int gemTime, adTime;
        bool confirmOn, adOn;
        const char* confirmText;
        const char* adText;
    } cases[] = {
        {0, 0, true, true, "COMMON_430", "COMMON_430"},
        {1, 3, false, false, "COMMON_434", "COMMON_1065"},
        {0, 1, true, false, "COMMON_430", "COMMON_1065"},
    };
    // The second case closes both buttons and the third only the video one, which shows that the
    // two times are judged separately. The price of 100 comes from the GUILD_DONATE_GEM setting
    // and is shown only while gems can be given.
    for (const auto& c : cases) {
        setDonateTimes(c.gemTime, c.adTime);
        showDonate();
        ZubNode::ZubSpriteButton* confirm = popup->getConfirmButton();
        GameButton* ad = popup->getAdDonateButton();
        ASSERT_TRUE(confirm->isVisible());
        ASSERT_TRUE(ad->isVisible());
        EXPECT_EQ(confirm->isEnabled(), c.confirmOn) << c.gemTime;
        EXPECT_EQ(ad->isEnabled(), c.adOn) << c.adTime;
        EXPECT_EQ(confirm->label->getString(), c.confirmText);
        EXPECT_EQ(ad->label->getString(), c.adText);
        EXPECT_EQ(confirm->label2->isVisible(), c.confirmOn);
        if (c.confirmOn) { EXPECT_EQ(confirm->label2->getString(), "100"); }
        const platform::Size bg = popup->getBackground()->getContentSize();
        EXPECT_FLOAT_EQ(confirm->getPositionX(), bg.width * 0.3f);
        EXPECT_FLOAT_EQ(ad->getPositionX(), bg.width * 0.7f);
        popup->hidePopup();
    }
    // A later plain show puts the confirm button back.
    popup->addReward(1, 1, 5, false);
    // The popup is shared by all its forms, so a plain show must enable the confirm button,
    // restore its text, and hide the price and the video button.
    showCollected();
    EXPECT_TRUE(popup->getConfirmButton()->isEnabled());
    EXPECT_EQ(popup->getConfirmButton()->label->getString(), "COMMON_1733");
    EXPECT_FALSE(popup->getConfirmButton()->label2->isVisible());
    EXPECT_FALSE(popup->getAdDonateButton()->isVisible());
}

TEST_F(RewardPopupDonateTest, GemDonationNeedsTheGemsAndStaysOpen) {
    UserInfo& user = UserInfo::getInstance();
    // One gem short of the price of 100: nothing is sent, the button stays enabled and a toast
    // gives the reason.
    user.setGoods(2, 99);
    showDonate();
    popup->onClick_OK(popup->getConfirmButton());
    EXPECT_TRUE(sentKinds().empty());
    EXPECT_TRUE(popup->getConfirmButton()->isEnabled());
    EXPECT_EQ(toastText(), "COMMON_611");

    // Exactly the price is enough. The popup is not shown again in between, so the balance must be
    // read at the click and not when the popup opens.
    user.setGoods(2, 100);
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(sentKinds(), std::vector<int>{0});
    EXPECT_FALSE(popup->getConfirmButton()->isEnabled());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(RewardPopupDonateTest, TheAdSkipPassDonatesWithoutAVideo) {
    loadRow("shop", R"({"idx": 4003, "name": "n", "desc": "d", "first_multiply": 1, "pricetype": 0,
        "sell_count": 0, "per": 0, "gash": 0, "reward_type1": 0, "reward_idx1": 0, "count1": 0,
        "reward_type2": 0, "reward_idx2": 0, "count2": 0, "billcode_aos": "a", "billcode_ios": "i",
        "price_aos": "0"})");
    InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(4003);
    ASSERT_NE(pass, nullptr);
    // One remaining day makes the pass active. The video button then sends donation type 1 at
    // once, without asking the player.
    pass->setDay(1);
    showDonate();
    tapNode(popup->getAdDonateButton());
    EXPECT_EQ(videosAsked, 0);
    EXPECT_EQ(sentKinds(), std::vector<int>{1});
    EXPECT_FALSE(popup->getAdDonateButton()->isEnabled());
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              std::vector<std::string>{"m_ad_company_donate"});
}

TEST_F(RewardPopupDonateTest, OnlyAWatchedVideoDonates) {
    // Only result 0 donates. The others, including the value 7, give the button back with its
    // first text; 2 has a toast of its own and the rest share one.
    const struct {
        int result;
        bool donated;
        const char* adText;
        const char* toast;
    } cases[] = {{0, true, "COMMON_434", ""},
                 {1, false, "COMMON_430", "COMMON_942"},
                 {2, false, "COMMON_430", "COMMON_393"},
                 {3, false, "COMMON_430", "COMMON_942"},
                 {7, false, "COMMON_430", "COMMON_942"}};
    for (const auto& c : cases) {
        showDonate();
        // Earlier cases have already added to the list, so the result is measured as growth: by 1
        // for a watched video, otherwise by 0.
        const std::size_t before = sentKinds().size();
        popup->onClick_OK(popup->getAdDonateButton());
        ASSERT_TRUE(pendingVideo) << c.result;
        // The button is closed while the video runs, so a second click cannot ask for another one.
        EXPECT_FALSE(popup->getAdDonateButton()->isEnabled());
        // The callback is moved out and cleared before it is called, so the check in the next
        // round can only be met by a newly requested video.
        rewarded_video::ResultCallback answer = std::move(pendingVideo);
        pendingVideo = nullptr;
        answer(c.result);
        EXPECT_EQ(sentKinds().size(), before + (c.donated ? 1 : 0)) << c.result;
        EXPECT_EQ(popup->getAdDonateButton()->isEnabled(), !c.donated) << c.result;
        EXPECT_EQ(popup->getAdDonateButton()->label->getString(), c.adText) << c.result;
        if (*c.toast) { EXPECT_EQ(toastText(), c.toast) << c.result; }
        popup->hidePopup();
    }
    EXPECT_EQ(videosAsked, static_cast<int>(std::size(cases)));
}

}  // namespace
