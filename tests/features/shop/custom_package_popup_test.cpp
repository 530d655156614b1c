#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/custom_package_popup_cell.h"
#include "features/shop/shop_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"

namespace {

// The custom package list over the HUD: custom packages the test adds, the advert package of
// shop row 5012 and its timer 48.
class CustomPackagePopupTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = Language::GetLanguageMap();
        texts["common_867"] = "COMMON_867";
        texts["common_410"] = "COMMON_410";
        Language::SetTextTable(0, texts);
        GameManager::SetSettingValue(E_SETTING::AD_FREE_CUSTOM, 2.0f);
        openScene();
    }
    void TearDown() override {
        UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 0);
        UserInfo::getInstance().clearCustomPackageList();
        UserInfo::getInstance().clearBuyCustomPackage();
        GameManager::SetSettingValue(E_SETTING::AD_FREE_CUSTOM, 0.0f);
        ShopTest::TearDown();
    }

    // A custom package of `fixed` fixed slots then `choices` choice slots.
    static InfoWeekPackage* addCustom(int idx, int fixed, int choices, int sellCount) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(idx);
        package->setPackageType(10);
        package->setSellCount(sellCount);
        for (int n = 1; n <= fixed + choices; ++n) {
            package->setItemType(n, n <= fixed ? 1 : InfoWeekPackage::kChoiceSlot);
            package->setItemIdx(n, n <= fixed ? n : 700 + n);
            package->setItemCount(n, 1);
        }
        package->settle();
        GameManager::getInstance().packages().customList.adopt(package);
        return package;
    }
    static void addAdvertRow() {
        InfoShop* row = addProduct(CustomPackagePopup::kAdvertPackage, 2, 0.0f);
        row->setRewardType(2, 1);
        row->setRewardIdx(2, 2);
        row->setRewardCount(2, 10);
    }
    // Shown as the event button shows it, after the read has answered.
    static CustomPackagePopup* showList() {
        CustomPackagePopup* popup = CustomPackagePopup::create();
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup();
        support::pumpMainThreadUntil([popup] { return popup->isVisible(); }, 30);
        return popup;
    }
    static CustomPackagePopupCell* cellOf(const CustomPackagePopup* popup, int packageIdx) {
        for (CustomPackagePopupCell* cell : popup->getCells())
            if (cell->getPackage() != nullptr && cell->getPackage()->getPackageIdx() == packageIdx) return cell;
        return nullptr;
    }
    static std::vector<int> order(const CustomPackagePopup* popup) {
        std::vector<int> found;
        for (const InfoWeekPackage* entry : popup->getEntries()) found.push_back(entry->getPackageIdx());
        return found;
    }
};

TEST_F(CustomPackagePopupTest, ThePopupShowsAfterTheReadAndLaysOutTheDrawnPackages) {
    addAdvertRow();
    addCustom(801, 4, 3, 1);
    addCustom(802, 3, 0, 0);
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 1);
    CustomPackagePopup* popup = CustomPackagePopup::create();
    GameSceneUI::getInstance()->addPopup(popup, false);
    popup->showPopup();
    EXPECT_FALSE(popup->isVisible()) << "the list waits for the read";
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }, 30));
    bool asked = false;
    for (const platform::HttpTransfer& transfer : sent())
        asked |= transfer.url.substr(0, transfer.url.find('?')) == "http://game.test/v0/npc/packageShop/customPackage/123";
    EXPECT_TRUE(asked);

    EXPECT_EQ(order(popup), (std::vector<int>{5012, 801, 802}));
    EXPECT_FLOAT_EQ(popup->getListView()->getContainer()->getContentSize().height, 818.0f);
    CustomPackagePopupCell* advert = cellOf(popup, 5012);
    CustomPackagePopupCell* big = cellOf(popup, 801);
    ASSERT_TRUE(advert && big);
    EXPECT_FLOAT_EQ(advert->getPositionY(), 690.0f);
    EXPECT_FLOAT_EQ(big->getPositionY(), 434.0f);
    EXPECT_EQ(big->getContentSize(), platform::Size(680.0f, 266.0f));
    EXPECT_EQ(cellOf(popup, 802), nullptr) << "a package not on sale is not drawn";
    popup->hidePopup();

    // With the day's adverts used up, the advert package goes last.
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 2);
    popup = showList();
    EXPECT_EQ(order(popup), (std::vector<int>{801, 802, 5012}));
}

TEST_F(CustomPackagePopupTest, OnlyEveryChoiceSlotPickedCompletesAPackage) {
    InfoWeekPackage* mixed = addCustom(801, 4, 3, 1);
    InfoWeekPackage* fixedOnly = addCustom(803, 3, 0, 1);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(mixed));
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(fixedOnly));
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(nullptr));
    for (int p = 4; p <= 6; ++p) {
        StructReward pick;
        // A stored placeholder is no pick.
        pick.type = p == 6 ? InfoWeekPackage::kChoiceSlot : 1;
        pick.index = 40 + p;
        pick.count = 1;
        user.setCustomPackageSlot(801, p, pick);
    }
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(mixed));
    StructReward last;
    last.type = 1;
    last.index = 46;
    last.count = 1;
    user.setCustomPackageSlot(801, 6, last);
    EXPECT_TRUE(CustomPackagePopup::checkSelectItems(mixed));
}

TEST_F(CustomPackagePopupTest, ACellShowsFixedSlotsFramedAndOpenChoicesAsPlaceholders) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    CustomPackagePopupCell* cell = CustomPackagePopupCell::create(platform::Size(680.0f, 266.0f));
    ASSERT_NE(cell, nullptr);
    platform::RefPtr<CustomPackagePopupCell> held(cell);
    cell->setInfo(package);
    EXPECT_EQ(cell->getTimerType(), 48);
    std::vector<float> xs;
    std::vector<float> ys;
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        CellItem* slot = cell->getSlotCells()[static_cast<std::size_t>(p)];
        ASSERT_TRUE(slot->isVisible());
        xs.push_back(slot->getPositionX());
        ys.push_back(slot->getPositionY());
        const CustomPackagePopupCell::SlotMarks& marks = cell->getSlotMarks()[static_cast<std::size_t>(p)];
        EXPECT_EQ(marks.fixed->isVisible(), p < 4);
        EXPECT_FALSE(marks.pick->isVisible());
        EXPECT_EQ(cell->isSlotPressable(p), p >= 4);
        if (p >= 4) EXPECT_EQ(slot->getReward().type, InfoWeekPackage::kChoiceSlot);
    }
    EXPECT_FALSE(cell->getSlotCells()[7]->isVisible());
    const float w = 680.0f;
    // Two rows of four columns: 4 slots, then 3.
    const std::vector<float> columns = {0.1f * w, 0.22f * w, 0.34f * w, 0.46f * w, 0.1f * w, 0.22f * w, 0.34f * w};
    const float top = 266.0f * 0.57f;
    const float bottom = 266.0f * 0.57f / 2.0f - 10.0f;
    const std::vector<float> rows = {top, top, top, top, bottom, bottom, bottom};
    for (std::size_t p = 0; p < 7; ++p) {
        EXPECT_NEAR(xs[p], columns[p], 0.01f) << p;
        EXPECT_NEAR(ys[p], rows[p], 0.01f) << p;
    }
    EXPECT_EQ(cell->getBuyButton()->label->getString(), "COMMON_867");

    // Bought up to the sell count while the bought flag is unset: still on sale.
    package->setCount(1);
    cell->drawInfo();
    EXPECT_TRUE(cell->getBuyButton()->isEnabled());
    EXPECT_FALSE(cell->getSlotMarks()[0].claimed->isVisible());

    // A pick shows itself with the pick mark.
    StructReward pick;
    pick.type = 1;
    pick.index = 55;
    pick.count = 2;
    UserInfo::getInstance().setCustomPackageSlot(801, 5, pick);
    cell->drawInfo();
    EXPECT_TRUE(cell->getSlotMarks()[5].pick->isVisible());
    EXPECT_EQ(cell->getSlotCells()[5]->getReward().index, 55);
}

}  // namespace
