/*
 * Puts the game into a known state for the summon popups and gives the tests helpers to script the
 * server, open a popup and look at what it left. A test scripts its replies first, then opens the
 * popup through openPopup, which returns once the read has been answered, and then taps and
 * compares texts, requests and logged events. Videos never play here: their callbacks wait in a
 * list until a test calls them with a result. Player data, stored picks, texts and the video
 * player are shared by the whole process, so TearDown puts back what would reach the next test.
 */
#pragma once
// The summon popups opened from the HUD against the loopback server: sixteen released heroes
// (1 to 6 and 101 to 110), a pick-up, a zuvuvor and a data-chip summon record, the reads and the
// summons answered as the test scripts them.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/result_popups.h"
#include "data/characters/character_rows.h"
#include "data/e_setting.h"
#include "data/row_json.h"
#include "features/gifts/box_open_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "state/contents_timer.h"
#include "summon_generated.h"
#include "support/advert_routes.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/rewarded_video.h"

namespace summon_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kPickupReadPath = "/v0/user/item/readSelectSummonHeroInfo/77";
inline constexpr const char* kZuvuvorReadPath = "/v0/user/pet/readSummonMonsterInfo/77";
inline constexpr const char* kDataChipReadPath = "/v0/user/item/readSummonUserEquipmentDataChip/77";
inline constexpr const char* kPickupSummonPath = "/v1/user/item/selectSummonHero";
inline constexpr const char* kZuvuvorSummonPath = "/v1/user/pet/summonMonster";
inline constexpr const char* kDataChipSummonPath = "/v1/user/item/summonUserEquipmentDataChip";
inline constexpr const char* kTimingPath = "/v1/updateTimingData";

class SummonPopupTest : public deck_test::DeckViewTest {
protected:
    // The base fixture comes first, since the rows, images and texts below are added to what it
    // has set up.
    void SetUp() override {
        DeckViewTest::SetUp();
        // The ten rows get the orders 201 to 210 and the release flag, and they go in before
        // loadGameData so that the player's data is loaded with them in place.
        for (int id = 101; id <= 110; ++id)
            loadRow("character", loader_test::rowJson(character_rows::hero(id),
                                                      {{"order", std::to_string(100 + id)}, {"is_release", "1"}}));
        user().loadGameData();
        for (const char* image : {"res/ui/event/event_text_1.png", "res/ui/common/common_check_1.png",
                                  "res/ui/team/team_party_bg.png", "res/ui/shop/zuvuvor_box_bg.png",
                                  "res/ui/shop/datachip_box_bg.png", "res/ui/common/common_ad_icon_1.png",
                                  "res/ui/arena_battle/arena_battle_stats_gauge_3.png",
                                  "res/ui/arena_battle/arena_battle_stats_gauge_bg.png"})
            resources.writePng(image, 40, 40);
        // Starting from the current table keeps the base fixture's texts. Each key below becomes
        // its own text, so a compared string tells which key the popup used, whatever the
        // language.
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : {"common_575", "common_265", "common_249", "common_252", "common_2176", "common_1111",
                                "common_611", "common_357", "common_6", "common_9", "common_444", "common_249",
                                "common_808", "common_1017", "common_2168", "common_2169", "common_1731",
                                "common_2172", "common_2173", "common_2174", "common_396"})
            table[key] = key;
        // Texts that take numbers keep their placeholders, so the values can be checked too. A
        // price of 2700 comes out as "common_119 2700 ", with the space at the end that the
        // expected alerts contain.
        table["common_119"] = "common_119 %d ";
        table["common_8"] = "common_8 %d";
        table["common_1685"] = "common_1685 %d";
        table["common_806"] = "common_806 %d";
        table["common_2171"] = "common_2171 %d";
        // The rates are shown as percentages with one decimal: the row's rainbow_rate of 0.01 with
        // its bonus of 5 reads "common_442 5 1.0", and the gold_rate of 0.1 reads "common_802 2
        // 10.0".
        table["common_442"] = "common_442 %d %.1f";
        table["common_802"] = "common_802 %d %.1f";
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        // With 486 at 1, a single use of the pick-up advert is enough to reach its cap.
        for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{486, 1}, {487, 1}, {488, 1}})
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        // Full and discounted prices all differ, so a price label shows which case was chosen.
        // With one single discount left and none for ten, the buttons show 150 and 2700; with none
        // left at all, 300 and 2700.
        loadRow("select_summon_hero",
                R"({"idx": 1, "type": 1, "rainbow_rate": 0.01, "gold_rate": 0.1, "normal_rate": 0.89, "rainbow_bonus": 5,
                    "gold_bonus": 2, "normal": 1, "1_price": 300, "10_price": 2700, "1_discount": 150,
                    "10_discount": 2000, "1_discount_times": 1, "10_discount_times": 1})");
        // Events logged earlier would otherwise satisfy logged() in this test.
        platform::AttributionKit::getInstance().reset();
        // The callback is stored and not called, so a test can check what happens before the
        // outcome is known and then choose the outcome itself.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            videoCallbacks().push_back(std::move(callback));
        });
        // A default answer with no discounts and no weights, so a test that cares about neither
        // can open the popup directly. A later call for the same path takes its place.
        answerPickupRead(0, 0, {});
        // Refused replies show their texts as the game shows them.
        InstallResultPopups();
    }
    // The popups are closed and pending work is settled before the player, the timers and the
    // stored picks are reset, so that a popup still at work doesn't write to them afterwards.
    void TearDown() override {
        PacketManager::getInstance()->setFailureShow({});
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr) hud->allPopupClose(false);
        PopupManager::getInstance()->hideLoadingPopup(true);
        settle();
        rewarded_video::setPlayer(previousPlayer);
        videoCallbacks().clear();
        for (int timer : {27, 28, 29}) user().setTimer(timer, 0, 0, 0);
        user().summonResults.clear();
        // The popup reads its picks back from these fifteen places, 0 to 14, when it opens; left
        // behind, they would appear as picks in the next test.
        for (std::size_t place = 0; place < 15; ++place)
            platform::UserDefault::getInstance().deleteValueForKey("PickupGachaPopupIndex_" + std::to_string(place));
        DeckViewTest::TearDown();
    }

    // The list is a function-local static so that the player lambda, which captures nothing, and
    // the tests reach the same one. It keeps growing until cleared, which is why tests take back()
    // and clear it between cases.
    static std::vector<rewarded_video::ResultCallback>& videoCallbacks() {
        static std::vector<rewarded_video::ResultCallback> callbacks;
        return callbacks;
    }

    // The sixteen heroes' ids, in the player's list order.
    static std::vector<int> heroIds() {
        std::vector<int> ids;
        for (const InfoUnit* hero : user().getCharacter()) ids.push_back(hero->getIdx());
        return ids;
    }

    // The index is 1, the idx of the row loaded in SetUp. Weights are passed on as they are;
    // turning them into percentages is left to the popup.
    void answerPickupRead(int discount1, int discount10, const std::vector<std::pair<unsigned, unsigned>>& weights) {
        server.route("GET", kPickupReadPath, support::ScriptedReply{200, infoReply(1, discount1, discount10, weights)});
    }
    // For the reads that carry no rates: the caller names the path and the record index, and the
    // rate list is sent empty.
    void answerRead(const char* path, int index, int discount1, int discount10) {
        server.route("GET", path, support::ScriptedReply{200, infoReply(index, discount1, discount10, {})});
    }
    static std::string infoReply(int index, int discount1, int discount10,
                                 const std::vector<std::pair<unsigned, unsigned>>& weights) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_pickupRate> rates;
            for (const auto& [hero, weight] : weights) rates.emplace_back(hero, weight);
            return proto::Createproto_summonInfoReplyDirect(fbb, index, discount1, discount10, &rates);
        });
    }
    // A summon reply of that result and `rewards` gold rewards of 10 each.
    static std::string summonReply(int result, int rewards) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_summonResult>> results;
            for (int i = 0; i < rewards; ++i) {
                // The second number runs from 1 to `rewards`, so ten rewards are ten distinct
                // entries and not one repeated.
                const proto::proto_resourceInfo reward(1, 1 + i, 10);
                results.push_back(proto::Createproto_summonResult(fbb, 1, &reward));
            }
            // With `rewards` at 0 the list is present but empty, as used for a refused summon.
            return proto::Createproto_summonReplyDirect(fbb, result, 500, &results);
        });
    }

    // Waits for the popup's read and its drawing.
    template <class Popup>
    Popup* openPopup(Popup* popup) {
        // A popup becomes visible only after its read, so the main thread is pumped until then.
        // The check is an EXPECT because a function that returns a value can't use ASSERT; a popup
        // that never shows is recorded as a failure and still returned.
        GameSceneUI::getInstance()->addPopup(popup, true);
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }

    // Opened by `make` as the shop's banner opens it, each failed first read of `path` leaves no
    // popup of the class on the HUD's list and the cover down; the next opening, answered by
    // `answer`, shows one popup of it, listed once.
    template <class Popup, class Make, class Answer>
    void expectFailedOpeningsLeaveTheList(const char* path, const char* popupClass, Make make, Answer answer) {
        const auto exception = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_onException(fbb, 0, 0);
        });
        // The unreadable body is given its length, 4 escaped bytes and 7 letters, because a string
        // built from the literal alone would end at the first zero byte.
        const struct {
            const char* how;
            support::ScriptedReply reply;
        } failures[] = {
            {"unreadable", {200, std::string("\x05\x00\x00\x00garbage", 11)}},
            {"an exception", {500, exception}},
            {"dropped", {200, "", "application/octet-stream", false, true}},
        };
        // Counts by class name, so other popups on the list don't matter and a popup listed twice
        // gives 2.
        const auto listed = [popupClass] {
            std::size_t count = 0;
            for (const PopupBase* popup : GameSceneUI::getInstance()->popupList)
                if (std::string(popup->getTypeName()) == popupClass) ++count;
            return count;
        };
        for (const auto& failure : failures) {
            SCOPED_TRACE(failure.how);
            server.route("GET", path, failure.reply);
            // The count is taken before the opening because earlier rounds have already asked for
            // this path, twice each; waiting for a fixed number would return too early.
            const std::size_t sent = requestsTo(path);
            GameSceneUI::getInstance()->addPopup(make(), true);
            awaitRequests(path, sent + 1);
            // A read that got no reply waits for the retry popup; the player gives it up.
            Global::Instance()->Web()->ClearPendingRequest();
            settle();
            PopupManager::getInstance()->hideAlertPopup();
            // The failed popup must be off the list by now, since the second opening below is
            // expected to bring the count to exactly 1.
            EXPECT_EQ(listed(), 0u);
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            // This replaces the failing route, so it has to run before the new popup is made and
            // sends its read.
            answer();
            Popup* again = openPopup(make());
            EXPECT_TRUE(again->isVisible());
            EXPECT_EQ(listed(), 1u);
            // Empties the list again, so the next failure is also counted from 0.
            GameSceneUI::getInstance()->allPopupClose(false);
            settle();
        }
    }

    static bool logged(const std::string& event) {
        for (const std::string& name : platform::AttributionKit::getInstance().eventNames())
            if (name == event) return true;
        return false;
    }
    // Closes the skipped box opening with a tap away from it: its grid was the summon's list, so no
    // reward popup follows.
    static void closeTheSkippedOpening(BoxOpenPopup* box) {
        // The point lies near the lower edge of the screen, and the tap is a full down and up at
        // the same place.
        const platform::Vec2 away(375.0f, 20.0f);
        down(away);
        up(away);
        EXPECT_FALSE(box->isVisible());
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        EXPECT_FALSE(rewards->isVisible());
    }
    // The rewards the HUD's reward popup lists, row by row (the popup hands its lists to its rows).
    static std::vector<StructReward> listedRewards() {
        // A popup that is absent or hidden gives an empty list, so a check on the size also proves
        // that the popup was showing. Rows that are hidden or have no cell are left out.
        std::vector<StructReward> listed;
        RewardPopup* rewards = RewardPopup::shared();
        if (rewards == nullptr || !rewards->isVisible()) return listed;
        for (CellRewardList* row : rewards->getRows())
            if (row->isVisible() && row->getCell() != nullptr) listed.push_back(row->getCell()->getReward());
        return listed;
    }
    // A button without its second label gives an empty text, which fails a price comparison
    // without crashing.
    static std::string priceOf(const PriceButton* button) { return button->label2 ? button->label2->getString() : ""; }
    // `from` is the number of requests counted before the step under test. The paths come back in
    // the order they were received, and the list is empty if nothing was sent since.
    std::vector<std::string> pathsSentSince(std::size_t from) const {
        std::vector<std::string> paths;
        const std::vector<support::RecordedRequest> all = server.requests();
        for (std::size_t i = from; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }

    // Holds the player that SetUp replaced, until TearDown puts it back.
    rewarded_video::Player previousPlayer = nullptr;
};

}  // namespace summon_test
