/*
 * Applies one reward check to several tables: a case names the table, an optional row filter and
 * the prefixes of its reward columns. The item indexes are gathered once and shared by the cases.
 * For each selected row the type decides whether the index is checked as a currency or as an item.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_reward_type.h"

namespace {

// A missing or malformed file ends up as a null document and not as an exception, so the IsArray
// checks of the caller are what reports it.
rapidjson::Document shippedTable(const std::string& table) {
    std::ifstream in(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rapidjson::Document rows;
    rows.Parse(text.c_str(), text.size());
    return rows;
}

// A claimed step pays its rewards into the player's currencies and bag: a currency the HUD never
// shows or an item the tables lack is a reward the player never sees.
TEST(ShippedStepRewardsTest, AchievementAndCreaturePassStepsPayAShownCurrencyOrAShippedItem) {
    const rapidjson::Document items = shippedTable("item");
    ASSERT_TRUE(items.IsArray());
    std::set<int> itemIndexes;
    for (const rapidjson::Value& item : items.GetArray()) itemIndexes.insert(item["idx"].GetInt());

    struct Case {
        const char* table;
        // Only rows whose "idx" is this one; 0 for every row.
        int onlyIdx;
        // Prefixes to which _type and _idx are added, because the tables name their columns
        // differently: "pass_reward" leads to pass_reward_type and pass_reward_idx.
        std::vector<std::string> rewards;
    };
    const Case cases[] = {
        {"achievement", 0, {"reward1", "reward2"}},
        {"seasonpass_mission", 5, {"reward", "pass_reward"}},
    };
    for (const Case& c : cases) {
        const rapidjson::Document steps = shippedTable(c.table);
        ASSERT_TRUE(steps.IsArray()) << c.table;
        int checked = 0;
        for (const rapidjson::Value& step : steps.GetArray()) {
            const int idx = step["idx"].GetInt();
            // For seasonpass_mission only rows with idx 5 go on to the checks; the achievement
            // case has 0 and skips none.
            if (c.onlyIdx != 0 && idx != c.onlyIdx) continue;
            // Counted after the filter, so the number stands for rows that were really checked.
            ++checked;
            for (const std::string& reward : c.rewards) {
                const int type = step[(reward + "_type").c_str()].GetInt();
                const int index = step[(reward + "_idx").c_str()].GetInt();
                // Several tables share the checks below, so a failure message has to name table,
                // row and prefix to be traceable.
                const std::string where = std::string(c.table) + " " + std::to_string(idx) + " " + reward;
                switch (static_cast<E_REWARDTYPE>(type)) {
                    case E_REWARDTYPE::NONE:
                        break;
                    case E_REWARDTYPE::GOODS:
                        EXPECT_GE(index, static_cast<int>(E_GOODS::GOLD)) << where;
                        EXPECT_LE(index, static_cast<int>(E_GOODS::ARENA_TICKET)) << where;
                        break;
                    case E_REWARDTYPE::ITEM:
                        EXPECT_TRUE(itemIndexes.contains(index)) << where << " item " << index;
                        break;
                    default:
                        ADD_FAILURE() << where << " pays reward type " << type;
                }
            }
        }
        // If no row had the wanted idx, the loop would pass without testing anything; this turns
        // that into a failure.
        EXPECT_GT(checked, 0) << c.table;
    }
}

}  // namespace
