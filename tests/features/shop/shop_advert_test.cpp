/*
 * Follows a rewarded advert from the press to the reported claim, for the shop's rows and for the
 * free daily package cell. A press reads the timer with beforeAds, then a video is asked for and
 * held until the test answers it, and about two seconds after a full watch finishAds is sent; the
 * advert pass drops both the video and the wait. Replies have to be scripted before the press that
 * uses them. Time is moved by stepSeconds, so a test can stand just before and just after the
 * wait, while pumping lets requests and replies through. The package fixture builds on the shop
 * one and shares its video double and request helpers.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <optional>
#include <string>
#include <vector>

#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_week_package.h"
#include "features/shop/package_popup_cell.h"
#include "features/shop/shop_fixture.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "support/language_texts.h"
#include "support/video_player_double.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "state/contents_timer.h"
#include "toolkit/zub_utils.h"
#include "timers_generated.h"
#include "ui/game_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The advert rows of the gold sub-tab and the advert sub-tab, with the rewarded video held until
// the test answers it and every report's request recorded.
class ShopAdvertTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        openAll({42, 43, 44, 45, 46});
        // The double is built after the base fixture is up and destroyed before it goes down, so
        // no press meets a half-built shop.
        videos.emplace();
        platform::AttributionKit::getInstance().reset();
        // Three gold adverts a day: the tests script two uses before the press and three in the
        // reply, which reaches this limit.
        GameManager::SetSettingValue(E_SETTING::AD_FREE_GOLD, 3.0f);
        // Both timers start with no wait and no uses, so a press is not held back by what an
        // earlier test left.
        UserInfo::getInstance().setTimer(26, 0, 0, 0);
        UserInfo::getInstance().setTimer(11, 0, 0, 0);
        // Only a quest below its target counts.
        support::addFarDailyQuest(1036);
    }
    void TearDown() override {
        videos.reset();
        platform::AttributionKit::getInstance().reset();
        UserInfo::getInstance().setTimer(11, 0, 0, 0);
        ShopTest::TearDown();
    }

    // Waits for the first advert report and checks its timer kind and choice: 2 after a watched
    // video, 1 for a claim without one.
    void expectFirstReport(int timerKind, int choice) {
        // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well. It also guards the access to the first report below.
        ASSERT_TRUE(waitFor("/v3/user/resource/finishAds", 1));
        // A named copy, because the report read from it is a reference into the body's bytes and
        // is valid only while this vector lives.
        const std::vector<platform::HttpTransfer> reports = sentTo("/v3/user/resource/finishAds");
        const proto::proto_finishAds& report = reportOf(reports[0]);
        EXPECT_EQ(report.resource_time_type(), timerKind);
        EXPECT_EQ(report.ads_choice_type(), choice);
    }
    // The buff advert's timer (kind 11) and its report answered as the day's first watch.
    void scriptFirstBuffWatch() {
        scriptTimer(11, 0, 0);
        // The last number is the use count the server gives back, here the first of the day.
        scriptFinish(127, 11, 1);
    }

    // The requests to that path so far.
    std::vector<platform::HttpTransfer> sentTo(const std::string& path) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // Matches the path anywhere in the URL, so the host does not matter. The transfers are
            // copied in the order they were sent.
            if (transfer.url.find(path) != std::string::npos) found.push_back(transfer);
        }
        return found;
    }
    // Frames of no time go by meanwhile: a report leaves on a frame after its claim.
    bool waitFor(const std::string& path, std::size_t count) {
        // Satisfied by that many requests or more, so a test that needs an exact number has to
        // check it separately.
        return support::pumpFramesUntil([&] { return sentTo(path).size() >= count; });
    }
    static const proto::proto_finishAds& reportOf(const platform::HttpTransfer& transfer) {
        // The result points into the transfer's body and copies nothing, so the transfer must
        // outlive it.
        return *flatbuffers::GetRoot<proto::proto_finishAds>(transfer.body.data());
    }
    static std::vector<std::string> events() { return platform::AttributionKit::getInstance().eventNames(); }
    static std::int64_t advertQuestCount() {
        // The quest is looked up afresh on each call and must exist: SetUp adds 1036 for that
        // reason.
        return GameManager::getInstance().quests().GetQuestDaily(1036, TODO_QUEST_DAILY_TYPE::DAILY)->getCount();
    }

    // The gold sub-tab's advert row above a gem row, and where the advert row began.
    struct GoldRows {
        ShopListModel* advert = nullptr;
        ShopListModel* gems = nullptr;
        // Noted when the shop opens and left alone afterwards, so it still tells the old top after
        // the rows have changed places.
        float top = 0.0f;
    };
    GoldRows openGoldRows() {
        // Products are added before the shop opens, so its rows are built with them in place.
        addProduct(1001, 2, 0.0f);
        addProduct(1002, 1, 10.0f);
        LayerShop* shop = openShop();
        GoldRows rows{rowOf(shop, 1, 1001), rowOf(shop, 1, 1002), 0.0f};
        // A missing row leaves the top at 0 and does not crash here; the tests assert both rows
        // right after the call.
        if (rows.advert != nullptr) rows.top = rows.advert->getPositionY();
        return rows;
    }
    // The day's adverts used up: the gem row takes the top.
    static void expectAdvertLast(const GoldRows& rows) {
        EXPECT_FLOAT_EQ(rows.gems->getPositionY(), rows.top);
        // Rows run downwards, so the last of two lies one row height and a gap of 8 below the old
        // top.
        EXPECT_FLOAT_EQ(rows.advert->getPositionY(), rows.top - (ShopListModel::kHeight + 8.0f));
    }

    // Optional so that the double lives exactly from SetUp to TearDown and not as long as the
    // fixture object.
    std::optional<support::VideoPlayerDouble> videos;
};

TEST_F(ShopAdvertTest, AWatchedGoldAdvertIsReportedTwoSecondsLaterAndMovesTheRowLast) {
    const GoldRows rows = openGoldRows();
    ShopListModel* advert = rows.advert;
    ASSERT_TRUE(advert && rows.gems);
    // Two of the day's three adverts are already used. The scripted report answers with 3, so this
    // watch is the one that sends the row to the bottom.
    scriptTimer(26, 0, 2);
    scriptFinish(127, 26, 3);

    advert->onClick_Buy(advert->getMainButton(), true);
    ASSERT_TRUE(waitFor("/v1/user/resource/beforeAds", 1));
    const std::vector<platform::HttpTransfer> timerReads = sentTo("/v1/user/resource/beforeAds");
    const auto* asked = flatbuffers::GetRoot<proto::proto_beforeAds>(timerReads[0].body.data());
    EXPECT_EQ(asked->resource_time_type(), 26);
    // The video is asked for only once the timer's reply has been handled, hence the wait.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return videos->asked == 1; }));
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_shop_gold"});

    // Result 0 is a video watched to the end. The two seconds run from this answer, not from the
    // press.
    videos->pending(0);
    stepSeconds(1.9f);
    // Gives a report sent too early the chance to show up, so the empty list at 1.9 seconds means
    // something. The next step brings the total to 2.1.
    support::settleMainThread();
    EXPECT_TRUE(sentTo("/v3/user/resource/finishAds").empty());
    stepSeconds(0.2f);
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(26, 2));
    // The toast comes with the reply to the report, so it is waited for, and the quest count and
    // row order are checked after it.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_2033"));
    EXPECT_EQ(advertQuestCount(), 1);
    // The reply used up the day's three.
    expectAdvertLast(rows);
}

// A watched advert is claimed as the press that started it, even when the tab redraws its rows
// while the video runs: kept against the shared last-press flag that every draw clears, which
// would report a watched advert as a claim without one (choice 1).
TEST_F(ShopAdvertTest, AWatchedAdvertKeepsItsPressThroughARedrawOfTheRows) {
    addProduct(5000, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* buff = rowOf(shop, 4, 5000);
    ASSERT_NE(buff, nullptr);
    scriptFirstBuffWatch();
    buff->onClick_Buy(buff->getMainButton(), true);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return videos->asked == 1; }));
    // Redraws the rows while the video is still unanswered, which is the moment the press could be
    // lost.
    shop->setCurrentTab(4);
    shop->drawTapInfo();
    // Confirms that the redraw really cleared the shared flag; without that, choice 2 below would
    // prove nothing.
    EXPECT_FALSE(ShopListModel::getPressedMainButton());
    videos->pending(0);
    stepSeconds(2.1f);
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(11, 2));
}

TEST_F(ShopAdvertTest, AVideoNotWatchedOrACoolTimeStillRunningReportsNothing) {
    addProduct(1001, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* advert = rowOf(shop, 1, 1001);
    ASSERT_NE(advert, nullptr);

    scriptTimer(26, 0, 0);
    advert->onClick_Buy(advert->getMainButton(), true);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return videos->asked == 1; }));
    videos->pending(1);
    EXPECT_EQ(toastText(), Language::Lang("common_942"));
    // Well past the two-second wait, so a claim that was merely delayed would have left by now.
    stepSeconds(3.0f);
    support::settleMainThread();
    EXPECT_TRUE(sentTo("/v3/user/resource/finishAds").empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The server still counts the cool time down: the alert, and no video.
    scriptTimer(26, 5, 0);
    // The local timer shows no wait, so the press goes through to the server, and it is the 5 in
    // the scripted reply that stops it.
    UserInfo::getInstance().setTimer(26, 0, 0, 0);
    advert->onClick_Buy(advert->getMainButton(), true);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), Language::Lang("common_1017") + "/" + Language::Lang("common_396"));
    // Still the one video from the first half of the test.
    EXPECT_EQ(videos->asked, 1);
}

TEST_F(ShopAdvertTest, AWatchedBuffAdvertCountsADrawAndBothAdvertDailyQuests) {
    // A second quest beside 1036 from SetUp; one watched advert has to move both by one.
    support::addFarDailyQuest(10);
    addProduct(5000, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* buff = rowOf(shop, 4, 5000);
    ASSERT_NE(buff, nullptr);
    // Read before the press, because the counter belongs to the shared user record and need not
    // start at zero. Only the rise of one is checked.
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    scriptFirstBuffWatch();
    buff->onClick_Buy(buff->getMainButton(), true);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return videos->asked == 1; }));
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_power"});
    videos->pending(0);
    stepSeconds(2.1f);
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(11, 2));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return UserInfo::getInstance().getADSDrawCount() == draws + 1; }));
    EXPECT_EQ(GameManager::getInstance().quests().GetQuestDaily(10, TODO_QUEST_DAILY_TYPE::DAILY)->getCount(), 1);
    EXPECT_EQ(advertQuestCount(), 1);
}

// Only a video played through is claimed: a result the kit is not known to give is a failure too.
TEST_F(ShopAdvertTest, EveryVideoResultButAWatchToastsAndClaimsNothing) {
    addProduct(5000, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* buff = rowOf(shop, 4, 5000);
    ASSERT_NE(buff, nullptr);
    const struct {
        // Of these results only 2 has a text of its own. -1 stands for a value outside the known
        // range and gets the same text as 1, 3 and 4.
        int result;
        const char* text;
    } cases[] = {{1, "common_942"}, {2, "common_393"}, {3, "common_942"}, {4, "common_942"}, {-1, "common_942"}};
    PopupManager* popups = PopupManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The double keeps counting over all cases, so each one waits for one more than it found.
        const int asked = videos->asked;
        // Each press reads the timer again and so needs its own scripted reply.
        scriptTimer(11, 0, 0);
        buff->onClick_Buy(buff->getMainButton(), true);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return videos->asked == asked + 1; }));
        videos->pending(c.result);
        EXPECT_EQ(toastText(), Language::Lang(c.text));
        EXPECT_FALSE(popups->isLoadingPopup());
        // Several cases in a row expect the same text, so a toast left over from the last one
        // would let the next pass without showing its own.
        popups->hideToastPopup();
    }
    // One step after the loop covers all five answers: if any had been taken as a watch, its
    // report would be out by now.
    stepSeconds(3.0f);
    support::settleMainThread();
    EXPECT_TRUE(sentTo("/v3/user/resource/finishAds").empty());
}

TEST_F(ShopAdvertTest, WithTheAdvertPassTheBuffIsReportedAtOnceWithItsOwnTimer) {
    InfoShop* pass = addProduct(4003, 0, 0.0f);
    // A day left on product 4003 is what makes the advert pass count. It is set before the shop
    // opens, so the rows are drawn for a pass holder.
    pass->setDay(1);
    addProduct(5000, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* buff = rowOf(shop, 4, 5000);
    ASSERT_NE(buff, nullptr);
    // The button for claiming without a video is hidden, as a pass holder sees no video in the
    // first place.
    EXPECT_FALSE(buff->getSecondButton()->isVisible());
    scriptFirstBuffWatch();
    buff->onClick_Buy(buff->getMainButton(), true);
    // No wait on the clock: the report follows the timer's reply.
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(11, 2));
    // No video was asked for, yet the report carries choice 2: a pass claim counts as a watched
    // advert.
    EXPECT_EQ(videos->asked, 0);
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_power"});
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_2033"));
}

TEST_F(ShopAdvertTest, WithTheAdvertPassTheGoldAdvertIsReportedAtOnceCountedAndMovedLast) {
    support::addFarDailyQuest(10);
    addProduct(4003, 0, 0.0f)->setDay(1);
    const GoldRows rows = openGoldRows();
    ShopListModel* advert = rows.advert;
    ASSERT_TRUE(advert && rows.gems);
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    scriptTimer(26, 0, 2);
    scriptFinish(127, 26, 3);
    advert->onClick_Buy(advert->getMainButton(), true);
    // No time is stepped between the press and this report, so it cannot be waiting out the two
    // seconds. The uses go from 2 to 3 as in the watched case, and the row moves last in the same
    // way.
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(26, 2));
    EXPECT_EQ(videos->asked, 0);
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_shop_gold"});
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_2033"));
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + 1);
    EXPECT_EQ(GameManager::getInstance().quests().GetQuestDaily(10, TODO_QUEST_DAILY_TYPE::DAILY)->getCount(), 1);
    EXPECT_EQ(advertQuestCount(), 1);
    expectAdvertLast(rows);
}

TEST_F(ShopAdvertTest, TheSecondButtonClaimsWithoutAVideoAfterTheWait) {
    addProduct(5000, 2, 0.0f);
    LayerShop* shop = openShop();
    ShopListModel* buff = rowOf(shop, 4, 5000);
    ASSERT_NE(buff, nullptr);
    ASSERT_TRUE(buff->getSecondButton()->isVisible());
    scriptFirstBuffWatch();
    // The second button passes false, which marks the press as a claim without a video and ends up
    // as choice 1 in the report.
    buff->onClick_Buy(buff->getSecondButton(), false);
    ASSERT_TRUE(waitFor("/v1/user/resource/beforeAds", 1));
    support::settleMainThread();
    // The timer has been read, but the claim still waits, although there is no video to watch. It
    // leaves once 2.05 seconds have gone by.
    EXPECT_TRUE(sentTo("/v3/user/resource/finishAds").empty());
    stepSeconds(2.05f);
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(11, 1));
    support::settleMainThread();
    EXPECT_EQ(videos->asked, 0);
    // Unlike a watched advert, this claim ends without a toast.
    EXPECT_EQ(toastText(), "");
}


// The free daily package of the package shop: a cell of its own, drawn over its package record.
class PackageAdvertTest : public ShopAdvertTest {
protected:
    void SetUp() override {
        ShopAdvertTest::SetUp();
        // Two free packages a day: one use leaves the advert button live, two disable it.
        GameManager::SetSettingValue(E_SETTING::AD_FREE_DAILY, 2.0f);
        package = new InfoWeekPackage();
        package->setPackageIdx(5009);
        package->setSellCount(1);
        // The scene has to be open before the cell is made, since the cell is added to its UI.
        openScene();
        cell = PackagePopupCell::create(platform::Size(680.0f, 266.0f));
        GameSceneUI::getInstance()->addChild(cell);
    }
    // The package's reference is given up here, and the timer and the setting go back to zero,
    // before the base fixture closes the shop.
    void TearDown() override {
        package->release();
        UserInfo::getInstance().setTimer(33, 0, 0, 0);
        GameManager::SetSettingValue(E_SETTING::AD_FREE_DAILY, 0.0f);
        ShopAdvertTest::TearDown();
    }
    InfoWeekPackage* package = nullptr;
    PackagePopupCell* cell = nullptr;
};

TEST_F(PackageAdvertTest, AWatchedAdvertIsReportedTwoSecondsLaterAndLoggedOnce) {
    // One of the two uses is gone, so the package can still be claimed and the cell shows its
    // advert button in place of the buy button.
    UserInfo::getInstance().setTimer(33, 0, 0, 1);
    cell->setInfo(package);
    EXPECT_EQ(cell->getAdsTimeType(), 33);
    ASSERT_TRUE(cell->getAdsButton()->isVisible());
    EXPECT_FALSE(cell->getBuyButton()->isVisible());
    scriptTimer(33, 0, 1);
    scriptFinish(127, 33, 2);

    cell->onClick_Ads(cell->getAdsButton());
    ASSERT_TRUE(waitFor("/v1/user/resource/beforeAds", 1));
    const std::vector<platform::HttpTransfer> reads = sentTo("/v1/user/resource/beforeAds");
    const auto* asked = flatbuffers::GetRoot<proto::proto_beforeAds>(reads[0].body.data());
    EXPECT_EQ(asked->resource_time_type(), 33);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return videos->asked == 1; }));
    videos->pending(0);
    stepSeconds(1.9f);
    // At 1.9 seconds nothing may have left; the further 0.2 crosses the two seconds, the same wait
    // as for the shop's rows.
    support::settleMainThread();
    EXPECT_TRUE(sentTo("/v3/user/resource/finishAds").empty());
    stepSeconds(0.2f);
    ASSERT_NO_FATAL_FAILURE(expectFirstReport(33, 2));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_2033"));
    // The whole list is compared, so a second log entry, for instance one made with the report,
    // would fail here.
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_package_daily"});
    EXPECT_EQ(advertQuestCount(), 1);
}

TEST_F(PackageAdvertTest, TheAdvertLabelKeepsWithinHalfTheButton) {
    // The current table is copied and one text replaced, so the other labels keep theirs. It is
    // set before setInfo, which fills the button.
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_699"] = "Claim the free package of the day now";
    Language::SetTextTable(0, texts);
    cell->setInfo(package);
    const GameButton* button = cell->getAdsButton();
    ASSERT_TRUE(button->isVisible());
    // The text has to be there in full, so the label must fit its half by some way other than
    // cutting words.
    ASSERT_EQ(buttonText(button), "Claim the free package of the day now");
    EXPECT_LE(button->label->getContentSize().width, button->getContentSize().width / 2.0f);
}

TEST_F(PackageAdvertTest, WithTheAdvertPassTheClaimIsReportedAsSoonAsTheTimerIsRead) {
    addProduct(4003, 0, 0.0f)->setDay(3);
    cell->setInfo(package);
    EXPECT_EQ(cell->getAdsButton()->getButtonType(), GameButton::TYPE_ADS_FREE);
    scriptTimer(33, 0, 0);
    scriptFinish(127, 33, 1);
    cell->onClick_Ads(cell->getAdsButton());
    // No time is stepped here: with the pass the report needs only the timer's reply.
    ASSERT_TRUE(waitFor("/v3/user/resource/finishAds", 1));
    EXPECT_EQ(videos->asked, 0);
    EXPECT_EQ(events(), std::vector<std::string>{"m_ad_package_daily"});
}

TEST_F(PackageAdvertTest, UsedUpUsesDisableTheButtonAndShowTheWaitRefreshedEachSecond) {
    // Both uses are gone and 3725 seconds remain: 3600 + 120 + 5, shown as 01:02:05.
    UserInfo::getInstance().setTimer(33, 0, 3725, 2);
    cell->setInfo(package);
    GameButton* button = cell->getAdsButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(cell->getLimitPanel()->isVisible());
    EXPECT_EQ(buttonText(button), "01:02:05");
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse;
    // no timer read may go out.
    cell->onClick_Ads(button);
    support::settleMainThread();
    EXPECT_TRUE(sentTo("/v1/user/resource/beforeAds").empty());

    UserInfo::getInstance().setTimer(33, 0, 3724, 2);
    // Half a second is less than the label's refresh interval, so it keeps the old text although
    // the timer has changed. The next 0.7 brings the total to 1.2 seconds and one refresh.
    stepSeconds(0.5f);
    EXPECT_EQ(buttonText(button), "01:02:05");
    stepSeconds(0.7f);
    // The main scene counts the timer down meanwhile; the label follows it.
    const int total = UserInfo::getInstance().getTimer(33)->getTotalTime();
    // The exact remainder depends on how the scene counted down, so the label is compared with the
    // timer's own value and not with a fixed text.
    EXPECT_LT(total, 3725);
    EXPECT_EQ(buttonText(button), ZubUtils::convertNumberToTime(total, true));
}

}  // namespace
