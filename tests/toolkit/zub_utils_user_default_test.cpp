/*
 * Checks that the typed UserDefault helpers of ZubUtils keep their values across a restart, store
 * nothing on a plain read, and hold an enciphered string as base64 cipher text. The third argument
 * decides whether the call stores its value or reads with it as the fallback, and for strings the
 * fourth turns enciphering on. The fixture's restart drops the shared instance between writing and
 * reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/base64.h"
#include "platform/io/user_default.h"
#include "support/temp_dir.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::UserDefault;

class ZubUtilsUserDefaultTest : public ::testing::Test {
protected:
    static void restart() { UserDefault::destroyInstance(); }

    testing_support::WritableDir dir_;
};

TEST_F(ZubUtilsUserDefaultTest, TypedValuesSurviveARestart) {
    EXPECT_TRUE(ZubUtils::UserDefaultBool("b", true, true));
    EXPECT_EQ(ZubUtils::UserDefaultInt("i", -7, true), -7);
    EXPECT_EQ(ZubUtils::UserDefaultFloat("f", 0.75f, true), 0.75f);
    // One third has no exact binary form, so this exact comparison would fail if the value were
    // narrowed to float on the way.
    EXPECT_EQ(ZubUtils::UserDefaultDouble("d", 1.0 / 3.0, true), 1.0 / 3.0);
    EXPECT_EQ(ZubUtils::UserDefaultString("s", "plain", true, false), "plain");

    restart();
    // Each fallback differs from the value stored above, so a match can only come from storage.
    EXPECT_TRUE(ZubUtils::UserDefaultBool("b", false, false));
    EXPECT_EQ(ZubUtils::UserDefaultInt("i", 0, false), -7);
    EXPECT_EQ(ZubUtils::UserDefaultFloat("f", 0.0f, false), 0.75f);
    EXPECT_EQ(ZubUtils::UserDefaultDouble("d", 0.0, false), 1.0 / 3.0);
    EXPECT_EQ(ZubUtils::UserDefaultString("s", "", false, false), "plain");
}

TEST_F(ZubUtilsUserDefaultTest, ReadingAMissingKeyGivesTheValueAndStoresNothing) {
    EXPECT_EQ(ZubUtils::UserDefaultInt("none", 5, false), 5);
    EXPECT_FALSE(ZubUtils::UserDefaultBool("none", false, false));
    EXPECT_TRUE(ZubUtils::UserDefaultBool("none", true, false));
    EXPECT_EQ(ZubUtils::UserDefaultFloat("none", 2.5f, false), 2.5f);
    EXPECT_EQ(ZubUtils::UserDefaultDouble("none", -4.0, false), -4.0);
    EXPECT_EQ(ZubUtils::UserDefaultString("none", "dflt", false, false), "dflt");
    EXPECT_EQ(ZubUtils::UserDefaultString("none", "secret", false, true), "secret");
    restart();
    EXPECT_FALSE(UserDefault::getInstance().hasKey("none"));
}

TEST_F(ZubUtilsUserDefaultTest, EncipheredStringIsStoredAsBase64AndReadBackPlain) {
    // The storing call returns the cipher text it stored, not the plain "v".
    const std::string stored = ZubUtils::UserDefaultString("token", "v", true, true);
    EXPECT_EQ(UserDefault::getInstance().getStringForKey("token"), stored);
    EXPECT_NE(stored, "v");
    const std::string cipher = platform::Base64::decode(stored);
    // Needed before the block check, since an empty string would pass it too: 0 % 16 is 0.
    ASSERT_FALSE(cipher.empty()) << stored;
    EXPECT_EQ(cipher.size() % 16, 0u);
    EXPECT_EQ(ZubAes256::Decrypt(stored), "v");

    EXPECT_EQ(ZubUtils::UserDefaultString("token", "", false, true), "v");
    restart();
    EXPECT_EQ(ZubUtils::UserDefaultString("token", "other", false, true), "v");
    // Read without deciphering, the stored cipher text comes back as it is.
    EXPECT_EQ(ZubUtils::UserDefaultString("token", "", false, false), stored);
}

}  // namespace
