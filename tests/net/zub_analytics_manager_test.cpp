/*
 * Checks which calls ZubAnalyticsManager makes on the attribution kit and which marks it leaves in
 * UserDefault. Events go through LogEvent, which joins name and suffix and, when asked to report
 * once, looks for a stored mark before it passes the name on. The kit is a single shared object
 * that records its calls, so the fixture resets it around each test, and the marks go to a
 * temporary directory.
 */
#include "net/zub_analytics_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "support/temp_dir.h"

namespace {

using platform::AttributionKit;
using platform::UserDefault;
using Names = std::vector<std::string>;

class ZubAnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { kit().reset(); }
    void TearDown() override { kit().reset(); }

    static AttributionKit& kit() { return AttributionKit::getInstance(); }

    testing_support::WritableDir dir;
};

// Both starts give the key before the start; the foreground starts the kit again, keyless.
TEST_F(ZubAnalyticsManagerTest, StartsTheKitWithTheBuildsKey) {
    // The two entry points have the same signature and must lead to the same calls, so one loop
    // tests both, with a fresh record for each.
    for (void (*start)() : {&ZubAnalyticsManager::initAnalytics, &ZubAnalyticsManager::initAttribution}) {
        kit().reset();
        start();
        ZubAnalyticsManager::didEnterBackground();
        ZubAnalyticsManager::didEnterForeground();

        const std::vector<AttributionKit::Call> calls = kit().calls();
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].kind, AttributionKit::CallKind::SetDeveloperKey);
        EXPECT_EQ(calls[0].text, BuildSettings::kAttributionDevKey);
        EXPECT_EQ(calls[1].kind, AttributionKit::CallKind::Start);
        EXPECT_EQ(calls[2].kind, AttributionKit::CallKind::Background);
        EXPECT_EQ(calls[3].kind, AttributionKit::CallKind::Start);
        EXPECT_TRUE(kit().eventNames().empty());
    }
}

TEST_F(ZubAnalyticsManagerTest, SuffixDashesBecomeUnderscores) {
    const struct {
        const char* name;
        const char* suffix;
        std::string reported;
    } cases[] = {
        {"m_enter_pub", "", "m_enter_pub"},
        {"m_enter_pub", nullptr, "m_enter_pub"},
        {"m_attend_", "2024-01-05", "m_attend_2024_01_05"},
        {"m_x", "---", "m_x___"},
        {"m-level", "-3", "m-level_3"},  // the name is kept as it is
    };
    for (const auto& c : cases) {
        kit().reset();
        ZubAnalyticsManager::LogEvent(c.name, c.suffix, 7, false);
        EXPECT_EQ(kit().eventNames(), Names{c.reported}) << c.reported;
        // The 7 passed to LogEvent isn't handed on to the kit.
        EXPECT_TRUE(kit().calls().at(0).values.empty());
    }
}

TEST_F(ZubAnalyticsManagerTest, ListFormReportsTheNameAlone) {
    ZubAnalyticsManager::LogEvent("m_ad_revive", Names{"place", "count"}, Names{"field", "3"}, false);
    // One key with no value beside it must not matter, as neither list reaches the kit.
    ZubAnalyticsManager::LogEvent("m_ad_package_daily", Names{"unpaired"}, Names{}, false);
    const std::vector<AttributionKit::Call> calls = kit().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "m_ad_revive");
    EXPECT_TRUE(calls[0].values.empty());
    EXPECT_EQ(calls[1].text, "m_ad_package_daily");
}

TEST_F(ZubAnalyticsManagerTest, OnceReportsOnlyTheFirstTimeEvenAfterARestart) {
    ZubAnalyticsManager::LogEvent("m_start_login", "", 0, true);
    EXPECT_EQ(kit().eventNames(), Names{"m_start_login"});
    // The key is af_, the event name, an underscore and the suffix; an empty suffix leaves the
    // underscore at the end.
    EXPECT_TRUE(UserDefault::getInstance().getBoolForKey("af_m_start_login_"));

    ZubAnalyticsManager::LogEvent("m_start_login", "", 0, true);
    EXPECT_EQ(kit().eventNames(), Names{"m_start_login"});

    // The mark was on file: a fresh store still has it.
    UserDefault::destroyInstance();
    // The list form looks up the same key as the suffix form, so it stays silent too.
    ZubAnalyticsManager::LogEvent("m_start_login", Names{}, Names{}, true);
    EXPECT_EQ(kit().eventNames(), Names{"m_start_login"});

    // Without once, the mark is neither read nor written.
    ZubAnalyticsManager::LogEvent("m_start_login", "", 0, false);
    ZubAnalyticsManager::LogEvent("m_enter_pub", "", 0, false);
    EXPECT_EQ(kit().eventNames(), (Names{"m_start_login", "m_start_login", "m_enter_pub"}));
    EXPECT_FALSE(UserDefault::getInstance().hasKey("af_m_enter_pub_"));
}

TEST_F(ZubAnalyticsManagerTest, OnceMarksTheNameWithItsSuffix) {
    ZubAnalyticsManager::LogEvent("m_level_", "0-5", 0, true);
    ZubAnalyticsManager::LogEvent("m_level_", "0-6", 0, true);
    // The dashes are replaced before the mark is looked up, so 0_5 finds the mark left by 0-5 and
    // only two events are reported.
    ZubAnalyticsManager::LogEvent("m_level_", "0_5", 0, true);
    EXPECT_EQ(kit().eventNames(), (Names{"m_level_0_5", "m_level_0_6"}));
    // isLogEvent joins its two arguments with an underscore, so this asks for af_m_level_0_5_,
    // just as tutorial and 3 become tutorial_3.
    EXPECT_TRUE(ZubAnalyticsManager::isLogEvent("af_m_level_0_5", ""));
    EXPECT_FALSE(ZubAnalyticsManager::isLogEvent("af_m_level_0_7", ""));

    ZubAnalyticsManager::setLogEvent("tutorial", "3");
    EXPECT_TRUE(UserDefault::getInstance().getBoolForKey("tutorial_3"));
    EXPECT_TRUE(ZubAnalyticsManager::isLogEvent("tutorial", "3"));
}

}  // namespace
