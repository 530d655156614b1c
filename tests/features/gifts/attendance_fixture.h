/*
 * Prepares the data, texts, pictures and scripted replies that the attendance and buff purchase
 * tests share, on top of what the base fixture sets up. A test scripts the server's answer first,
 * then opens a screen and acts on it, and at the end reads back the recorded requests or the
 * user's state. That state and the shop table belong to the game's singletons and outlive a test.
 * Teardown therefore resets the attendance fields and the advert pass by hand, before the base
 * fixture takes its own part down.
 */
#pragma once
// The attendance calendar, the daily event popup and the buff purchase against the loopback
// server, on the mailbox's HUD of the main scene: the calendar's twenty days, the daily events
// and the texts and pictures the three screens show.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "attendance_generated.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/gifts/attend_item.h"
#include "features/gifts/attend_popup.h"
#include "features/gifts/gifts_fixture.h"
#include "package_generated.h"
#include "platform/kits/attribution_kit.h"
#include "support/language_texts.h"
#include "toolkit/zub_utils.h"
#include "town_shop_generated.h"

namespace gifts_test {

// One string serves both answerTake, which scripts the reply, and takeFlags, which looks up the
// recorded requests.
inline constexpr const char* kTakePath = "/v3/user/resource/countUpAttendance";
inline constexpr const char* kAttendReadPath = "/v3/user/resource/readAttendanceInfo/77";

// The buff purchase fixture derives from this one and calls its SetUp and TearDown around its own
// steps, so rows and texts changed here affect those tests too.
class AttendanceTest : public GiftsTest {
protected:
    void SetUp() override {
        // The base goes first, because the pictures, rows and routes below use the resources and
        // the server it provides.
        GiftsTest::SetUp();
        for (const char* image : {"res/ui/daily_reward/daily_reward_bg_1.png", "res/ui/daily_reward/daily_reward_bg_2.png",
                                  "res/ui/daily_reward/daily_reward_today_effect.png", "res/ui/unit/unit_equip_item_check.png",
                                  "res/ui/common/common_btn_1.png", "res/ui/arena/arena_list_bg_1.png",
                                  "res/ui/arena/arena_rank_myrank.png", "res/ui/common/common_check_bg_2.png",
                                  "res/ui/common/common_quest_complete.png", "res/ui/common/common_btn_info.png",
                                  "res/ui/daily_buff/daliy_buff_art_1.png", "res/ui/daily_buff/daliy_buff_art_2.png",
                                  "res/ui/common/common_toast_popup_2.png", "res/ui/common/small_popup/common_spopup_line_1.png",
                                  "res/ui/common/popup/common_popup_bottom_textbg_1.png", "zub/white_pixel.png"})
            resources.writePng(image, 60, 60);
        // The two calendar backgrounds already got a 60 by 60 picture in the loop above; writing
        // them again afterwards gives them their own size.
        resources.writePng("res/ui/daily_reward/daily_reward_bg_1.png", 120, 190);
        resources.writePng("res/ui/daily_reward/daily_reward_bg_2.png", 120, 190);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 704, 126);
        // Starts from the current texts, so that the keys set up earlier stay available next to
        // the ones added here.
        Language::TextTable table = testing_support::currentTexts();
        // Each key becomes its own text, so a test can compare a shown text with the key, as in
        // "common_1017|common_1353".
        for (const char* key : {"common_1503", "common_742", "common_3058", "common_1504", "common_2118", "str_pirupub_64",
                                "common_715", "common_716", "common_717", "common_1051", "common_62", "common_101",
                                "common_736", "daliy_buff_art_1", "daliy_buff_art_2", "daliy_buff_art_1_bottom",
                                "common_1017", "common_611", "common_1353", "common_988", "common_396", "common_671"})
            table[key] = key;
        // These texts take arguments: "day %d" with 3 reads "day 3", and "%d of %s" with 3 and
        // "Pass" reads "3 of Pass".
        table["common_152"] = "day %d";
        table["common_3059"] = "next %s";
        table["common_2702"] = "%d hours of %s";
        table["common_2703"] = "%d of %s";
        table["item_name_1102"] = "Pass";
        table["item_name_1201"] = "Boost";
        Language::SetTextTable(0, table);
        // The count differs on each day, 100 on day 1 up to 2000 on day 20, which tells the days
        // apart.
        for (int day = 1; day <= 20; ++day)
            loadRow("attendance", ZubUtils::format(R"({"day": %d, "reward": 1, "idx": 1, "count": %d})", day, 100 * day));
        // Days 3 to 5 repeat days the loop has loaded, so these rows have to come after it.
        loadRow("attendance", R"({"day": 3, "reward": 4, "idx": 1102, "count": 3})");
        // Read as seconds, 7200 is 2 hours, which common_2702 would word as "2 hours of Boost".
        loadRow("attendance", R"({"day": 4, "reward": 4, "idx": 1201, "count": 7200})");
        loadRow("attendance", R"({"day": 5, "reward": 0, "idx": 0, "count": 0})");
        // The value of 3600 matters to the buff tests: for item 2001 they expect stats multiplied
        // by 3601.
        for (int item : {1102, 1201, 2001})
            loadRow("item", ZubUtils::format(R"({"idx": %d, "type": 1, "inventype": 1, "name": "item_name_%d", "desc": "d",
                "value": 3600, "price": 0, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0,
                "use_condition_lv": 0, "is_sell": 0, "is_find": 0})",
                                             item, item));
        // Row 2001 costs 100, the limit that the buff tests probe with 99 and 100 gems. The price
        // is a string in the row, hence the quotes around its placeholder.
        for (const auto& [shop, priceType, price] : {std::tuple{2001, 3, "100"}, std::tuple{4003, 2, "0"}})
            loadRow("shop", ZubUtils::format(R"({"idx": %d, "name": "shop_name_%d", "desc": "d", "first_multiply": 0,
                "pricetype": %d, "sell_count": 0, "per": 0, "gash": 0, "reward_type1": 1, "reward_idx1": 0, "count1": 1,
                "reward_type2": 0, "reward_idx2": 0, "count2": 0, "billcode_aos": null, "billcode_ios": null,
                "price_aos": "%s"})",
                                             shop, shop, priceType, price));
        user().attendDay = 0;
        user().attendTaken = false;
        platform::AttributionKit::getInstance().reset();
        // The reply is built from defaults alone, so it reports no purchases.
        server.route("GET", "/v1/npc/shop/buycount/77", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                          return proto::Createproto_readShopBuyCountReply(fbb);
                                                                      })});
    }
    void TearDown() override {
        user().attendDay = 0;
        user().attendTaken = false;
        // Runs before the base's TearDown, so that it does not depend on what that leaves of the
        // shop table.
        setAdvertPass(0);
        GiftsTest::TearDown();
    }

    // The days are kept in the shop's own entry: 1 gives the pass and 0 takes it away. If the
    // entry is missing, nothing changes and no failure is reported.
    static void setAdvertPass(int days) {
        InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(AttendPopup::kAdvertPass);
        if (pass != nullptr) pass->setDay(days);
    }
    // The lambda holds both arguments by reference, so finishedBuffer has to run it before this
    // method returns. Calling it again scripts a new answer for the same path.
    void answerTake(int result, int restSeconds) {
        server.route("POST", kTakePath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                               return proto::Createproto_countUpAttendanceReply(fbb, result, restSeconds);
                                                           })});
    }
    // A test chooses only the availability and the seconds; the result stays 127, the code that
    // also marks success in the buff tests, and the other four flags stay false.
    void answerRead(bool available, int restSeconds) {
        server.route("GET", kAttendReadPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                    return proto::Createproto_readAttendanceInfoReply(
                                                                        fbb, 127, available, false, false, restSeconds, false, false);
                                                                })});
    }
    // As the openers do: on the HUD, shown, then the reply's seconds.
    static AttendPopup* openCalendar(int restSeconds) {
        // The cast gives null both when nothing was opened and when another kind of popup came up,
        // so a caller has to check the pointer before using it.
        PopupBase* popup = GameScene::getInstance()->showAttendPopup(false, restSeconds);
        return dynamic_cast<AttendPopup*>(popup);
    }
    // Gives one entry for each recorded take, so the size tells how many were sent and each value
    // whether it was sent as by_ad.
    std::vector<bool> takeFlags() const {
        std::vector<bool> flags;
        for (const support::RecordedRequest& request : server.requestsTo(kTakePath))
            flags.push_back(flatbuffers::GetRoot<proto::proto_countUpAttendance>(request.body.data())->by_ad());
        return flags;
    }
    // Goes straight to the scene's key release handler with a null event, so the code it reaches
    // must not read the event.
    static void pressBack() {
        GameScene::getInstance()->onKeyReleased(platform::EventKeyboard::KeyCode::Back, nullptr);
    }
};

}  // namespace gifts_test
