/*
 * Drives the material ads popup from opening to hiding and checks the amount it shows, the video
 * it asks for and the finishAds request it sends. A replaced video player counts plays and keeps
 * the result callback in globals, so a test decides when and how a video ends. A result of 0 leads
 * to a report after a wait on the clock, other tried results end in a toast, and the ad-free pass
 * skips the video. Time moves only through the step and pump helpers, so they must run before a
 * delayed effect is checked. Settings, texts, timers and the draw count sit in shared objects that
 * the fixture prepares for each test.
 */
#include "features/crafting/material_ads_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/crafting/making_fixture.h"
#include "data/quests/info_quest_daily.h"
#include "platform/core/ref_ptr.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/rewarded_video.h"

namespace {

using making_test::MakingTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kMaterialAdsFinishUrl = "http://game.test/v3/user/resource/finishAds";

// These outlive a single test, so SetUp zeroes the counter and TearDown drops the callback.
int materialAdsVideos = 0;
rewarded_video::ResultCallback materialAdsPending;

class MaterialAdsPopupTest : public MakingTest {
protected:
    // The base fixture goes first, because the lines after it use its item tables and transport.
    // Both toast texts are set equal to their keys, so a test can compare a toast with the key
    // itself.
    void SetUp() override {
        MakingTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_393"] = "common_393";
        texts["common_942"] = "common_942";
        Language::SetTextTable(0, texts);
        // The replaced player is kept for TearDown to put back. This one never answers by itself:
        // a test has to call the stored callback with a result code.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++materialAdsVideos;
            materialAdsPending = std::move(callback);
        });
        materialAdsVideos = 0;
        addItem(102);
        addItem(5001);
        // The fractions tell truncating before multiplying from truncating after it: 2.5 times 3
        // gives 6 the first way and 7 the second, and 4.9 times 3 gives 12 against 14.
        GameManager::SetSettingValue(E_SETTING::ADS_MAGICSTONE_NORMAL_COUNT, 2.5f);
        GameManager::SetSettingValue(E_SETTING::ADS_EQUIPREVOLUTION_NORMAL_COUNT, 4.9f);
        GameManager::SetSettingValue(E_SETTING::ADS_ITEMPACK_VALUE, 3.0f);
        UserInfo::getInstance().setADSDrawCount(0);
        transport->script(kMaterialAdsFinishUrl, {200, support::finishedBuffer([](auto& fbb) {
                                                      proto::proto_finishAdsReplyBuilder reply(fbb);
                                                      reply.add_result(127);
                                                      return reply.Finish();
                                                  }),
                                                  ""});
    }
    // The stored callback is dropped before the base fixture is torn down, so nothing it captured
    // is held beyond that point.
    void TearDown() override {
        materialAdsPending = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        UserInfo::getInstance().setADSDrawCount(0);
        MakingTest::TearDown();
    }
    // Opens the scene only if there is none yet, so loops can open popup after popup in one scene.
    // The item must have been added to the tables beforehand. The raw pointer is not kept alive by
    // the caller; a test that looks at the popup after hiding holds a RefPtr.
    MaterialAdsPopup* openPopup(int item) {
        if (GameSceneUI::getInstance() == nullptr) openScene();
        MaterialAdsPopup* popup = MaterialAdsPopup::create();
        if (popup == nullptr) return nullptr;
        GameSceneUI::getInstance()->addPopup(popup, true);
        popup->setItem(tables().GetItemInfo(item));
        return popup;
    }
    static bool shown() { return GameSceneUI::getInstance()->getPopup(MaterialAdsPopup::kName) != nullptr; }
    // Counts finishAds requests from index from onwards. Tests pass the transfer count taken
    // before a tap, so with 4 earlier transfers and 6 now, only those at indexes 4 and 5 are
    // looked at.
    std::size_t finishedAdsFrom(std::size_t from) const {
        std::size_t n = 0;
        const std::vector<platform::HttpTransfer> transfers = sent();
        for (std::size_t k = from; k < transfers.size(); ++k)
            if (transfers[k].url.find("v3/user/resource/finishAds") != std::string::npos) ++n;
        return n;
    }

    rewarded_video::Player previousPlayer = nullptr;
};

TEST_F(MaterialAdsPopupTest, TheAmountIsTheTruncatedSettingsProduct) {
    addItem(101);
    addItem(103);
    GameManager::SetSettingValue(E_SETTING::ADS_BLOODSTONE_NORMAL_COUNT, 7.0f);
    GameManager::SetSettingValue(E_SETTING::ADS_BLOCK_NORMAL_COUNT, 1.0f);
    struct Case {
        const char* name;
        int item;
        float magicCount;
        const char* shown;
    };
    // Both factors are cut to int, then multiplied in a wider type. With the item pack value 3,
    // bloodstone gives 7 * 3 = 21 and item 5001 gives 4 * 3 = 12. NaN becomes 0, and 1e30 is held
    // at 2147483647, so the product 6442450941 no longer fits 32 bits.
    for (const Case& c : std::vector<Case>{
             {"bloodstone", 101, 2.5f, "21"},
             {"magic stone, each setting truncated first", 102, 2.5f, "6"},
             {"block", 103, 2.5f, "3"},
             {"any other item takes the equipment setting", 5001, 2.5f, "12"},
             {"a setting that is no number counts nothing", 102, std::numeric_limits<float>::quiet_NaN(), "0"},
             {"a setting past int's end stops there", 102, 1e30f, "6442450941"}}) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, because the label is read straight after setItem with no
        // frame in between.
        GameManager::SetSettingValue(E_SETTING::ADS_MAGICSTONE_NORMAL_COUNT, c.magicCount);
        MaterialAdsPopup* popup = openPopup(c.item);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getAmountLabel()->getString(), c.shown);
        popup->hidePopup();
    }
}

TEST_F(MaterialAdsPopupTest, OnlyTheCloseButtonSoundsItsTap) {
    struct Case {
        const char* name;
        bool byButton;
    };
    for (const Case& c : std::vector<Case>{{"close button", true}, {"hidden from elsewhere", false}}) {
        SCOPED_TRACE(c.name);
        MaterialAdsPopup* popup = openPopup(102);
        ASSERT_NE(popup, nullptr);
        // The sound probe wraps the tap itself, so only a sound started by closing counts;
        // hidePopup alone must stay silent.
        EXPECT_EQ(support::playsSound("sound/ui/ui_button.mp3",
                                      [&] { c.byButton ? popup->onClick_Close(nullptr) : popup->hidePopup(); }),
                  c.byButton);
        EXPECT_FALSE(shown());
    }
}

TEST_F(MaterialAdsPopupTest, HidingClearsTheResultCallbackAfterTheOpenersHideCallback) {
    MaterialAdsPopup* popup = openPopup(102);
    ASSERT_NE(popup, nullptr);
    // Keeps the popup alive past hidePopup, so its callback state can still be read afterwards.
    const platform::RefPtr<MaterialAdsPopup> held(popup);
    popup->setResultCallback([](bool) {});
    bool callbackSeenInHide = false;
    popup->setHideCallback([popup, &callbackSeenInHide] {
        callbackSeenInHide = popup->hasResultCallback();
        // Setting a new result callback from inside the hide callback pins the order: if clearing
        // came first, this one would survive and the last check would fail.
        popup->setResultCallback([](bool) {});
    });
    popup->hidePopup();
    EXPECT_TRUE(callbackSeenInHide);
    EXPECT_FALSE(held->hasResultCallback());
}

TEST_F(MaterialAdsPopupTest, TheAmountAndTheAdLabelAreAlignedAsDrawn) {
    MaterialAdsPopup* popup = openPopup(102);
    ASSERT_NE(popup, nullptr);
    ZubNode::ZubLabel* amount = popup->getAmountLabel();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);
    EXPECT_EQ(amount->getVerticalAlignment(), platform::TextVAlignment::CENTER);
    // Anchor (1, 0) is the bottom right corner, so longer amounts grow to the left. In a parent
    // 200 wide that corner would sit at x 180, y 10.
    EXPECT_EQ(amount->getAnchorPoint(), platform::Vec2(1.0f, 0.0f));
    ASSERT_NE(amount->getParent(), nullptr);
    EXPECT_EQ(amount->getPosition(), platform::Vec2(amount->getParent()->getContentSize().width - 20.0f, 10.0f));
    const ZubNode::ZubLabel* adText = nullptr;
    for (platform::Node* child : popup->getAdButton()->getChildren()) {
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) adText = label;
    }
    ASSERT_NE(adText, nullptr);
    EXPECT_EQ(adText->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(adText->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(adText->getPositionX(), 170.0f);
}

// Shop entry 4003 with a day left acts as the pass: the tap goes straight to the report, and the
// popup hides once that is through.
TEST_F(MaterialAdsPopupTest, TheAdFreePassReportsAtOnceWithoutAVideo) {
    auto* pass = new InfoShop();
    pass->setIdx(4003);
    pass->setDay(1);
    // The list takes over the raw pointer, so the test does not delete it.
    GameManager::getInstance().shop().shopList.adopt(pass);
    MaterialAdsPopup* popup = openPopup(102);
    ASSERT_NE(popup, nullptr);
    std::vector<bool> results;
    // Collecting the values instead of setting a flag also catches a second call, since the
    // expected list holds exactly one true.
    popup->setResultCallback([&results](bool counted) { results.push_back(counted); });
    const std::size_t before = transport->transferCount();
    popup->onClick_AdButton(nullptr);
    EXPECT_EQ(materialAdsVideos, 0);
    ASSERT_TRUE(support::pumpFramesUntil([] { return !shown(); }));
    EXPECT_EQ(finishedAdsFrom(before), 1u);
    const std::vector<platform::HttpTransfer> transfers = sent();
    // The body is read in place, so the transfers stay in a local for as long as it is used. The
    // report must also be the last request sent.
    const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(transfers.back().body.data());
    EXPECT_EQ(body->resource_time_type(), 25);
    EXPECT_EQ(body->ads_choice_type(), 2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), 1u);
}

TEST_F(MaterialAdsPopupTest, VideoResultsDecideWhatIsReported) {
    struct Case {
        int result;
        std::string toast;
        bool reported;
    };
    // Result 2 has its own toast, while 1, 3 and the otherwise unused 7 share the other one. The
    // reported case comes last: the draw count is not reset between cases, so its final value of 1
    // also shows that the four before it added nothing.
    const std::vector<Case> cases = {{2, "common_393", false}, {1, "common_942", false}, {3, "common_942", false},
                                     {7, "common_942", false}, {0, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MaterialAdsPopup* popup = openPopup(102);
        ASSERT_NE(popup, nullptr);
        const std::size_t before = transport->transferCount();
        popup->onClick_AdButton(nullptr);
        ASSERT_EQ(materialAdsVideos, 1);
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        // Reset so that the next round can again expect exactly one play.
        materialAdsVideos = 0;
        rewarded_video::ResultCallback answer = std::move(materialAdsPending);
        answer(c.result);
        if (!c.reported) {
            EXPECT_EQ(toastText(), c.toast);
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            EXPECT_TRUE(shown());
            // Queued main thread work runs first; otherwise a count of zero could just mean that a
            // request had not gone out yet.
            support::settleMainThread();
            EXPECT_EQ(finishedAdsFrom(before), 0u);
            // A refused result leaves the popup open for another try, so the test hides it before
            // the next round.
            popup->hidePopup();
        } else {
            // The report waits two seconds of the clock after a watched video.
            EXPECT_EQ(finishedAdsFrom(before), 0u);
            stepSeconds(2.1f);
            ASSERT_TRUE(support::pumpMainThreadUntil([] { return !shown(); }));
            EXPECT_EQ(finishedAdsFrom(before), 1u);
            EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), 1u);
        }
        // Longer than the two second wait, so a delayed report from this round cannot land in the
        // next one.
        stepSeconds(3.0f);
    }
}

// Runs the same watched video with and without a result callback; the draw count and the quest
// must rise by one either way.
TEST_F(MaterialAdsPopupTest, AWatchedVideoCountsTheDrawAndTheDailyQuestAndServesOneShowing) {
    InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        MaterialAdsPopup* popup = openPopup(102);
        ASSERT_NE(popup, nullptr);
        platform::RefPtr<MaterialAdsPopup> held(popup);
        std::vector<bool> results;
        // The callback refers to a vector local to this round, which is fine only because hiding
        // clears it.
        if (withCallback) popup->setResultCallback([&results](bool counted) { results.push_back(counted); });
        // Counts are compared with their values at the start of the round, since both keep rising
        // over the two rounds.
        const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
        const std::int64_t quests = advertQuest->getCount();
        popup->onClick_AdButton(nullptr);
        ASSERT_EQ(materialAdsVideos, 1);
        materialAdsVideos = 0;
        rewarded_video::ResultCallback answer = std::move(materialAdsPending);
        answer(0);
        stepSeconds(2.1f);
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !shown(); }));
        // Lets remaining work run before the exact comparisons, so that a second count would show
        // up as well.
        support::settleMainThread();
        EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
        EXPECT_EQ(advertQuest->getCount(), quests + 1);
        EXPECT_EQ(results, withCallback ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_FALSE(held->hasResultCallback());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        stepSeconds(3.0f);
    }
}

TEST_F(MaterialAdsPopupTest, ACoolingDownAdDoesNothing) {
    UserInfo::getInstance().setTimer(MaterialAdsPopup::kAdsResource, 600, 600, 0);
    MaterialAdsPopup* popup = openPopup(102);
    ASSERT_NE(popup, nullptr);
    // Confirms the premise, as a timer that was not running would make the rest of the test
    // meaningless.
    ASSERT_GT(UserInfo::getInstance().getCoolTime(MaterialAdsPopup::kAdsResource), 0);
    // Taken after opening, so requests made by opening the popup do not count against the tap.
    const std::size_t before = transport->transferCount();
    popup->onClick_AdButton(nullptr);
    EXPECT_EQ(materialAdsVideos, 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(transport->transferCount(), before);
    UserInfo::getInstance().setTimer(MaterialAdsPopup::kAdsResource, 0, 0, 0);
}

}  // namespace
