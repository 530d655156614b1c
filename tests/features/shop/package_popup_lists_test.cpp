/*
 * Checks which rows the package shop lists on a tab, in what order, and at what heights and
 * positions, along with the tab mark and the flags that opening the shop clears. Tests first fill
 * the shared package tables and products, then open the shop, whose rows reflect what the tables
 * hold at that moment. Visible cells are turned into package ids from top to bottom so that order
 * compares as a plain list, while the list's height is read from the scroll view's container.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/package_popup.h"
#include "features/shop/package_popup_cell.h"
#include "features/shop/package_popup_shop_cell.h"
#include "features/shop/shop_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/io/user_default.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// The package shop's lists over the packages and products the test adds.
class PackageListTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        openScene();
    }
    void TearDown() override {
        // Timer 33 carries the advert package's use count and the setting its daily limit. Both
        // live in shared state and would change the daily list of a later test.
        UserInfo::getInstance().setTimer(33, 0, 0, 0);
        GameManager::SetSettingValue(E_SETTING::AD_FREE_DAILY, 0.0f);
        ShopTest::TearDown();
    }
    // Returns the live tables by reference, so whatever a test adopts is what the shop lists.
    static PackageTables& packages() { return GameManager::getInstance().packages(); }
    // A package of `slots` filled reward slots.
    static InfoWeekPackage* package(int idx, int sellCount, int slots = 1) {
        // The caller hands the new package to a table with adopt(); nothing here deletes it.
        auto* made = new InfoWeekPackage();
        made->setPackageIdx(idx);
        made->setSellCount(sellCount);
        // Reward slots count from 1, so a package of 6 slots fills 1 to 6 with the same small
        // reward.
        for (int n = 1; n <= slots; ++n) {
            made->setItemType(n, 1);
            made->setItemIdx(n, 1);
            made->setItemCount(n, 10);
        }
        // Comes last, once the sell count and the slots are filled in.
        made->settle();
        return made;
    }
    // Shows the shop by tab. Tests of a timing offer call showPopup(offer) themselves, since that
    // path behaves differently.
    static PackagePopup* open(PackagePopup::PACKAGE_TAP tab) {
        PackagePopup* shop = PackagePopup::create(tab, true);
        GameSceneUI::getInstance()->addPopup(shop, false);
        shop->showPopup(tab, true);
        return shop;
    }
    // The shown rows' packages, top to bottom.
    static std::vector<int> shownPackages(const PackagePopup* shop) {
        // The cells can include hidden ones, so they are filtered by visibility before sorting.
        std::vector<PackagePopupCell*> shown;
        for (PackagePopupCell* cell : shop->getPackageCells())
            if (cell->isVisible()) shown.push_back(cell);
        // Scene y grows upwards, so the highest y is the top row. Sorting by position makes the
        // result independent of the order in which the cells are stored.
        std::sort(shown.begin(), shown.end(),
                  [](const PackagePopupCell* a, const PackagePopupCell* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<int> ids;
        for (const PackagePopupCell* cell : shown) ids.push_back(cell->getPackage()->getPackageIdx());
        return ids;
    }
};

TEST_F(PackageListTest, TheMonthlyListPutsTheCardsLastAndNeverListsRenewals) {
    // The products go in out of order and include the renewal 4014, which must get no row: four
    // products, three rows.
    for (int idx : {4016, 4004, 4005, 4014}) addProduct(idx, 1, 10.0f);
    // Gives 4004 remaining days, so the list holds one bought card next to 4005, which gets none
    // here.
    GameManager::getInstance().shop().GetShopInfo(4004)->setDay(12);
    PackagePopup* shop = open(PackagePopup::TAP_SUBSCRIPTION);
    const platform::RefVector<PackagePopupShopCell>& rows = shop->getMonthlyCells();
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int idx;
        float height;
        float y;
    };
    // Positions are row centres with gaps of 20. From the content height of 970, the first row
    // starts at 950 and centres at 950 - 135 = 815; the second starts at 660 and centres at 495;
    // the third starts at 310 and centres at 165, which leaves 20 at the bottom.
    const std::vector<Row> expected{{4016, 270.0f, 815.0f}, {4004, 330.0f, 495.0f}, {4005, 290.0f, 165.0f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].idx);
        EXPECT_TRUE(rows.at(i)->isVisible());
        EXPECT_EQ(rows.at(i)->getShopInfo()->getIdx(), expected[i].idx);
        EXPECT_FLOAT_EQ(rows.at(i)->getContentSize().height, expected[i].height);
        EXPECT_FLOAT_EQ(rows.at(i)->getPositionY(), expected[i].y);
    }
    EXPECT_FLOAT_EQ(shop->getListView()->getContainer()->getContentSize().height, 970.0f);

    // Another tab hides the rows and keeps them for the way back.
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_DAILY]);
    EXPECT_FALSE(rows.at(0)->isVisible());
    // Keeps the pointer so that the check after the way back compares the cell itself, not just
    // its content: a rebuilt row would fail.
    PackagePopupShopCell* first = rows.at(0);
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_SUBSCRIPTION]);
    EXPECT_EQ(shop->getMonthlyCells().at(0), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(PackageListTest, TheLevelTabListsOnlyPackagesStillForSale) {
    // The numbers are id, sell count and bought count. 3001 has 3 - 1 = 2 left and 3003 has 1,
    // while 3002 is used up at 2 of 2 and drops out.
    for (auto [idx, sell, bought] : std::vector<std::tuple<int, int, int>>{{3001, 3, 1}, {3002, 2, 2}, {3003, 1, 0}}) {
        InfoWeekPackage* made = package(idx, sell);
        made->setCount(bought);
        packages().levelList.adopt(made);
    }
    PackagePopup* shop = open(PackagePopup::TAP_LEVEL);
    EXPECT_EQ(shownPackages(shop), (std::vector<int>{3001, 3003}));
}

TEST_F(PackageListTest, TheCostumeTabKeepsTheFirstOfEachConditionInShortCellsSpacedByTheirSlots) {
    struct Costume {
        int idx;
        int condition;
        int slots;
    };
    // 7001 and 7002 share condition 1, so the one added first stays; 7003 is alone in condition 2.
    // Six slots make 7001 the tall package, one slot makes 7003 the short one.
    for (const Costume& c : {Costume{7001, 1, 6}, Costume{7002, 1, 1}, Costume{7003, 2, 1}}) {
        InfoWeekPackage* made = package(c.idx, 1, c.slots);
        made->setSellConditionLv(c.condition);
        packages().costumeList.adopt(made);
    }
    PackagePopup* shop = open(PackagePopup::TAP_COSTUME);
    EXPECT_EQ(shownPackages(shop), (std::vector<int>{7001, 7003}));
    // One tall and one short package: 286 + 236 + 60.
    const float content = shop->getListView()->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(content, 582.0f);
    // The background is 216 high in both cells, although the tall package takes 286 of the list
    // and the short one 236.
    for (const PackagePopupCell* cell : shop->getPackageCells())
        if (cell->isVisible()) { EXPECT_FLOAT_EQ(cell->getBackground()->getContentSize().height, 216.0f); }
    // The tall one sits 20 lower than its running depth: 266 / 2 + 20, then 20 more.
    EXPECT_FLOAT_EQ(shop->getPackageCells().at(0)->getPositionY(), content - 153.0f - 20.0f);
    // The second cell lies below the full 286 of the tall one: 582 - 153 - 286 = 143, against 582
    // - 173 = 409 for the first. It gets no extra 20, as it is short.
    EXPECT_FLOAT_EQ(shop->getPackageCells().at(1)->getPositionY(), content - 153.0f - 286.0f);
}

TEST_F(PackageListTest, TheDailyAdvertPackageLeadsWhileItsUsesLastAndClosesTheListAfter) {
    addProduct(5009, 2, 0.0f);
    // Allows two advert uses a day. In the cases below 0 uses keep the advert row 5009 first, and
    // 2 uses reach the limit and move it to the end.
    GameManager::SetSettingValue(E_SETTING::AD_FREE_DAILY, 2.0f);
    packages().dailyList.adopt(package(6001, 1));
    packages().dailyList.adopt(package(6002, 0));
    struct Case {
        int uses;
        std::vector<int> order;
    };
    for (const Case& c : {Case{0, {5009, 6001}}, Case{2, {6001, 5009}}}) {
        SCOPED_TRACE(c.uses);
        // The last argument is the number of uses already made; it must be set before the shop
        // opens, as the order is settled then.
        UserInfo::getInstance().setTimer(33, 0, 0, c.uses);
        PackagePopup* shop = open(PackagePopup::TAP_DAILY);
        // 6002 cannot be sold: no row, but its height is kept.
        EXPECT_EQ(shownPackages(shop), c.order);
        // Three rows count towards the height, 5009, 6001 and the unsold 6002: 3 * 236 + 60 = 768.
        EXPECT_FLOAT_EQ(shop->getListView()->getContainer()->getContentSize().height, 3 * 236.0f + 60.0f);
        shop->hidePopup();
    }
}

TEST_F(PackageListTest, WithoutItsShopProductADailyTabListsNoAdvertPackage) {
    packages().dailyList.adopt(package(6001, 1));
    PackagePopup* shop = open(PackagePopup::TAP_DAILY);
    EXPECT_EQ(shownPackages(shop), (std::vector<int>{6001}));
    // With product 5009 absent, the advert row takes no height either: one row gives 236 + 60 =
    // 296.
    EXPECT_FLOAT_EQ(shop->getListView()->getContainer()->getContentSize().height, 236.0f + 60.0f);
}

TEST_F(PackageListTest, TheMonthlyTabsMarkShowsWhileABoughtMonthlyCardHasTodaysPickWaiting) {
    // The test keeps this pointer and changes the product in place, so the open shop sees the new
    // state at its next redraw.
    InfoShop* card = addProduct(4004, 0, 10.0f);
    PackagePopup* shop = open(PackagePopup::TAP_DAILY);
    const struct {
        const char* what;
        int days;
        bool picked;
        bool mark;
    } cases[] = {
        {"not bought", 0, false, false},
        {"bought, today's pick waiting", 12, false, true},
        {"bought, picked today", 12, true, false},
    };
    // The shop stays open on the daily tab throughout. drawInfo() alone has to bring the
    // subscription tab's mark up to date, including taking it away again in the last case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        card->setDay(c.days);
        card->setReceivedToday(c.picked);
        shop->drawInfo();
        EXPECT_EQ(shop->getTabAlarms()[PackagePopup::TAP_SUBSCRIPTION]->isVisible(), c.mark);
    }
}

TEST_F(PackageListTest, OpeningOnATabClearsTheChangeMarkAndTheShowKeysWhileATimingOfferLeavesThem) {
    GameManager& manager = GameManager::getInstance();
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // Both flags start out set, so the offer path can be shown to keep them and the tab path to
    // clear them.
    manager.SetChangeData("shop_package", true);
    store.setBoolForKey("is_package_show", true);
    auto* offer = new InfoNewTimingPackage();
    offer->setType(3);
    offer->setPackageID(900);
    packages().newTimingPackageList.adopt(offer);

    PackagePopup* limited = PackagePopup::create(PackagePopup::TAP_SPECIAL_LIMIT, true);
    GameSceneUI::getInstance()->addPopup(limited, false);
    limited->showPopup(offer);
    EXPECT_EQ(limited->getTab(), PackagePopup::TAP_SPECIAL_LIMIT);
    EXPECT_TRUE(manager.GetChangeData("shop_package"));
    // The default passed here is the opposite of the expected value, so a missing key cannot pass.
    // The same holds for the last check, which needs a stored false.
    EXPECT_TRUE(store.getBoolForKey("is_package_show", false));
    limited->hidePopup();

    open(PackagePopup::TAP_DAILY);
    EXPECT_FALSE(manager.GetChangeData("shop_package"));
    EXPECT_FALSE(store.getBoolForKey("is_package_show", true));
}

TEST_F(PackageListTest, AOneTimeOfferClosesItsListWithABannerThatOpensTheLevelPackages) {
    resources.writePng("res/ui/event/package_onlyonce_art_1.png", 340, 108);
    auto* offer = new InfoNewTimingPackage();
    offer->setType(1);
    offer->setPackageID(900);
    // The line break lets the test see that the name is joined into one line for the shop title
    // and the banner.
    offer->setName("Big\nSale");
    packages().newTimingPackageList.adopt(offer);
    // These two carry the offer's package id 900 as their type, which makes them rows of the
    // offer. Package 900 itself is added below with type 301 and appears as the banner instead of
    // a row.
    for (int idx : {901, 902}) {
        InfoWeekPackage* limited = package(idx, 1);
        limited->setPackageType(900);
        packages().specialLimitList.adopt(limited);
    }
    InfoWeekPackage* once = package(900, 1);
    once->setPackageType(301);
    packages().specialLimitList.adopt(once);

    PackagePopup* shop = PackagePopup::create(PackagePopup::TAP_SPECIAL_LIMIT, true);
    GameSceneUI::getInstance()->addPopup(shop, false);
    shop->showPopup(offer);
    EXPECT_EQ(shownPackages(shop), (std::vector<int>{901, 902}));
    EXPECT_EQ(shop->getTitleLabel()->getString(), "Big Sale") << "the offer names the shop on one line";
    EXPECT_EQ(shop->getBannerTitle()->getString(), "Big Sale");
    // Two limited rows and the one-time package's own row.
    const float content = 3 * 236.0f + 60.0f;
    EXPECT_FLOAT_EQ(shop->getListView()->getContainer()->getContentSize().height, content);
    auto* banner = shop->getListView()->getContainer()->getChildByName<platform::Scale9Sprite>("banner");
    ASSERT_NE(banner, nullptr);
    // Centred across the view. With content 768 the y is 768 - 20 - 108 - 432 = 208: a top margin
    // of 20, half the banner's height, then two cells of 216.
    EXPECT_EQ(banner->getPosition(),
              platform::Vec2(shop->getListView()->getViewSize().width / 2.0f, content - 20.0f - 108.0f - 216.0f * 2));
    EXPECT_EQ(banner->getContentSize(), platform::Size(680.0f, 216.0f));
    // The picture stretches as a whole: no corner keeps its own size.
    EXPECT_EQ(banner->getSliceRects()[4].size, platform::Size(680.0f, 216.0f));

    ZubNode::ZubSpriteButton* levels = nullptr;
    // The button is found by its type among the banner's children; if there were several, the last
    // would be used.
    for (platform::Node* child : banner->getChildren())
        if (auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(child)) levels = button;
    ASSERT_NE(levels, nullptr);
    const platform::Size size = levels->getContentSize();
    // The touch helpers get a world position, so the button's centre is converted from its own
    // space first.
    const platform::Vec2 at = levels->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    down(at);
    up(at);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PackagePopup::kName), nullptr) << "the offer's list closes first";
    // The level shop does not open within the same touch, so the test has to wait for it after
    // checking that the old list is gone.
    PackagePopup* levelShop = awaitPackageShop();
    ASSERT_NE(levelShop, nullptr);
    // A popup can exist while kept at the hidden z-order, so being found is not enough to prove it
    // is shown.
    EXPECT_NE(levelShop->getLocalZOrder(), PopupBase::kHiddenZOrder);
    EXPECT_EQ(levelShop->getRequestedTab(), PackagePopup::TAP_LEVEL);
    // Reopening goes through the server: the package shop request must be among the addresses
    // asked for.
    const std::vector<std::string> asked = urls();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "http://game.test/v0/npc/packageShop/123"), asked.end());
}

}  // namespace
