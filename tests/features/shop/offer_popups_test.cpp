/*
 * Drives two limited-time shop popups through a real scene and checks what the player would see,
 * what is stored and what goes over the wire. The first fixture puts timed offers and their
 * matching limit packages into the global package tables, the second a single pay-back record with
 * its package and day rewards. Tests then open a popup, press its handlers directly and pump the
 * main thread until a scripted HTTP reply has taken effect. The tables, user info, attribution log
 * and popup manager are shared singletons, so fixtures fill them before opening the scene and
 * tests check them afterwards. Replies are scripted before the action that sends the request.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/ruby_back_package_popup.h"
#include "features/shop/shop_fixture.h"
#include "features/shop/timing_package_popup.h"
#include "package_generated.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/core/ref_ptr.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "shop_generated.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The limited-time offers over the HUD, their images served by the scripted transport.
class TimingOfferPopupTest : public shop_test::ShopTest {
protected:
    // The base fixture comes first because it provides the resources and transport used below, and
    // the scene opens last so that it finds the pictures and texts already in place.
    void SetUp() override {
        ShopTest::SetUp();
        // The bytes of a real PNG are kept so addOffer can serve them as the body of an image
        // reply. A failed read leaves an empty string, and the waits for a drawn image would then
        // not be met.
        png = platform::FileUtils::getInstance().getContents(resources.writePng("offer_art.png", 8, 4)).value_or("");
        platform::AttributionKit::getInstance().reset();
        for (const char* dot : {"res/ui/common/common_order_1.png", "res/ui/common/common_order_2.png"})
            resources.writePng(dot, 20, 20);
        // The current table is copied and extended, so texts set by the base fixture stay
        // available next to the added one.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_299"] = "COMMON_299";
        Language::SetTextTable(0, texts);
        openScene();
    }
    // The attribution kit is a process-wide singleton, so its events are cleared on both sides of
    // a test. Otherwise a check that no event was logged would depend on which test ran before.
    void TearDown() override {
        platform::AttributionKit::getInstance().reset();
        ShopTest::TearDown();
    }

    static std::string imageUrl(int idx) { return "http://img.test/offer_" + std::to_string(idx) + ".png"; }
    // Builds an offer whose visible values follow from its index: index 5 gives a rate of 50 and
    // the image offer_5.png. The timer is in seconds. The list adopts the object, and the returned
    // pointer lets a test change the timer or image address later.
    InfoNewTimingPackage* addOffer(int idx, int packageId, std::uint32_t timer) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setPackageID(packageId);
        offer->setTimer(timer);
        offer->setRate(idx * 10);
        // The line break is deliberate: the popup is expected to show it as a space, "Offer 5".
        offer->setName("Offer\n" + std::to_string(idx));
        offer->setImgCDN(imageUrl(idx));
        GameManager::getInstance().packages().newTimingPackageList.adopt(offer);
        // Scripted along with the offer, so opening its popup can finish the download without
        // further setup.
        transport->script(imageUrl(idx), {200, png, ""});
        return offer;
    }
    // Adds the package that an offer refers to by package id; the two must use the same number.
    // The position in rewardTypes decides the item slot, and a type of 0 stands for an empty slot.
    static InfoWeekPackage* addLimit(int packageIdx, std::vector<int> rewardTypes = {1}) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(packageIdx);
        package->setPackageType(PackageTables::kSpecialLimitType);
        package->setSellCount(1);
        for (std::size_t k = 0; k < rewardTypes.size(); ++k) {
            // Item slots count from 1 while the vector counts from 0, so the first reward goes to
            // slot 1 with item index 101.
            const int n = static_cast<int>(k) + 1;
            package->setItemType(n, rewardTypes[k]);
            package->setItemIdx(n, rewardTypes[k] != 0 ? 100 + n : 0);
            package->setItemCount(n, 1);
        }
        GameManager::getInstance().packages().specialLimitList.adopt(package);
        return package;
    }
    // Counts the requests sent so far for the offer's default address. A test that changes the
    // address has to count for itself.
    std::size_t imageRequests(int idx) const {
        std::size_t found = 0;
        for (const platform::HttpTransfer& transfer : sent()) found += transfer.url == imageUrl(idx) ? 1 : 0;
        return found;
    }
    // Gives null when no popup is listed under that name or it has another type, so callers check
    // the result before using it.
    static TimingPackagePopup* shownOffer() {
        return dynamic_cast<TimingPackagePopup*>(GameSceneUI::getInstance()->getPopup(TimingPackagePopup::kName));
    }
    // Waits until the offer's image has been drawn into its popup.
    static bool imageDrawn(const TimingPackagePopup* popup) {
        // The file name of the back image stays empty until the picture is applied, which makes it
        // the signal to wait for. The popup is captured as a raw pointer and must outlive the
        // wait.
        return support::pumpMainThreadUntil(
            [popup] { return !popup->getBackImage()->getFileName().empty(); });
    }
    static float W() { return platform::Director::getInstance()->getVisibleSize().width; }

    std::string png;
};

// Follows the first opening through download, storage and drawing, then opens the same offer again
// to show that the second popup is served from the stored file.
TEST_F(TimingOfferPopupTest, AnAutomaticOpeningLogsTheOfferAndFetchesItsImageOnce) {
    addOffer(5, 900, 600);
    addLimit(900);
    GameScene::getInstance()->createTimingPackagePopup(900, true);
    TimingPackagePopup* popup = shownOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getIsAutoOpen());
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "m_timing101_05"), events.end());

    ASSERT_TRUE(imageDrawn(popup));
    // The offer index is part of both the file name and the settings key. The setting holds the
    // address the file came from, and the literals must match the popup's own spelling letter for
    // letter.
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "ui_pacakge_back_5.png";
    EXPECT_EQ(popup->getBackImage()->getFileName(), path);
    EXPECT_TRUE(platform::FileUtils::getInstance().isFileExist(path));
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("ui_pacakge_back_5"), imageUrl(5));
    EXPECT_EQ(popup->getNameLabel()->getString(), "Offer 5");
    EXPECT_EQ(popup->getRateLabel()->getString(), "50%");

    // Opened again, the stored copy answers: no second request.
    GameScene::getInstance()->createTimingPackagePopup(900, true);
    TimingPackagePopup* again = shownOffer();
    ASSERT_NE(again, popup);
    // No pumping happens before this check: with a stored copy the image has to be in place as
    // soon as the popup is created.
    EXPECT_EQ(again->getBackImage()->getFileName(), path);
    EXPECT_EQ(imageRequests(5), 1u);
}

TEST_F(TimingOfferPopupTest, AnImageIsFetchedAndRememberedAtItsTableAddressAsGiven) {
    InfoNewTimingPackage* offer = addOffer(7, 900, 600);
    // The shipped table's form.
    const std::string address = "http://banners.example.test/offer/timing_7.png";
    offer->setImgCDN(address);
    // The address set by addOffer is replaced, so the new one needs its own scripted reply.
    transport->script(address, {200, png, ""});
    addLimit(900);
    GameScene::getInstance()->createTimingPackagePopup(900, true);
    TimingPackagePopup* popup = shownOffer();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(imageDrawn(popup));
    EXPECT_EQ(popup->getBackImage()->getFileName(),
              platform::FileUtils::getInstance().getWritablePath() + "ui_pacakge_back_7.png");
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("ui_pacakge_back_7"), address);
    std::size_t fetched = 0;
    // imageRequests looks for the default address, so the requests for this one are counted here.
    for (const platform::HttpTransfer& transfer : sent()) fetched += transfer.url == address ? 1 : 0;
    EXPECT_EQ(fetched, 1u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TimingOfferPopupTest, TheCountdownFollowsTheOfferAndHidesThePopupAtZero) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives the label 01:02:05 after one
    // frame and 01:02:04 a second later.
    InfoNewTimingPackage* offer = addOffer(5, 900, 3725);
    addLimit(900);
    GameScene::getInstance()->createTimingPackagePopup(900, true);
    TimingPackagePopup* popup = shownOffer();
    ASSERT_NE(popup, nullptr);
    // The popup is removed from the scene further down; this reference keeps it alive so its
    // parent can still be read.
    platform::RefPtr<TimingPackagePopup> held(popup);
    stepSeconds(1.0f / 60.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "01:02:05");
    stepSeconds(1.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "01:02:04");
    offer->setTimer(0);
    // A single frame is enough: the popup must react to the zero at once, not at the next full
    // second.
    platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ(popup->getParent(), nullptr) << "hidden, and so removed, in that frame";
    EXPECT_EQ(shownOffer(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Three offers are opened at the last one, so that one step to the right and one to the left both
// cross an end of the list. The cursor counts from 0 and follows the order in which the offers
// were added.
TEST_F(TimingOfferPopupTest, PagingWrapsAroundTheListAndTheImageRedrawsDotsAndRewards) {
    addOffer(1, 901, 100);
    addOffer(2, 902, 200);
    addOffer(3, 903, 300);
    addLimit(901, {1, 1, 1});
    addLimit(902);
    // Only the first three slots hold a reward; the two zeros must not produce visible cells.
    addLimit(903, {1, 2, 3, 0, 0});
    GameScene::getInstance()->createTimingPackagePopup(903, true);
    ASSERT_EQ(GameSceneUI::getInstance()->getTimingPackageCount(), 3);
    TimingPackagePopup* popup = shownOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCursor(), 2);
    ASSERT_TRUE(imageDrawn(popup));
    // Dots stand 40 apart. For three of them the first is 45 left of the centre and the last 35
    // right of it.
    const std::vector<float> dotXs = {W() * 0.5f - 45.0f, W() * 0.5f - 5.0f, W() * 0.5f + 35.0f};
    // Looks the dot up by tag at every call, so the checks read its current picture instead of one
    // captured earlier.
    const auto dot = [popup](int i) {
        return popup->getContentNode()->getChildByTag<platform::Sprite>(TimingPackagePopup::kDotTag + i);
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(dot(i), nullptr);
        EXPECT_FLOAT_EQ(dot(i)->getPositionX(), dotXs[static_cast<std::size_t>(i)]);
        EXPECT_EQ(dot(i)->getFileName(), i == 2 ? "res/ui/common/common_order_2.png" : "res/ui/common/common_order_1.png");
    }
    std::vector<float> cellXs;
    // Every reward cell has to exist even when unused, since empty slots are hidden rather than
    // left out. Only the visible ones are collected for the position check.
    for (int i = 0; i < TimingPackagePopup::kShownRewards; ++i) {
        platform::Node* cell = popup->getContentNode()->getChildByTag(TimingPackagePopup::kRewardTag + i);
        ASSERT_NE(cell, nullptr);
        if (cell->isVisible()) cellXs.push_back(cell->getPositionX());
    }
    // Three visible rewards are centred with a spacing of 120, so the middle one sits exactly at
    // half the width.
    EXPECT_EQ(cellXs, (std::vector<float>{W() * 0.5f - 120.0f, W() * 0.5f, W() * 0.5f + 120.0f}));

    // The step from 2 goes past the end and lands on 0. Cursor and package id change at once,
    // while the dots follow only when the new image is drawn, hence the wait below.
    popup->onClick_Right(nullptr);
    EXPECT_EQ(popup->getCursor(), 0);
    EXPECT_EQ(popup->getPackageId(), 901);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return dot(0)->getFileName() == "res/ui/common/common_order_2.png"; }));
    EXPECT_EQ(dot(2)->getFileName(), "res/ui/common/common_order_1.png");
    // The opposite wrap: one step left of 0 is the last offer, index 2.
    popup->onClick_Left(nullptr);
    EXPECT_EQ(popup->getCursor(), 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return dot(2)->getFileName() == "res/ui/common/common_order_2.png"; }));

    // Offers that ran out shrink the list: the cursor comes back inside it at the next turn, and
    // the dot lit past the list's new end goes out.
    GameManager::getInstance().packages().GetInfoNewTimingPackage(902)->setTimer(0);
    GameManager::getInstance().packages().GetInfoNewTimingPackage(903)->setTimer(0);
    // Applies the expired timers to the scene's list, which drops from three offers to one. The
    // popup's cursor still stands at 2 at this point, outside the new list.
    GameSceneUI::getInstance()->checkEventButton();
    ASSERT_EQ(GameSceneUI::getInstance()->getTimingPackageCount(), 1);
    popup->onClick_Right(nullptr);
    EXPECT_EQ(popup->getCursor(), 0);
    EXPECT_EQ(popup->getPackageId(), 901);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return dot(0)->getFileName() == "res/ui/common/common_order_2.png"; }));
    EXPECT_EQ(dot(2)->getFileName(), "res/ui/common/common_order_1.png");
}

TEST_F(TimingOfferPopupTest, BuyingEquipmentWithoutBagRoomAsksForRoomFirst) {
    addOffer(5, 900, 600);
    // Two rewards of type 5 meet a bag of base 1 with no extra room, so the purchase press must
    // end in the room alert.
    addLimit(900, {5, 5, 1});
    UserInfo& user = UserInfo::getInstance();
    user.inventoryBase = 1;
    user.inventoryExtra = 0;
    // As the event button opens it.
    TimingPackagePopup* popup = TimingPackagePopup::create(900, false);
    GameSceneUI::getInstance()->addPopup(popup, true);
    EXPECT_FALSE(popup->getIsAutoOpen());
    // Only an opening marked as automatic is logged. The log was cleared in SetUp, so an empty
    // list proves that this opening added nothing.
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty());
    popup->onClick_Btn(popup->getPurchaseButton());
    EXPECT_EQ(alertText(), "COMMON_1017/COMMON_299");
}

// Covers the order hide, foreign cover, late image, second popup. The loading cover belongs to
// whoever raised it last, so a late reply may not lower it, and the picture may not land in the
// old popup or the new one.
TEST_F(TimingOfferPopupTest, APopupGoneBeforeItsImageLowersItsCoverAtOnceAndTheLateImageTouchesNothing) {
    addOffer(5, 900, 600);
    addOffer(6, 901, 700);
    addLimit(900);
    addLimit(901);
    GameScene::getInstance()->createTimingPackagePopup(900, false);
    // Held so the popup can still be compared and hidden safely after it has left the scene; a raw
    // pointer could dangle by then.
    platform::RefPtr<TimingPackagePopup> first(shownOffer());
    ASSERT_NE(first.get(), nullptr);
    // A removed popup lets go of its children: its picture is held here to see what the late
    // image did to it.
    platform::RefPtr<platform::Sprite> firstImage(first->getBackImage());
    ASSERT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    first->hidePopup();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "nothing waits for the picture any more";
    // A cover another request raises before the late image comes stays up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The request of the hidden popup is still sent. Waiting for it first, then settling the main
    // thread, makes sure the late reply has been handled before the cover is checked.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return imageRequests(5) == 1; }));
    support::settleMainThread();
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    // The test raised this cover itself, so it has to take it down before the next popup shows its
    // own.
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameScene::getInstance()->createTimingPackagePopup(901, false);
    TimingPackagePopup* second = shownOffer();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first.get());
    ASSERT_TRUE(imageDrawn(second));
    // The count for the first offer is still 1, so opening the second offer did not ask for the
    // first image again.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return imageRequests(5) == 1 && !PopupManager::getInstance()->isLoadingPopup(); }));
    stepSeconds(0.1f);
    // The first picture was never given a file, although its bytes arrived.
    EXPECT_TRUE(firstImage->getFileName().empty());
    EXPECT_EQ(second->getName(), TimingPackagePopup::kName);
    EXPECT_EQ(second->getRateLabel()->getString(), "60%");
    EXPECT_EQ(second->getBackImage()->getFileName(),
              platform::FileUtils::getInstance().getWritablePath() + "ui_pacakge_back_6.png");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// The pay-back popup over one record with five days of rewards.
class PayBackPopupTest : public shop_test::ShopTest {
protected:
    static constexpr int kPayBack = 7;
    static constexpr int kPackage = 950;
    // Builds three linked records before the scene opens: the pay-back record names the package by
    // kPackage and the day rewards by pay index 3. If either link fails, the popup closes itself,
    // as a later test shows.
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_458"] = "ends in %s";
        texts["common_152"] = "day %d";
        texts["common_168"] = "%dd %dh %dm";
        // These texts are set to their own key in capitals, so a check can tell by the text which
        // key was shown: common_699 appears as COMMON_699.
        for (const char* key : {"common_699", "common_989", "common_1135", "str_pirupub_64", "common_2028"}) {
            std::string shown = key;
            // toupper is defined only for values that fit an unsigned char, so the letter is cast
            // before the call and back after it.
            for (char& letter : shown) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            texts[key] = shown;
        }
        Language::SetTextTable(0, texts);
        PackageTables& packages = GameManager::getInstance().packages();
        record = new InfoRubyPayBack();
        record->setIdx(kPayBack);
        record->setPackageId(kPackage);
        record->setPayIdx(3);
        packages.rubyPayBackList.adopt(record);
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(kPackage);
        package->setPackageType(302);
        package->setSellCount(1);
        package->setPriceAos("9.99");
        package->settle();
        // Two items are filled, so the third content cell of the popup has nothing to show and
        // stays hidden.
        for (int n = 1; n <= 2; ++n) {
            package->setItemType(n, 1);
            package->setItemIdx(n, n);
            package->setItemCount(n, 100);
        }
        packages.rubyBackList.adopt(package);
        auto* reward = new InfoRubyPayBackReward();
        reward->setIdx(3);
        // Days run from 1 to 5 and the amount grows by 10 a day, so day 3 gives 30.
        for (int day = 1; day <= 5; ++day) reward->setDayReward(InfoRubyPayBackReward::Day{day, 1, 1, day * 10});
        packages.rubyPayBackRewardList.adopt(reward);
        openScene();
    }

    // Puts the record into a bought state. The received days are cleared before the new ones are
    // added, so a test can call this again for its next case without keeping old days.
    void bought(std::uint32_t day, std::vector<int> received) {
        record->setIsBuying(true);
        record->setDays(day);
        record->clearReceivedDays();
        for (int one : received) record->addReceivedDay(one);
    }
    // Creates a popup over the shared record and adds it to the scene UI. The pointer is not an
    // owning one; a test that looks at the popup after hiding it holds a RefPtr.
    RubyBackPackagePopup* open() {
        RubyBackPackagePopup* popup = RubyBackPackagePopup::create(record);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // Scripts the server's answer to a claim: the result code, the day number and the full list of
    // received days. The lambda captures by value, so it does not depend on the arguments staying
    // alive.
    void scriptClaim(int result, std::uint32_t day, std::vector<int> received) {
        transport->script("http://game.test/v0/npc/shop/rewardLimitPackagePayBack",
                          {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                               // The vector is finished before the reply table is begun, because
                               // FlatBuffers does not allow one to be built inside an open table.
                               const auto list = fbb.CreateVector(received);
                               return proto::Createproto_rewardLimitPackagePayBackReply(fbb, result, day, list);
                           }),
                           ""});
    }
    // Turns the visible marks back into day numbers: mark 0 is day 1. The result is in rising
    // order, ready to compare with a list of received days.
    static std::vector<int> markedDays(const RubyBackPackagePopup* popup) {
        std::vector<int> days;
        for (int d = 1; d <= RubyBackPackagePopup::kDays; ++d)
            if (popup->getDayMarks()[static_cast<std::size_t>(d - 1)]->isVisible()) days.push_back(d);
        return days;
    }
    static float dayX(const RubyBackPackagePopup* popup, int day) {
        return popup->getDayCells()[static_cast<std::size_t>(day - 1)]->getPositionX();
    }
    static std::string buttonText(const RubyBackPackagePopup* popup) { return popup->getGetButton()->label->getString(); }

    // Owned by rubyPayBackList, which adopted it in SetUp; the fixture only keeps the pointer to
    // change its state.
    InfoRubyPayBack* record = nullptr;
};

// A claim is open while fewer days were received than have passed, and it goes to the day after
// the last received one. On day 3 with only day 1 received the claim is day 2, not 3. With days 1
// to 3 received the button is off and day 4 is marked as next; after all five there is no next
// day.
TEST_F(PayBackPopupTest, TheBoughtStatesMarkTheClaimDayOrTheNextOne) {
    struct Case {
        std::uint32_t day;
        std::vector<int> received;
        bool enabled;
        int today;  // 0: hidden
        int next;   // 0: hidden
    };
    for (const Case& c : {Case{3, {1, 2}, true, 3, 0}, Case{3, {1}, true, 2, 0}, Case{3, {1, 2, 3}, false, 0, 4},
                          Case{5, {1, 2, 3, 4, 5}, false, 0, 0},
                          // Past the last listed day the sixth is still today's claim; its mark stays over the
                          // last cell.
                          Case{6, {1, 2, 3, 4, 5}, true, 6, 0},
                          // A day number past the signed range still claims the next day in order.
                          Case{0x80000003u, {1, 2}, true, 3, 0}}) {
        SCOPED_TRACE(c.day * 100 + static_cast<int>(c.received.size()));
        bought(c.day, c.received);
        RubyBackPackagePopup* popup = open();
        EXPECT_FALSE(popup->getTimeBox()->isVisible());
        EXPECT_EQ(buttonText(popup), "COMMON_699");
        EXPECT_EQ(popup->getGetButton()->isEnabled(), c.enabled);
        EXPECT_EQ(markedDays(popup), (c.received.size() > 5 ? std::vector<int>{1, 2, 3, 4, 5} : c.received));
        EXPECT_EQ(popup->getTodayMark()->isVisible(), c.today != 0);
        EXPECT_EQ(popup->getNextMark()->isVisible(), c.next != 0);
        if (c.today != 0) {
            EXPECT_EQ(popup->getClaimDay(), c.today);
            // There are only five cells, so claim day 6 is compared with the position of cell 5.
            EXPECT_FLOAT_EQ(popup->getTodayMark()->getPositionX(), dayX(popup, std::min(c.today, 5)));
        }
        if (c.next != 0) { EXPECT_FLOAT_EQ(popup->getNextMark()->getPositionX(), dayX(popup, std::min(c.next, 5))); }
        EXPECT_TRUE(popup->getContentMarks()[0]->isVisible());
        // The package has two items, and the third cell must be hidden instead of drawn empty.
        EXPECT_FALSE(popup->getContentCells()[2]->isVisible());
        popup->hidePopup();
    }
}

TEST_F(PayBackPopupTest, ASuccessfulClaimStoresTheDaysAlertsAndRedraws) {
    bought(3, {1, 2});
    RubyBackPackagePopup* popup = open();
    scriptClaim(127, 3, {1, 2, 3});
    popup->onClick_Get(popup->getGetButton());
    // The record changes only when the reply has been handled, so the wait is on it and not on the
    // request being sent.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return record->getReceivedDay() == 3; }));
    const std::vector<platform::HttpTransfer> claims = sent();
    ASSERT_FALSE(claims.empty());
    // The decoded message points into the body bytes, so claims has to stay alive while asked is
    // read.
    const auto* asked = flatbuffers::GetRoot<proto::proto_rewardLimitPackagePayBack>(claims.back().body.data());
    // Drops a query string if there is one. Without a question mark find returns npos and the
    // whole address is kept.
    EXPECT_EQ(claims.back().url.substr(0, claims.back().url.find('?')),
              "http://game.test/v0/npc/shop/rewardLimitPackagePayBack");
    EXPECT_EQ(asked->pay_back_index(), 7u);
    EXPECT_EQ(asked->day(), 3u);
    EXPECT_EQ(alertText(), "COMMON_1017/COMMON_989");
    // A successful claim also raises the gift count and the mail alarm, outside the popup itself.
    EXPECT_EQ(UserInfo::getInstance().getExistGift(), 1);
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_FALSE(popup->getGetButton()->isEnabled());
    EXPECT_TRUE(popup->getNextMark()->isVisible());
    EXPECT_FLOAT_EQ(popup->getNextMark()->getPositionX(), dayX(popup, 4));
    EXPECT_EQ(markedDays(popup), (std::vector<int>{1, 2, 3}));
}

TEST_F(PayBackPopupTest, RefusedClaimsNameTheirReasonAndChangeNothing) {
    struct Case {
        int result;
        const char* toast;
    };
    // The first two codes have a text of their own; a code without one falls back to a toast with
    // its number, "error 7".
    for (const Case& c : {Case{51, "STR_PIRUPUB_64"}, Case{106, "COMMON_1135"}, Case{7, "error 7"}}) {
        SCOPED_TRACE(c.result);
        bought(3, {1, 2});
        RubyBackPackagePopup* popup = open();
        const std::size_t before = sent().size();
        // The refusal carries a different day and a longer list on purpose. If the popup stored
        // them in spite of the result code, the record checks below would fail.
        scriptClaim(c.result, 9, {1, 2, 3, 4});
        popup->onClick_Get(popup->getGetButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return toastText() == c.toast; }));
        EXPECT_GT(sent().size(), before);
        EXPECT_EQ(record->getReceivedDays(), (std::vector<int>{1, 2}));
        EXPECT_EQ(record->getDays(), 3u);
        EXPECT_TRUE(popup->getGetButton()->isEnabled());
        popup->hidePopup();
        stepSeconds(3.0f);
    }
}

TEST_F(PayBackPopupTest, AClaimWithoutAnAnswerTakesItsLoadingCoverDownAndChangesNothing) {
    // A complete and successful reply is the starting point for the unanswered cases. Had it been
    // accepted, day 3 would show up in the record.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_rewardLimitPackagePayBackReply(fbb, 127, 3, fbb.CreateVector(std::vector<int>{1, 2, 3}));
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        bought(3, {1, 2});
        RubyBackPackagePopup* popup = open();
        transport->script("http://game.test/v0/npc/shop/rewardLimitPackagePayBack", {c.reply.status, c.reply.body, ""});
        // Requests from earlier cases stay in the list, so the wait below compares with this count
        // instead of with zero.
        const std::size_t before = sent().size();
        popup->onClick_Get(popup->getGetButton());
        // The cover goes up with the press itself, before anything was pumped. The test then waits
        // for the request and afterwards for the cover to come down.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sent().size() > before; }));
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        EXPECT_EQ(record->getReceivedDays(), (std::vector<int>{1, 2}));
        EXPECT_TRUE(popup->getGetButton()->isEnabled());
        EXPECT_EQ(popup->getClaimDay(), 3);
        popup->hidePopup();
        stepSeconds(3.0f);
    }
}

TEST_F(PayBackPopupTest, AMissingPackageOrDayRecordToastsAndClosesThePopup) {
    const struct {
        const char* what;
        int packageId;
        // Each case breaks one link only: package 951 is in no list, and pay index 4 has no day
        // rewards, while the other value stays valid.
        int payIdx;
    } cases[] = {{"no package", kPackage + 1, 3}, {"no day rewards", kPackage, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record->setPackageId(c.packageId);
        record->setPayIdx(c.payIdx);
        // The popup closes itself while being added, so a reference is held across the call.
        platform::RefPtr<RubyBackPackagePopup> popup(RubyBackPackagePopup::create(record));
        GameSceneUI::getInstance()->addPopup(popup.get(), true);
        EXPECT_EQ(toastText(), "COMMON_2028");
        const PopupBase* listed = GameSceneUI::getInstance()->getPopup(RubyBackPackagePopup::kName);
        // Both ends of closing are accepted: already out of the list, or still listed but moved to
        // the hidden order.
        EXPECT_TRUE(listed == nullptr || listed->getLocalZOrder() == PopupBase::kHiddenZOrder);
        stepSeconds(3.0f);
    }
}

TEST_F(PayBackPopupTest, TheContentsBoxStretchesOnlyBetweenItsFramedEdges) {
    // The picture's frame: 20 at the sides, 86 at the top and bottom, around a 640 by 180 middle.
    resources.writePng("res/ui/event/event_list_bg_5.png", 680, 352);
    RubyBackPackagePopup* popup = open();
    const auto* box = dynamic_cast<const platform::Scale9Sprite*>(popup->getContentCells()[0]->getParent());
    ASSERT_NE(box, nullptr);
    const std::array<platform::Rect, 9> slices = box->getSliceRects();
    EXPECT_EQ(slices[0].size, platform::Size(20.0f, 86.0f)) << "top-left corner";
    EXPECT_EQ(slices[8].size, platform::Size(20.0f, 86.0f)) << "bottom-right corner";
    // Slice 4 is the middle and takes all the stretching: the box size less two sides of 20 and
    // two edges of 86.
    EXPECT_EQ(slices[4].size, platform::Size(box->getContentSize().width - 40.0f, box->getContentSize().height - 172.0f));
}

TEST_F(PayBackPopupTest, ANotBoughtOfferCountsDownAndShowsItsPrice) {
    record->setIsBuying(false);
    // 90000 seconds are one day and one hour, so taking 3600 off below changes the text even at
    // minute precision.
    record->setTimer(90000);
    RubyBackPackagePopup* popup = open();
    const std::string first = "ends in " + ZubUtils::convertNumberToTime(90000.0, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    EXPECT_EQ(popup->getTimeLabel()->getString(), first);
    EXPECT_TRUE(popup->getTimeBox()->isVisible());
    EXPECT_FALSE(popup->getTodayMark()->isVisible());
    EXPECT_FALSE(popup->getNextMark()->isVisible());
    EXPECT_TRUE(markedDays(popup).empty());
    EXPECT_FALSE(popup->getContentMarks()[0]->isVisible());
    // Before purchase the button carries the package's price in place of the claim text.
    EXPECT_EQ(buttonText(popup), GameManager::getInstance().packages().GetPackageRubyBack(kPackage)->getPriceText());
    EXPECT_TRUE(popup->getGetButton()->isEnabled());
    // The main scene lowers the timer; the popup shows it again each second.
    record->setTimer(90000 - 3600);
    stepSeconds(1.0f);
    // The expected text is built from the record's current timer, as the scene may have lowered it
    // further during the step.
    EXPECT_EQ(popup->getTimeLabel()->getString(),
              "ends in " + ZubUtils::convertNumberToTime(static_cast<double>(record->getTimer()), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
    EXPECT_NE(popup->getTimeLabel()->getString(), first);
    // The press does nothing before purchase.
    const std::size_t before = sent().size();
    popup->onClick_Get(popup->getGetButton());
    EXPECT_EQ(sent().size(), before);
}

// The reply has to arrive when its own popup is gone and another one is open over the same record,
// so the second popup is opened before the main thread is pumped.
TEST_F(PayBackPopupTest, AClaimAnsweredAfterItsPopupIsGoneDoesNotRedrawTheNewOne) {
    bought(3, {1, 2});
    RubyBackPackagePopup* first = open();
    platform::RefPtr<RubyBackPackagePopup> held(first);
    scriptClaim(127, 3, {1, 2, 3});
    first->onClick_Get(first->getGetButton());
    first->hidePopup();
    RubyBackPackagePopup* second = open();
    // The second popup was drawn with days 1 and 2 received, so day 3 is still open. If the late
    // reply redrew it, the button would turn off.
    ASSERT_TRUE(second->getGetButton()->isEnabled());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return record->getReceivedDay() == 3; }));
    EXPECT_TRUE(second->getGetButton()->isEnabled()) << "the claim of the first popup drew the second";
    EXPECT_TRUE(first->getGetButton()->isEnabled());
    // The claim itself still counts: the record and the gift count are updated although the popup
    // that sent it is hidden.
    EXPECT_EQ(UserInfo::getInstance().getExistGift(), 1);
}

}  // namespace
