/*
 * Opens the package shop popup on different tabs and checks the picture, the texts and the
 * countdown of its banner. The tests put texts, timers and scripted answers in place first, then
 * open the shop through a helper and read the popup's getters. An http address as banner text
 * leads to a request, with the loading cover and spinner up and the banner layer transparent until
 * the main thread is pumped; an empty text shows a packed picture at once. Texts, timers, package
 * lists and the HTTP client are shared by the whole process, so what one test leaves there can
 * reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/package_popup.h"
#include "features/shop/shop_fixture.h"
#include "platform/io/file_utils.h"
#include "platform/net/http_client.h"
#include "platform/net/http_transport.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/held_transport.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Serves both as the banner text and as the scripted URL. The two must match exactly, since
// requestsTo() compares whole strings.
constexpr const char* kBannerAddress = "http://pictures.test/banner_daily.png";

// The package shop's banner and countdown over texts and timers the test sets.
class PackagePopupBannerTest : public shop_test::ShopTest {
protected:
    // The texts go in after the base set-up and before the scene opens, so nothing in the scene is
    // drawn from a table that lacks them.
    void SetUp() override {
        ShopTest::SetUp();
        setTexts({});
        openScene();
    }
    void TearDown() override {
        // UserInfo is a single shared instance, so a timer left running here would still show a
        // countdown in a later test.
        for (int type : {4, 13}) UserInfo::getInstance().setTimer(type, 0, 0, 0);
        ShopTest::TearDown();
    }
    // Overlays the given pairs on a copy of the current texts and installs the result as table 0.
    // Keys that are not named keep their present text, and a key given twice ends with its last
    // value.
    static void setTexts(std::initializer_list<std::pair<const char*, const char*>> extra) {
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_459"] = "ends in %s";
        // Packed pictures (the shop fixture's) unless a test gives an address.
        for (const auto& [key, text] : extra) texts[key] = text;
        Language::SetTextTable(0, texts);
    }
    // Adds the popup to the scene UI before showing it. The tab goes in twice, as an int to
    // create() and cast to the enum for showPopup(); both must name the same tab.
    PackagePopup* openShop(int tab) {
        PackagePopup* popup = PackagePopup::create(tab, true);
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup(static_cast<PackagePopup::PACKAGE_TAP>(tab), true);
        return popup;
    }
    // Counts the transfers whose URL equals the given one, so an address that differs by a query
    // or a path is not counted.
    std::size_t requestsTo(const std::string& url) const {
        std::size_t n = 0;
        for (const platform::HttpTransfer& transfer : sent()) n += transfer.url == url ? 1 : 0;
        return n;
    }
};

TEST_F(PackagePopupBannerTest, AnEmptyAddressShowsThePackedPictureAtOnceWithoutARequest) {
    setTexts({{"banner_daily", ""}});
    // The picture has to exist before the shop opens: the checks below run without pumping the
    // main thread, so it must be found during showPopup() itself.
    resources.writePng("res/ui/event/pacakge_banner_1.png", 704, 304);
    PackagePopup* popup = openShop(PackagePopup::TAP_DAILY);
    EXPECT_EQ(popup->getBannerImage()->getFileName(), "res/ui/event/pacakge_banner_1.png");
    EXPECT_FALSE(popup->getBannerSpinner()->isVisible());
    EXPECT_EQ(popup->getBannerLayer()->getOpacity(), 255);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // Looks for the host name rather than the full address, so a request for another picture on
    // that host would fail the test too.
    for (const platform::HttpTransfer& transfer : sent()) EXPECT_EQ(transfer.url.find("pictures.test"), std::string::npos);
}

TEST_F(PackagePopupBannerTest, AnAddressIsFetchedOnceIntoTheCacheAndShownWhileTheShopIsOpen) {
    setTexts({{"banner_daily", kBannerAddress}});
    // Writes a real 4 by 2 PNG and reads its bytes back as the response body, so the popup
    // receives data it can decode as a picture.
    const std::string png =
        platform::FileUtils::getInstance().getContents(resources.writePng("picture.png", 4, 2)).value_or("");
    transport->script(kBannerAddress, {200, png, ""});
    PackagePopup* popup = openShop(PackagePopup::TAP_DAILY);
    // Checked before any pumping, while the answer cannot have been handled yet: the spinner turns
    // and the layer is fully transparent.
    EXPECT_TRUE(popup->getBannerSpinner()->isVisible());
    EXPECT_EQ(popup->getBannerLayer()->getOpacity(), 0);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    // The download is stored in the writable folder under the packed picture's file name. The full
    // path tells the two apart in the checks below.
    const std::string cached = platform::FileUtils::getInstance().getWritablePath() + "pacakge_banner_1.png";
    EXPECT_EQ(requestsTo(kBannerAddress), 1u);
    EXPECT_EQ(popup->getBannerImage()->getFileName(), cached);
    EXPECT_FALSE(popup->getBannerSpinner()->isVisible());
    EXPECT_EQ(popup->getBannerLayer()->getOpacity(), 255);

    // Another tab and back: the current copy answers without a new request.
    popup->onClick_Tap(popup->getTabButtons()[PackagePopup::TAP_WEEKLY]);
    // Returning to the daily tab asks for the same banner again. The count staying at 1 shows that
    // the cached file answered, and the wait covers a cover raised by either tab change.
    popup->onClick_Tap(popup->getTabButtons()[PackagePopup::TAP_DAILY]);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(requestsTo(kBannerAddress), 1u);
    EXPECT_EQ(popup->getBannerImage()->getFileName(), cached);
}

TEST_F(PackagePopupBannerTest, TheCoverStaysUpUntilASlowPictureArrives) {
    setTexts({{"banner_daily", kBannerAddress}});
    const std::string png =
        platform::FileUtils::getInstance().getContents(resources.writePng("picture.png", 4, 2)).value_or("");
    transport->script(kBannerAddress, {200, png, ""});
    // Wraps the scripted transport, so the answer is still the scripted one but does not arrive
    // until release() is called.
    auto held = std::make_shared<support::HeldTransport>(transport, kBannerAddress);
    platform::HttpClient::getInstance().setTransport(held);
    // A failed ASSERT returns from the test early, so the clean-up sits in a destructor. It
    // releases the held request first and then gives the client its scripted transport back; the
    // other way round, a request could still be waiting in a transport the client has dropped.
    struct PutBack {
        std::shared_ptr<support::HeldTransport> held;
        std::shared_ptr<support::ScriptedTransport> scripted;
        ~PutBack() {
            held->release();
            platform::HttpClient::getInstance().setTransport(scripted);
        }
    } putBack{held, transport};

    PackagePopup* popup = openShop(PackagePopup::TAP_DAILY);
    ASSERT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    // Waits until the request has really reached the held transport. Without this the steps below
    // could pass before there was a request to hold.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return held->isWaiting(); }));
    // Lets twelve seconds of scene time pass with the answer held, which shows that the cover does
    // not lift on elapsed time alone within that span.
    stepSeconds(12.0f);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the picture is still on its way";
    EXPECT_TRUE(popup->getBannerSpinner()->isVisible());

    // PutBack calls release() once more at the end of the test, so a second call has to stay
    // harmless.
    held->release();
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(popup->getBannerImage()->getFileName(),
              platform::FileUtils::getInstance().getWritablePath() + "pacakge_banner_1.png");
    EXPECT_EQ(popup->getBannerLayer()->getOpacity(), 255);
}

TEST_F(PackagePopupBannerTest, ABannerTextWithoutASchemeIsNotAskedOfTheGameServerAndLiftsTheCover) {
    setTexts({{"banner_daily", "banners/banner_daily.png"}});
    const std::string png =
        platform::FileUtils::getInstance().getContents(resources.writePng("picture.png", 4, 2)).value_or("");
    // Scripts a good answer at the address that joining the text to the game server would give.
    // Such a request would then succeed and be counted, which gives the zero below its meaning.
    transport->script("http://game.test/banners/banner_daily.png", {200, png, ""});
    PackagePopup* popup = openShop(PackagePopup::TAP_DAILY);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(requestsTo("http://game.test/banners/banner_daily.png"), 0u);
    // The cached name must not appear either, as that would mean a picture had been stored for
    // this text.
    EXPECT_NE(popup->getBannerImage()->getFileName(),
              platform::FileUtils::getInstance().getWritablePath() + "pacakge_banner_1.png");
}

TEST_F(PackagePopupBannerTest, EachTabWritesItsOwnBannerTextsWhereItsPictureLeavesRoom) {
    struct Line {
        const char* key;  // null: hidden
        platform::Vec2 anchor;
        platform::Vec2 at;
    };
    const platform::Vec2 topLeft(0.0f, 1.0f);
    const platform::Vec2 topRight(1.0f, 1.0f);
    const platform::Vec2 middle(0.5f, 0.5f);
    const platform::Vec2 middleLeft(0.0f, 0.5f);
    const Line hidden{nullptr, {}, {}};
    struct Case {
        int tab;
        Line title;
        Line text;
        Line note;
    };
    // Rows hold the title, text and note expected for a tab. The anchor decides how a text grows:
    // the weekly lines end at x 660 and run left, most others start at x 30, and the level tab
    // centres three lines on x 150.
    const Case cases[] = {
        {PackagePopup::TAP_SUBSCRIPTION, {"common_3028", topLeft, {30, 220}}, {"common_3029", topLeft, {30, 145}}, hidden},
        {PackagePopup::TAP_DAILY, {"daily_package_name", topLeft, {30, 220}}, {"daily_package_contents", topLeft, {30, 145}},
         hidden},
        {PackagePopup::TAP_WEEKLY, {"package_special_limit_art_4", topRight, {660, 220}},
         {"package_special_limit_art_4_bottom", topRight, {660, 145}}, hidden},
        {PackagePopup::TAP_MONTHLY, {"package_special_limit_art_3", topLeft, {30, 220}},
         {"package_special_limit_art_3_bottom", topLeft, {30, 145}}, hidden},
        {PackagePopup::TAP_LEVEL, {"package_special_art_1", middle, {150, 210}},
         {"package_special_art_1_bottom", middle, {150, 153}}, {"package_special_art_1_bottom_1", middle, {150, 95}}},
        {PackagePopup::TAP_COSTUME, hidden, hidden, hidden},
        {PackagePopup::TAP_SPECIAL_EVENT_1, hidden, hidden, hidden},
        {PackagePopup::TAP_SPECIAL_EVENT_3, {"package_special_item", middleLeft, {30, 210}},
         {"package_special_item_bottom", middleLeft, {30, 140}}, hidden},
    };
    std::vector<std::pair<const char*, const char*>> texts;
    // Uses each key as its own text, so a label's string shows directly which key the popup looked
    // up.
    for (const Case& c : cases)
        for (const Line& line : {c.title, c.text, c.note})
            if (line.key != nullptr) texts.emplace_back(line.key, line.key);
    Language::TextTable table = testing_support::currentTexts();
    for (const auto& [key, text] : texts) table[key] = text;
    Language::SetTextTable(0, table);
    // A level package still for sale keeps the level tab.
    auto* level = new InfoWeekPackage();
    level->setPackageIdx(750001);
    level->setSellCount(1);
    GameManager::getInstance().packages().levelList.adopt(level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        PackagePopup* popup = openShop(c.tab);
        // Pairs labels with lines in the order title, text, note, so one loop can check the three
        // of them.
        const std::pair<const ZubNode::ZubLabel*, Line> labels[] = {
            {popup->getBannerTitle(), c.title}, {popup->getBannerText(), c.text}, {popup->getBannerNote(), c.note}};
        for (const auto& [label, line] : labels) {
            EXPECT_EQ(label->isVisible(), line.key != nullptr);
            // A hidden line has a null key and no expected place, so its string, anchor and
            // position are not compared.
            if (line.key == nullptr) continue;
            EXPECT_EQ(label->getString(), line.key);
            EXPECT_EQ(label->getAnchorPoint(), line.anchor) << line.key;
            EXPECT_EQ(label->getPosition(), line.at) << line.key;
        }
        popup->hidePopup();
    }
}

TEST_F(PackagePopupBannerTest, TheCountdownSitsByTabAndReadsTheTabsTimer) {
    // Timer 4 feeds the daily tab, whose text is checked below against the same 90000.
    UserInfo::getInstance().setTimer(4, 90000, 0, 0);
    // A special group whose bonus type has rows, for the mileage place.
    auto* package = new InfoWeekPackage();
    package->setPackageIdx(760001);
    package->setSpecialPackage(7);
    // The special package number 7 matches the bonus row's package type 7 below; that match ties
    // the group to its bonus rows.
    GameManager::getInstance().packages().specialEvent1List.adopt(package);
    auto* bonus = new InfoSpecialPackage();
    bonus->setPackageType(7);
    bonus->setBuyCount(1);
    GameManager::getInstance().packages().specialPackageList.adopt(bonus);
    // A level package still for sale keeps the level tab.
    auto* level = new InfoWeekPackage();
    level->setPackageIdx(750001);
    level->setSellCount(1);
    GameManager::getInstance().packages().levelList.adopt(level);
    // For a hidden box y is just a filler and is not checked. The first special event tab places
    // the box high, at 273.6, because its group has bonus rows.
    const struct {
        int tab;
        bool shown;
        float y;
    } cases[] = {
        {PackagePopup::TAP_SUBSCRIPTION, false, 0.0f},
        {PackagePopup::TAP_LEVEL, false, 0.0f},
        {PackagePopup::TAP_COSTUME, false, 0.0f},
        {PackagePopup::TAP_DAILY, true, 24.32f},
        {PackagePopup::TAP_WEEKLY, true, 24.32f},
        {PackagePopup::TAP_SPECIAL_EVENT_1, true, 273.6f},
        {PackagePopup::TAP_SPECIAL_EVENT_2, true, 24.32f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        PackagePopup* popup = openShop(c.tab);
        EXPECT_EQ(popup->getTimerBox()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(popup->getTimerBox()->getPositionX(), 689.92f);
            EXPECT_FLOAT_EQ(popup->getTimerBox()->getPositionY(), c.y);
        }
        if (c.tab == PackagePopup::TAP_DAILY) {
            // The expected string is the "ends in %s" text from setTexts() filled with the
            // formatted time.
            EXPECT_EQ(popup->getTimerLabel()->getString(),
                      "ends in " + ZubUtils::convertNumberToTime(90000, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
        }
        popup->hidePopup();
        // Lets this shop's loading cover lift before the next case opens another one, so the cases
        // do not overlap.
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    }
    // The special limited tab follows its timing package's timer.
    PackagePopup* limited = PackagePopup::create(PackagePopup::TAP_SPECIAL_LIMIT, true);
    GameSceneUI::getInstance()->addPopup(limited, false);
    limited->showPopup(PackagePopup::TAP_SPECIAL_LIMIT, true);
    EXPECT_TRUE(limited->getTimerBox()->isVisible());
    EXPECT_FLOAT_EQ(limited->getTimerBox()->getPositionY(), 279.68f);
}

}  // namespace
