/*
 * Reads the item and achievement tables from the source tree and checks that the two rewards of
 * each achievement step can be paid. Item indexes are collected first, since item rewards are
 * looked up among them. The expectations do not stop the loop, so one run reports every bad reward
 * with its achievement and column.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "data/e_goods.h"
#include "data/e_reward_type.h"

namespace {

// A file that cannot be opened gives an empty text, which fails to parse and leaves a null
// document. Callers must therefore check IsArray before they walk the rows.
rapidjson::Document shippedTable(const std::string& table) {
    std::ifstream in(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rapidjson::Document rows;
    rows.Parse(text.c_str(), text.size());
    return rows;
}

// A claimed step pays its rewards into the player's currencies and bag: a currency the HUD never
// shows or an item the tables lack is a reward the player never sees.
TEST(ShippedAchievementRewardsTest, EveryStepPaysAShownCurrencyOrAShippedItem) {
    const rapidjson::Document items = shippedTable("item");
    ASSERT_TRUE(items.IsArray());
    std::set<int> itemIndexes;
    for (const rapidjson::Value& item : items.GetArray()) itemIndexes.insert(item["idx"].GetInt());

    const rapidjson::Document steps = shippedTable("achievement");
    ASSERT_TRUE(steps.IsArray());
    // Without this check an empty table would pass, because the loop would have nothing to test.
    ASSERT_FALSE(steps.Empty());
    for (const rapidjson::Value& step : steps.GetArray()) {
        const int achievement = step["idx"].GetInt();
        for (const char* slot : {"1", "2"}) {
            const std::string column = std::string("reward") + slot;
            const int type = step[(column + "_type").c_str()].GetInt();
            const int index = step[(column + "_idx").c_str()].GetInt();
            switch (static_cast<E_REWARDTYPE>(type)) {
                case E_REWARDTYPE::NONE:
                    break;
                case E_REWARDTYPE::GOODS:
                    // For goods the index is the currency itself and must lie from GOLD to
                    // ARENA_TICKET, both included.
                    EXPECT_GE(index, static_cast<int>(E_GOODS::GOLD)) << achievement << " " << column;
                    EXPECT_LE(index, static_cast<int>(E_GOODS::ARENA_TICKET)) << achievement << " " << column;
                    break;
                case E_REWARDTYPE::ITEM:
                    EXPECT_TRUE(itemIndexes.contains(index)) << achievement << " " << column << " item " << index;
                    break;
                default:
                    // Types without a case above count as failures, so a table that starts to use
                    // another reward type needs a case here first.
                    ADD_FAILURE() << achievement << " " << column << " pays reward type " << type;
            }
        }
    }
}

}  // namespace
