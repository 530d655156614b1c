// The guild shop shown by the HUD as the shopping street shows it: the cards' layout, the count
// popup's range by the coins held and the price, and the purchase confirmed through its alert.
#include "features/guild/town_guild_shop_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common_generated.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/equipment/equipment_tables.h"
#include "data/guild/guild_tables.h"
#include "data/equipment/info_item.h"
#include "features/guild/cell_guild_shop.h"
#include "features/town/town_fixture.h"
#include "features/town/town_multi_shop_popup.h"
#include "guild_generated.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager.h"
#include "platform/ui/scroll_view.h"
#include "scene/hud_popup_of.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "town_shop_generated.h"
#include "ui/popups/count_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kBuyPath = "/v0/npc/townShop/purchaseItemOfTownGuildShop";
// The size of the card picture written in SetUp. The cards take their size from it, and the layout
// case computes its positions from the same constants.
constexpr float kCardWidth = 200.0f;
constexpr float kCardHeight = 260.0f;

// Shows the shop through the HUD and walks the purchase: card, count popup, alert, request. Rows
// go into the game manager's table with rows() before openShop(), since the cards are made from
// that table. The table outlives the case, so TearDown empties it.
class TownGuildShopPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        resources.writePng("res/ui/town/town_shop_item_bg.png", static_cast<int>(kCardWidth), static_cast<int>(kCardHeight));
        resources.writePng("res/ui/common/common_btn_8.png", 160, 50);
        resources.writePng("res/ui/town/town_bg.png", 720, 900);
        // The count text has a space and a question mark around "x%d", so a search for " x2?" in
        // the alert cannot match a longer number such as 12.
        Language::SetTextTable(0, {{"common_126", " x%d?"}, {"common_616", " buy"}, {"common_1115", " buy"},
                                   {"common_410", "Bought"}, {"common_1004", "Error %d"}});
        // A request without a route of its own is answered with 404.
        server.fallback({404, "", "text/plain", false, false});
        // The guild coin of the item table, which holds the player's count.
        auto* coin = new InfoItem();
        coin->setIdx(407);
        // The list takes the item over, so it is not deleted here. Number 407 is the one the cases
        // use to set and read the coins.
        GameManager::getInstance().equipment().itemList.adopt(coin);
        runGameScene();
    }
    void TearDown() override {
        GameManager::getInstance().guild().guildShopList.clear();
        // One case installs a handler that refers to a vector on its own stack, so the handler
        // must be dropped before anything else can report a failure.
        PacketManager::getInstance()->setFailureShow({});
        TownServerTest::TearDown();
    }

    // Adds rows numbered from 1, all at the same price, so the first card's purchase is sent with
    // shop item index 1. Rows are added to those already there.
    static void rows(int count, int price) {
        for (int i = 0; i < count; ++i) {
            auto* row = new InfoGuildShopItem();
            row->setIdx(i + 1);
            row->setPCount(price);
            row->setRewardType(3);
            row->setRewardIdx(501 + i);
            row->setRewardCount(2);
            GameManager::getInstance().guild().guildShopList.adopt(row);
        }
    }
    static TownGuildShopPopup* openShop() {
        GameSceneUI::getInstance()->showTownGuildShopPopup();
        // Gives null when the shop is not open, which the callers check.
        return hudPopupOf<TownGuildShopPopup>();
    }
    // The count popup of the one card of a row at `price`, for a player holding `held` coins.
    CountPopup* chooserFor(int price, unsigned held) {
        rows(1, price);
        UserInfo::getInstance().setItem(407, held);
        TownGuildShopPopup* shop = openShop();
        // A missing shop is passed on as null, so that the calling case fails at its own
        // assertion.
        return shop != nullptr ? buy(shop->getCells().at(0)) : nullptr;
    }
    // The count popup a card's buy button opens.
    CountPopup* buy(CellGuildShop* card) {
        tapNode(card->getBuyButton());
        return hudPopupOf<CountPopup>();
    }
    // Taps the middle of a node, so a button of 160 by 50 is hit at (80, 25) of its own
    // coordinates. It returns nothing because ASSERT needs that, and a failed assertion leaves
    // this helper but not the case. The step of zero seconds lets the director run a frame without
    // moving time on.
    void tapNode(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
        platform::Director::getInstance()->step(0.0f);
    }
};

// Seven cards at three to a row give rows of 3, 3 and 1. Card 6 is then in row 2, column 0, under
// the left column and not centred.
TEST_F(TownGuildShopPopupTest, SevenCardsLieInThreeRowsTheLastOneLeft) {
    rows(7, 100);
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    const auto& cards = shop->getCells();
    ASSERT_EQ(cards.size(), 7u);
    // A row takes 260 + 15 = 275, so three rows and the margin of 50 make the container 875 high.
    const float pitch = kCardHeight + 15.0f;
    const float height = 3 * pitch + 50.0f;
    EXPECT_FLOAT_EQ(shop->getScrollView()->getContainerSize().height, height);
    const float middle = shop->getScrollView()->getViewSize().width / 2;
    EXPECT_FLOAT_EQ(cards.at(6)->getPositionX(), middle - (kCardWidth + 10.0f));
    // For card 6 this is 875 - 137.5 - 550 - 30 = 157.5: half a row to the card's middle, two full
    // rows above it, and 30 at the top.
    EXPECT_FLOAT_EQ(cards.at(6)->getPositionY(), height - pitch / 2 - 2 * pitch - 30.0f);
    EXPECT_FLOAT_EQ(cards.at(1)->getPositionX(), middle);
    EXPECT_EQ(cards.at(0)->getPriceLabel()->getString(), "100");
    EXPECT_EQ(shop->getInfoDraws(), 1);
}

// The empty list has a height of 65, which is not what the sum used for seven cards would give for
// no rows; that would be 50.
TEST_F(TownGuildShopPopupTest, AnEmptyTableLeavesAListOf65) {
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getCells().empty());
    EXPECT_FLOAT_EQ(shop->getScrollView()->getContainerSize().height, 65.0f);
}

// The highest count is the number of whole prices the coins cover: 250 coins at 100 give 2. The
// slider starts at 1 when at least one can be paid.
TEST_F(TownGuildShopPopupTest, TheCountRangeFollowsTheCoinsHeldAndAFreeRowSellsNone) {
    rows(1, 100);
    UserInfo::getInstance().setItem(407, 250);
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    CountPopup* chooser = buy(shop->getCells().at(0));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 2);
    EXPECT_EQ(chooser->getSliderValue(), 1);
    chooser->hidePopup();

    // The price is changed in the card's own item while the shop is open, so the next tap has to
    // compute the range anew from it.
    shop->getCells().at(0)->getItem()->setPCount(0);
    chooser = buy(shop->getCells().at(0));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 0) << "no division by a price of 0";
    EXPECT_EQ(chooser->getSliderValue(), 0);
}

// Confirming the count opens an alert, and just its yes button sends the purchase. The reply then
// sets the coins and redraws both the page and the shopping street.
TEST_F(TownGuildShopPopupTest, AConfirmedCountIsSentAndTheReplySetsTheCoins) {
    rows(1, 100);
    UserInfo::getInstance().setItem(407, 250);
    // Result 127 is the success of this message, and 50 is the number of coins left.
    server.route("POST", kBuyPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_purchaseItemOfTownGuildShopReply(fbb, 127, 50);
                 })});
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    CountPopup* chooser = buy(shop->getCells().at(0));
    ASSERT_NE(chooser, nullptr);
    chooser->setSliderValue(2);
    tapNode(chooser->getConfirmButton());
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_NE(alertText().find(" x2?"), std::string::npos) << alertText();
    // The count is confirmed but the alert not yet answered, so nothing may have been sent.
    EXPECT_TRUE(server.requestsTo(kBuyPath).empty());
    auto* street = hudPopupOf<TownMultiShopPopup>();
    ASSERT_NE(street, nullptr);
    // Taken just before the yes button, so that the draws made while opening do not count and the
    // reply accounts for exactly one.
    const int streetDraws = street->getInfoDraws();
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    awaitReply();
    EXPECT_EQ(street->getInfoDraws(), streetDraws + 1) << "the shopping street's coins redraw";
    const auto sent = server.requestsTo(kBuyPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_purchaseItemOfTownGuildShop>(sent[0].body.data());
    EXPECT_EQ(body->shop_item_index(), 1u);
    EXPECT_EQ(body->count(), 2u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(407), 50u);
    EXPECT_EQ(toasts, std::vector<std::string>{"Bought"});
    // One draw came from opening the shop and the second from the reply.
    EXPECT_EQ(shop->getInfoDraws(), 2) << "the reply redraws the page";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// 30 coins at a price of 100 leave a highest count of 0. Confirming then raises an alert about the
// shortage and sends no request.
TEST_F(TownGuildShopPopupTest, TooFewCoinsForOneAlertsAndSendsNothing) {
    rows(1, 100);
    UserInfo::getInstance().setItem(407, 30);
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    CountPopup* chooser = buy(shop->getCells().at(0));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 0);
    chooser->onClick_Confirm();
    // The alert's text is cut at the first '|' to compare its title. Both sides use the same
    // lookup, so the comparison holds although this key is not in the table.
    EXPECT_EQ(alertText().substr(0, alertText().find('|')), Language::Lang("common_1017"));
    EXPECT_TRUE(server.requestsTo(kBuyPath).empty());
}

// Runs a success, a failure with its own text and a failure without one through the same open
// shop. The draws are compared with counts taken in each round, because they add up over the
// rounds.
TEST_F(TownGuildShopPopupTest, EachPurchaseAnswerIsReportedAndOnlyASuccessChangesWhatThePlayerHolds) {
    struct Case {
        int result;
        unsigned coinsAfter;
        unsigned goldAdded;
        const char* toast;
        // "title|text" of the failure shown; a toast has no title.
        const char* failure;
        int pageDraws;
    };
    // Replaces the table of SetUp as a whole, so the earlier texts are repeated next to the two
    // that the failure report of result 6 needs.
    Language::SetTextTable(0, {{"common_126", " x%d?"}, {"common_616", " buy"}, {"common_1115", " buy"},
                               {"common_410", "Bought"}, {"common_1004", "Error %d"}, {"common_1017", "Short"},
                               {"common_988", "Sold out"}});
    rows(1, 100);
    TownGuildShopPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    auto* street = hudPopupOf<TownMultiShopPopup>();
    ASSERT_NE(street, nullptr);
    std::vector<std::string> failures;
    PacketManager::getInstance()->setFailureShow([&failures](const ResultTexts::Report& report) {
        failures.push_back(report.title + "|" + report.text);
    });
    // Result 6 has its own title and text. Result 9 falls back to the general "Error %d" with an
    // empty title, hence "|Error 9".
    for (const Case& c : {Case{127, 50, 500, "Bought", nullptr, 1}, Case{6, 250, 0, nullptr, "Short|Sold out", 0},
                          Case{9, 250, 0, nullptr, "|Error 9", 0}}) {
        SCOPED_TRACE(c.result);
        UserInfo::getInstance().setItem(407, 250);
        const std::uint32_t gold = UserInfo::getInstance().getGoods(1);
        // All three replies carry 50 coins and a reward of 500 gold, so unchanged holdings after
        // results 6 and 9 show that a failure's contents are ignored.
        server.route("POST", kBuyPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                         const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 500);
                         const auto reward = proto::Createproto_totalResourceInfo(
                             fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union());
                         return proto::Createproto_purchaseItemOfTownGuildShopReply(fbb, c.result, 50, reward);
                     })});
        toasts.clear();
        failures.clear();
        const int pageDraws = shop->getInfoDraws();
        const int streetDraws = street->getInfoDraws();
        CountPopup* chooser = buy(shop->getCells().at(0));
        ASSERT_NE(chooser, nullptr);
        // The slider is left at its starting value, so one piece at 100 is bought.
        tapNode(chooser->getConfirmButton());
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        tapNode(PopupManager::getInstance()->getAlertButtonYes());
        awaitReply();
        // After the success the coins are the 50 of the reply, not the 150 that 250 - 100 would
        // give: the server's number is stored, not a local sum.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(407), c.coinsAfter);
        EXPECT_EQ(UserInfo::getInstance().getGoods(1), gold + c.goldAdded);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(failures, c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{});
        EXPECT_EQ(shop->getInfoDraws(), pageDraws + c.pageDraws);
        EXPECT_EQ(street->getInfoDraws(), streetDraws + 1) << "the shopping street redraws on every answer";
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
    UserInfo::getInstance().setGoods(1, 0);
}

// 100 coins at a price of 100 are the smallest amount that still allows one piece. The slider can
// be moved back to 0, and the alert then appears with that count, but its yes button sends nothing
// and opens no loading popup.
TEST_F(TownGuildShopPopupTest, ExactlyOnePriceStartsTheCountAtOneAndAConfirmedZeroSendsNothing) {
    CountPopup* chooser = chooserFor(100, 100);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 1);
    EXPECT_EQ(chooser->getSliderValue(), 1);
    chooser->setSliderValue(0);
    chooser->onClick_Confirm();
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_NE(alertText().find(" x0?"), std::string::npos) << alertText();
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(server.requestsTo(kBuyPath).empty());
}

}  // namespace
