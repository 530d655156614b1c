/*
 * Checks the arithmetic and side effects of the player's amounts: goods, buff times, items,
 * account experience and content timers. Values go in through the UserInfo setters or as records
 * in the global tables, and the tests read them back through the getters. Changing goods, buffs or
 * items also calls a portrait check, which the fixture replaces with a recorder so that the
 * conditions asked for can be compared in order. Settings, levels and timers outlive a test, so
 * tests that change them put them back themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "player_fixture.h"
#include "state/contents_timer.h"

namespace {

// The largest value of an unsigned 32-bit amount, where a plain addition would wrap round to small
// numbers.
constexpr std::uint32_t kMax = 4294967295u;

class UserInfoGoodsTest : public PlayerFixture {
protected:
    // Amounts are zeroed before the portrait check is installed, because setGoods itself calls
    // that check and would leave entries in the recorder before the test begins.
    void SetUp() override {
        PlayerFixture::SetUp();
        for (int kind = 0; kind < UserInfo::kGoodsKinds; ++kind) user().setGoods(kind, 0);
        for (int buff = 0; buff < UserInfo::kBuffKinds; ++buff) user().setBuffTime(buff, 0);
        user().setPortraitCheck([this](int condition, int value, int extra) {
            checked.push_back(condition);
            EXPECT_EQ(value, 0);
            EXPECT_EQ(extra, 0);
        });
    }

    // The returned pointer lets a test compare the table's own record with the one the player
    // hands out.
    static InfoItem* giveItem(int idx, std::uint32_t count) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        item->setCount(count);
        GameManager::getInstance().equipment().itemList.adopt(item);
        return item;
    }

    // Levels are numbered from 1 in the order given, so {100, 400, 0} makes level 2 ask for 400.
    static void giveAccountRows(std::initializer_list<int> exps) {
        int level = 1;
        for (int exp : exps) {
            auto* row = new InfoAccountData();
            row->setLevel(level++);
            row->setExp(exp);
            GameManager::getInstance().growth().accountList.adopt(row);
        }
    }

    // Conditions in the order they were asked, repeats included. Tests clear it between steps so
    // that each comparison covers one change.
    std::vector<int> checked;
};

TEST_F(UserInfoGoodsTest, AmountsSaturateAtBothEnds) {
    struct Case {
        const char* what;
        std::uint32_t held;
        bool add;
        std::uint32_t amount;
        std::uint32_t expected;
    };
    // Without saturation 4294967290 + 10 would wrap to 4, and 30 - 50 would become a huge number.
    // The exact hits on either end guard against limits that are off by one.
    const Case cases[] = {
        {"add to the top", kMax, true, 1, kMax},
        {"add past the top", 4294967290u, true, 10, kMax},
        {"add exactly to the top", 4294967290u, true, 5, kMax},
        {"add within", 100, true, 23, 123},
        {"subtract past zero", 30, false, 50, 0},
        {"subtract all", 30, false, 30, 0},
        {"subtract within", 30, false, 12, 18},
    };
    for (const Case& c : cases) {
        user().setGoods(1, c.held);
        if (c.add) {
            user().addGoods(1, c.amount);
        } else {
            user().subGoods(1, c.amount);
        }
        EXPECT_EQ(user().getGoods(1), c.expected) << c.what;
    }
    // Kind 7 is not kept: the 10 written to it reads back as 0.
    user().setGoods(7, 10);
    EXPECT_EQ(user().getGoods(7), 0u);
}

TEST_F(UserInfoGoodsTest, ArenaCurrenciesShowTheirItemsWhileTheItemTableHasThem) {
    user().setGoods(3, 7);
    user().setGoods(4, 8);
    EXPECT_EQ(user().getGoods(3), 7u);
    // The pairing is crossed: kind 3 shows item 402 and kind 4 shows item 401. The different
    // counts, 55 and 66, would reveal a swap.
    giveItem(402, 55);
    giveItem(401, 66);
    EXPECT_EQ(user().getGoods(3), 55u);
    EXPECT_EQ(user().getGoods(4), 66u);
    // Adding starts from what the item shows; the item itself is left alone.
    user().addGoods(3, 5);
    EXPECT_EQ(user().getItemCount(402), 55u);
    // Resetting the tables removes the item, so the stored amount shows again. It is 55 + 5 = 60
    // and not 7 + 5 = 12, which proves that the addition began from the item's count.
    loader_kit::reset();
    EXPECT_EQ(user().getGoods(3), 60u);
}

TEST_F(UserInfoGoodsTest, ChangesReTestTheirPortraitConditions) {
    // Kind 1 asks for two conditions and kind 2 for the same two plus 1038 and 1039. Subtracting
    // from kind 2 asks for that last pair a second time, which gives six entries.
    user().setGoods(1, 10);
    EXPECT_EQ(checked, (std::vector<int>{1005, 10015}));
    checked.clear();
    user().setGoods(2, 10);
    EXPECT_EQ(checked, (std::vector<int>{1005, 10015, 1038, 1039}));
    checked.clear();
    user().subGoods(2, 3);
    EXPECT_EQ(checked, (std::vector<int>{1005, 10015, 1038, 1039, 1038, 1039}));
    checked.clear();
    user().addBuffTime(2, 60);
    EXPECT_EQ(checked, (std::vector<int>{1030}));
    checked.clear();
    // These counts are set directly on the records, which does not reach the portrait check, so
    // the recorder is still empty when addItem runs.
    giveItem(7005, 0);
    giveItem(12, 0);
    user().addItem(12, 1);
    EXPECT_EQ(checked, (std::vector<int>{45, 1001, 1028, 1029}));
    checked.clear();
    user().addItem(7005, 1);
    EXPECT_EQ(checked, (std::vector<int>{45, 1001, 1028, 1029, 1052}));
    checked.clear();
    // Item 999 has no record, so nothing changes and no condition is asked.
    user().addItem(999, 1);
    EXPECT_TRUE(checked.empty());
}

TEST_F(UserInfoGoodsTest, BuffTimesStopAtZeroButNotAbove) {
    user().setBuffTime(1, 20);
    user().subBuffTime(1, 50);
    EXPECT_EQ(user().getBuffTime(1), 0);
    // The sum 2100000000 still lies below the signed 32-bit limit of 2147483647, so the test shows
    // that no lower cap applies and says nothing about overflow.
    user().addBuffTime(3, 2000000000);
    user().addBuffTime(3, 100000000);
    EXPECT_EQ(user().getBuffTime(3), 2100000000);
    user().setBuffTime(9, 5);
    EXPECT_EQ(user().getBuffTime(9), 0);
}

// Counts live on the item table's records alone: an item the table lacks counts 0 and takes none.
TEST_F(UserInfoGoodsTest, ItemsTheTableLacksCountNothingAndTakeNoCount) {
    EXPECT_FALSE(user().isItem(5));
    EXPECT_EQ(user().getItem(5), nullptr);
    EXPECT_EQ(user().getItemCount(5), 0u);
    user().setItem(5, 9);
    EXPECT_EQ(user().getItemCount(5), 0u);
    user().addItem(5, 2);
    EXPECT_EQ(user().getItemCount(5), 0u);
    user().subItem(5, 1);
    EXPECT_EQ(user().getItemCount(5), 0u);
    EXPECT_FALSE(user().isItem(5));

    InfoItem* item = giveItem(5, 10);
    EXPECT_TRUE(user().isItem(5));
    // The same pointer comes back, so the player works on the table's record and holds no copy.
    // Subtracting 12 from 10 then stops at 0.
    EXPECT_EQ(user().getItem(5), item);
    user().subItem(5, 12);
    EXPECT_EQ(user().getItemCount(5), 0u);
    user().setItem(5, 4);
    user().addItem(5, 3);
    EXPECT_EQ(user().getItemCount(5), 7u);
}

TEST_F(UserInfoGoodsTest, ExperiencePercentFollowsTheAccountRowOfTheLevel) {
    giveAccountRows({100, 400, 0});
    struct Case {
        int level;
        int exp;
        int need;
        float percent;
    };
    // Level 2 with 100 of 400 gives 25 %. Level 9 has no row and falls back to that of level 3,
    // which asks for 0, so the percentage must avoid dividing by zero.
    const Case cases[] = {
        {1, 50, 100, 50.0f},
        {2, 100, 400, 25.0f},
        // Past the table, the last row.
        {9, 0, 0, 0.0f},
        // No experience is 0 % even where the row asks for nothing.
        {3, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        user().setAccountLevel(c.level);
        user().setAccountExp(c.exp);
        EXPECT_EQ(user().getExpNeed(), c.need) << c.level;
        EXPECT_FLOAT_EQ(user().getExpPercent(), c.percent) << c.level;
    }
    user().setAccountLevel(0);
    user().setAccountExp(0);
}

TEST_F(UserInfoGoodsTest, TimersKeepWhatTheyAreToldToKeepAndCountDailyAdvertsDown) {
    GameManager::SetSettingValue(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT, 5.0f);
    GameManager::SetSettingValue(E_SETTING::ADS_ITEMPACK_DAILY_LIMIT, 4.0f);
    user().setTimer(23, 50, 900, 0);
    // A total of -2 means keep, so 900 stays while the cool time becomes 100. For this kind the
    // last number is adverts used: 5 allowed minus 2 used leaves 3.
    user().setTimer(23, 100, -2, 2);
    const ContentsTimer* gift = user().getTimer(23);
    EXPECT_EQ(gift->getCoolTime(), 100);
    EXPECT_EQ(gift->getTotalTime(), 900);
    EXPECT_EQ(gift->getUseCount(), 3);
    user().setTimer(25, 0, 0, 1);
    EXPECT_EQ(user().getTimer(25)->getUseCount(), 3);
    // A use count of -2 keeps the 3 left from 4 - 1.
    user().setTimer(25, 0, 0, -2);
    EXPECT_EQ(user().getTimer(25)->getUseCount(), 3);

    // Kind 26 stores the count as given: 2 uses are below a limit of 3 but not below a limit of 2.
    // Its times stop at zero, as in 45 - 50 and 60 - 100.
    user().setTimer(26, 30, 60, 2);
    EXPECT_TRUE(user().isAvailableCoolTime(26, 3));
    EXPECT_FALSE(user().isAvailableCoolTime(26, 2));
    user().addCoolTimer(26, 15);
    EXPECT_EQ(user().getCoolTime(26), 45);
    user().subCoolTimer(26, 50);
    EXPECT_EQ(user().getCoolTime(26), 0);
    user().subTotalTimer(26, 100);
    EXPECT_EQ(user().getTimer(26)->getTotalTime(), 0);
    // A kind without timer is left alone.
    user().setTimer(70, 1, 1, 1);
    user().addCoolTimer(70, 1);
    EXPECT_EQ(user().getCoolTime(70), -2);

    for (int type : {23, 25, 26}) user().setTimer(type, 0, 0, 0);
    // Reporting the full limit as used, 5 of 5 and 4 of 4, brings the remaining counts to 0. This
    // has to happen before the limits themselves are cleared.
    user().setTimer(23, 0, 0, 5);
    user().setTimer(25, 0, 0, 4);
    GameManager::SetSettingValue(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT, 0.0f);
    GameManager::SetSettingValue(E_SETTING::ADS_ITEMPACK_DAILY_LIMIT, 0.0f);
}

}  // namespace
