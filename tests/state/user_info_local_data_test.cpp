/*
 * Checks what the player state writes to the device store and what it reads back after a restart.
 * Choices and meter values are set on UserInfo, saveLocalData writes them to UserDefault, and
 * destroying the UserDefault instance stands in for closing the game. The leader slot controls the
 * whole save: while it is 0, nothing is written.
 */
#include <gtest/gtest.h>

#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

class UserInfoLocalDataTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // Leader slot 0 is the state in which a save writes nothing, so the tests begin and end with
    // saving switched off.
    static void reset() {
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setLocalAutoBattle(false);
        user.setLocalLeaderEquip(0);
        user.setLocalMoveDirection(0);
        user.setLocalFieldPosition(platform::Vec2::ZERO);
    }

    // Fetched anew on each use, because a reference kept across destroyInstance would point to a
    // destroyed object.
    static UserDefault& store() { return UserDefault::getInstance(); }

    // As a member it exists before SetUp runs and is destroyed only after TearDown.
    testing_support::WritableDir writable;
};

TEST_F(UserInfoLocalDataTest, NothingIsWrittenBeforeTheLeaderSlotIsKnown) {
    // The state's construction restarts the stored leader slot; only the save is under test here.
    store().deleteValueForKey("localLeaderEquipSlotIdx");
    // A completed save sets this key to 0, so finding 12.5 afterwards shows that the save stopped
    // before touching it.
    store().setDoubleForKey("lab_boss_30003_time", 12.5);
    UserInfo::getInstance().setLocalAutoBattle(true);
    UserInfo::getInstance().saveLocalData();
    EXPECT_FALSE(store().hasKey("localAutoBattle"));
    EXPECT_FALSE(store().hasKey("localLeaderEquipSlotIdx"));
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("lab_boss_30003_time"), 12.5);
}

TEST_F(UserInfoLocalDataTest, SaveWritesThePlayChoicesAndSurvivesARestart) {
    UserInfo& user = UserInfo::getInstance();
    // The player index becomes the prefix of the key 77_attend_event_no_show.
    user.setUserIdx(77);
    user.setLocalAutoBattle(true);
    user.setLocalLeaderEquip(3);
    user.setLocalMoveDirection(2);
    user.setLocalFieldPosition(platform::Vec2(640.5f, 300.25f));
    store().setDoubleForKey("lab_boss_30003_time", 12.5);
    store().setStringForKey("77_attend_event_no_show", "2026_12_26_attend_event_no_show");

    user.saveLocalData();
    UserDefault::destroyInstance();

    EXPECT_TRUE(store().getBoolForKey("localAutoBattle", false));
    EXPECT_EQ(store().getIntegerForKey("localLeaderEquipSlotIdx"), 3);
    EXPECT_EQ(store().getIntegerForKey("localMoveDirection"), 2);
    EXPECT_FLOAT_EQ(store().getFloatForKey("localFieldPositionX"), 640.5f);
    EXPECT_FLOAT_EQ(store().getFloatForKey("localFieldPositionY"), 300.25f);
    for (const char* key : {"lab_boss_30001_time", "lab_boss_30003_time", "lab_boss_30005_time"}) {
        EXPECT_TRUE(store().hasKey(key)) << key;
        // The fallback of -1 tells a stored 0 from an absent key. The boss keys checked run up to
        // 30005, and 30006 must not appear.
        EXPECT_DOUBLE_EQ(store().getDoubleForKey(key, -1.0), 0.0) << key;
    }
    EXPECT_FALSE(store().hasKey("lab_boss_30006_time"));
    EXPECT_TRUE(store().hasKey("77_attend_event_no_show"));
    // The fallback "x" would show up if the key were gone, so an empty result means the save
    // overwrote the old text.
    EXPECT_EQ(store().getStringForKey("77_attend_event_no_show", "x"), "");
}

// A second run of the game starts its damage meter from the records the first run saved: the
// store is read anew from its file and the records come back slot by slot.
TEST_F(UserInfoLocalDataTest, TheMeterRecordsComeBackAfterARestart) {
    UserInfo& user = UserInfo::getInstance();
    // A leader slot other than 0 is needed, or the save below would write nothing.
    user.setLocalLeaderEquip(1);
    user.setMeterIndex(1, 102);
    user.setMeterSendDamage(1, 5000.0);
    user.setMeterRecvDamage(1, 300.0);
    user.setMeterSendHeal(1, 40.0);
    user.setMeterRecvHeal(1, 50.0);
    user.setMeterTime(1, 12.5f);
    user.saveLocalData();
    UserDefault::destroyInstance();
    // Memory is blanked after the save, so the values compared below can only have come from the
    // store.
    for (int position = 0; position < 5; ++position) user.initMeterData(position);

    user.loadLocalData();
    const UserInfo::MeterData& kept = user.getMeterData(1);
    EXPECT_EQ(kept.index, 102);
    EXPECT_DOUBLE_EQ(kept.sendDamage, 5000.0);
    EXPECT_DOUBLE_EQ(kept.recvDamage, 300.0);
    EXPECT_DOUBLE_EQ(kept.sendHeal, 40.0);
    EXPECT_DOUBLE_EQ(kept.recvHeal, 50.0);
    EXPECT_FLOAT_EQ(kept.time, 12.5f);
    EXPECT_EQ(user.getMeterData(0).index, 0);
    for (int position = 0; position < 5; ++position) user.initMeterData(position);
    // Saves the blanked meters over the stored ones, so that the figures used here do not remain
    // on the device.
    user.saveLocalData();
}

}  // namespace
