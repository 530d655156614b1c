/*
 * Checks the custom package picks, the marks kept per package and the list of bought ruby
 * products, writing through the user's setters and reading back through its getters. The tests
 * share one player state, reached through user(), so teardown empties these stores before the base
 * fixture does its own cleanup. A slot nobody filled reads as a blank reward, and most checks rest
 * on telling that blank from a real pick.
 */
#include <gtest/gtest.h>

#include "state/player_fixture.h"

namespace {

class CustomPackagesTest : public PlayerFixture {
protected:
    void TearDown() override {
        user().clearCustomPackageList();
        user().clearFixedCustomPackage();
        user().clearBuyCustomPackage();
        user().boughtRubyProducts.clear();
        PlayerFixture::TearDown();
    }

    static StructReward reward(int type, int index, int count) {
        StructReward picked;
        picked.type = type;
        picked.index = index;
        picked.count = count;
        picked.name = "pick";
        return picked;
    }
    // The count is not looked at, so a slot is empty by its type, index and name alone. The picks
    // made by reward() always carry a name and so never pass as empty.
    static bool empty(const StructReward& slot) {
        return slot.type == 0 && slot.index == 0 && slot.name.empty();
    }
};

TEST_F(CustomPackagesTest, PicksFillTenSlotsAndOtherSlotsAreRefused) {
    EXPECT_TRUE(empty(user().getCustomPackageSlot(5, 3)));
    // The first pick goes to the last slot on purpose: slots 0 to 8 must then exist as blanks
    // before slot 9 can hold its reward.
    user().setCustomPackageSlot(5, 9, reward(3, 401, 2));
    for (int slot = 0; slot < 9; ++slot) EXPECT_TRUE(empty(user().getCustomPackageSlot(5, slot))) << slot;
    EXPECT_EQ(user().getCustomPackageSlot(5, 9).index, 401);
    EXPECT_EQ(user().getCustomPackageSlot(5, 9).name, "pick");
    EXPECT_TRUE(empty(user().getCustomPackageSlot(5, 10)));

    // Package 6 gets no valid pick, so slot 0 staying blank shows that a refused number is not
    // moved to the nearest slot.
    for (const int slot : {-1, 10, 11}) {
        user().setCustomPackageSlot(6, slot, reward(1, 1, 100));
        EXPECT_TRUE(empty(user().getCustomPackageSlot(6, slot))) << slot;
        EXPECT_TRUE(empty(user().getCustomPackageSlot(6, 0))) << slot;
    }

    // A cleared package keeps an empty list, which the next pick pads again.
    user().clearCustomPackageList(5);
    EXPECT_TRUE(empty(user().getCustomPackageSlot(5, 9)));
    user().setCustomPackageSlot(5, 0, reward(1, 2, 50));
    EXPECT_EQ(user().getCustomPackageSlot(5, 0).count, 50);
    EXPECT_TRUE(empty(user().getCustomPackageSlot(5, 9)));

    // With a second package filled, the clear without an argument is seen to reach every package,
    // not just number 5.
    user().setCustomPackageSlot(7, 1, reward(1, 2, 60));
    user().clearCustomPackageList();
    EXPECT_TRUE(empty(user().getCustomPackageSlot(5, 0)));
    EXPECT_TRUE(empty(user().getCustomPackageSlot(7, 1)));
}

TEST_F(CustomPackagesTest, FixedAndBoughtMarksReadFalseUntilSet) {
    EXPECT_FALSE(user().isFixedCustomPackage(5));
    EXPECT_FALSE(user().isBuyCustomPackage(5));
    user().fixedCustomPackage(5, true);
    user().buyCustomPackage(6, true);
    // Storing false must read as false; the mere presence of an entry for package 7 is not a mark.
    user().buyCustomPackage(7, false);
    EXPECT_TRUE(user().isFixedCustomPackage(5));
    EXPECT_FALSE(user().isBuyCustomPackage(5));
    EXPECT_TRUE(user().isBuyCustomPackage(6));
    EXPECT_FALSE(user().isBuyCustomPackage(7));
    user().clearFixedCustomPackage();
    user().clearBuyCustomPackage();
    EXPECT_FALSE(user().isFixedCustomPackage(5));
    EXPECT_FALSE(user().isBuyCustomPackage(6));
}

TEST_F(CustomPackagesTest, BoughtProductsAreKeptOnceInTheOrderBought) {
    EXPECT_FALSE(user().wasBuyRubyProduct(3));
    // The repeated 3 is dropped and keeps its first place, so 3, 8, 3 ends as 3, 8.
    for (const int product : {3, 8, 3}) user().setBuyRubyProduct(product);
    EXPECT_EQ(user().boughtRubyProducts, (std::vector<int>{3, 8}));
    EXPECT_TRUE(user().wasBuyRubyProduct(8));
    EXPECT_TRUE(user().getReadPackageIdxs().empty());
}

}  // namespace
