/*
 * Checks a map from setting key texts to E_SETTING numbers: fill enters the 510 listed keys, and
 * resolve returns a key's number, adding a key it does not know with UNLISTED.
 */
#include "data/setting_key_map.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingKeyMapTest, FillEntersEveryListedKeyOnce) {
    SettingKeyMap map;
    EXPECT_TRUE(map.empty());
    map.fill();
    EXPECT_EQ(map.size(), 510u);
    // A second fill must find its keys present and add nothing.
    map.fill();
    EXPECT_EQ(map.size(), 510u);
}

TEST(SettingKeyMapTest, ListedKeysResolveToTheirNumbers) {
    struct Case {
        const char* key;
        int number;
    };
    // The sample includes both ends of the numbering, 1 and 510, so a shift anywhere in the list
    // shows up at the last key.
    const Case cases[] = {
        {"quest_initialize_gem", 1},     {"boss_respawn_gem", 8},
        {"card_chage_daily_limit", 97},  {"rename_company_price", 247},
        {"2years_gacha_count", 294},     {"tower_clear_gem_increment", 328},
        {"server_open_global", 383},     {"GPA_grey", 386},
        {"chapter0_mob_HP", 390},        {"damage_limit", 410},
        {"Infinite_respawn_count", 435}, {"damage_limit_number", 503},
        {"damage_limit_power", 504},     {"server_open_dedoviz", 510},
    };
    SettingKeyMap map;
    map.fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(static_cast<int>(map.resolve(c.key)), c.number);
    }
    EXPECT_EQ(map.size(), 510u);
}

TEST(SettingKeyMapTest, UnlistedKeyIsEnteredOnceWithZero) {
    SettingKeyMap map;
    map.fill();
    // This differs from the listed GPA_grey, number 386, only in case, so matching is
    // case-sensitive. The miss grows the map to 511, and repeating it does not.
    EXPECT_EQ(map.resolve("gpa_grey"), E_SETTING::UNLISTED);
    EXPECT_EQ(map.size(), 511u);
    EXPECT_EQ(map.resolve("gpa_grey"), E_SETTING::UNLISTED);
    EXPECT_EQ(map.size(), 511u);
    EXPECT_EQ(map.resolve(""), E_SETTING::UNLISTED);
    EXPECT_EQ(map.size(), 512u);
}

}  // namespace
