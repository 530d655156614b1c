/*
 * Checks that values kept in UserDefault outlive the instance holding them. Each test works in a
 * writable folder of its own and imitates a restart by calling destroyInstance, after which
 * getInstance has to build the store anew from the file.
 */
#include "platform/io/user_default.h"

#include <gtest/gtest.h>

#include "platform/io/file_utils.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

TEST(UserDefaultTest, EveryTypeSurvivesARestart) {
    testing_support::WritableDir dir;
    auto& store = UserDefault::getInstance();
    store.setBoolForKey("b", true);
    store.setIntegerForKey("i", -42);
    store.setFloatForKey("f", 0.25f);
    store.setDoubleForKey("d", 1e300);
    store.setStringForKey("s", "text with \"quotes\" and \\");
    // A double with no fraction can look like an integer once saved as text, so it is checked
    // apart from 1e300.
    store.setDoubleForKey("whole", 3.0);

    UserDefault::destroyInstance();
    auto& again = UserDefault::getInstance();
    EXPECT_TRUE(again.getBoolForKey("b"));
    EXPECT_EQ(again.getIntegerForKey("i"), -42);
    EXPECT_FLOAT_EQ(again.getFloatForKey("f"), 0.25f);
    EXPECT_DOUBLE_EQ(again.getDoubleForKey("d"), 1e300);
    EXPECT_EQ(again.getStringForKey("s"), "text with \"quotes\" and \\");
    EXPECT_DOUBLE_EQ(again.getDoubleForKey("whole"), 3.0);
}

TEST(UserDefaultTest, MissingOrDeletedKeysGiveTheDefault) {
    testing_support::WritableDir dir;
    auto& store = UserDefault::getInstance();
    EXPECT_EQ(store.getIntegerForKey("none", 7), 7);
    EXPECT_EQ(store.getStringForKey("none", "x"), "x");
    // The key is set first so that the delete has something to remove, and the restart shows that
    // the removal lasts.
    store.setIntegerForKey("gone", 1);
    store.deleteValueForKey("gone");
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::getInstance().hasKey("gone"));
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("gone", 5), 5);
}

TEST(UserDefaultTest, DamagedFileStartsEmpty) {
    testing_support::WritableDir dir;
    ASSERT_TRUE(platform::FileUtils::getInstance().writeStringToFile("{not json", dir.path() + UserDefault::fileName()));
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::getInstance().hasKey("a"));
    // A store that began empty still saves: the value set here is read back after another restart.
    UserDefault::getInstance().setIntegerForKey("a", 1);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("a"), 1);
}

}  // namespace
