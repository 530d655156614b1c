/*
 * Prepares a pub in which a case can tap an NPC and work the popup that opens. SetUp loads the
 * exchange rows, settings, images and texts and swaps the video player for one that only stores
 * the callback; TearDown puts the old player back and zeroes the user's pub counters. A case
 * scripts its server replies first, then calls tapDealer, finds the popup with shown and presses
 * its buttons with tapNode. The stored callback and the video count are globals outside the
 * fixture, so they have to be reset for each case.
 */
#pragma once
// The pub's dealers and the master's further popups against a scripted server: the shipped-like
// exchange rows of five pub levels, every pub lock open, the rewarded video held until the test
// answers it, and taps through the touch dispatch.
#include <gtest/gtest.h>

#include <string>

#include "data/characters/e_character.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/pub/pub_popup_fixture.h"
#include "platform/scene/node.h"
#include "support/frame_stepper.h"
#include "ui/rewarded_video.h"

namespace pub_test {

// Holds the callback of the last video asked for. A case calls it to deliver the result, and it is
// empty until a popup has asked for a video.
inline rewarded_video::ResultCallback pendingVideo;
inline int videosShown = 0;

class PubDealerTest : public PubPopupTest {
protected:
    void SetUp() override {
        PubPopupTest::SetUp();
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++videosShown;
            pendingVideo = std::move(callback);
        });
        videosShown = 0;
        for (int lock = 74; lock <= 89; ++lock) setLock(lock, true);
        // Level 2 changes every value of level 1; levels 3 to 5 keep the card count.
        const int capacity[] = {3, 4, 5, 6, 7};
        // The arrays are read at level - 1. Level 2, for example, takes index 1: capacity 4, 10
        // cards, 3 hours, 60 minutes for an advert and 2 * 60 = 120 for rubies.
        const int cards[] = {2, 10, 10, 10, 10};
        const int hours[] = {2, 3, 4, 5, 6};
        const int minutes[] = {30, 60, 90, 120, 150};
        for (int level = 1; level <= 5; ++level) {
            const auto at = static_cast<std::size_t>(level - 1);
            // The result is used without a null check, so the rows for levels 1 to 5 must exist
            // once the base SetUp has run.
            GameManager::getInstance().pub().GetInfoPub(level)->setCapacity(capacity[at]);
            loadRow("piru_pub_hero_exchange",
                    "{\"level\": " + std::to_string(level) + ", \"str_pub_card_change\": \"c\", "
                    "\"pub_card_change_count_per_once\": " + std::to_string(cards[at]) + ", "
                    "\"pub_card_change_count_ratio\": 9, \"pub_card_change_free\": 2, \"pub_card_change_ads\": 3, "
                    "\"pub_card_change_gem\": 3}");
            loadRow("piru_pub_equipment_exchange_time", "{\"level\": " + std::to_string(level) +
                                                            ", \"str_pub_equip_change\": \"e\", \"count\": " +
                                                            std::to_string(hours[at]) + "}");
            loadRow("piru_pub_buff_exchange", "{\"level\": " + std::to_string(level) +
                                                  ", \"str_pub_buff_cat\": \"b\", \"buff_time_ads\": " +
                                                  std::to_string(minutes[at]) + ", \"buff_time_ruby\": " +
                                                  std::to_string(2 * minutes[at]) + "}");
        }
        setting("pub_exp_dailylimit", 1000);
        setting("pub_card_change_add_gem", 50);
        setting("pub_equip_change_ads", 180);
        for (int outer = 101; outer <= 105; ++outer)
            resources.writePng("res/bg/stageobj/town_pub_" + std::to_string(outer) + ".png", 40, 40);
        for (const char* image : {"res/ui/common/common_arrow_1.png", "res/ui/common/common_arrow_4.png",
                                  "res/ui/common/popup/common_popup_x.png", "res/ui/common/common_btn_10.png",
                                  "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_2.png",
                                  "res/ui/common/common_btn_1_off.png", "res/ui/common/common_btn_8.png",
                                  "res/ui/common/common_text_bg_9.png", "res/ui/common/common_btn_textbg_1_off.png",
                                  "res/ui/arena/arena_paper_tap_on.png", "res/ui/arena/arena_paper_tap_off.png"})
            resources.writePng(image, 60, 60);
        // The pub's backdrop sizes the master's popup and the dealers' screens.
        resources.writePng("res/ui/town/town_back_pub.png", 360, 200);
        resources.writePng("res/ui/town/town_bg.png", 720, 900);
        resources.writePng("res/ui/unit/unit_popup_paper_0.png", 600, 600);
        for (const char* image : {"res/ui/common/common_gauge_bg_sell_3.png", "res/ui/common/common_gauge_sell_2.png"})
            resources.writePng(image, 300, 30);
        // The placeholders must fit the arguments the popups pass in number and type, such as
        // three integers for str_pirupub_37 and two floating-point numbers for common_1528. \"Day
        // full\" stands under two keys, so a check on that text can't tell which of them was
        // shown.
        Language::SetTextTable(0, {{"str_pirupub_11", "Lv %d"},
                                   {"common_125", "x%d"},
                                   {"str_pirupub_66", "%d cards"},
                                   {"str_pirupub_37", "%d:%d:%d"},
                                   {"str_pirupub_33", "%d %d:%d:%d"},
                                   {"str_pirupub_35", "-%dh"},
                                   {"str_pirupub_36", "Advert"},
                                   {"str_pirupub_40", "%d min"},
                                   {"str_pirupub_64", "Period over"},
                                   {"str_pirupub_69", "Day full"},
                                   {"str_pirupub_104", "Level-up item"},
                                   {"common_42", "Invest %s x%d?"},
                                   {"common_175", "%s x%d"},
                                   {"common_206", "Got %s"},
                                   {"common_260", "Day full"},
                                   {"common_300", "Bag full"},
                                   {"common_401", "None left"},
                                   {"common_582", "Used"},
                                   {"common_611", "Too few rubies"},
                                   {"common_671", "Watch"},
                                   {"common_1010", "Not on the list"},
                                   {"common_1133", "No exchanges left"},
                                   {"common_1017", "Notice"},
                                   {"common_1992", "From level %d"},
                                   {"common_1303", "Too few gems"},
                                   {"common_1304", "Too few pieces"},
                                   {"common_393", "No video"},
                                   {"common_942", "Video failed"},
                                   {"common_526", "Trade closed"},
                                   {"common_1487", "Refused"},
                                   {"common_1519", "Trade"},
                                   {"common_1528", "%.0f for 1, %.0f a trade"},
                                   {"common_1606", "Invested"},
                                   {"common_1607", "Confirm"},
                                   {"common_980", "Too few"},
                                   {"common_1004", "Error %d"}});
    }
    void TearDown() override {
        // Dropped first, so that a callback left unanswered can't be called by a later case, when
        // the popup it belongs to may be gone.
        pendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        UserInfo& user = UserInfo::getInstance();
        // Each of the five hero classes has a count for plain exchanges and one for advert
        // exchanges, and a trade slot for either value of the flag. All of them live in the shared
        // user state and would carry over into the next case.
        for (int heroClass = 1; heroClass <= 5; ++heroClass) {
            const auto cls = static_cast<E_CHARACTER_CLASS>(heroClass);
            user.setPubHeroExchangeCount(cls, 0);
            user.setPubADSHeroExchangeCount(cls, 0);
            UserInfo::setPubCardTradeSlot(cls, false, 0);
            UserInfo::setPubCardTradeSlot(cls, true, 0);
        }
        user.setPubItemExchangeIdx(0);
        user.setPubItemExchangeSeconds(0);
        user.setPubADSItemExchangeSeconds(0);
        user.setPubExchangeBuffADS(0);
        user.setPubExchangeBuffRuby(0);
        user.setBuffTime(2, 0);
        user.setPubDayContribute(0);
        user.inventoryBase = 0;
        PubPopupTest::TearDown();
    }

    static void holdAdvertPass() {
        // The shop list takes the new row over, so it isn't released here, unlike the row in
        // tapDealer.
        auto* pass = new InfoShop();
        pass->setIdx(4003);
        pass->setDay(5);
        GameManager::getInstance().shop().shopList.adopt(pass);
    }

    // A touch down and up on the node's middle, through the touch dispatch.
    void tapNode(const platform::Node* node) {
        // A failed assertion ends only this helper and the calling case runs on, so a case should
        // assert on the popup before it passes one of its children.
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        // The middle is worked out in the node's own coordinates and then converted: a 60 by 60
        // button is touched at its local point (30, 30), wherever its parents place it.
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
        // Runs one frame with no time passing, so the tap can take effect without moving
        // animations forward.
        platform::Director::getInstance()->step(0.0f);
    }

    // The NPC of that type, tapped as the player taps it, and the replies it waits for.
    void tapDealer(int npcType) {
        // Kept in a member so that the NPC outlives this call while its popup is open. Another
        // tapDealer replaces it.
        dealer = PubNPC::create();
        auto* row = new InfoPubObject();
        row->setNpcType(npcType);
        dealer->setInfo(row, 0, 0);
        // Gives up the reference from new once the NPC has been given the row.
        row->release();
        dealer->getTalkBox()->onClick();
        awaitReply();
    }

    template <class Popup>
    static Popup* shown() {
        // Finds the popup by the kName of its type, which must therefore match the name it was
        // registered under. The result is null both when no such popup is open and when the one
        // found is of another type.
        return dynamic_cast<Popup*>(GameSceneUI::getInstance()->getPopup(Popup::kName));
    }

    rewarded_video::Player previousPlayer = nullptr;
    platform::RefPtr<PubNPC> dealer;
};

}  // namespace pub_test
