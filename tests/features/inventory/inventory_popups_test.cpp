/*
 * Tests the automatic conversion popup and the popup that extends the bag, from the press through
 * the request to the redrawn screen. Server and rewarded video are both under the tests' control:
 * a scripted transport answers requests and records them, and a test player parks the video's
 * callback until a case calls it with a result. Cases set the player's state, open a popup, call
 * its click handlers or send a touch, and where a request is involved pump the main thread until
 * the reply has been handled. Expectations read text keys, stored switches, recorded requests and
 * the shared player state.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <memory>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "equipment_generated.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/inventory_buy_popup.h"
#include "features/inventory/inventory_fixture.h"
#include "features/inventory/layer_inven.h"
#include "features/town/town_storage_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "platform/net/http_client.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "support/sound_probe.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using inventory_test::InventoryTest;
using Kind = E_AUTO_CONVERSION_TYPE;

constexpr const char* kBagUrl = "http://game.test/v1/user/resource/extraBag";
constexpr int kBagUser = 81;
// The master switch comes first, then one key for each kind. Unset and switched off read alike
// through stored, so the tests also go through this list with hasKey to tell a written key from a
// missing one.
constexpr const char* kAllSwitchKeys[] = {"AUTO_CONVERSION",     "AUTO_CONVERSION_1",   "AUTO_CONVERSION_2",
                                          "AUTO_CONVERSION_101", "AUTO_CONVERSION_102", "AUTO_CONVERSION_103",
                                          "AUTO_CONVERSION_104", "AUTO_CONVERSION_105", "AUTO_CONVERSION_106"};

// The inventory tab's popups on the HUD with the system popups, a recording transport, a held
// rewarded video and texts that show their keys ("%d" where a text is a format).
class InventoryPopupsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1017", "common_611", "common_525", "common_413", "common_393", "common_942",
                                "common_2358", "common_2359", "common_293"})
            texts[key] = key;
        texts["common_297"] = "gems %d";
        texts["common_3089"] = "advert %d";
        texts["common_2484"] = "wait %s";
        texts["common_1004"] = "error %d";
        Language::SetTextTable(0, texts);
        for (const char* image : {"res/ui/common/popup/common_popup_x.png", "res/ui/common/common_btn_ads.png",
                                  "res/ui/common/common_check_1.png"})
            resources.writePng(image, 40, 40);
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        InstallResultPopups();
        // A request without a script gets status -1, so an unexpected one fails at once instead of
        // reaching a network.
        transport->fallback({-1, "", "not scripted"});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
        Global::Instance()->Web()->SetHeaderUserData(kBagUser, 1);
        UserInfo::getInstance().setUserIdx(kBagUser);
        // The callback is stored, not called, so a case decides when the video ends and with what
        // result. The lambda captures nothing, which is why the counter and the parked callback
        // are static members; being static they outlive a case and are reset around it.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++videosAsked;
            pendingVideo = std::move(callback);
        });
        videosAsked = 0;
        platform::AttributionKit::getInstance().reset();
        // advertQuestCount dereferences quest 1036 without a check, so its row has to be there
        // before a case reads the count.
        support::addFarDailyQuest(1036);
    }
    void TearDown() override {
        pendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        platform::AttributionKit::getInstance().reset();
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setTimer(InventoryBuyPopup::kBagAdvertTimer, 0, 0, 0);
        // ADS_INVENTORY_MAXIMUM and the two bag sizes, which openBag also changes, are reset by
        // the base TearDown.
        for (E_SETTING setting : {E_SETTING::BAG_EXTRA_GEM, E_SETTING::BAG_EXTRA_UNIT, E_SETTING::BAG_EXTRA_MAX,
                                  E_SETTING::ADS_INVENTORY_ADDS})
            GameManager::SetSettingValue(setting, 0.0f);
        InventoryTest::TearDown();
    }

    static PopupManager& popups() { return *PopupManager::getInstance(); }
    // Yes is recognised by its button as the sender; null stands for the other answer.
    static void answerAlert(bool yes) {
        popups().alertPopupCB(yes ? popups().getAlertButtonYes() : nullptr);
    }
    std::vector<platform::HttpTransfer> bagRequests() const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            // rfind with start position 0 can match at the beginning alone, so this is a prefix
            // test, and a URL with something appended after kBagUrl still counts.
            if (transfer.url.rfind(kBagUrl, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    static bool byAdvert(const platform::HttpTransfer& transfer) {
        return flatbuffers::GetRoot<proto::proto_extraBag>(transfer.body.data())->by_advert();
    }
    // Base and extra are the new totals, not the amounts added: after openBag(30, 10), a gem
    // extension of 5 is answered with 35 and 10. coolTime is in seconds, so 600 shows as 00:10:00.
    static support::ScriptedTransport::Reply bagReply(int result, int base, int extra, int coolTime = 0) {
        return {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_extraBagReply(fbb, result, 500, base, extra, coolTime);
                }),
                ""};
    }
    static std::int64_t advertQuestCount() {
        return GameManager::getInstance().quests().GetQuestDaily(1036, TODO_QUEST_DAILY_TYPE::DAILY)->getCount();
    }
    static void ownAdvertPass() {
        auto* pass = new InfoShop();
        pass->setIdx(4003);
        pass->setDay(1);
        GameManager::getInstance().shop().shopList.adopt(pass);
    }

    // --- automatic conversion
    static AutoConversionPopup* conversion() { return AutoConversionPopup::shared(); }
    static void press(const char* name) { conversion()->onClick_Btn(conversion()->getButton(name)); }
    static bool stored(const char* key) { return platform::UserDefault::getInstance().getBoolForKey(key, false); }
    static bool anyKeyWritten() {
        for (const char* key : kAllSwitchKeys) {
            if (platform::UserDefault::getInstance().hasKey(key)) return true;
        }
        return false;
    }

    // --- the bag popup, with settings 35 = 100, 36 = 5, 37 = 50, 444 = 5 and 445 = 30
    InventoryBuyPopup* openBag(int gemBag, int advertBag, int coolTime = 0) {
        // Settings, bag sizes and timer are in place before the popup is created, so its first
        // draw shows them. openBag(30, 10) reads 30/50 in the gem section and 10/30 in the advert
        // section; coolTime 0 leaves the advert ready.
        GameManager::SetSettingValue(E_SETTING::BAG_EXTRA_GEM, 100.0f);
        GameManager::SetSettingValue(E_SETTING::BAG_EXTRA_UNIT, 5.0f);
        GameManager::SetSettingValue(E_SETTING::BAG_EXTRA_MAX, 50.0f);
        GameManager::SetSettingValue(E_SETTING::ADS_INVENTORY_ADDS, 5.0f);
        GameManager::SetSettingValue(E_SETTING::ADS_INVENTORY_MAXIMUM, 30.0f);
        UserInfo& user = UserInfo::getInstance();
        user.inventoryBase = gemBag;
        user.inventoryExtra = advertBag;
        user.setTimer(InventoryBuyPopup::kBagAdvertTimer, coolTime, 0, 0);
        InventoryBuyPopup* popup = InventoryBuyPopup::create();
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    static InventoryBuyPopup* shownBag() {
        return dynamic_cast<InventoryBuyPopup*>(GameSceneUI::getInstance()->getPopup(InventoryBuyPopup::kName));
    }
    static void stepSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) platform::Director::getInstance()->step(1.0f);
    }

    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
    rewarded_video::Player previousPlayer = nullptr;
    static inline int videosAsked = 0;
    static inline rewarded_video::ResultCallback pendingVideo;
};

TEST_F(InventoryPopupsTest, ClosingKeepsTheStoredSwitchesAndRunsNoRedrawWhileReopeningShowsThemAgain) {
    GameManager::SetAutoConversionType(Kind::PART_GEAR, true);
    int redraws = 0;
    conversion()->showPopup([&redraws] { ++redraws; });
    EXPECT_FALSE(conversion()->isChecked(Kind::PIECE_GEAR));
    EXPECT_TRUE(conversion()->isChecked(Kind::PART_GEAR));
    conversion()->onClick_Row(Kind::PIECE_GEAR);
    conversion()->onClick_Row(Kind::PART_GEAR);
    EXPECT_TRUE(conversion()->isChecked(Kind::PIECE_GEAR));
    EXPECT_FALSE(conversion()->isChecked(Kind::PART_GEAR));
    // SetAutoConversionType wrote this key above. With it removed, a key found after CLOSE points
    // to a write by the popup.
    platform::UserDefault::getInstance().deleteValueForKey("AUTO_CONVERSION_101");
    press("CLOSE");
    EXPECT_FALSE(conversion()->isVisible() && conversion()->getLocalZOrder() != PopupBase::kHiddenZOrder);
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(anyKeyWritten());

    // The stored value is put back because the key was deleted. Reopening then has to show the
    // stored state, PART_GEAR on and PIECE_GEAR off, which is the reverse of the marks toggled
    // before closing.
    GameManager::SetAutoConversionType(Kind::PART_GEAR, true);
    conversion()->showPopup([&redraws] { ++redraws; });
    EXPECT_FALSE(conversion()->isChecked(Kind::PIECE_GEAR));
    EXPECT_TRUE(conversion()->isChecked(Kind::PART_GEAR));
}

TEST_F(InventoryPopupsTest, ApplyStoresEveryKindAndTheMasterSwitchAfterTheConfirmationWhenAnyIsMarked) {
    // Applying with nothing marked still writes the keys, as off, without asking. Once a kind is
    // marked, an alert comes first: yes writes the marks and the master switch, no writes nothing
    // but still runs the redraw callback once.
    const struct {
        const char* what;
        bool markPartGear;
        bool answerYes;
        bool alert;
        bool master;       // "AUTO_CONVERSION" after the press (unset keys read false)
        bool partGear;     // "AUTO_CONVERSION_101"
        bool keysWritten;  // whether any key was written
        int redraws;
    } cases[] = {
        {"nothing marked", false, false, false, false, false, true, 1},
        {"a kind marked, yes", true, true, true, true, true, true, 1},
        {"a kind marked, no", true, false, true, false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are removed per row, because the row before has written them and the last row
        // expects none.
        for (const char* key : kAllSwitchKeys) platform::UserDefault::getInstance().deleteValueForKey(key);
        int redraws = 0;
        conversion()->showPopup([&redraws] { ++redraws; });
        if (c.markPartGear) conversion()->onClick_Row(Kind::PART_GEAR);
        press("APPLY");
        if (c.alert) {
            EXPECT_EQ(alertText(), "common_2358/common_2359");
            EXPECT_EQ(redraws, 0);
            answerAlert(c.answerYes);
        } else {
            EXPECT_FALSE(popups().isAlertPopup());
        }
        EXPECT_EQ(redraws, c.redraws);
        EXPECT_EQ(anyKeyWritten(), c.keysWritten);
        EXPECT_EQ(stored("AUTO_CONVERSION"), c.master);
        EXPECT_EQ(stored("AUTO_CONVERSION_101"), c.partGear);
        if (c.keysWritten) {
            // Every kind is written, the unmarked ones as off.
            for (const char* key : kAllSwitchKeys) EXPECT_TRUE(platform::UserDefault::getInstance().hasKey(key)) << key;
            EXPECT_FALSE(stored("AUTO_CONVERSION_1"));
            EXPECT_FALSE(stored("AUTO_CONVERSION_106"));
        }
    }
}

TEST_F(InventoryPopupsTest, ReleaseSwitchesEverythingOffAndClearsTheMarksOnOwnedPiecesAndItems) {
    // Turns the master switch and the kinds on first, so that finding them off later shows the
    // effect of RELEASE and not a default.
    GameManager::SetAutoConversion(true);
    for (Kind kind : AutoConversionPopup::kTypes) GameManager::SetAutoConversionType(kind, true);
    InfoEquip* piece = own(3);
    piece->setCheckConversion(true);
    loadItemRow(201, 1, 1);
    InfoItem* item = holdItem(201, 40);
    // 12 of the 40 held items are marked for conversion, and RELEASE has to bring that to 0. The
    // assertions below keep the test from passing when the marks had not been set at all.
    item->setConversionCount(12);
    ASSERT_TRUE(piece->getCheckConversion());
    ASSERT_GT(item->getConversionCount(), 0);
    int redraws = 0;
    conversion()->showPopup([&redraws] { ++redraws; });

    press("RELEASE");

    // A key that is present and false was written as off; a deleted key would read false too but
    // fail the hasKey check.
    for (const char* key : kAllSwitchKeys) {
        EXPECT_TRUE(platform::UserDefault::getInstance().hasKey(key)) << key;
        EXPECT_FALSE(stored(key)) << key;
    }
    for (Kind kind : AutoConversionPopup::kTypes) EXPECT_FALSE(conversion()->isChecked(kind));
    EXPECT_FALSE(piece->getCheckConversion());
    EXPECT_EQ(item->getConversionCount(), 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(InventoryPopupsTest, TheInformationButtonOpensTheConversionGuide) {
    conversion()->showPopup([] {});
    platform::Node* info = conversion()->getButton("INFO");
    ASSERT_NE(info, nullptr);
    const platform::Size size = info->getContentSize();
    // The touch goes through world coordinates at the button's centre, half its width and height,
    // so this also covers the button's position and touch handling, which a direct handler call
    // would skip.
    const platform::Vec2 at = info->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    down(at);
    up(at);
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), AutoConversionPopup::kGuideType);
}

TEST_F(InventoryPopupsTest, TheBagPopupShowsBothSectionsWithTheirCountsAndCaps) {
    // A section at its cap swaps its button for a plate while the other section stays open: 50 of
    // 50 closes the gem part, 30 of 30 the advert part.
    const struct {
        const char* what;
        int gemBag;
        int advertBag;
        bool buyShown;
        bool advertShown;
        std::string advertPlate;
    } cases[] = {
        {"both open", 30, 10, true, true, ""},
        {"gem part at its cap", 50, 10, false, true, ""},
        {"advert part at its cap", 30, 30, true, false, "common_413"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InventoryBuyPopup* popup = openBag(c.gemBag, c.advertBag);
        EXPECT_EQ(popup->getBuyButton()->isVisible(), c.buyShown);
        EXPECT_EQ(popup->getBuyPlate()->isVisible(), !c.buyShown);
        EXPECT_EQ(popup->getAdsButton()->isVisible(), c.advertShown);
        EXPECT_EQ(popup->getAdsPlate()->isVisible(), !c.advertShown);
        if (!c.advertShown) {
            EXPECT_EQ(popup->getAdsPlateLabel()->getString(), c.advertPlate);
        }
        // The 5 is the number of slots per extension, and the bracket holds the current size over
        // the cap, so the first row reads "gems 5" with "(30/50)" on a second line.
        EXPECT_EQ(popup->getBuyDescription()->getString(),
                  "gems 5\n(" + std::to_string(c.gemBag) + "/50)");
        EXPECT_EQ(popup->getAdsDescription()->getString(),
                  "advert 5\n(" + std::to_string(c.advertBag) + "/30)");
        popup->onClick_closeBtn(nullptr);
        EXPECT_EQ(shownBag(), nullptr);
    }
}

TEST_F(InventoryPopupsTest, BuyingSendsTheGemExtensionOnlyWithTheGemsAndBelowTheCap) {
    transport->script(kBagUrl, bagReply(127, 35, 10));
    // The price is 100 gems and the cap is 50. 99 gems miss by one and 100 are just enough; at the
    // cap even 500 gems do not help, and a different alert appears.
    const struct {
        const char* what;
        int gemBag;
        std::uint32_t gems;
        std::string alert;
        std::size_t sent;
    } cases[] = {
        {"too few gems", 30, 99, "common_1017/common_611", 0},
        {"at the cap", 50, 500, "common_1017/common_525", 0},
        {"sent", 30, 100, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), c.gems);
        InventoryBuyPopup* popup = openBag(c.gemBag, 10);
        // The press itself is silent; only an alert it raises sounds.
        EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [popup] { popup->onClick_buyBtn(nullptr); }));
        EXPECT_EQ(alertText(), c.alert);
        if (popups().isAlertPopup()) answerAlert(true);
        // For rows that send nothing the condition is true at once. The count after the loop
        // covers the three rows together.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return bagRequests().size() >= c.sent; }));
        EXPECT_EQ(bagRequests().size(), c.sent);
        popup->onClick_closeBtn(nullptr);
    }
    ASSERT_EQ(bagRequests().size(), 1u);
    EXPECT_FALSE(byAdvert(bagRequests()[0]));
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
    EXPECT_EQ(UserInfo::getInstance().inventoryBase, 35);
    // A gem extension is no advert.
    EXPECT_EQ(advertQuestCount(), 0);
}

TEST_F(InventoryPopupsTest, WithTheAdvertPassTheExtensionIsSentAtOnceWithoutAVideo) {
    // With entry 4003 in the shop list the advert press goes straight to the request. The test
    // waits for the loading cover to lift before it reads the redrawn popup.
    ownAdvertPass();
    transport->script(kBagUrl, bagReply(127, 30, 15, 600));
    InventoryBuyPopup* popup = openBag(30, 10);
    popup->onClick_adsBtn(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !bagRequests().empty(); }));
    ASSERT_EQ(bagRequests().size(), 1u);
    EXPECT_TRUE(byAdvert(bagRequests()[0]));
    EXPECT_EQ(videosAsked, 0);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_ad_bag_ex"});
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
    // The reply redraws the open popup: the advert now cools.
    EXPECT_FALSE(popup->getAdsButton()->isVisible());
    // The 600 seconds from the reply make 00:10:00, and the advert count moves from 10 to 15.
    EXPECT_EQ(popup->getAdsPlateLabel()->getString(), "wait 00:10:00");
    EXPECT_EQ(popup->getAdsDescription()->getString(), "advert 5\n(15/30)");
}

TEST_F(InventoryPopupsTest, AVideoNotWatchedSendsNothingAndAWatchedOneSendsTheAdvertExtension) {
    // The result passed to the callback decides: 0 counts as watched and sends the request, while
    // 1 and 2 send nothing and show different toasts.
    const struct {
        const char* what;
        int result;
        std::vector<std::string> toasts;
        std::size_t sent;
    } cases[] = {
        {"no video to show", 2, {"common_393"}, 0},
        {"video failed", 1, {"common_942"}, 0},
        {"watched", 0, {}, 1},
    };
    transport->script(kBagUrl, bagReply(127, 30, 15, 600));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        popups().hideToastPopup();
        InventoryBuyPopup* popup = openBag(30, 10);
        EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [popup] { popup->onClick_adsBtn(nullptr); }));
        ASSERT_TRUE(pendingVideo);
        EXPECT_TRUE(popups().isLoadingPopup());
        // The callback is taken out and the member cleared before the call, so a callback found
        // there in the next row comes from a new press. A moved-from callable need not be empty,
        // hence the explicit null.
        rewarded_video::ResultCallback video = std::move(pendingVideo);
        pendingVideo = nullptr;
        video(c.result);
        EXPECT_EQ(toasts(), c.toasts);
        support::pumpMainThreadUntil([&] { return bagRequests().size() >= c.sent; });
        EXPECT_EQ(bagRequests().size(), c.sent);
        // Without a request no reply will come to lift the loading cover, so it has to be gone
        // once the video's result is handled.
        if (c.sent == 0) {
            EXPECT_FALSE(popups().isLoadingPopup());
        }
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
        popup->onClick_closeBtn(nullptr);
    }
    EXPECT_EQ(videosAsked, 3);
}

// The player may close the popup while the video plays: a watched video still earns the slots.
TEST_F(InventoryPopupsTest, AVideoEndingAfterThePopupClosedStillEarnsTheSlotsOnlyWhenWatched) {
    const struct {
        const char* what;
        int result;
        std::size_t sent;
        int advertBag;
    } cases[] = {
        {"watched", 0, 1, 15},
        {"video failed", 1, 0, 10},
    };
    transport->script(kBagUrl, bagReply(127, 30, 15, 600));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgetting the transfers makes the request count start afresh for each row. The advert
        // and quest counts run on between rows, so they are compared with the values taken here.
        transport->forgetTransfers();
        const int draws = UserInfo::getInstance().getADSDrawCount();
        const std::int64_t quests = advertQuestCount();
        InventoryBuyPopup* popup = openBag(30, 10);
        popup->onClick_adsBtn(nullptr);
        ASSERT_TRUE(pendingVideo);
        popup->onClick_closeBtn(nullptr);
        ASSERT_EQ(shownBag(), nullptr);
        rewarded_video::ResultCallback video = std::move(pendingVideo);
        pendingVideo = nullptr;
        video(c.result);
        support::pumpMainThreadUntil([&] { return bagRequests().size() >= c.sent; });
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
        // Settling lets a late request arrive before the counts are read, which matters most for
        // the failed video, where zero requests are expected.
        support::settleMainThread();
        ASSERT_EQ(bagRequests().size(), c.sent);
        if (c.sent == 1) {
            EXPECT_TRUE(byAdvert(bagRequests()[0]));
        }
        EXPECT_EQ(UserInfo::getInstance().inventoryExtra, c.advertBag);
        EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + static_cast<int>(c.sent));
        EXPECT_EQ(advertQuestCount(), quests + static_cast<std::int64_t>(c.sent));
        EXPECT_EQ(shownBag(), nullptr);
    }
}

TEST_F(InventoryPopupsTest, ACoolingAdvertCountsDownOnThePlateAndTheButtonReturnsAtZero) {
    InventoryBuyPopup* popup = openBag(30, 10, 65);
    EXPECT_FALSE(popup->getAdsButton()->isVisible());
    EXPECT_TRUE(popup->getAdsPlate()->isVisible());
    EXPECT_EQ(popup->getAdsPlateLabel()->getString(), "wait 00:01:05");
    // The test writes the remaining time itself, and the step makes the popup read it again: 64
    // seconds show as 00:01:04.
    UserInfo::getInstance().setTimer(InventoryBuyPopup::kBagAdvertTimer, 64, 0, 0);
    stepSeconds(1);
    EXPECT_EQ(popup->getAdsPlateLabel()->getString(), "wait 00:01:04");
    UserInfo::getInstance().setTimer(InventoryBuyPopup::kBagAdvertTimer, 0, 0, 0);
    stepSeconds(1);
    EXPECT_TRUE(popup->getAdsButton()->isVisible());
    EXPECT_FALSE(popup->getAdsPlate()->isVisible());
    // The ticker has stopped: a later cool time is not shown until the next draw.
    UserInfo::getInstance().setTimer(InventoryBuyPopup::kBagAdvertTimer, 30, 0, 0);
    stepSeconds(2);
    EXPECT_TRUE(popup->getAdsButton()->isVisible());
}

TEST_F(InventoryPopupsTest, AnExtensionReplyRedrawsTheOpenPopupAndTheShownInventoryTab) {
    // This is the scene's own tab, not one from makeLayer, so it is hidden at the end for the
    // cases that follow.
    auto* inventory = dynamic_cast<LayerInven*>(
        GameSceneUI::getInstance()->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)));
    ASSERT_NE(inventory, nullptr);
    inventory->setVisible(true);
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), 500);
    // The tab shows owned pieces over base plus extra: 35 + 10 gives 0 / 45, and 30 + 20 gives 0 /
    // 50. No piece is owned here, hence the 0.
    const struct {
        const char* what;
        bool byAdvert;
        int base;
        int extra;
        std::string tabCount;
    } cases[] = {
        {"gems", false, 35, 10, "0 / 45"},
        {"advert", true, 30, 20, "0 / 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass is added for the second row alone, so the gem row runs without it and the
        // advert row needs no video.
        if (c.byAdvert) ownAdvertPass();
        transport->script(kBagUrl, bagReply(127, c.base, c.extra));
        InventoryBuyPopup* popup = openBag(30, 10);
        if (c.byAdvert) {
            popup->onClick_adsBtn(nullptr);
        } else {
            popup->onClick_buyBtn(nullptr);
        }
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
        EXPECT_EQ(popup->getBuyDescription()->getString(), "gems 5\n(" + std::to_string(c.base) + "/50)");
        EXPECT_EQ(popup->getAdsDescription()->getString(), "advert 5\n(" + std::to_string(c.extra) + "/30)");
        EXPECT_EQ(inventory->getNodes().countLabel->getString(), c.tabCount);
        popup->onClick_closeBtn(nullptr);
    }
    inventory->setVisible(false);
}

TEST_F(InventoryPopupsTest, EveryAdvertExtensionReplyCountsTheAdvertAndRedrawsTheStorage) {
    ownAdvertPass();
    // The storage popup asks the server for its contents, so the reply is scripted before the
    // popup is created, and the test waits until it is visible.
    transport->script("http://game.test/v0/user/equipment/storage/" + std::to_string(kBagUser),
                      support::ScriptedTransport::Reply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                            return proto::Createproto_readEquipmentStorageReply(fbb, 0);
                                                        }),
                                                        ""});
    TownStoragePopup* storage = TownStoragePopup::create();
    GameSceneUI::getInstance()->addPopup(storage, true);
    ASSERT_TRUE(support::pumpMainThreadUntil([storage] { return storage->isVisible(); }));
    const int draws = UserInfo::getInstance().getADSDrawCount();
    // The replies are used in order. The first has result 20 and leaves the sizes at 30 and 10,
    // the second has 127 and brings 15; both count as an advert, so the draw count rises by one
    // per press.
    transport->script(kBagUrl, {bagReply(20, 30, 10, 120), bagReply(127, 30, 15, 600)});
    InventoryBuyPopup* popup = openBag(30, 10);
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // The handler is called directly, so the second press does not depend on the button being
        // visible, although the first reply carried a cool time of 120.
        popup->onClick_adsBtn(nullptr);
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); }));
        EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws + press);
        EXPECT_EQ(advertQuestCount(), press);
    }
    // The total is 30 + 15 from the second reply; the storage popup was opened before the bag
    // popup and has to follow the change.
    EXPECT_EQ(storage->getCountLabel()->getString(), "0 / 45");
}

}  // namespace
