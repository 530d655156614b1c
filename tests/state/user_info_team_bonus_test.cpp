/*
 * Checks how a team's active deck bonuses become passive values, and which setting decides whether
 * supporters may join a given slot type. The first test needs no player state: it feeds hand-made
 * records to the template function deckPassiveValsOf, with a lambda supplying each record's level.
 * The second goes through the player fixture and writes GameManager settings that the whole
 * process shares, so it turns each one back to 0 after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/deck_passive_val.h"
#include "state/player_fixture.h"

namespace {

// A deck-bonus record as the bonus table holds them: its entries and the level the team reaches.
struct FakeBonus {
    int level;
    std::vector<DeckPassiveVal> bases;
    std::vector<float> adds;

    // These four accessors are all that deckPassiveValsOf needs from a record here, so any type
    // offering them can stand in for a real bonus row.
    int getPassiveMaxSize() const { return static_cast<int>(bases.size()); }
    int getActivePassiveIdx(int n) const { return bases[static_cast<std::size_t>(n)].passiveIdx; }
    float getActivePassiveValue(int n) const { return bases[static_cast<std::size_t>(n)].value; }
    float getActivePassiveAdd(int n) const { return adds[static_cast<std::size_t>(n)]; }
};

TEST(DeckPassiveValsTest, ActiveBonusesGrowByTheirAddPerLevelInTableOrder) {
    // At level 0 the add counts zero times, so 10 + 3 * 0 stays 10 and the record still
    // contributes.
    const FakeBonus atZero{0, {{7, 10.0f}}, {3.0f}};
    // At level 2 the entries become 1 + 0.25 * 2 = 1.5 and 0.5 + 1 * 2 = 2.5. Passive 7 also
    // occurs in the first record; the two values stay separate entries and are not summed.
    const FakeBonus atTwo{2, {{7, 1.0f}, {9, 0.5f}}, {0.25f, 1.0f}};
    const FakeBonus inactive{-1, {{8, 100.0f}}, {1.0f}};
    // The inactive record sits in the middle, which shows that a level of -1 skips that record
    // without ending the walk.
    const std::vector<const FakeBonus*> table{&atZero, &inactive, &atTwo};
    const auto levelOf = [](const FakeBonus& bonus) { return bonus.level; };
    EXPECT_EQ(deckPassiveValsOf(table, levelOf),
              (std::vector<DeckPassiveVal>{{7, 10.0f}, {7, 1.5f}, {9, 2.5f}}));
    EXPECT_TRUE(deckPassiveValsOf(std::vector<const FakeBonus*>{&inactive}, levelOf).empty());
}

using TeamBonusTest = PlayerFixture;

TEST_F(TeamBonusTest, SupportersFollowTheSettingOfTheirContent) {
    const struct {
        int slotType;
        E_SETTING setting;
    } cases[] = {
        {0, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD},
        {13, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD},
        {31, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD},
        {-1, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD},
        {1, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_5_ARENA},
        {2, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON},
        {3, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_INFINITETOWER},
        {6, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_RELIC},
        {9, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_10_ARENA},
        {10, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_10_ARENA},
        {14, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_PIROMONPARK},
        {23, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_EVENT_DUNGEON},
        {24, E_SETTING::CHARACTER_SUPPORTING_OPERATION_PIRUPUB_DUNGEON},
        {27, E_SETTING::CHARACTER_SUPPORTING_OPERATION_NEW_PVP_5_ARENA},
    };
    for (const auto& c : cases) {
        // Holds only while the setting is still 0, so it also proves that the previous case
        // cleaned up.
        EXPECT_FALSE(UserInfo::isSupportingAvailable(c.slotType)) << c.slotType;
        // A fraction below 1 truncates to 0.
        GameManager::SetSettingValue(c.setting, 0.5f);
        EXPECT_FALSE(UserInfo::isSupportingAvailable(c.slotType)) << c.slotType;
        GameManager::SetSettingValue(c.setting, 1.0f);
        EXPECT_TRUE(UserInfo::isSupportingAvailable(c.slotType)) << c.slotType;
        // Several slot types share one setting, such as 0, 13, 31 and -1, so leaving it at 1 would
        // fail the first check of the next one.
        GameManager::SetSettingValue(c.setting, 0.0f);
    }
    // The creature dungeon never takes supporters, not even by the field's setting.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 1.0f);
    EXPECT_FALSE(UserInfo::isSupportingAvailable(28));
    // Slot type 2 has its own setting, now back at 0, so the field's setting must not switch it
    // on.
    EXPECT_FALSE(UserInfo::isSupportingAvailable(2));
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 0.0f);
}

}  // namespace
