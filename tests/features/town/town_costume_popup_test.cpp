// The shopping street's cards and the costume shop, opened through the HUD against a scripted
// server, with the shipped costume rows.
#include "features/town/town_costume_popup.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/town/cell_costume_shop.h"
#include "features/town/premium_costume_popup.h"
#include "features/town/town_multi_shop_cell.h"
#include "features/town/town_multi_shop_popup.h"
#include "features/town/town_fixture.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "shop_generated.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "town_shop_generated.h"
#include "ui/count_box.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Each test starts from a running game scene whose tables SetUp has filled. Tests reach the popups
// through hud() and call the click handlers directly, passing the button a tap would come from.
class TownStreetAndCostumeTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // The shortage alert is put together from an item's name and a suffix, so "item_406" has
        // to resolve here for the purchase test to read "Coin is short". Both suffix keys carry
        // the same text, so that check doesn't depend on which one is used.
        Language::SetTextTable(0, {{"common_1017", "Notice"},
                                   {"common_410", "Owned"},
                                   {"item_406", "Coin"},
                                   {"common_287", " is short"},
                                   {"common_1123", " is short"},
                                   {"lock_msg", "Closed"}});
        // These are the five currencies the street's cards show. Only 406 has a text of its own in
        // the table above. The rows are handed to the list through adopt and are not deleted here.
        for (int index : {402, 403, 404, 406, 407}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            item->setNameKey("item_" + std::to_string(index));
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
        // The shipped costume rows, as the tables load them.
        std::ifstream file(ZUB_SOURCE_DIR "/assets/tables/character_costume.json");
        // If the file can't be opened the text stays empty, the parse fails and the document is no
        // array. The assertion then ends SetUp before the scene starts, and the test body is not
        // run.
        std::stringstream text;
        text << file.rdbuf();
        rapidjson::Document rows;
        rows.Parse(text.str().c_str());
        ASSERT_TRUE(rows.IsArray());
        // loadRow takes one row as text, so each element of the parsed array is written back to
        // JSON on its own.
        for (const auto& row : rows.GetArray()) {
            rapidjson::StringBuffer out;
            rapidjson::Writer<rapidjson::StringBuffer> writer(out);
            row.Accept(writer);
            loadRow("character_costume", out.GetString());
        }
        // The level sits between the two lock levels used by the street test: a lock at 1 is open
        // and a lock at 10 is closed.
        UserInfo::getInstance().setAccountLevel(5);
        runGameScene();
    }

    // Sets the amount outright instead of adding to it, so a test can move from 499 to 500 without
    // knowing what was held before.
    static void setItem(int index, std::uint32_t count) {
        UserInfo::getInstance().getItem(index)->setCount(count);
    }
    // Gives null when no popup is registered under that name or when it has another type.
    TownCostumePopup* costumeShop() const {
        return dynamic_cast<TownCostumePopup*>(hud()->getPrebuilt("TownCostumePopup"));
    }
};

TEST_F(TownStreetAndCostumeTest, TheStreetShowsItsSixShopsInOrderWithTheirCurrenciesAndLocks) {
    // Locks 54 to 59 belong to the six cards in order. Lock 57 asks for level 10 against the
    // account's 5, and 57 - 54 = 3, so the card at index 3 is the one expected to be covered.
    for (int lock = 54; lock <= 59; ++lock) lockAtLevel(lock, lock == 57 ? 10 : 1);
    // Set before the street opens, so the third card, whose currency is 403, has 12 to show.
    setItem(403, 12);
    hud()->showTownMultiShopPopup();
    auto* street = dynamic_cast<TownMultiShopPopup*>(hud()->getPrebuilt("TownMultiShopPopup"));
    ASSERT_NE(street, nullptr);
    ASSERT_TRUE(street->isVisible());
    const std::vector<TownMultiShopCell*>& cards = street->getCells();
    ASSERT_EQ(cards.size(), 6u);
    // The leading 0 only keeps the positions aligned: the first card hides its count box, so its
    // currency is not compared.
    const std::vector<int> currencies{0, 402, 403, 404, 406, 407};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(cards[i]->getShopType()), static_cast<int>(i) + 1);
        if (i == 0) {
            EXPECT_FALSE(cards[i]->getCountBox()->isVisible());
        } else {
            EXPECT_TRUE(cards[i]->getCountBox()->isVisible());
            EXPECT_EQ(cards[i]->getCountBox()->getReward().index, currencies[i]);
        }
        // The y axis points up, so a card further down the list has the smaller y.
        if (i > 0) { EXPECT_LT(cards[i]->getPositionY(), cards[i - 1]->getPositionY()) << "top to bottom"; }
        EXPECT_EQ(cards[i]->getLockCover()->isVisible(), i == 3);
    }
    EXPECT_EQ(cards[2]->getCountBox()->getCount(), 12u);

    // The dungeon shop's card is closed: its tap tells so and opens nothing.
    toasts.clear();
    cards[3]->onClick_Shop(cards[3]->getButton());
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(hud()->getPrebuilt("TownShopPopup")->isVisible());
    // A refused tap must stop before the network as well, not merely leave the popup hidden.
    EXPECT_TRUE(server.requestsTo("/v1/npc/totalShop/4/55").empty());
    // The costume card opens the costume shop on top of the street.
    cards[4]->onClick_Shop(cards[4]->getButton());
    EXPECT_TRUE(costumeShop()->isVisible());
    EXPECT_TRUE(street->isVisible());
}

TEST_F(TownStreetAndCostumeTest, TheStreetAndTheCostumeShopTakeTheScreenAboveTheBottomMenu) {
    // The two bars must differ in height, or the size check below would also pass for a popup that
    // left room for the top bar instead of the bottom one.
    ASSERT_GT(hud()->bottomBarHeight(), 0.0f);
    ASSERT_NE(hud()->bottomBarHeight(), hud()->topBarHeight());
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const platform::Size expected(visible.width, visible.height - hud()->bottomBarHeight());
    struct Case {
        const char* screen;
        void (GameSceneUI::*open)();
    };
    for (const Case& c : {Case{"TownMultiShopPopup", &GameSceneUI::showTownMultiShopPopup},
                          Case{"TownCostumePopup", &GameSceneUI::showTownCostumePopup}}) {
        SCOPED_TRACE(c.screen);
        (hud()->*c.open)();
        platform::Node* popup = hud()->getPrebuilt(c.screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getContentSize(), expected);
    }
}

TEST_F(TownStreetAndCostumeTest, TheCostumeShopSellsTheShippedCostumesWithAPriceAndNoEvent) {
    hud()->showTownCostumePopup();
    TownCostumePopup* shop = costumeShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    std::vector<int> shown;
    std::vector<std::string> prices;
    for (const CellCostumeShop* card : shop->getCells()) {
        shown.push_back(card->getCostumeIdx());
        prices.push_back(card->getPriceLabel()->getString());
    }
    // The comparison covers order as well as content: a further card, a missing one or a swapped
    // pair would fail it.
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
    EXPECT_EQ(prices, (std::vector<std::string>{"500", "600"}));
    // Two cards fit in a single row, so the container is one tile plus its gap of 15, and a fixed
    // 50 on top of that.
    const float row = shop->getCells().front()->getBackground()->getContentSize().height + 15.0f;
    EXPECT_FLOAT_EQ(shop->getListView()->getContainerSize().height, row + 50.0f);
    EXPECT_EQ(shop->getCountBox()->getReward().index, 406);
}

TEST_F(TownStreetAndCostumeTest, TheGridPutsThreeCardsARowAndShowsOnlyTheCardsInTheViewsBand) {
    // Six more on sale beside the shipped two, and two that never are.
    for (int index = 9001; index <= 9006; ++index) {
        auto* costume = new InfoCostume();
        costume->setIdx(index);
        costume->setPrice(100);
        GameManager::getInstance().characters().costumeList.adopt(costume);
    }
    // Each of these breaks just one condition: 9100 has no event but costs 0, and 9101 has a price
    // but carries event type 1. A filter that checked only one of the two would let a ninth card
    // in.
    for (int index : {9100, 9101}) {
        auto* costume = new InfoCostume();
        costume->setIdx(index);
        costume->setPrice(index == 9100 ? 0 : 100);
        costume->setEventType(index == 9100 ? 0 : 1);
        GameManager::getInstance().characters().costumeList.adopt(costume);
    }
    hud()->showTownCostumePopup();
    TownCostumePopup* shop = costumeShop();
    ASSERT_NE(shop, nullptr);
    const std::vector<CellCostumeShop*>& cards = shop->getCells();
    ASSERT_EQ(cards.size(), 8u);
    EXPECT_EQ(cards.back()->getCostumeIdx(), 9006);
    platform::ScrollView* view = shop->getListView();
    const platform::Size tile = cards.front()->getBackground()->getContentSize();
    const float row = tile.height + 15.0f;
    const platform::Size container = view->getContainerSize();
    // Eight cards at three a row need three rows, the last one holding two.
    EXPECT_FLOAT_EQ(container.height, 3.0f * row + 50.0f);
    // The offset is the container's position inside the view, so the top of the content shows when
    // y equals view height minus container height.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - container.height) << "at the top";
    struct Place {
        std::size_t card;
        int column;
        int line;
    };
    // Columns count from the middle one, giving -1, 0 and 1. Card 7 has 7 / 3 = 2 and 7 % 3 = 1,
    // so it is in the third line, middle column.
    for (const Place& place : {Place{0, -1, 0}, Place{4, 0, 1}, Place{5, 1, 1}, Place{7, 0, 2}}) {
        SCOPED_TRACE(place.card);
        EXPECT_FLOAT_EQ(cards[place.card]->getPositionX(),
                        0.5f * container.width + (tile.width + 10.0f) * static_cast<float>(place.column));
        // Rows are measured down from the container's top, the first centre lying half a row below
        // it. The spare 50 is therefore left under the last row.
        EXPECT_FLOAT_EQ(cards[place.card]->getPositionY(),
                        container.height - 0.5f * row - static_cast<float>(place.line) * row);
    }

    // A card is drawn from half its height below the view to its height and 15 above it.
    CellCostumeShop* card = cards.front();
    const float high = view->getViewSize().height + tile.height + 15.0f;
    struct Band {
        float y;
        bool shown;
    };
    // Both limits are inclusive: a card exactly on the edge is drawn, one unit past it is not. The
    // closing 0 shows that a hidden card comes back when it scrolls into the band again.
    for (const Band& band : {Band{-0.5f * tile.height, true}, Band{-0.5f * tile.height - 1.0f, false},
                             Band{high, true}, Band{high + 1.0f, false}, Band{0.0f, true}}) {
        SCOPED_TRACE(band.y);
        // A card's place in the view is its own y plus the offset, so this offset puts it exactly
        // at band.y. The zero duration leaves no scroll to wait for before the check.
        view->setContentOffsetInDuration(platform::Vec2(0.0f, band.y - card->getPositionY()), 0.0f, false);
        EXPECT_EQ(card->isVisible(), band.shown);
    }
}

TEST_F(TownStreetAndCostumeTest, ACostumeIsBoughtForItsPriceInCoinsAndThenShowsAsOwned) {
    server.route("POST", "/v1/npc/townShop/purchaseItemOfTownShop",
                 support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                            return proto::Createproto_purchaseItemOfTownShopReply(fbb, 5, 0,
                                                                                                  0, 0);
                                        })});
    hud()->showTownCostumePopup();
    CellCostumeShop* card = costumeShop()->getCells().front();
    PopupManager* popups = PopupManager::getInstance();

    // One coin less than the price of 500.
    setItem(406, 499);
    card->onClick_Buy(card->getBuyButton());
    // The first alert asks for confirmation. The balance is refused only after Yes, which is why
    // an alert must be up again after the callback.
    ASSERT_TRUE(popups->isAlertPopup());
    popups->alertPopupCB(popups->getAlertButtonYes());
    ASSERT_TRUE(popups->isAlertPopup());
    EXPECT_EQ(popups->getAlertTitleLable()->getString(), "Notice");
    EXPECT_EQ(popups->getAlertContentLable()->getString(), "Coin is short");
    popups->hideAlertPopup();
    EXPECT_TRUE(server.requestsTo("/v1/npc/townShop/purchaseItemOfTownShop").empty());

    // Exactly the price is enough, so the comparison with the balance must let equality through.
    setItem(406, 500);
    card->onClick_Buy(card->getBuyButton());
    popups->alertPopupCB(popups->getAlertButtonYes());
    awaitReply();
    const std::vector<support::RecordedRequest> sent =
        server.requestsTo("/v1/npc/townShop/purchaseItemOfTownShop");
    ASSERT_EQ(sent.size(), 1u);
    // The root points into the bytes held by sent, so sent has to outlive body.
    const auto* body = flatbuffers::GetRoot<proto::proto_purchaseItemOfTownShop_v1>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->shop_type()), 5);
    EXPECT_EQ(body->town_index(), 0u);
    EXPECT_EQ(body->npc_number(), 0u);
    EXPECT_EQ(body->line(), 1u);
    EXPECT_EQ(body->reward_index(), 0u);
    EXPECT_TRUE(card->getCostume()->isExist());
    EXPECT_TRUE(card->getOwnedLabel()->isVisible());
    EXPECT_EQ(card->getOwnedLabel()->getString(), "Owned");
    EXPECT_FALSE(card->getBuyButton()->isVisible());
    EXPECT_FALSE(card->getDetailButton()->isEnabled());
    // The handler is called directly, which gets past the disabled button. It must therefore
    // refuse an owned costume itself, leaving the popup list at the same length.
    const std::size_t listed = hud()->popupList.size();
    card->onClick_Detail(card->getDetailButton());
    EXPECT_EQ(hud()->getPopup("CostumeInfoPopup"), nullptr);
    EXPECT_EQ(hud()->popupList.size(), listed);
    // The purchase marked the costume object itself as owned, so the flag is put back before the
    // test ends.
    card->getCostume()->setIsExist(false);
}

TEST_F(TownStreetAndCostumeTest, AHideWhileThePanelIsOpenClosesOnlyThePanel) {
    hud()->showTownCostumePopup();
    TownCostumePopup* shop = costumeShop();
    shop->onClick_Info();
    ASSERT_TRUE(shop->getInfoPanel()->isVisible());
    EXPECT_TRUE(shop->getInfoCatcher()->isVisible());
    // The first hide is used up by the open panel and its catcher; only the second reaches the
    // shop.
    shop->hidePopup();
    EXPECT_FALSE(shop->getInfoPanel()->isVisible());
    EXPECT_FALSE(shop->getInfoCatcher()->isVisible());
    EXPECT_TRUE(shop->isVisible());
    shop->hidePopup();
    EXPECT_FALSE(shop->isVisible());

    // A not owned costume's card opens its detail.
    hud()->showTownCostumePopup();
    // The pointer taken before the hide is still used here: hiding makes the shop invisible and
    // reopening shows the same popup.
    CellCostumeShop* card = shop->getCells().front();
    card->onClick_Detail(card->getDetailButton());
    EXPECT_NE(hud()->getPopup("CostumeInfoPopup"), nullptr);
}

TEST_F(TownStreetAndCostumeTest, APackageGroupWithoutACostumeFirstShowsNoCardAndItsBannerAtTheBottom) {
    // The 7 set as the sell condition is the same 7 passed to create, which ties the popup to this
    // package. The row is adopted before the popup is created.
    auto* package = new InfoWeekPackage();
    package->setSellConditionLv(7);
    package->setItemType(1, 3);
    package->setItemIdx(1, 401);
    GameManager::getInstance().packages().costumeList.adopt(package);
    PremiumCostumePopup* popup = PremiumCostumePopup::create(7);
    ASSERT_NE(popup, nullptr);
    hud()->addPopup(popup, true);
    // The banner must exist even with no cards, and with nothing to sit above it stays at y 0.
    EXPECT_TRUE(popup->getCells().empty());
    ASSERT_NE(popup->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(popup->getBanner()->getPositionY(), 0.0f);
}

}  // namespace
