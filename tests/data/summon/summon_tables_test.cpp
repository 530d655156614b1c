#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"

namespace {

using loader_test::Columns;

SummonTables& summonTables() { return GameManager::getInstance().summons(); }

Columns summonColumns(int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"count", "10"}, {"type", "2"}, {"ed_idx", "3001"}};
    for (int n = 1; n <= 5; ++n) {
        row.emplace_back("per_" + std::to_string(n), std::to_string(10 * n));
        row.emplace_back("value_" + std::to_string(n), std::to_string(n));
    }
    return row;
}

Columns probabilityColumns(int idx, int num) {
    return {{"idx", std::to_string(idx)}, {"num", std::to_string(num)}, {"i_type", "4"},
            {"i_idx", "1201"},           {"i_count", "2"},             {"i_per", "0.25"}};
}

Columns gachaGradeValues() {
    return {{"rainbow_rate", "0.01"}, {"gold_rate", "0.09"},   {"normal_rate", "0.9"},    {"rainbow_bonus", "5"},
            {"gold_bonus", "2"},      {"normal", "10"},        {"1_price", "300"},        {"10_price", "2700"},
            {"1_discount", "150"},    {"10_discount", "2000"}, {"1_discount_times", "1"}, {"10_discount_times", "2"}};
}

Columns pickupColumns(int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"type", "1"}};
    for (const auto& column : gachaGradeValues()) row.push_back(column);
    return row;
}

Columns zuvuvorColumns(int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"type", "3"}};
    for (int n = 1; n <= 5; ++n) row.emplace_back("per_" + std::to_string(n), std::to_string(0.5 * n));
    for (const auto& column : gachaGradeValues()) row.push_back(column);
    return row;
}

void expectGrades(const InfoPickupGacha& r) {
    EXPECT_FLOAT_EQ(r.getRate1(), 0.01f);
    EXPECT_FLOAT_EQ(r.getRate2(), 0.09f);
    EXPECT_FLOAT_EQ(r.getRate3(), 0.9f);
    EXPECT_EQ((std::vector<int>{r.getBonus1(), r.getBonus2(), r.getCount1(), r.getCount2(), r.getCount3()}),
              (std::vector<int>{5, 2, 15, 12, 10}));
    EXPECT_EQ((std::vector<int>{r.getPriceOne(), r.getPriceTen(), r.getEventPriceOne(), r.getEventPriceTen(),
                                r.getEventCountOne(), r.getEventCountTen()}),
              (std::vector<int>{300, 2700, 150, 2000, 1, 2}));
}

class SummonLoaderTest : public loader_kit::TableTest {
protected:
    SummonLoaderTest() : TableTest("") {}

    bool load(const std::string& name, bool update, const Columns& row, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(name, update, loader_test::rowJson(row, changes));
        loader_kit::drain();
        return accepted;
    }

    SummonTables& tables = summonTables();
};

TEST_F(SummonLoaderTest, LoaderKits) {
    loader_kit::checkTable<InfoSummon>({
        "summon",
        summonColumns(11),
        [](GameManager&) { return summonTables().GetSummonInfo(11); },
        [](const InfoSummon& r) {
            EXPECT_EQ((std::vector<int>{r.getCount(), r.getType(), r.getEdIdx(), r.getPer(5), r.getValue(5)}),
                      (std::vector<int>{10, 2, 3001, 50, 5}));
        },
        loader_kit::Rules().nullable({"ed_idx"}).nullable("per_%d", 1, 5).nullable("value_%d", 1, 5),
    });
    loader_kit::checkTable<InfoSummonProbability>({
        "summon_probability",
        probabilityColumns(3001, 2),
        [](GameManager&) { return summonTables().GetSummonProbabilityInfo(3001, 2); },
        [](const InfoSummonProbability& r) {
            EXPECT_EQ((std::vector<int>{r.getIType(), r.getIIdx(), r.getICount()}), (std::vector<int>{4, 1201, 2}));
            EXPECT_FLOAT_EQ(r.getIPer(), 0.25f);
        },
    });
    loader_kit::checkTable<InfoPickupGacha>({
        "select_summon_hero",
        pickupColumns(1),
        [](GameManager&) { return summonTables().GetInfoPickupGacha(1, false); },
        [](const InfoPickupGacha& r) {
            EXPECT_EQ(r.getType(), 1);
            expectGrades(r);
        },
    });
    loader_kit::checkTable<InfoZuvuvorGacha>({
        "zuvuvor_summon",
        zuvuvorColumns(2),
        [](GameManager&) { return summonTables().GetInfoZuvuvorGacha(2, false); },
        [](const InfoZuvuvorGacha& r) {
            EXPECT_EQ(r.getType(), 3);
            EXPECT_FLOAT_EQ(r.getPer1(), 0.5f);
            EXPECT_FLOAT_EQ(r.getPer5(), 2.5f);
            expectGrades(r);
        },
    });
}

TEST_F(SummonLoaderTest, NullableSummonColumnsReadZeroButMustBePresent) {
    ASSERT_TRUE(load("summon", false, summonColumns(1), {{"per_3", "null"}, {"ed_idx", "null"}}));
    EXPECT_EQ(tables.GetSummonInfo(1)->getPer(3), 0);
    EXPECT_EQ(tables.GetSummonInfo(1)->getEdIdx(), 0);
    Columns lacking = summonColumns(2);
    std::erase_if(lacking, [](const auto& column) { return column.first == "value_5"; });
    EXPECT_FALSE(load("summon", false, lacking));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[value_5] is Not Found, version 9300");
    EXPECT_EQ(tables.GetSummonInfo(2), nullptr);
}

TEST_F(SummonLoaderTest, GradeAmountsStayInTheIntRange) {
    ASSERT_TRUE(load("select_summon_hero", false, pickupColumns(1),
                     {{"normal", "2147483647"}, {"rainbow_bonus", "5"}, {"gold_bonus", "-2147483648"}}));
    EXPECT_EQ(tables.GetInfoPickupGacha(1, false)->getCount1(), 2147483647);
    EXPECT_EQ(tables.GetInfoPickupGacha(1, false)->getCount2(), -1);
}

TEST_F(SummonLoaderTest, GachaLookupsFallBackToTheFirstRecord) {
    EXPECT_EQ(tables.GetInfoPickupGacha(1, true), nullptr);
    EXPECT_EQ(tables.GetInfoZuvuvorGacha(1, true), nullptr);
    ASSERT_TRUE(load("select_summon_hero", false, pickupColumns(5)));
    ASSERT_TRUE(load("select_summon_hero", false, pickupColumns(6)));
    ASSERT_TRUE(load("zuvuvor_summon", false, zuvuvorColumns(7)));
    EXPECT_EQ(tables.GetInfoPickupGacha(6, false)->getIndex(), 6);
    EXPECT_EQ(tables.GetInfoPickupGacha(99, true)->getIndex(), 5);
    EXPECT_EQ(tables.GetInfoPickupGacha(99, false), nullptr);
    EXPECT_EQ(tables.GetInfoZuvuvorGacha(99, true)->getIndex(), 7);
    EXPECT_EQ(tables.GetInfoZuvuvorGacha(99, false), nullptr);

    // A refresh appends an index not yet loaded and rewrites the others in place.
    InfoPickupGacha* first = tables.GetInfoPickupGacha(5, false);
    ASSERT_TRUE(load("select_summon_hero", true, pickupColumns(8)));
    ASSERT_TRUE(load("select_summon_hero", true, pickupColumns(5), {{"normal", "20"}}));
    ASSERT_TRUE(load("zuvuvor_summon", true, zuvuvorColumns(9)));
    EXPECT_EQ(tables.GetInfoPickupGacha().records(), (std::vector<InfoPickupGacha*>{
                                                         first, tables.GetInfoPickupGacha(6, false),
                                                         tables.GetInfoPickupGacha(8, false)}));
    EXPECT_EQ(first->getCount1(), 25);
    EXPECT_EQ(tables.GetInfoZuvuvorGacha().size(), 2u);
}

TEST_F(SummonLoaderTest, ProbabilityGroups) {
    ASSERT_TRUE(load("summon_probability", false, probabilityColumns(1, 1)));
    ASSERT_TRUE(load("summon_probability", false, probabilityColumns(1, 2), {{"i_count", "5"}}));
    ASSERT_TRUE(load("summon_probability", false, probabilityColumns(1, 2), {{"i_count", "6"}}));
    ASSERT_TRUE(load("summon_probability", false, probabilityColumns(2, 1)));
    EXPECT_EQ(tables.GetSummonProbabilityInfo(1, 2)->getICount(), 5);
    EXPECT_EQ(tables.GetSummonProbabilityInfo(1).size(), 3u);
    EXPECT_TRUE(tables.GetSummonProbabilityInfo(3).empty());
    EXPECT_EQ(tables.GetSummonProbabilityInfo(2, 2), nullptr);

    ASSERT_TRUE(load("summon_probability", true, probabilityColumns(2, 1), {{"i_per", "0.5"}}));
    EXPECT_EQ(tables.summonProbabilityList.size(), 4u);
    EXPECT_FLOAT_EQ(tables.GetSummonProbabilityInfo(2, 1)->getIPer(), 0.5f);
}

}  // namespace
