/*
 * Checks the speeds and view choices that the user keeps in the key-value store, by writing
 * through UserInfo and then looking at the raw keys or reading back. Battle speed depends on the
 * field type, arena speed on the chosen arena kind, and the trade choices on their own numbers.
 * The speed source and the arena kind live in the UserInfo singleton rather than in the store, so
 * teardown resets them after each test.
 */
#include <gtest/gtest.h>

#include "data/characters/e_character.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

class PlaySpeedsTest : public ::testing::Test {
protected:
    void TearDown() override {
        user().setSpeedFieldSource({});
        user().setArenaSelectType(0);
    }

    static UserInfo& user() { return UserInfo::getInstance(); }
    static UserDefault& store() { return UserDefault::getInstance(); }

    // As a member it exists before the test body runs and is destroyed only after TearDown, so the
    // store has its directory throughout.
    testing_support::WritableDir writable;
};

TEST_F(PlaySpeedsTest, FieldTypesReadTheirOwnSharedOrFixedSpeed) {
    // Types 4, 5 and 6 share the key of type 4, while 8, 22 and 117 have their own. The rest have
    // no choice and stay at speed 1.
    const struct {
        int fieldType;
        const char* key;  // null: no speed choice
    } cases[] = {
        {4, "SPEED_FIELDTYPE_4"},
        {5, "SPEED_FIELDTYPE_4"},
        {6, "SPEED_FIELDTYPE_4"},
        {8, "SPEED_FIELDTYPE_8"},
        {22, "SPEED_FIELDTYPE_22"},
        {117, "SPEED_FIELDTYPE_117"},
        {7, nullptr},
        {0, nullptr},
        {116, nullptr},
    };
    for (const auto& c : cases) {
        // With nothing saved, a type that offers a choice starts at 2 and a fixed one at 1.
        EXPECT_EQ(UserInfo::getBattleSpeed(c.fieldType), c.key ? 2 : 1) << c.fieldType;
        UserInfo::setBattleSpeed(c.fieldType, 3);
        if (c.key == nullptr) {
            EXPECT_FALSE(store().hasKey("SPEED_FIELDTYPE_" + std::to_string(c.fieldType))) << c.fieldType;
            EXPECT_EQ(UserInfo::getBattleSpeed(c.fieldType), 1) << c.fieldType;
        } else {
            EXPECT_EQ(store().getIntegerForKey(c.key), 3) << c.fieldType;
        }
        // Types 5 and 6 read the same key as 4, so without this delete the case for type 5 would
        // start at 3 instead of the default 2.
        store().deleteValueForKey(c.key ? c.key : "");
    }
    UserInfo::setBattleSpeed(6, 4);
    EXPECT_EQ(UserInfo::getBattleSpeed(4), 4);
    EXPECT_FALSE(store().hasKey("SPEED_FIELDTYPE_6"));
}

TEST_F(PlaySpeedsTest, DamageTestFieldAndArenaKindsKeepTheirOwnSpeeds) {
    UserInfo::setBattleSpeed(20, 3);
    UserInfo::setTestFieldSpeed(4);
    // The source tells the member getBattleSpeed() which field is being played. With the flag
    // false, type 20 gives its saved 3; with it true, the test field's own 4 wins although the
    // type is still 20. With no source the speed is 1.
    user().setSpeedFieldSource([] { return UserInfo::SpeedField{false, 20}; });
    EXPECT_EQ(user().getBattleSpeed(), 3);
    user().setSpeedFieldSource([] { return UserInfo::SpeedField{true, 20}; });
    EXPECT_EQ(user().getBattleSpeed(), 4);
    user().setSpeedFieldSource({});
    EXPECT_EQ(user().getBattleSpeed(), 1);

    user().setArenaSelectType(1);
    user().setArenaSpeed(4);
    EXPECT_EQ(store().getIntegerForKey("SPEED_ARENA_1"), 4);
    // Kind 2 has no saved speed and gives the default 2. Going back to kind 1 finds its 4 again,
    // because the kind is part of the key.
    user().setArenaSelectType(2);
    EXPECT_EQ(user().getArenaSpeed(), 2);
    user().setArenaSelectType(1);
    EXPECT_EQ(user().getArenaSpeed(), 4);
}

TEST_F(PlaySpeedsTest, TradeChoicesAndViewSwitchesArePerKey) {
    EXPECT_FALSE(UserInfo::getGradePoint());
    EXPECT_FALSE(UserInfo::getDungeonPubAutoMove());
    UserInfo::setGradePointOn(true);
    UserInfo::setDungeonPubAutoMove(true);
    UserInfo::setCardTradeSlot(1, 105);
    UserInfo::setCardTradeSlot(2, 106);
    UserInfo::setGoldTradeValue(5000);
    UserInfo::setZuvuvorTradeSlot(51);
    // The key is built from the class number and the flag, where true becomes 0 and false becomes
    // 1. DEALER is class 2, so the two calls write the keys ending in _2_0 and _2_1.
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, true, 201);
    UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false, 202);
    // Each choice is flushed at once, so a restart finds it.
    UserDefault::destroyInstance();
    EXPECT_TRUE(store().getBoolForKey("localGradePointView"));
    EXPECT_TRUE(UserInfo::getDungeonPubAutoMove());
    EXPECT_EQ(UserInfo::getCardTradeSlot(1), 105);
    EXPECT_EQ(UserInfo::getCardTradeSlot(2), 106);
    EXPECT_EQ(UserInfo::getGoldTradeValue(), 5000);
    EXPECT_EQ(UserInfo::getZuvuvorTradeSlot(), 51);
    EXPECT_EQ(store().getIntegerForKey("localPubCardTradeSlot_2_0"), 201);
    EXPECT_EQ(store().getIntegerForKey("localPubCardTradeSlot_2_1"), 202);
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::DEALER, false), 202);
    EXPECT_EQ(UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS::RANGER, true), 0);
}

}  // namespace
