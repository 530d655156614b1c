/*
 * Gives shop tests a HUD scene with known texts, network answers and products. SetUp lets the
 * mission fixture go first, then lays a fallback reply and extra texts over it; a test adds
 * products or locks, opens the shop and looks up rows, buttons or popups from there. Replies have
 * to be scripted before the action that sends the request. Timers, settings, texts and products
 * are reached through process-wide state, so TearDown resets the events, timer and setting it
 * names before handing over to the mission fixture.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/missions/mission_fixture.h"
#include "features/shop/layer_shop.h"
#include "features/shop/package_popup.h"
#include "features/shop/shop_list_model.h"
#include "scene/game_scene_ui.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "timers_generated.h"
#include "ui/game_button.h"

namespace shop_test {

// The shop tab on the HUD over products the test adds; every sub-tab open unless a test closes
// some, and every unscripted request answered with an empty table.
class ShopTest : public mission_test::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // A table ended without fields is still a readable root: each scalar field of the reply
        // reads as its default, such as 0, and each table field as null.
        transport->fallback({200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                 return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                             }),
                             ""});
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1004"] = "error %d";
        // The package shop's banners are the packed pictures, as shipped: no fetch shares the loading cover.
        for (const char* key : {"banner_subscription", "banner_daily", "banner_weekly", "banner_monthly", "banner_level",
                                "banner_costume", "banner_special_event_1", "banner_special_limit",
                                "banner_special_event_2", "banner_special_event_3", "banner_special_event_4"})
            texts[key] = "";
        Language::SetTextTable(0, texts);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.setTimer(26, 0, 0, 0);
        GameManager::SetSettingValue(E_SETTING::AD_FREE_GOLD, 0.0f);
        MissionTest::TearDown();
    }

    // Reward slot 1 gets type 1, index 1 and count 500. The returned pointer still reaches the
    // product after the list adopts it, so a test can go on to change it, for example to give it
    // days.
    static InfoShop* addProduct(int idx, int priceType, float price, int sellCount = 0) {
        auto* product = new InfoShop();
        product->setIdx(idx);
        product->setPriceType(priceType);
        product->setPrice(price);
        product->setSellCount(sellCount);
        product->setNameKey("name_" + std::to_string(idx));
        product->setDescKey("desc_" + std::to_string(idx));
        product->setRewardType(1, 1);
        product->setRewardIdx(1, 1);
        product->setRewardCount(1, 500);
        GameManager::getInstance().shop().shopList.adopt(product);
        return product;
    }
    // Writes all five locks, 42 to 46, so nothing set earlier survives. With {42, 44} those two
    // are passed true and 43, 45 and 46 false; an empty list passes false for each.
    static void openAll(std::initializer_list<int> open) {
        for (int lock = 42; lock <= 46; ++lock) setLock(lock, std::find(open.begin(), open.end(), lock) != open.end());
    }
    LayerShop* openShop() {
        openScene();
        return LayerShop::fromHud();
    }
    // Rows without a product are passed over, and null means the tab holds no row for that
    // product.
    static ShopListModel* rowOf(LayerShop* shop, int tab, int idx) {
        for (ShopListModel* row : shop->getRows(tab)) {
            if (row->getInfo() && row->getInfo()->getIdx() == idx) return row;
        }
        return nullptr;
    }
    static std::string buttonText(const GameButton* button) { return button->label ? button->label->getString() : ""; }
    // The package shop the HUD lists once a reply opened one; null when none came.
    static PackagePopup* awaitPackageShop() {
        // The cast turns both a missing popup and one of another type into null, so the wait
        // treats them alike.
        const auto listed = [] {
            return dynamic_cast<PackagePopup*>(GameSceneUI::getInstance()->getPopup(PackagePopup::kName));
        };
        return support::pumpMainThreadUntil([&] { return listed() != nullptr; }) ? listed() : nullptr;
    }
    // The timer re-read and the report of the rewarded adverts, as the server answers them.
    void scriptTimer(int type, int coolTime, int useCount) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        transport->script("http://game.test/v1/user/resource/beforeAds",
                          {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                               // The wire order differs from the parameters: scriptTimer(26, 30,
                               // 1) builds the timer as type 26, one use, then 30 of cool time.
                               const proto::proto_contentsTimerInfo timer(static_cast<std::uint8_t>(type), useCount,
                                                                          coolTime, 0);
                               proto::proto_beforeAdsReplyBuilder reply(fbb);
                               // A struct field is copied inline into the open table, so a pointer
                               // to this local is enough.
                               reply.add_timer(&timer);
                               return reply.Finish();
                           }),
                           ""});
    }
    void scriptFinish(int result, int type, int useCount) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        transport->script("http://game.test/v3/user/resource/finishAds",
                          {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                               // The cool time is fixed at 0 here; only the type and the uses
                               // vary.
                               const proto::proto_contentsTimerInfo timer(static_cast<std::uint8_t>(type), useCount, 0, 0);
                               proto::proto_finishAdsReplyBuilder reply(fbb);
                               reply.add_result(result);
                               reply.add_timer(&timer);
                               return reply.Finish();
                           }),
                           ""});
    }
    // Texts of this case beside those set so far.
    static void addTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        // Starts from the current table because setting one replaces the whole; a key already
        // there takes the new text.
        Language::TextTable table = testing_support::currentTexts();
        for (const auto& [key, text] : texts) table[key] = text;
        Language::SetTextTable(0, table);
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> found;
        // Cuts the query off so paths compare exactly. Without a '?' find gives npos and substr
        // keeps the whole address.
        for (const platform::HttpTransfer& transfer : sent()) found.push_back(transfer.url.substr(0, transfer.url.find('?')));
        return found;
    }
};

}  // namespace shop_test
