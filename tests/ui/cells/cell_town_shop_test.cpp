/*
 * Drives a CellTownShop tile through a purchase, from the tap on its buy button to the callback or
 * to the message about a shortage. The tap normally opens a question in the shared alert popup;
 * answering yes reaches cbYes, which compares the holdings with the price and either reports the
 * purchase or explains what is missing. The shop kind decides the question, the currency and the
 * shortage text, and the exchange shop skips the question. Some tests call cbYes directly to start
 * behind the question. Popups and holdings live in singletons, so they must be reset between
 * tests.
 */
#include "ui/cells/cell_town_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/shop/package_popup.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

// The exchange shop's currency as the "unlucky_event_item" setting names it.
constexpr int kExchangeItem = 470;
// The portrait earned by purchases in the currency shop.
constexpr int kPurchasePortrait = 1007;

class CellTownShopTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resources.writePng(CellTownShop::kTileImage, 180, 240);
        resources.writePng("res/ui/common/common_btn_8.png", 120, 50);
        resources.writePng("zub/white_pixel.png", 2, 2);
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        // Starts from the current texts and replaces only a few, so other keys keep their meaning.
        // The replaced ones are patterns with known wording, which lets the shortage tests compare
        // whole sentences; "n" supplies the item name "Token".
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_178"] = "short of %s";
        texts["common_1675"] = "%s: %d needed, %s held %d";
        texts["common_2779"] = "%d more";
        texts["n"] = "Token";
        Language::SetTextTable(0, texts);
        // Ties the exchange shop to its currency, so the row must be loaded before a cell of that
        // shop checks a price.
        loadRow("setting", "{\"idx\": \"unlucky_event_item\", \"value\": " + std::to_string(kExchangeItem) + "}");
    }

    // An alert left open would make alertShowing true in the next test, and leftover gold or items
    // would turn an expected shortage into a purchase. Item 425 is what the event shop of kind 9
    // is paid with.
    void TearDown() override {
        PopupManager::getInstance()->hideAlertPopup();
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 0);
        user.setItem(kExchangeItem, 0);
        user.setItem(425, 0);
        CellTest::TearDown();
    }

    // Builds one line of goods. A key of -1 means there is nothing to sell and a count of 0 means
    // sold out. Price kind 1 is paid in gold; the tests of shops 7 and 9 use price kind 0, where
    // the shop itself determines the currency.
    static InfoNpcShop::ShopData line(int key, int rewardType, int rewardIdx, int count, int priceKind, int price) {
        InfoNpcShop::ShopData data;
        data.key = key;
        data.rewardType = rewardType;
        data.rewardIdx = rewardIdx;
        data.count = count;
        data.priceKind = priceKind;
        data.price = price;
        return data;
    }

    // Takes the shop kind as a plain number, because the tests choose shops by number. The
    // callback is set before the cell goes into the scene and records each purchase in bought.
    // Every cell gets the same position, so a test with two tiles has to remove the first before
    // tapping the second.
    CellTownShop* addCell(int kind, const InfoNpcShop::ShopData& data) {
        auto* cell = new CellTownShop;
        cell->autorelease();
        cell->setBuyCallback([this](int lineIndex, int rewardIndex) { bought.emplace_back(lineIndex, rewardIndex); });
        cell->setInfo(static_cast<E_NpcShopType>(kind), data, false);
        cell->setPosition(300, 400);
        GameScene::getInstance()->addChild(cell, 50);
        return cell;
    }

    void tapNode(platform::Node* node) {
        // The bounding box is given in the parent's coordinates, so its centre has to be converted
        // through the parent and not through the node itself.
        const platform::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY())));
    }

    static bool alertShowing() { return PopupManager::getInstance()->isAlertPopup(); }
    static std::string alertTitle() { return PopupManager::getInstance()->getAlertTitleLable()->getString(); }
    static std::string alertText() { return PopupManager::getInstance()->getAlertContentLable()->getString(); }
    // Hands the yes button straight to the popup's handler, so no touch has to hit the button on
    // screen.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        popups->alertPopupCB(popups->getAlertButtonYes());
    }

    // Line key and reward index of each purchase reported by a cell, in order. An empty list
    // proves that nothing was bought.
    std::vector<std::pair<int, int>> bought;
};

TEST_F(CellTownShopTest, NoGoodsHidesTheCellAndASoldOutLineTakesNoTaps) {
    CellTownShop* empty = addCell(0, line(-1, 3, 501, 1, 1, 10));
    EXPECT_FALSE(empty->isVisible());

    // There is more than enough gold for the price of 10, so a lack of money cannot be the reason
    // why the taps do nothing.
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 1000);
    CellTownShop* cell = addCell(0, line(4, 3, 501, 0, 1, 10));
    EXPECT_TRUE(cell->isVisible());
    EXPECT_TRUE(cell->getSoldOutCover()->isVisible());
    EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    EXPECT_FALSE(cell->getDetailButton()->isEnabled());
    tapNode(cell->getBuyButton());
    tapNode(cell->getDetailButton());
    EXPECT_FALSE(alertShowing());
    EXPECT_FALSE(ResourcePopup::shared()->isVisible());
    EXPECT_TRUE(bought.empty());

    // Back on sale, the same cell reacts again.
    cell->setInfo(E_NpcShopType::NONE, line(4, 3, 501, 2, 1, 10), false);
    EXPECT_FALSE(cell->getSoldOutCover()->isVisible());
    EXPECT_TRUE(cell->getBuyButton()->isEnabled());
    EXPECT_EQ(cell->getPriceLabel()->getString(), "10");
    EXPECT_EQ(relative(cell->getPriceIcon()->getFileName()), "res/icon/goods/gold.png");
}

TEST_F(CellTownShopTest, HoldingExactlyThePriceBuysAfterTheQuestion) {
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 250);
    // The price equals the 250 held, which pins the comparison: a holding equal to the price is
    // enough.
    CellTownShop* cell = addCell(0, line(6, 3, 501, 3, 1, 250));
    tapNode(cell->getBuyButton());
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertText(), Language::Lang("common_415"));
    EXPECT_EQ(alertTitle(), cell->getName());
    pressYes();
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{6, 501}}));
}

TEST_F(CellTownShopTest, TheTwoEventShopsAskWithTheirOwnQuestion) {
    const struct {
        int kind;
        const char* question;
    } cases[] = {{9, "common_2769"}, {10, "common_2769"}, {3, "common_415"}};
    for (const auto& c : cases) {
        // Nothing is held here and the question still appears, so asking comes before the check of
        // the holdings.
        CellTownShop* cell = addCell(c.kind, line(1, 3, 501, 2, 0, 10));
        tapNode(cell->getBuyButton());
        ASSERT_TRUE(alertShowing()) << c.kind;
        EXPECT_EQ(alertText(), Language::Lang(c.question)) << c.kind;
        EXPECT_EQ(alertTitle(), cell->getName()) << c.kind;
        // The alert must be closed before the next case, or its alertShowing check would pass on
        // the old popup.
        PopupManager::getInstance()->hideAlertPopup();
        cell->removeFromParent();
    }
    EXPECT_TRUE(bought.empty());
}

TEST_F(CellTownShopTest, OnlyAPaidPurchaseInTheCurrencyShopCountsTowardsItsPortrait) {
    auto* portrait = new InfoPortrait();
    portrait->setIdx(kPurchasePortrait);
    GameManager::getInstance().characters().portraitList.adopt(portrait);
    // A reference to the live counter, so each later comparison reads the current value. The
    // starting value is saved because the scene's progress may not begin at 0.
    unsigned int& counted = GameScene::getInstance()->getPortraitProgress()[kPurchasePortrait];
    const unsigned int before = counted;

    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 10);
    CellTownShop* goldShop = addCell(0, line(1, 3, 501, 2, 1, 10));
    goldShop->cbYes();
    EXPECT_EQ(counted, before + 1);
    // One gold less than the price: this call must neither buy nor count.
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 9);
    goldShop->cbYes();
    EXPECT_EQ(counted, before + 1) << "a shortage buys nothing";

    loadItem(425);
    UserInfo::getInstance().setItem(425, 10);
    addCell(9, line(2, 3, 501, 2, 0, 10))->cbYes();
    // Exactly two purchases are recorded, one from each shop, so the call with 9 gold left no
    // entry. The second purchase did go through, yet the counter stays at one more than before.
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{1, 501}, {2, 501}}));
    EXPECT_EQ(counted, before + 1) << "other shops count nothing";
    GameManager::getInstance().characters().portraitList.clear();
}

TEST_F(CellTownShopTest, TheExchangeShopBuysWithoutAQuestionAndExplainsAShortage) {
    loadItem(kExchangeItem);
    UserInfo::getInstance().setItem(kExchangeItem, 40);
    CellTownShop* cell = addCell(7, line(2, 3, 501, 5, 0, 40));
    // The button carries a fixed text instead of the price, and the currency icon is hidden.
    EXPECT_EQ(cell->getPriceLabel()->getString(), Language::Lang("common_1119"));
    EXPECT_FALSE(cell->getPriceIcon()->isVisible());
    // With 40 of 40 held, the tap buys at once and no alert comes up.
    tapNode(cell->getBuyButton());
    EXPECT_FALSE(alertShowing());
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{2, 501}}));

    UserInfo::getInstance().setItem(kExchangeItem, 15);
    tapNode(cell->getBuyButton());
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertTitle(), "short of Token");
    // The pattern takes the name, the price, the name again and the amount held.
    EXPECT_EQ(alertText(), "Token: 40 needed, Token held 15");
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(CellTownShopTest, AnExchangeItemWithoutARecordStillExplainsTheShortage) {
    // The item is not loaded here, so its name is empty and nothing is held.
    CellTownShop* cell = addCell(7, line(2, 3, 501, 5, 0, 40));
    cell->cbYes();
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertTitle(), "short of ");
    // The two spaces after the comma are the places around the empty name in the pattern.
    EXPECT_EQ(alertText(), ": 40 needed,  held 0");
    EXPECT_TRUE(bought.empty());
}

TEST_F(CellTownShopTest, TheEventShopsShortageOffersThePackageShop) {
    loadItem(425);
    UserInfo::getInstance().setItem(425, 200);
    // 200 held against a price of 500, and the ordinary question is still asked first. Only after
    // yes does the second alert appear, with 500 - 200 = 300 missing.
    CellTownShop* cell = addCell(9, line(1, 3, 501, 5, 0, 500));
    tapNode(cell->getBuyButton());
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertText(), Language::Lang("common_2769"));
    pressYes();
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertTitle(), Language::Lang("common_1017"));
    EXPECT_EQ(alertText(), "300 more");
    // The second yes answers the shortage alert. It opens the package shop and buys nothing.
    pressYes();
    EXPECT_FALSE(alertShowing());
    EXPECT_TRUE(bought.empty());
    GameSceneUI* hud = GameSceneUI::getInstance();
    PackagePopup* shop = nullptr;
    // The list holds popups through their base type, so the package shop is found by a cast that
    // gives null for the others.
    for (PopupBase* popup : hud->popupList) {
        if (auto* found = dynamic_cast<PackagePopup*>(popup)) shop = found;
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    // Asked for the level tab; with no level package left the shop itself moves on.
    EXPECT_EQ(shop->getRequestedTab(), 4);
    EXPECT_TRUE(shop->getKeepTab());
}

TEST_F(CellTownShopTest, OtherShopsNameTheMissingCurrency) {
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 9);
    CellTownShop* cell = addCell(0, line(3, 3, 501, 1, 1, 10));
    cell->cbYes();
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertTitle(), Language::Lang("common_1017"));
    std::string expected = GameManager::GetRewardName(1, 1);
    // The expected sentence is built from the currency's name with the same helper and language
    // texts, so it follows whatever texts are loaded.
    ZubUtils::AppendStringFinalConsonant(expected, Language::Lang("common_287"), Language::Lang("common_1123"));
    EXPECT_EQ(alertText(), expected);
    EXPECT_TRUE(bought.empty());
}

TEST_F(CellTownShopTest, TheTileOpensTheGoodsInformation) {
    CellTownShop* goods = addCell(0, line(3, 3, 501, 7, 1, 10));
    tapNode(goods->getDetailButton());
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->getReward().type, 3);
    EXPECT_EQ(info->getReward().index, 501);
    EXPECT_EQ(info->getReward().count, 7);
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_REWARD);
    // The popup has to be closed here, or the last check could not tell whether the equipment tile
    // opened it again. The tile goes too, because the next one takes the same position.
    info->hidePopup();
    goods->removeFromParent();

    InfoEquip* piece = loadEquip(44, 1, 3);
    // Reward type 5 is equipment and opens another popup, which is given the table's own record
    // rather than a copy.
    CellTownShop* equipment = addCell(0, line(4, 5, 44, 1, 1, 10));
    tapNode(equipment->getDetailButton());
    MiniEquipPopup* popup = nullptr;
    for (PopupBase* listed : GameSceneUI::getInstance()->popupList) {
        if (auto* found = dynamic_cast<MiniEquipPopup*>(listed)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getEquip(), piece);
    EXPECT_EQ(popup->getViewType(), MiniEquipPopup::VIEW_PREVIEW);
    EXPECT_FALSE(info->isVisible());
}

}  // namespace
