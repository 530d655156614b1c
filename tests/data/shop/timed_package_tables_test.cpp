/*
 * Loads the timed package tables and checks how rows become records, how a refresh treats records
 * that already exist, and how lookups by index, type, package or week find them. Column builders
 * make an accepted row, and the fixture feeds it in alone or as part of a whole file. The tables
 * differ in what identifies a record: an index, a type with an index, or the row's place among
 * rows of one index. Player state set on a record must be compared before and after a refresh, as
 * it does not come from the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/loader_kit.h"
#include "data/shop/info_custom_package_detail.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/info_special_package.h"
#include "data/shop/package_tables.h"

namespace {

using loader_test::Columns;

// The same tables the fixture refers to, reached through the singleton so that the lambdas without
// captures in the loader kits can use them too.
PackageTables& packageTables() { return GameManager::getInstance().packages(); }

// Slot n holds type n, index 10 + n and count 100 + n, so slot 3 reads 3, 13, 103 and a mixed-up
// slot or field is noticed.
Columns specialColumns(int idx, int type) {
    Columns row = {{"idx", std::to_string(idx)}, {"package_type", std::to_string(type)}, {"buy_count", "3"}};
    for (int n = 1; n <= 3; ++n) {
        row.emplace_back("reward_type" + std::to_string(n), std::to_string(n));
        row.emplace_back("reward_idx" + std::to_string(n), std::to_string(10 + n));
        row.emplace_back("reward_count" + std::to_string(n), std::to_string(100 + n));
    }
    return row;
}

// The name and icon columns hold text keys, for which the fixture installs texts; the image column
// holds a plain file name.
Columns timingColumns(int idx) {
    return {{"idx", std::to_string(idx)}, {"group", "2"},       {"type", "5"},       {"min_level", "10"},
            {"value_1", "1203"},          {"value_2", "0"},     {"minute", "60"},    {"package_id", "870001"},
            {"b_rate", "150"},            {"img_cdn", "\"offer_1.png\""}, {"name", "\"offer_name\""},
            {"icon_name", "\"offer_icon\""}};
}

// Type 258 does not fit in 8 bits: 258 - 256 = 2, which is the type the loaded record shows.
Columns payBackColumns(int idx) {
    return {{"idx", std::to_string(idx)}, {"type", "258"}, {"value_1", "7"}, {"package_id", "880001"}, {"pay_idx", "5"}};
}

// idx names the record and day the position inside it, so several rows with one idx describe a
// single reward record.
Columns dayColumns(int idx, int day, int count) {
    return {{"idx", std::to_string(idx)},
            {"day", std::to_string(day)},
            {"item_type", "1"},
            {"item_idx", "2"},
            {"item_count", std::to_string(count)}};
}

Columns bonusColumns(int idx) {
    return {{"idx", std::to_string(idx)}, {"type", "1"}, {"value", "1.5"}, {"type2", "2"}, {"value2", "30"}};
}

// All ten slots share the type first; slot n has index first + n and count n. With first 4, slot
// 10 reads 4, 14, 10.
Columns detailColumns(int idx, int first) {
    Columns row = {{"idx", std::to_string(idx)}};
    for (int n = 1; n <= 10; ++n) {
        row.emplace_back("item_type" + std::to_string(n), std::to_string(first));
        row.emplace_back("item_idx" + std::to_string(n), std::to_string(first + n));
        row.emplace_back("item_count" + std::to_string(n), std::to_string(n));
    }
    return row;
}

// Works on several tables, so each load call names its table, and the error message and the tables
// are then read from the shared manager.
class TimedPackageTest : public loader_kit::TableTest {
protected:
    TimedPackageTest() : TableTest("") {}

    void SetUp() override {
        TableTest::SetUp();
        Language::SetTextTable(0, {{"offer_name", "Weekend offer"}, {"offer_icon", "Offer"}});
    }
    void TearDown() override {
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    // Feeds one row in and returns whether it was accepted. With update set the row acts as a
    // refresh of records already filed.
    bool load(const std::string& name, bool update, const Columns& row, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(name, update, loader_test::rowJson(row, changes));
        loader_kit::drain();
        return accepted;
    }

    // The rows as one file of a full load or a refresh.
    bool loadFile(const std::string& name, bool full, const std::vector<Columns>& rows) {
        std::string json = "[";
        // The text starts as a single bracket, so a comma is added just when a row already stands
        // before this one.
        for (const Columns& row : rows) json += (json.size() > 1 ? "," : "") + loader_test::rowJson(row, {});
        JsonDocument file;
        file.Parse((json + "]").c_str());
        // The flag must be set before the rows are read, since it decides whether they form a full
        // load or a refresh. It is put back to false afterwards so that it does not leak into the
        // next load.
        manager.SetFullLoad(full);
        const bool accepted = manager.LoadTableRows(name, file);
        manager.SetFullLoad(false);
        loader_kit::drain();
        return accepted;
    }

    PackageTables& tables = packageTables();
};

TEST_F(TimedPackageTest, LoaderKits) {
    loader_kit::checkTable<InfoSpecialPackage>({
        "special_package",
        specialColumns(1, 2),
        [](GameManager&) { return packageTables().GetInfoSpecialPackage(2, 1); },
        [](const InfoSpecialPackage& r) {
            EXPECT_EQ(r.getBuyCount(), 3);
            EXPECT_EQ((std::vector<int>{r.getRewardType(3), r.getRewardIdx(3), r.getRewardCount(3)}),
                      (std::vector<int>{3, 13, 103}));
        },
    });
    loader_kit::checkTable<InfoNewTimingPackage>({
        "new_timing_package",
        timingColumns(4),
        [](GameManager&) { return packageTables().GetInfoNewTimingIdx(4); },
        [](const InfoNewTimingPackage& r) {
            EXPECT_EQ((std::vector<int>{r.getGroup(), r.getType(), r.getMinLevel(), r.getValue1(), r.getValue2(),
                                        r.getMinute(), r.getPackageID(), r.getRate()}),
                      (std::vector<int>{2, 5, 10, 1203, 0, 60, 870001, 150}));
            EXPECT_EQ(r.getImgCDN(), "offer_1.png");
            // The getters return the looked-up texts and not the keys offer_name and offer_icon
            // from the row.
            EXPECT_EQ(r.getName(), "Weekend offer");
            EXPECT_EQ(r.getIconName(), "Offer");
        },
    });
    loader_kit::checkTable<InfoRubyPayBack>({
        "timing_package_payback",
        payBackColumns(6),
        [](GameManager&) { return packageTables().GetInfoRubyPayBack(6); },
        [](const InfoRubyPayBack& r) {
            // The type keeps the low 8 bits.
            EXPECT_EQ(static_cast<int>(r.getType()), 2);
            EXPECT_EQ(r.getValue1(), 7);
            EXPECT_EQ(r.getPackageId(), 880001);
            EXPECT_EQ(r.getPayIdx(), 5);
        },
    });
    loader_kit::checkTable<InfoRubyPayBackReward>({
        "timing_package_payback_reward",
        dayColumns(5, 2, 40),
        [](GameManager&) { return packageTables().GetInfoRubyPayBackReward(5); },
        [](const InfoRubyPayBackReward& r) { EXPECT_EQ(r.getItemCount(), (std::vector<int>{0, 40})); },
    });
    loader_kit::checkTable<InfoSelectPensionBonus>({
        "pension_card_bonus",
        bonusColumns(8),
        [](GameManager&) { return packageTables().GetInfoSelectPensionBonus(8); },
        [](const InfoSelectPensionBonus& r) {
            EXPECT_EQ(r.getType(), 1);
            EXPECT_FLOAT_EQ(r.getValue(), 1.5f);
            EXPECT_EQ(r.getType2(), 2);
            EXPECT_FLOAT_EQ(r.getValue2(), 30.0f);
        },
    });
    loader_kit::checkTable<InfoCustomPackageDetail>({
        "custom_package_details",
        detailColumns(9, 4),
        [](GameManager&) { return packageTables().GetInfoCustomPackageDetail(9); },
        [](const InfoCustomPackageDetail& r) {
            EXPECT_EQ((std::vector<int>{r.getItemType(10), r.getItemIdx(10), r.getItemCount(10)}),
                      (std::vector<int>{4, 14, 10}));
        },
    });
}

// The rows of one pass gather into one record; a refresh pass writes each day in its place, so it
// never adds them twice.
TEST_F(TimedPackageTest, PayBackDaysFillTheirPositions) {
    const std::string table = "timing_package_payback_reward";
    ASSERT_TRUE(loadFile(table, true, {dayColumns(1, 1, 10), dayColumns(1, 3, 30), dayColumns(2, 1, 5)}));
    InfoRubyPayBackReward* reward = tables.GetInfoRubyPayBackReward(1);
    ASSERT_NE(reward, nullptr);
    // Days 1 and 3 were given; the place of day 2 is filled with 0 in all three lists so that
    // position day - 1 stays right in each. Index 2 got a record of its own.
    EXPECT_EQ(reward->getItemCount(), (std::vector<int>{10, 0, 30}));
    EXPECT_EQ(reward->getItemType(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(reward->getItemIdx(), (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(tables.rubyPayBackRewardList.size(), 2u);

    // The same rows go in as a full load and then as a refresh. Either way the existing record is
    // filled in place, and day 2, which comes last in the file, still lands in the middle.
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        ASSERT_TRUE(loadFile(table, full, {dayColumns(1, 1, 11), dayColumns(1, 3, 31), dayColumns(1, 2, 21)}));
        EXPECT_EQ(tables.GetInfoRubyPayBackReward(1), reward);
        EXPECT_EQ(reward->getItemCount(), (std::vector<int>{11, 21, 31}));
        EXPECT_EQ(tables.rubyPayBackRewardList.size(), 2u);
    }
}

// A refresh writes the days its rows name into the record and leaves its other days as they were.
TEST_F(TimedPackageTest, PayBackRefreshOverwritesTheDaysItNamesAndKeepsTheRest) {
    const std::string table = "timing_package_payback_reward";
    ASSERT_TRUE(loadFile(table, true, {dayColumns(1, 1, 10), dayColumns(1, 2, 20), dayColumns(1, 3, 30)}));
    InfoRubyPayBackReward* reward = tables.GetInfoRubyPayBackReward(1);
    ASSERT_NE(reward, nullptr);

    ASSERT_TRUE(loadFile(table, false, {dayColumns(1, 2, 21), dayColumns(1, 1, 11)}));
    EXPECT_EQ(tables.GetInfoRubyPayBackReward(1), reward);
    // Days 2 and 1 were named, in that order, and are overwritten; day 3 keeps its 30.
    EXPECT_EQ(reward->getItemCount(), (std::vector<int>{11, 21, 30}));
    EXPECT_EQ(reward->getItemType(), (std::vector<int>{1, 1, 1}));

    ASSERT_TRUE(loadFile(table, false, {dayColumns(1, 5, 50)}));
    // Day 5 lies past the end, so the list grows to five places and the unnamed day 4 reads 0.
    EXPECT_EQ(reward->getItemCount(), (std::vector<int>{11, 21, 30, 0, 50}));
    EXPECT_EQ(tables.rubyPayBackRewardList.size(), 1u);

}

// The three lists grow together as days come in any order, and a cleared record shows none of its
// old days when it is filled again.
TEST(PayBackRewardTest, DaysKeepTheirPlacesAsTheListsGrowAndAfterAClear) {
    InfoRubyPayBackReward reward;
    // The four values are day, type, index and count. Day 40 makes the lists jump in length, and
    // day 4 after it must fill a gap without shortening them.
    for (int day : {2, 1, 5, 3, 40, 4}) reward.setDayReward({day, day, day * 10, day * 100});
    std::vector<int> types(40, 0);
    // Days count from 1 and list places from 0, hence day - 1; day 40 is found at place 39.
    for (int day : {1, 2, 3, 4, 5, 40}) types[static_cast<std::size_t>(day - 1)] = day;
    EXPECT_EQ(reward.getItemType(), types);
    EXPECT_EQ(reward.getItemIdx()[39], 400);
    EXPECT_EQ(reward.getItemCount()[4], 500);
    // Place 5 is day 6, which was never given.
    EXPECT_EQ(reward.getItemCount()[5], 0);

    reward.clearDays();
    EXPECT_TRUE(reward.getItemType().empty());
    reward.setDayReward({3, 7, 8, 9});
    // Days 1 and 2 held values before the clear. They must read 0 now, so growing the lists again
    // may not bring old contents back.
    EXPECT_EQ(reward.getItemType(), (std::vector<int>{0, 0, 7}));
    EXPECT_EQ(reward.getItemIdx(), (std::vector<int>{0, 0, 8}));
    EXPECT_EQ(reward.getItemCount(), (std::vector<int>{0, 0, 9}));
}

TEST_F(TimedPackageTest, PayBackDayOutsideTheListsRejectsTheRow) {
    const std::string table = "timing_package_payback_reward";
    // The accepted days run from 1 to kMaxDays, and the cases sit just outside both ends.
    for (int day : {0, -1, InfoRubyPayBackReward::kMaxDays + 1}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(load(table, false, dayColumns(1, day, 10)));
        EXPECT_EQ(manager.getLoadErrorMessage(), "[1][day] is Out Of Range, version 9300");
    }
    // A rejected day must not leave an empty record behind for its index.
    EXPECT_TRUE(tables.rubyPayBackRewardList.empty());
    EXPECT_TRUE(load(table, false, dayColumns(1, InfoRubyPayBackReward::kMaxDays, 10)));
    // The highest day is still accepted and stretches the list to exactly kMaxDays places.
    EXPECT_EQ(tables.GetInfoRubyPayBackReward(1)->getItemCount().size(),
              static_cast<std::size_t>(InfoRubyPayBackReward::kMaxDays));
}

TEST_F(TimedPackageTest, PayBackIsGetableWhileBoughtAndTodayIsNotReceived) {
    InfoRubyPayBack payBack;
    // A fresh record is not bought, so there is nothing to get.
    EXPECT_FALSE(payBack.isGetable());
    payBack.setIsBuying(true);
    payBack.setDays(4);
    for (int day : {1, 2, 3}) payBack.addReceivedDay(day);
    // On day 4 with days 1 to 3 received, today's reward is still open. Adding day 4 closes it,
    // and moving on to day 5 opens it again.
    EXPECT_TRUE(payBack.isGetable());
    EXPECT_EQ(payBack.getReceivedDay(), 3);
    payBack.addReceivedDay(4);
    EXPECT_FALSE(payBack.isGetable());
    payBack.setDays(5);
    EXPECT_TRUE(payBack.isGetable());
    payBack.setIsBuying(false);
    // Day 5 is still not received, but without the purchase that no longer counts.
    EXPECT_FALSE(payBack.isGetable());
}

TEST_F(TimedPackageTest, RefreshKeepsThePlayersPayBackAndOfferTimers) {
    ASSERT_TRUE(load("timing_package_payback", false, payBackColumns(1)));
    InfoRubyPayBack* payBack = tables.GetInfoRubyPayBack(1);
    payBack->setIsBuying(true);
    payBack->setDays(2);
    payBack->addReceivedDay(1);
    // The row changes pay_idx from 5 to 8, while the purchase, the day and the received days stay
    // on the same record.
    ASSERT_TRUE(load("timing_package_payback", true, payBackColumns(1), {{"pay_idx", "8"}}));
    EXPECT_EQ(tables.GetInfoRubyPayBack(1), payBack);
    EXPECT_EQ(payBack->getPayIdx(), 8);
    EXPECT_TRUE(payBack->getIsBuying());
    EXPECT_EQ(payBack->getDays(), 2u);
    EXPECT_EQ(payBack->getReceivedDay(), 1);

    ASSERT_TRUE(load("new_timing_package", false, timingColumns(1)));
    InfoNewTimingPackage* offer = tables.GetInfoNewTimingIdx(1);
    offer->setTimer(3600);
    offer->setAlreadyBt(true);
    // The refresh changes the length to 30 minutes but leaves the running timer at 3600. The flag
    // set just above is the exception: the refresh resets it to false.
    ASSERT_TRUE(load("new_timing_package", true, timingColumns(1), {{"minute", "30"}}));
    // The second offer gets its own type and package, so the lookups by type 5 and by package
    // 870002 each have one answer.
    ASSERT_TRUE(load("new_timing_package", true, timingColumns(2), {{"type", "4"}, {"package_id", "870002"}}));
    EXPECT_EQ(tables.GetInfoNewTimingIdx(1), offer);
    EXPECT_EQ(offer->getMinute(), 30);
    EXPECT_EQ(offer->getTimer(), 3600u);
    EXPECT_FALSE(offer->getAlreadyBt());
    EXPECT_EQ(tables.GetInfoNewTimingPackage(870002)->getIdx(), 2);
    EXPECT_EQ(tables.GetInfoNewTimingPackageType(5).size(), 1u);
    EXPECT_EQ(tables.GetInfoNewTimingPackage().size(), 2u);
}

TEST_F(TimedPackageTest, SpecialPackagesAreKnownByTypeAndIndex) {
    ASSERT_TRUE(load("special_package", false, specialColumns(1, 2)));
    ASSERT_TRUE(load("special_package", true, specialColumns(1, 3)));
    // Type and index together form the key: this row changes the record of type 2 and leaves type
    // 3, which has the same index, at its count of 3.
    ASSERT_TRUE(load("special_package", true, specialColumns(1, 2), {{"buy_count", "9"}}));
    EXPECT_EQ(tables.specialPackageList.size(), 2u);
    EXPECT_EQ(tables.GetInfoSpecialPackage(2, 1)->getBuyCount(), 9);
    EXPECT_EQ(tables.GetInfoSpecialPackage(3, 1)->getBuyCount(), 3);
}

TEST_F(TimedPackageTest, CustomDetailsOfOneIndexStaySeparateAndARefreshAddsNone) {
    const std::string table = "custom_package_details";
    ASSERT_TRUE(loadFile(table, true, {detailColumns(1, 4), detailColumns(1, 5)}));
    EXPECT_EQ(tables.customPackageDetailList.size(), 2u);
    // Both rows have index 1 and become two records; the lookup by index returns the first one
    // filed.
    EXPECT_EQ(tables.GetInfoCustomPackageDetail(1)->getItemType(1), 4);

    // A rejected row files nothing, whatever slots came before the failing one.
    EXPECT_FALSE(load(table, false, detailColumns(2, 6), {{"item_idx5", "null"}}));
    // The leading [1] is not the row's idx, which is 2 here.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][item_idx5] is Null, version 9300");
    EXPECT_EQ(tables.GetInfoCustomPackageDetail(2), nullptr);

    // The rows of a refresh are matched to the records of their index in order, so 7 goes to the
    // first and 8 to the second. Matching by index alone would write both rows into the first
    // record.
    ASSERT_TRUE(loadFile(table, false, {detailColumns(1, 7), detailColumns(1, 8)}));
    EXPECT_EQ(tables.customPackageDetailList.size(), 2u);
    EXPECT_EQ(tables.GetInfoCustomPackageDetail(1)->getItemType(1), 7);
    EXPECT_EQ(tables.customPackageDetailList.records().back()->getItemType(1), 8);
}

TEST_F(TimedPackageTest, PensionBonusWeeks) {
    // Indices 1 to 15 make two full weeks and one day over.
    for (int day = 1; day <= 15; ++day) ASSERT_TRUE(load("pension_card_bonus", false, bonusColumns(day)));
    const auto days = [this](int week) {
        std::vector<int> all;
        for (const InfoSelectPensionBonus* bonus : tables.GetInfoSelectPensionBonusOfWeek(week)) all.push_back(bonus->getIdx());
        return all;
    };
    // Weeks count from 0 and indices from 1, so week w starts at index 7 * w + 1: week 1 at 8,
    // week 2 at 15.
    EXPECT_EQ(days(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(days(1), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(days(2), (std::vector<int>{15}));
    // A negative week gives an empty list.
    EXPECT_TRUE(days(-1).empty());
    ASSERT_TRUE(load("pension_card_bonus", true, bonusColumns(3), {{"value", "9"}}));
    EXPECT_EQ(tables.GetInfoSelectPensionBonus().size(), 15u);
    EXPECT_FLOAT_EQ(tables.GetInfoSelectPensionBonus(3)->getValue(), 9.0f);
}

}  // namespace
