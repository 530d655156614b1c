/*
 * Covers the numbered settings of the game manager: loading them by key, reading them back as
 * float or int, and the values computed from them. Rows go through LoadTableRow, while other tests
 * write slots directly with SetSettingValue. A running event changes what a read returns without
 * changing the slot, and the damage limit is cached apart from the settings. Both outlive a single
 * test, so the fixture restores them at each end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "state/user_info.h"

namespace {

// The cast also lets tests name slots that have no enumerator, such as -1 or 511.
E_SETTING setting(int number) { return static_cast<E_SETTING>(number); }

// Takes a copy of all slots through the public read, so a comparison of two copies is fair only if
// the same events run for both.
std::vector<float> allSlots() {
    std::vector<float> slots;
    for (int number = 0; number < kSettingSlotCount; ++number) {
        slots.push_back(GameManager::GetSettingValue(setting(number)));
    }
    return slots;
}

// Every test starts from empty slots, a fresh damage limit and no running event.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        manager.setTableVersion(9295);
        manager.setLoadRowNumber(1);
    }
    void TearDown() override { reset(); }

    static void reset() {
        // The slots have to be zeroed first: the damage limit is computed from them, and
        // recomputing it earlier would cache the old values.
        for (int number = 0; number < kSettingSlotCount; ++number) {
            GameManager::SetSettingValue(setting(number), 0.0f);
        }
        GameManager::UpdateDamageLimit();
        UserInfo::getInstance().clearEvents();
    }

    // Only these kinds run.
    static void runEvents(std::initializer_list<int> types) {
        // Clears first, so the events of one call never add to those of the previous one.
        UserInfo& info = UserInfo::getInstance();
        info.clearEvents();
        for (const int type : types) info.addEvent(0, type, false, 60);
    }

    // Returns the loader's own result and fails the test separately if the text is not valid JSON.
    bool load(const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        EXPECT_FALSE(row.HasParseError()) << json;
        return manager.LoadTableRow("setting", false, row);
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_F(SettingsTest, RowIsStoredUnderItsNumberAndHalvedDuringEvent9) {
    ASSERT_TRUE(load(R"({"idx": "boss_respawn_gem", "value": 100})"));
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::BOSS_RESPAWN_GEM), 100.0f);

    // Event 3 runs beside it to show that 9 is found among several. The read gives 100 / 2 = 50.
    runEvents({3, 9});
    EXPECT_EQ(GameManager::GetSettingValue(setting(8)), 50.0f);

    // The full 100 is back once event 9 has ended, so the halving happens on reading and the slot
    // keeps its value. The neighbouring kinds 8 and 10 have no effect.
    runEvents({8, 10});
    EXPECT_EQ(GameManager::GetSettingValue(setting(8)), 100.0f);
}

TEST_F(SettingsTest, OnlyRetryGemCostsAreHalved) {
    struct Case {
        int number;
        bool halved;
    };
    // The numbers that stay whole include direct neighbours of halved ones, such as 7, 10 and 13
    // around 8, 9, 11 and 12, so a range check in place of single numbers would fail.
    const Case cases[] = {
        {8, true},    {9, true},    {11, true},   {12, true},   {142, true},  {143, true},
        {148, true},  {149, true},  {177, true},  {178, true},  {198, true},  {199, true},
        {327, true},  {328, true},  {0, false},   {7, false},   {10, false},  {13, false},
        {141, false}, {195, false}, {326, false}, {329, false}, {410, false}, {510, false},
    };
    runEvents({9});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        GameManager::SetSettingValue(setting(c.number), 30.0f);
        EXPECT_EQ(GameManager::GetSettingValue(setting(c.number)), c.halved ? 15.0f : 30.0f);
    }
}

TEST_F(SettingsTest, UnlistedKeyLandsInSlotZeroOnly) {
    // The map keeps every key for the process: the 510 listed ones and any unlisted one an earlier
    // case loaded.
    const std::size_t before = std::max<std::size_t>(manager.getSettingKeyMap().size(), 510u);
    std::vector<float> expected = allSlots();
    ASSERT_TRUE(load(R"({"idx": "no_such_setting", "value": 7.5})"));
    // Slot 0 alone may differ; comparing all slots shows that the unknown key spilled into no
    // other one.
    expected[0] = 7.5f;
    EXPECT_EQ(allSlots(), expected);
    const std::size_t entered = manager.getSettingKeyMap().size();
    EXPECT_GE(entered, 511u);
    // The key adds at most one entry, and none if an earlier run in this process had already
    // entered it.
    EXPECT_LE(entered, before + 1);

    // Unlisted keys share slot 0, so the newer value replaces 7.5.
    ASSERT_TRUE(load(R"({"idx": "no_such_setting", "value": 2})"));
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::UNLISTED), 2.0f);
    EXPECT_EQ(manager.getSettingKeyMap().size(), entered) << "a key is entered once";
}

TEST_F(SettingsTest, LaterRowOfAKeyWins) {
    ASSERT_TRUE(load(R"({"idx": "damage_limit", "value": 5})"));
    ASSERT_TRUE(load(R"({"idx": "damage_limit", "value": 6.25})"));
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT), 6.25f);
}

TEST_F(SettingsTest, RowsThatFailStoreNothing) {
    struct Case {
        const char* row;
        const char* message;
    };
    // The value or the key is in turn of the wrong kind, null or missing. Messages for a missing
    // column lack the row number [1] that the others carry.
    const Case cases[] = {
        {R"({"idx": "boss_respawn_gem", "value": "100"})", "[1][value] is Not Float, version 9295"},
        {R"({"idx": "boss_respawn_gem", "value": null})", "[1][value] is Null, version 9295"},
        {R"({"idx": "boss_respawn_gem"})", "[value] is Not Found, version 9295"},
        {R"({"idx": 8, "value": 100})", "[1][idx] is Not String, version 9295"},
        {R"({"idx": null, "value": 100})", "[1][idx] is Null, version 9295"},
        {R"({"value": 100})", "[idx] is Not Found, version 9295"},
    };
    const std::vector<float> before = allSlots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(load(c.row));
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message);
        // A rejected row must not even reach slot 0, where unlisted keys go.
        EXPECT_EQ(allSlots(), before);
    }
}

TEST_F(SettingsTest, NumbersOutsideTheStoreAreIgnored) {
    const std::vector<float> before = allSlots();
    // Valid numbers run from 0 to 510, so these two lie just outside at either end. Writing there
    // does nothing and reading gives 0.
    GameManager::SetSettingValue(setting(511), 1.0f);
    GameManager::SetSettingValue(setting(-1), 1.0f);
    EXPECT_EQ(allSlots(), before);
    EXPECT_EQ(GameManager::GetSettingValue(setting(511)), 0.0f);
    EXPECT_EQ(GameManager::GetSettingValue(setting(-1)), 0.0f);
}

TEST_F(SettingsTest, DamageLimitFromTheThreeSettings) {
    struct Case {
        float limit;
        float number;
        float power;
        double expected;
    };
    // With number and power both above zero the limit is number * 10^power: 2.5 and 9 give 2.5e9,
    // and 1.5 and 2 give 150 even though the plain limit is 0. If either is zero or negative, the
    // plain limit of 100000 is used.
    const Case cases[] = {
        {100000, 2.5f, 9, 2.5e9}, {100000, 2.5f, 0, 100000},  {100000, 0, 9, 100000},
        {100000, -1, 9, 100000},  {100000, 2.5f, -2, 100000}, {0, 1.5f, 2, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.number << " " << c.power);
        GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, c.limit);
        GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_NUMBER, c.number);
        GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_POWER, c.power);
        GameManager::UpdateDamageLimit();
        EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), c.expected);
    }
}

TEST_F(SettingsTest, DamageLimitIsCachedUntilRecomputed) {
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 100000);
    // The reset left a limit of 0, so this first read computes the value without a call to
    // UpdateDamageLimit.
    EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), 100000);

    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 5);
    // The setting is already 5, but the cached limit stays until it is recomputed. Code that
    // changes these settings has to call UpdateDamageLimit.
    EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), 100000);

    GameManager::UpdateDamageLimit();
    EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), 5);
}

TEST_F(SettingsTest, ZeroDamageLimitIsComputedAgainAtEachCall) {
    // A cached 0 counts as not computed, so the next read picks up the new setting without an
    // update.
    EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), 0);
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 7);
    EXPECT_DOUBLE_EQ(GameManager::GetDamageLimit(), 7);
}

// A row may carry any number; the screens that count with a setting take it whole, and a number
// past int's range must not turn into undefined behaviour on the way.
TEST_F(SettingsTest, WholeNumberReadTruncatesAndClamps) {
    struct Case {
        const char* row;
        int whole;
    };
    // Truncation goes toward zero, so -7.5 becomes -7 and not -8. 3e9 lies just past int's maximum
    // of 2147483647 and is clamped like 1e30.
    const Case cases[] = {
        {R"({"idx": "damage_limit", "value": 12.9})", 12},
        {R"({"idx": "damage_limit", "value": -7.5})", -7},
        {R"({"idx": "damage_limit", "value": 1e30})", std::numeric_limits<int>::max()},
        {R"({"idx": "damage_limit", "value": -1e30})", std::numeric_limits<int>::min()},
        {R"({"idx": "damage_limit", "value": 3e9})", std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(load(c.row));
        EXPECT_EQ(GameManager::GetSettingInt(E_SETTING::DAMAGE_LIMIT), c.whole);
    }
    // Halved during the event before it is taken whole.
    ASSERT_TRUE(load(R"({"idx": "boss_respawn_gem", "value": 25})"));
    runEvents({9});
    // 25 is halved to 12.5 and then cut to 12.
    EXPECT_EQ(GameManager::GetSettingInt(E_SETTING::BOSS_RESPAWN_GEM), 12);
    EXPECT_EQ(GameManager::GetSettingInt(setting(511)), 0);
}

TEST_F(SettingsTest, SealFoodChanceStaysInRangeForHugeSettings) {
    ASSERT_TRUE(load(R"({"idx": "zazidudi_prob_up", "value": 0.5})"));
    ASSERT_TRUE(load(R"({"idx": "zazidudi_prob_up_max", "value": 1e30})"));
    // The huge maximum does not disturb an ordinary result, while the count below already stops at
    // int's limit.
    EXPECT_EQ(GameManager::GetZazidudiGrothAddProb(2), 100);
    EXPECT_EQ(GameManager::GetMaxZazidudiUseBreadCount(), std::numeric_limits<int>::max());
    // With the step itself at 1e30 the chance would leave int's range too, so it ends at the
    // largest int instead of wrapping to a negative number.
    ASSERT_TRUE(load(R"({"idx": "zazidudi_prob_up", "value": 1e30})"));
    EXPECT_EQ(GameManager::GetZazidudiGrothAddProb(2), std::numeric_limits<int>::max());
}

}  // namespace
