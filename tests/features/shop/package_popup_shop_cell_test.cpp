/*
 * Checks the monthly product rows of the package shop: their height, texts and buttons as the days
 * left and today's pick change, and what a claim sets off. The drawing helper writes the state
 * into the product before the row reads it. Rows of one product share that object, so a later draw
 * with other days also changes what an earlier row shows when it is drawn again. The later tests
 * follow a claim from the row to the pick popup, on to the server read, and back to the redraw of
 * an open shop.
 */
#include "features/shop/package_popup_shop_cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/shop/monthly_pick_up_popup.h"
#include "features/shop/package_popup.h"
#include "features/shop/shop_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "town_shop_generated.h"
#include "toolkit/zub_label.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Monthly products with their renewal rows: the hero card 4004 (renewed as 4014) and the basic
// product 4016 (renewed as 4017), priced in gems so that every row has a price text.
class PackageShopCellTest : public shop_test::ShopTest {
protected:
    // The texts carry the product's index, so a test can tell whose text a row shows: "Name 4014"
    // on the row of 4004 can only come from the renewal.
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        // 4005 is added without a renewal row, and the test of a card whose renewal is missing
        // rests on that.
        for (int idx : {4004, 4005, 4014, 4016, 4017}) {
            texts["name_" + std::to_string(idx)] = "Name " + std::to_string(idx);
            texts["desc_" + std::to_string(idx)] = "Desc " + std::to_string(idx);
            // The remainder gives each product a price of its own, 16 for 4016 and 17 for 4017, so
            // a price text also tells which row it came from.
            addProduct(idx, 1, static_cast<float>(idx % 100));
        }
        texts["common_3115"] = "%d days";
        texts["common_3105"] = "%d days left";
        texts["common_3106"] = "Renew";
        texts["common_2029"] = "Owned";
        Language::SetTextTable(0, texts);
        openScene();
    }
    // Gives back the retain taken in drawn(), before the base fixture's own teardown.
    void TearDown() override {
        for (PackagePopupShopCell* cell : cells) cell->release();
        ShopTest::TearDown();
    }
    static InfoShop* product(int idx) { return GameManager::getInstance().shop().GetShopInfo(idx); }
    // The product's days and pick are set first because drawInfo() reads them. The extra retain
    // keeps the row usable until TearDown even if the scene lets go of it.
    PackagePopupShopCell* drawn(int idx, int days, bool picked = false) {
        product(idx)->setDay(days);
        product(idx)->setReceivedToday(picked);
        PackagePopupShopCell* cell = PackagePopupShopCell::create();
        cell->retain();
        cells.push_back(cell);
        GameSceneUI::getInstance()->addChild(cell);
        cell->setShopInfo(product(idx));
        cell->drawInfo();
        return cell;
    }
    std::vector<PackagePopupShopCell*> cells;
};

// Owning a product makes its row taller: 4004 grows from 290 to 330 and 4016 from 270 to 290. An
// unowned card is 290 high whichever card it is.
TEST_F(PackageShopCellTest, RowsTakeTheirLayoutsHeightByOwnership) {
    struct Case {
        int idx;
        int days;
        float height;
    };
    for (const Case& c : {Case{4004, 0, 290.0f}, Case{4004, 12, 330.0f}, Case{4005, 0, 290.0f},
                          Case{4016, 0, 270.0f}, Case{4016, 3, 290.0f}}) {
        SCOPED_TRACE(std::to_string(c.idx) + " " + std::to_string(c.days));
        EXPECT_FLOAT_EQ(drawn(c.idx, c.days)->getContentSize().height, c.height);
    }
}

TEST_F(PackageShopCellTest, AnOwnedCardShowsItsDaysItsRenewalAndAClaimWithTheAlarmWhileTodayIsOpen) {
    PackagePopupShopCell* cell = drawn(4004, 12);
    EXPECT_TRUE(cell->getDaysLabel()->isVisible());
    EXPECT_EQ(cell->getDaysLabel()->getString(), "12 days");
    // Name and description come from the renewal 4014, while the 12 days are those of 4004 itself.
    EXPECT_EQ(cell->getNameLabel()->getString(), "Name 4014");
    EXPECT_EQ(cell->getDescLabel()->getString(), "Desc 4014");
    EXPECT_TRUE(cell->getGetButton()->isVisible());
    EXPECT_TRUE(cell->getGetButton()->isEnabled());
    EXPECT_TRUE(cell->getGetAlarm()->isVisible());
    EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    EXPECT_EQ(shop_test::ShopTest::buttonText(cell->getBuyButton()), "Owned");

    // After today's pick only the alarm goes. The claim button follows the days left, so it stays
    // enabled.
    product(4004)->setReceivedToday(true);
    cell->drawInfo();
    EXPECT_FALSE(cell->getGetAlarm()->isVisible());
    EXPECT_TRUE(cell->getGetButton()->isEnabled());

    // Not owned: its own texts, the claim shown but disabled, the price button still closed.
    PackagePopupShopCell* other = drawn(4005, 0);
    // 4004 keeps its 12 days while this row is drawn, so the closed price button is seen here with
    // another card owned.
    EXPECT_EQ(other->getNameLabel()->getString(), "Name 4005");
    EXPECT_FALSE(other->getDaysLabel()->isVisible());
    EXPECT_TRUE(other->getGetButton()->isVisible());
    EXPECT_FALSE(other->getGetButton()->isEnabled());
    EXPECT_FALSE(other->getBuyButton()->isEnabled());
    EXPECT_EQ(shop_test::ShopTest::buttonText(other->getBuyButton()), "Owned");
}

// Unlike a card, an owned basic product can be bought again: the buy button stays enabled and
// offers the renewal 4017, while the claim button is hidden.
TEST_F(PackageShopCellTest, AnOwnedBasicProductShowsItsRenewalsTextsPriceAndBonusPlate) {
    PackagePopupShopCell* cell = drawn(4016, 3);
    EXPECT_EQ(cell->getNameLabel()->getString(), "Name 4017");
    EXPECT_EQ(cell->getDescLabel()->getString(), "Desc 4017");
    EXPECT_EQ(shop_test::ShopTest::buttonText(cell->getBuyButton()), product(4017)->getPriceText());
    EXPECT_TRUE(cell->getBuyButton()->isEnabled());
    EXPECT_FALSE(cell->getGetButton()->isVisible());
    EXPECT_TRUE(cell->getBonusPlate()->isVisible());
    EXPECT_EQ(cell->getBonusLabel()->getString(), "Renew");
    // The basic layout words its days with common_3105; the card layout uses common_3115.
    EXPECT_EQ(cell->getDaysLabel()->getString(), "3 days left");
    EXPECT_FLOAT_EQ(cell->getDaysLabel()->getPositionY(), 84.0f);
    EXPECT_FLOAT_EQ(cell->getDaysLabel()->getPositionX(), cell->getDescLabel()->getPositionX());

    PackagePopupShopCell* unowned = drawn(4016, 0);
    EXPECT_EQ(unowned->getNameLabel()->getString(), "Name 4016");
    // Without days left the row falls back to the product's own name and price, and the renewal
    // plate goes away.
    EXPECT_EQ(shop_test::ShopTest::buttonText(unowned->getBuyButton()), product(4016)->getPriceText());
    EXPECT_FALSE(unowned->getBonusPlate()->isVisible());
}

// Only a days-left text of more than two lines steps down in size, in either layout.
TEST_F(PackageShopCellTest, ADaysLeftTextOfThreeLinesIsDrawnSmaller) {
    struct Case {
        int idx;
        const char* key;
        const char* text;
        float size;
    };
    // One line break gives two lines, which keep the size of 22; two breaks give three lines,
    // which drop to 18. The last case checks the same step in the card layout, which reads the
    // other key.
    for (const Case& c : {Case{4016, "common_3105", "%d days\nleft", 22.0f}, Case{4016, "common_3105", "%d\ndays\nleft", 18.0f},
                          Case{4004, "common_3115", "%d\ndays\nleft", 18.0f}}) {
        SCOPED_TRACE(std::to_string(c.idx) + " " + c.text);
        Language::TextTable texts = testing_support::currentTexts();
        texts[c.key] = c.text;
        // Has to come before the row is drawn, because the wording is looked up while drawing.
        Language::SetTextTable(0, texts);
        PackagePopupShopCell* cell = drawn(c.idx, 5);
        ASSERT_TRUE(cell->getDaysLabel()->isVisible());
        EXPECT_FLOAT_EQ(cell->getDaysLabel()->getTTFConfig().fontSize, c.size);
    }
}

// The basic layout's days-left text stays within 0.4 of the row's width when the shop is redrawn
// with the same days left, as after a pick.
TEST_F(PackageShopCellTest, ALongDaysLeftTextStaysFittedThroughARedraw) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_3105"] = "%d days left until this monthly product runs out";
    Language::SetTextTable(0, texts);
    PackagePopupShopCell* cell = drawn(4016, 5);
    ZubNode::ZubLabel* days = cell->getDaysLabel();
    // Taken from the row's own width, so the check holds for whatever width the layout gives the
    // row.
    const float limit = 0.4f * cell->getContentSize().width;
    for (const char* draw : {"first", "again"}) {
        SCOPED_TRACE(draw);
        // Days and text are the same as in the first draw. A redraw that put the size back to 22
        // and skipped the fitting because nothing had changed would fail here.
        if (std::string(draw) == "again") cell->drawInfo();
        // Below the usual 22, which shows that the text was shrunk and did not merely happen to
        // fit.
        EXPECT_LT(days->getTTFConfig().fontSize, 22.0f);
        // The half unit leaves room for rounding in the measured text width.
        EXPECT_LE(days->getContentSize().width, limit + 0.5f);
    }
}

TEST_F(PackageShopCellTest, AnOwnedCardWhoseRenewalIsMissingShowsItsOwnTexts) {
    // With 4 days left the card counts as owned and would take its renewal's texts, but there is
    // none, so its own are used.
    PackagePopupShopCell* cell = drawn(4005, 4);
    EXPECT_EQ(cell->getNameLabel()->getString(), "Name 4005");
    EXPECT_EQ(cell->getDescLabel()->getString(), "Desc 4005");
}

TEST_F(PackageShopCellTest, TheClaimOpensTheDaysPickAndItsHidingReadsTheCardsAgain) {
    PackagePopupShopCell* cell = drawn(4004, 12);
    cell->onClick_Get(cell->getGetButton());
    auto* pick = dynamic_cast<MonthlyCardsPickUpPopup*>(GameSceneUI::getInstance()->getPopup("MonthlyCardsPickUpPopup"));
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(pick->isVisible());
    const std::vector<std::string> before = urls();
    // Opening the pick must not send the read yet; otherwise the wait after hiding it would prove
    // nothing.
    EXPECT_EQ(std::find(before.begin(), before.end(), "http://game.test/v1/npc/shop/buycount/123"), before.end());
    pick->hidePopup();
    // The list of addresses is fetched anew on each pass, because the request goes out only some
    // time after the popup is hidden.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&] {
            const std::vector<std::string> sentUrls = urls();
            return std::find(sentUrls.begin(), sentUrls.end(), "http://game.test/v1/npc/shop/buycount/123") !=
                   sentUrls.end();
        }));

    // Without days left, and for a product that is not a card, the claim opens nothing.
    for (PackagePopupShopCell* idle : {drawn(4005, 0), drawn(4016, 3)}) {
        idle->onClick_Get(idle->getGetButton());
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("MonthlyEquipmentPickUpPopup"), nullptr);
    }
}

// The cards' read after a pick redraws the open package shop with its countdown plate; a refused
// read still lifts the cover and redraws, leaving the card as it was.
TEST_F(PackageShopCellTest, TheCardsReadRedrawsTheShopAndItsCountdownEvenWhenRefused) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    // The reply gives 4004 nine days. Against the 12 set before each case, that tells an applied
    // answer from an ignored one.
    const std::string cardList = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_pensionInfo>> cards{
            proto::Createproto_pensionInfo(fbb, 4004, 9, 3, true, 600)};
        return proto::Createproto_readShopBuyCountReplyDirect(fbb, &cards);
    });
    const struct {
        const char* name;
        std::string body;
        int daysAfter;
    } cases[] = {
        {"a card list", cardList, 9},
        {"bytes that are no reply", "not a reply at all", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the days back to 12 in each round, since the first case leaves 9 in the shared
        // product.
        PackagePopupShopCell* cell = drawn(4004, 12);
        PackagePopup* shop = PackagePopup::create(PackagePopup::TAP_SUBSCRIPTION, true);
        GameSceneUI::getInstance()->addPopup(shop, false);
        shop->showPopup(PackagePopup::TAP_SUBSCRIPTION, true);
        // Holds the shop for the whole round, so its plate can still be looked at whatever the
        // scene does with the popup.
        const platform::RefPtr<PackagePopup> held(shop);
        // Lifts any cover raised by opening the shop, so the one expected below belongs to the
        // cards' read.
        PopupManager::getInstance()->hideLoadingPopup(false);
        ASSERT_NE(shop->getTimerBox(), nullptr);
        // Stands for a plate left from another tab: the redraw must place it for this one.
        shop->getTimerBox()->setVisible(true);
        transport->script("http://game.test/v1/npc/shop/buycount/123", {200, c.body, ""});

        cell->readPensionsData();
        // The cover goes up as the read is sent, before the main thread has been pumped for an
        // answer.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        EXPECT_FALSE(shop->getTimerBox()->isVisible());
        EXPECT_EQ(product(4004)->getDay(), c.daysAfter);
        shop->hidePopup();
    }
}

// A shop closed before the cards' read answers: the cover lifts and no shop is opened again.
TEST_F(PackageShopCellTest, ACardsReadAfterTheShopClosedOnlyLiftsTheCover) {
    // Only the row is on the scene. No shop is listed, which is how things stand once it has been
    // closed.
    PackagePopupShopCell* cell = drawn(4004, 12);
    transport->script("http://game.test/v1/npc/shop/buycount/123", {200, "not a reply at all", ""});
    cell->readPensionsData();
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    // Looking the shop up by its name must find nothing, or the answer would have brought back a
    // popup the player had closed.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PackagePopup::kName), nullptr);
}

}  // namespace

namespace {

TEST_F(PackageShopCellTest, TheShopsMonthlyTabSizesEachRowsPriceButtonToItsLayout) {
    // One row owned and one not: the state decides the layout, and the layout decides the height
    // of the price button, 80 for this card and 112 for the basic product.
    product(4004)->setDay(12);
    product(4016)->setDay(0);
    PackagePopup* shop = PackagePopup::create(PackagePopup::TAP_SUBSCRIPTION, false);
    GameSceneUI::getInstance()->addPopup(shop, false);
    shop->showPopup(PackagePopup::TAP_SUBSCRIPTION, false);
    struct Case {
        int idx;
        platform::Size button;
    };
    for (const Case& c : {Case{4004, {154.0f, 80.0f}}, Case{4016, {154.0f, 112.0f}}}) {
        SCOPED_TRACE(c.idx);
        PackagePopupShopCell* row = nullptr;
        for (PackagePopupShopCell* candidate : shop->getMonthlyCells()) {
            // Hidden cells are passed over, so only a row the player can see counts as the
            // product's row.
            if (candidate->isVisible() && candidate->getShopInfo() == product(c.idx)) row = candidate;
        }
        ASSERT_NE(row, nullptr);
        GameButton* buy = row->getBuyButton();
        EXPECT_EQ(buy->getContentSize(), c.button);
        // The picture itself takes the size, not only the touch area.
        const platform::Node* picture = buy->scale9Sprite != nullptr ? static_cast<platform::Node*>(buy->scale9Sprite)
                                                                     : static_cast<platform::Node*>(buy->sprite);
        // The button draws with either a stretchable picture or a plain sprite, and whichever it
        // has is measured. With neither, the test stops here.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getContentSize(), c.button);
        EXPECT_FLOAT_EQ(buy->getPositionX(), 0.84f * row->getContentSize().width);
    }
    shop->hidePopup();
}

}  // namespace
