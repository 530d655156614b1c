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

    static void reset() {
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setLocalAutoBattle(false);
        user.setLocalLeaderEquip(0);
        user.setLocalMoveDirection(0);
        user.setLocalFieldPosition(platform::Vec2::ZERO);
    }

    static UserDefault& store() { return UserDefault::getInstance(); }

    testing_support::WritableDir writable;
};

TEST_F(UserInfoLocalDataTest, NothingIsWrittenBeforeTheLeaderSlotIsKnown) {
    // The state's construction restarts the stored leader slot; only the save is under test here.
    store().deleteValueForKey("localLeaderEquipSlotIdx");
    store().setDoubleForKey("lab_boss_30003_time", 12.5);
    UserInfo::getInstance().setLocalAutoBattle(true);
    UserInfo::getInstance().saveLocalData();
    EXPECT_FALSE(store().hasKey("localAutoBattle"));
    EXPECT_FALSE(store().hasKey("localLeaderEquipSlotIdx"));
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("lab_boss_30003_time"), 12.5);
}

TEST_F(UserInfoLocalDataTest, SaveWritesThePlayChoicesAndSurvivesARestart) {
    UserInfo& user = UserInfo::getInstance();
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
        EXPECT_DOUBLE_EQ(store().getDoubleForKey(key, -1.0), 0.0) << key;
    }
    EXPECT_FALSE(store().hasKey("lab_boss_30006_time"));
    EXPECT_TRUE(store().hasKey("77_attend_event_no_show"));
    EXPECT_EQ(store().getStringForKey("77_attend_event_no_show", "x"), "");
}

}  // namespace
