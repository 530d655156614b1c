// The premium pass's level purchase and its offer popup: the count, price and rewards, the
// confirmation and the purchase reply, and the offer's two tier columns and price buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "features/passes/event_pass_fixture.h"
#include "features/passes/event_pass_item.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/premium_pass_exp_buying_popup.h"
#include "support/temp_dir.h"
#include "support/unanswered_replies.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "state/info_event.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using event_pass_test::EventPassTest;
using event_pass_test::Level;
namespace proto = GameWeb::Document::Protocol::Definition;

// The opened pass is kept in a member because the purchase test reads its level label after the
// buying popup is gone. A test gets the popup from openPurchase and drives it by taps, or by
// sendBuy where just the handling of the reply matters.
class PremiumPurchaseTest : public EventPassTest {
protected:
    void SetUp() override {
        EventPassTest::SetUp();
        // At 150.9 a level the button reads 150 for one level and 450 for three. Cutting after the
        // multiplication would give 452 from 452.7, so the price is cut to whole gems first and
        // then multiplied by the count.
        GameManager::SetSettingValue(E_SETTING::P_PASS_LVUP, 150.9f);
        addLevels(kPremiumIdx, 11);
        UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
        platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show",
                                                              "2024_3_5_premium_pass_event_no_show");
    }
    void TearDown() override {
        // The setting is static and outlives the test, so it goes back to zero; a price left
        // behind would reach the tests that run later in this process.
        GameManager::SetSettingValue(E_SETTING::P_PASS_LVUP, 0.0f);
        EventPassTest::TearDown();
    }
    // The premium pass read with levels 0 to 6 complete (current 7), then its level-buy popup.
    PremiumPassExpBuyingPopup* openPurchase(bool bought) {
        // The reply has to be scripted before the pass opens, since opening is what reads it. A
        // null return means the pass or the buying popup did not come up, so callers assert on the
        // pointer before using it.
        answerRead({{.kind = kPremiumIdx, .bought = bought, .levels = complete(7)}});
        pass = openPass<PremiumPassPopup>();
        if (pass == nullptr) return nullptr;
        tapNode(pass->getLevelBuyButton());
        return dynamic_cast<PremiumPassExpBuyingPopup*>(GameSceneUI::getInstance()->getPopup(PremiumPassExpBuyingPopup::kName));
    }
    // Builds the read reply's eleven levels with the first count of them at progress 10, the full
    // value. complete(7) fills orders 0 to 6 and makes 7 the current level; complete(10) leaves
    // the last one, order 10. The count must not exceed 11.
    static std::vector<Level> complete(int count) {
        std::vector<Level> levels(11);
        for (int i = 0; i < count; ++i) levels[static_cast<std::size_t>(i)].progress = 10;
        return levels;
    }
    static std::string buyReply(int result, unsigned gems, const std::vector<int>& done) {
        return support::finishedBuffer([&](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_eventPassLevelInfo>> levels;
            // A FlatBuffers table cannot be built while another is open, so the level tables are
            // finished here and the reply is created last, pointing at their offsets.
            for (int order : done) levels.push_back(proto::Createproto_eventPassLevelInfo(fbb, order, 10, 10, false, false));
            return proto::Createproto_buyEventSeasonPassReplyDirect(fbb, result, gems, &levels);
        });
    }
    PremiumPassPopup* pass = nullptr;
};

TEST_F(PremiumPurchaseTest, TheCountStaysBetweenOneAndTheLastLevelAndPricesWholeGems) {
    PremiumPassExpBuyingPopup* popup = openPurchase(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCount(), 1);
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "150");
    EXPECT_EQ(popup->getTargetLabel()->getString(), "to level 8");
    // Two presses take the count from 1 to 3 and the third is ignored, because 7 + 3 already
    // reaches level 10, the last of the eleven. The target text follows the same sum: 7 + 1 gave
    // level 8.
    for (int press = 0; press < 3; ++press) tapNode(popup->getPlusButton());
    EXPECT_EQ(popup->getCount(), 3);
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "450");
    EXPECT_EQ(popup->getTargetLabel()->getString(), "to level 10");
    tapNode(popup->getPlusButton());
    EXPECT_EQ(popup->getCount(), 3);
    for (int press = 0; press < 3; ++press) tapNode(popup->getMinusButton());
    EXPECT_EQ(popup->getCount(), 1);
    // Without the pass one cell a level: the free rewards.
    int shown = 0;
    for (const CellItem* cell : popup->getCells()) shown += cell->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(PremiumPurchaseTest, TooFewGemsSendNothingAndEnoughAskFirst) {
    PremiumPassExpBuyingPopup* popup = openPurchase(false);
    ASSERT_NE(popup, nullptr);
    for (int press = 0; press < 2; ++press) tapNode(popup->getPlusButton());
    // Three levels cost 450, so 449 is one gem short, while a balance equal to the price passes.
    // The balance is checked before the confirmation: a shortage gives a toast and no alert opens.
    UserInfo::getInstance().setGoods(2, 449);
    tapNode(popup->getPriceButton());
    EXPECT_EQ(toastText(), "common_611");
    EXPECT_EQ(alertText(), "");
    PopupManager::getInstance()->hideToastPopup();
    UserInfo::getInstance().setGoods(2, 450);
    tapNode(popup->getPriceButton());
    EXPECT_EQ(alertText(), "common_994/common_1353");
    EXPECT_TRUE(sentTo(kBuy).empty());
    transport->script(kBuy, {200, buyReply(127, 0, {7, 8, 9}), ""});
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->getParent() == nullptr; }));
    const std::vector<platform::HttpTransfer> buys = sentTo(kBuy);
    ASSERT_EQ(buys.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_buyEventSeasonPass>(buys[0].body.data());
    EXPECT_EQ(body->pass_kind(), 56u);
    EXPECT_EQ(body->pass_index(), 56u);
    EXPECT_EQ(body->season(), 3u);
    // The request names the level to reach, not how many are bought: current level 7 plus a count
    // of 3 gives 10.
    EXPECT_EQ(body->target_order(), 10u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_EQ(toastText(), "common_410");
    // The premium pass shows the bought levels at once, without a new read.
    EXPECT_EQ(pass->getLevelLabel()->getString(), "10");
    // The one read was made when the pass opened, so the label's 10 must come from the levels
    // listed in the purchase reply.
    EXPECT_EQ(sentTo(kRead).size(), 1u);
}

TEST_F(PremiumPurchaseTest, ARefusalKeepsThePopupAndItsCount) {
    PremiumPassExpBuyingPopup* popup = openPurchase(false);
    ASSERT_NE(popup, nullptr);
    for (int press = 0; press < 2; ++press) tapNode(popup->getPlusButton());
    // The refusals below carry the same 1000 gems, so they cannot show whether a refused balance
    // is applied. The second loop can, because its reply carries 400.
    UserInfo::getInstance().setGoods(2, 1000);
    for (const auto& [result, toast] : {std::pair{10, "common_3126"}, std::pair{2, "common_611"}, std::pair{5, "error 5"},
                                             std::pair{0, "error 0"}}) {
        transport->script(kBuy, {200, buyReply(result, 1000, {}), ""});
        const std::size_t before = sentTo(kBuy).size();
        popup->sendBuy();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kBuy).size() > before && toastText() == toast; })) << result;
        EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance());
        EXPECT_EQ(popup->getCount(), 3);
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), 1000u);
        PopupManager::getInstance()->hideToastPopup();
    }
    // A purchase given up, or whose reply is refused, lowers the cover and keeps the same.
    for (const support::UnansweredReply& c : support::unansweredReplies(buyReply(127, 400, {7, 8, 9}))) {
        // The bodies derive from an accepted reply with 400 gems and levels 7 to 9 complete. Were
        // it applied, the balance would fall from 1000 to 400 and level 7 would reach 10, which
        // the checks below would catch.
        transport->script(kBuy, {c.reply.status, c.reply.body, ""});
        const std::size_t before = sentTo(kBuy).size();
        popup->sendBuy();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kBuy).size() > before; })) << c.outcome;
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }))
            << c.outcome;
        EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance()) << c.outcome;
        EXPECT_EQ(popup->getCount(), 3) << c.outcome;
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), 1000u) << c.outcome;
        EXPECT_FALSE(level(kPremiumIdx, 7)->getQuestCurrent() >= 10) << c.outcome;
    }
}

// Three levels give two cells apiece, in the order free 7, pass 7, free 8, pass 8, free 9, pass 9.
// The pass reward of the nth level, counted from zero, is at index 2 * n + 1.
TEST_F(PremiumPurchaseTest, WithThePassEachLevelShowsItsFreeThenItsPassReward) {
    PremiumPassExpBuyingPopup* popup = openPurchase(true);
    ASSERT_NE(popup, nullptr);
    // A count of its own lets the pass reward of level 8 be told apart: it must turn up at index
    // 3. The change comes before the plus taps, which bring the cells for levels 8 and 9.
    level(kPremiumIdx, 8)->setPassRewardCount(9);
    for (int press = 0; press < 2; ++press) tapNode(popup->getPlusButton());
    std::vector<const CellItem*> shown;
    for (const CellItem* cell : popup->getCells()) {
        if (cell->isVisible()) shown.push_back(cell);
    }
    ASSERT_EQ(shown.size(), 6u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->getRewardType(), 1) << i;
    EXPECT_EQ(shown[0]->getRewardCount(), 100);
    EXPECT_EQ(shown[3]->getRewardCount(), 9);
    // Two rows of the five-column grid.
    EXPECT_GT(shown[0]->getPositionY(), shown[5]->getPositionY());
    EXPECT_EQ(shown[0]->getPositionY(), shown[4]->getPositionY());
    // Five columns of whole-point width over the 512-point view, the sixth cell opening row two.
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), 51.0f);
    // A fifth of 512 is 102.4, cut to 102. The first centre is 102 / 2 = 51 and the fifth is 4 *
    // 102 + 51 = 459; uncut columns would put them at 51.2 and 460.8.
    EXPECT_FLOAT_EQ(shown[4]->getPositionX(), 459.0f);
    EXPECT_FLOAT_EQ(shown[5]->getPositionX(), 51.0f);
    const float cellHeight = shown[0]->getContentSize().height;
    // Six cells in five columns need two rows, and a row takes half a cell's content height plus
    // 10 points. A shorter container would keep the last row out of the scroll range.
    EXPECT_FLOAT_EQ(popup->getRewardView()->getContainer()->getContentSize().height, 2.0f * (cellHeight * 0.5f + 10.0f));
}

TEST_F(PremiumPurchaseTest, AtTheLastLevelNothingIsLeftToBuy) {
    // Orders 0 to 9 are complete, so the current level is 10, the last. The buy button still opens
    // the popup, but 10 - 10 = 0 levels remain, and the count is held at zero instead of the usual
    // minimum of one.
    answerRead({{.kind = kPremiumIdx, .levels = complete(10)}});
    pass = openPass<PremiumPassPopup>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->getLevelBuyButton()->isEnabled());
    tapNode(pass->getLevelBuyButton());
    auto* popup = dynamic_cast<PremiumPassExpBuyingPopup*>(GameSceneUI::getInstance()->getPopup(PremiumPassExpBuyingPopup::kName));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getPlusButton());
    EXPECT_EQ(popup->getCount(), 0);
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "0");
    UserInfo::getInstance().setGoods(2, 1000);
    tapNode(popup->getPriceButton());
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sentTo(kBuy).empty());
}

// Fills the tables the offer is built from, then opens it. The helpers write to singletons, so
// their calls add up within a test; the deluxe row test clears the package list before it adds
// package 6256 a second time.
class PremiumOfferTest : public EventPassTest {
protected:
    static void addPassRewards(const std::vector<std::array<int, 3>>& rewards) {
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            auto* level = new InfoPass();
            level->setIdx(kPremiumIdx);
            level->setOrder(static_cast<int>(i));
            level->setQuestCount(10);
            level->setPassRewardType(rewards[i][0]);
            level->setPassRewardIdx(rewards[i][1]);
            level->setPassRewardCount(rewards[i][2]);
            GameManager::getInstance().passes().passList.adopt(level);
        }
    }
    // Takes goods as {type, index}. Slots are numbered from 1 while the vector counts from 0, and
    // a {0, 0} pair makes an empty slot, so the goods after it keep their own slot numbers.
    static void addPackage(int idx, const std::vector<std::pair<int, int>>& goods) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(idx);
        for (std::size_t n = 0; n < goods.size(); ++n) {
            package->setItemType(static_cast<int>(n) + 1, goods[n].first);
            package->setItemIdx(static_cast<int>(n) + 1, goods[n].second);
        }
        GameManager::getInstance().packages().otherList.adopt(package);
    }
    static void addProduct(int idx) {
        auto* product = new InfoShop();
        product->setIdx(idx);
        product->setPriceType(1);
        product->setPrice(9.0f);
        GameManager::getInstance().shop().shopList.adopt(product);
    }
    static PremiumPassBuyPopup* openOffer() {
        UserInfo::getInstance().setEventPass2Idx(kPremiumIdx);
        PremiumPassBuyPopup* offer = PremiumPassBuyPopup::create();
        GameSceneUI::getInstance()->addPopup(offer, true);
        return offer;
    }
};

TEST_F(PremiumOfferTest, ThePremiumColumnSumsThePassRewardsGemsFirstThenTheHeadlineItem) {
    // Rewards merge when both type and index match: {1, 2} occurs twice and becomes 100 + 50 =
    // 150, while {1, 1} keeps a row of its own. Four rewards thus give three rows.
    addPassRewards({{1, 2, 100}, {3, 30035, 1}, {1, 2, 50}, {1, 1, 1000}});
    PremiumPassBuyPopup* offer = openOffer();
    const std::vector<PremiumPassBuyPremiumItem*>& rows = offer->getPremiumRows();
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::array<int, 3>> expected = {{1, 2, 150}, {3, 30035, 1}, {1, 1, 1000}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StructReward& shown = rows[i]->getCell()->getReward();
        EXPECT_EQ((std::array<int, 3>{shown.type, shown.index, shown.count}), expected[i]) << i;
    }
    // The first row stands at the top of the list.
    EXPECT_GT(rows[0]->getPositionY(), rows[2]->getPositionY());
}

TEST_F(PremiumOfferTest, TheTierFlagsPickTheButtonsAndThePackage) {
    addProduct(6056);
    addPackage(6156, {{7, 1}, {8, 2}});
    // The empty second slot gives no row but does not end the list either: slots 3 and 4 still get
    // theirs, which with the title makes 1 + 3 = 4 rows.
    addPackage(6256, {{18, 1}, {0, 0}, {8, 2}, {18, 3}});
    PremiumPassBuyPopup* fresh = openOffer();
    ASSERT_NE(fresh->getPremiumButton(), nullptr);
    EXPECT_TRUE(fresh->getPremiumButton()->isEnabled());
    ASSERT_NE(fresh->getDeluxeButton(), nullptr);
    EXPECT_TRUE(fresh->getDeluxeButton()->isEnabled());
    // The title row and the three goods of package 6256.
    EXPECT_EQ(fresh->getDeluxeRows().size(), 4u);
    fresh->hidePopup();

    UserInfo::getInstance().setIsBuyEventPass2(true);
    UserInfo::getInstance().setIsDeluxePassEvent(true);
    PremiumPassBuyPopup* held = openOffer();
    EXPECT_FALSE(held->getPremiumButton()->isEnabled());
    EXPECT_EQ(held->getPremiumButton()->label->getString(), "common_410");
    EXPECT_FALSE(held->getDeluxeButton()->isEnabled());
    EXPECT_EQ(held->getDeluxeRows().size(), 3u);
    held->hidePopup();

    // Each tier alone: the held one reads "common_410", the other keeps its price, and the premium
    // tier alone already switches the deluxe offer to package 6156.
    for (const auto& [premiumHeld, deluxeHeld] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(premiumHeld ? "premium held" : "deluxe held");
        UserInfo::getInstance().setIsBuyEventPass2(premiumHeld);
        UserInfo::getInstance().setIsDeluxePassEvent(deluxeHeld);
        PremiumPassBuyPopup* one = openOffer();
        ASSERT_NE(one->getPremiumButton(), nullptr);
        ASSERT_NE(one->getDeluxeButton(), nullptr);
        EXPECT_EQ(one->getPremiumButton()->isEnabled(), !premiumHeld);
        EXPECT_EQ(one->getPremiumButton()->label->getString(),
                  premiumHeld ? "common_410" : GameManager::getInstance().shop().GetShopInfo(6056)->getPriceText());
        EXPECT_EQ(one->getDeluxeButton()->isEnabled(), !deluxeHeld);
        const InfoWeekPackage* offered = GameManager::getInstance().packages().GetPackageOther(premiumHeld ? 6156 : 6256);
        EXPECT_EQ(one->getDeluxeButton()->label->getString(), deluxeHeld ? "common_410" : offered->getPriceText());
        EXPECT_EQ(one->getDeluxeRows().size(), premiumHeld ? 3u : 4u);
        one->hidePopup();
    }

    // Missing products leave their buttons out; the deluxe column keeps its title.
    GameManager::getInstance().packages().otherList.clear();
    GameManager::getInstance().shop().shopList.clear();
    // The last round leaves premium unheld and deluxe held, so both states are covered here:
    // without its product or package a button is left out, not shown disabled or as bought.
    PremiumPassBuyPopup* bare = openOffer();
    EXPECT_EQ(bare->getPremiumButton(), nullptr);
    EXPECT_EQ(bare->getDeluxeButton(), nullptr);
    EXPECT_EQ(bare->getDeluxeRows().size(), 1u);
}

// A deluxe row's plate look and its texts, upper first.
struct DeluxeRowShown {
    std::string look;
    std::vector<std::string> texts;
    bool operator==(const DeluxeRowShown&) const = default;
};

// Reads a row back from its child nodes. A child named "firstLook" decides the look, and the
// labels are taken in child order, so a row that added its lower label first would swap the two
// texts.
DeluxeRowShown shownRow(const PremiumPassBuyDeluxItem* row) {
    DeluxeRowShown shown{row->getChildByName("firstLook") != nullptr ? "first" : "other", {}};
    for (const platform::Node* child : row->getChildren()) {
        if (const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(child)) shown.texts.push_back(label->getString());
    }
    return shown;
}

TEST_F(PremiumOfferTest, DeluxeRowsNameTheirGoodsByKindAndOnlyTheFirstSlotWearsTheFirstLook) {
    const Language::TextTable before = testing_support::currentTexts();
    Language::TextTable texts = before;
    for (const char* key : {"common_3120", "common_3121", "common_3123"}) texts[key] = key;
    texts["common_3122"] = "WWWWWWWWWW\nW";
    Language::SetTextTable(0, texts);
    // Pass points, a portrait the sheets lack, a costume without a record, an empty slot, pass points.
    addPackage(6256, {{18, 1}, {8, 999999}, {7, 999999}, {0, 0}, {18, 2}});
    PremiumPassBuyPopup* offer = openOffer();
    const std::vector<PremiumPassBuyDeluxItem*>& rows = offer->getDeluxeRows();
    // The title comes first, then slots 1, 2, 3 and 5. The portrait and the costume without data
    // still take a row, with both texts empty, while the empty slot 4 takes none.
    const std::vector<DeluxeRowShown> expected = {
        {"first", {"common_3120", "common_3121"}},
        {"first", {"WWWWWWWWWW\nW", "common_3123"}},
        {"other", {"", ""}},
        {"other", {"", ""}},
        {"other", {"WWWWWWWWWW\nW", "common_3123"}},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(shownRow(rows[k]), expected[k]) << k;
    // The pass points' two-line text keeps its short line under the middle of the long one.
    ZubNode::ZubLabel* upper = nullptr;
    for (platform::Node* child : rows[1]->getChildren()) {
        if (upper == nullptr) upper = dynamic_cast<ZubNode::ZubLabel*>(child);
    }
    ASSERT_NE(upper, nullptr);
    const platform::Sprite* last = upper->getLetter(11);
    ASSERT_NE(last, nullptr);
    // Letter 11 is the lone W of the second line: ten W's take 0 to 9 and the line break takes 10.
    // Centred, it stands near half the width; left aligned it would stand near a twentieth, so a
    // quarter separates the two.
    EXPECT_GT(last->getPositionX(), upper->getContentSize().width / 4.0f);
    offer->hidePopup();

    // With slot 1 empty no goods row wears the first look.
    GameManager::getInstance().packages().otherList.clear();
    // The one goods row is built from slot 2. It is the first goods row yet has the other look,
    // because the look goes by slot number and not by the row's place.
    addPackage(6256, {{0, 0}, {18, 1}});
    PremiumPassBuyPopup* second = openOffer();
    ASSERT_EQ(second->getDeluxeRows().size(), 2u);
    EXPECT_EQ(shownRow(second->getDeluxeRows()[1]).look, "other");
    second->hidePopup();
    Language::SetTextTable(0, before);
}

TEST_F(PremiumOfferTest, PremiumRowsOutOfTheViewHideAndARowTouchingItsEdgeStays) {
    std::vector<std::array<int, 3>> rewards;
    for (int n = 0; n < 10; ++n) rewards.push_back({3, 40000 + n, 1});
    addPassRewards(rewards);
    PremiumPassBuyPopup* offer = openOffer();
    const std::vector<PremiumPassBuyPremiumItem*>& rows = offer->getPremiumRows();
    ASSERT_EQ(rows.size(), 10u);
    platform::ScrollView* list = offer->getPremiumList();
    const float row = PremiumPassBuyPremiumItem::kHeight;
    // Rows stack upwards from row 9 at the bottom, so row 0 spans 9 to 10 row heights. With two
    // rows scrolled out below, the view ends at 2 plus its own height, and it must be under seven
    // rows to leave row 0 out.
    ASSERT_LT(list->getViewSize().height, row * 7.0f);
    // Two rows below the view's bottom edge: the lower one is out, the upper one's top touches it.
    list->setContentOffset(platform::Vec2(0.0f, -2.0f * row), false);
    // Row 9 spans 0 to 1 row heights and lies wholly under the view's edge at 2. Row 8 spans 1 to
    // 2, and touching the edge counts as visible.
    EXPECT_FALSE(rows[9]->isVisible());
    EXPECT_TRUE(rows[8]->isVisible());
    EXPECT_TRUE(rows[7]->isVisible());
    EXPECT_FALSE(rows[0]->isVisible()) << "the top row lies above the view";
    list->setContentOffset(list->getMinContainerOffset(), false);
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_FALSE(rows[9]->isVisible());
    offer->hidePopup();
}

TEST_F(PremiumOfferTest, OnlyARunningEventsBannerReplacesThePlaceholder) {
    testing_support::WritableDir writable;
    constexpr const char* kAddress = "http://cdn.test/event_pass_2.png";
    resources.writePng("res/ui/pass/piru_pass_03.png", 8, 4);
    // The banner is already kept from an earlier download, so it answers without a request.
    const std::string kept = writable.path() + "event_pass_2_2.png";
    platform::FileUtils& files = platform::FileUtils::getInstance();
    ASSERT_TRUE(files.writeStringToFile(files.getContents(resources.writePng("cdn/banner.png", 6, 3)).value_or(""), kept));
    platform::UserDefault::getInstance().setStringForKey("event_pass_2_2", kAddress);
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        int secondsLeft;
        std::string banner;
    };
    // Both rounds have the same address and the same kept file; just the time left differs. An
    // event with 0 seconds left falls back to the placeholder although its banner is at hand.
    for (const Case& c : {Case{0, "res/ui/pass/piru_pass_03.png"}, Case{3600, kept}}) {
        user.clearEvents();
        user.addEvent(1, kPremiumIdx, false, c.secondsLeft);
        user.getEvent(kPremiumIdx)->url2 = kAddress;
        PremiumPassBuyPopup* offer = openOffer();
        ASSERT_NE(offer->getBanner(), nullptr);
        EXPECT_EQ(offer->getBanner()->getFileName(), c.banner) << c.secondsLeft;
        offer->hidePopup();
    }
}

}  // namespace
