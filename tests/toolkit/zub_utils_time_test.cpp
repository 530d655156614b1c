/*
 * Checks the time texts, day and week counts, calendar fields and stopwatch of ZubUtils against
 * clocks the tests set themselves. The fixture redirects both sources of platform::WallClock to
 * its members, so time moves when a test changes them. Clock sources, language table and time zone
 * are shared by the whole process, and TearDown has to put them back for later tests. Day and week
 * counts turn at midnight of UTC+9, while the calendar fields follow the TZ setting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/wall_clock.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

using ZU = ZubUtils;

class ZubUtilsTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this and reads now_ at each call, so a later change takes effect at
        // once. It must not outlive the fixture, which is why TearDown clears both sources.
        platform::WallClock::setTimeSource([this] { return std::chrono::system_clock::time_point(now_); });
        platform::WallClock::setSteadySource(
            [this] { return std::chrono::steady_clock::time_point(steady_); });
        // The value is copied into a string because the pointer from getenv may go stale once a
        // test calls setenv.
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
    }
    void TearDown() override {
        platform::WallClock::setTimeSource({});
        platform::WallClock::setSteadySource({});
        Language::SetTextTable(0, {});
        // A zone that was unset has to be removed again; setting it to empty text would not be the
        // same state.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library takes over a changed TZ reliably after tzset.
        tzset();
    }

    void setNow(std::int64_t seconds) { now_ = std::chrono::seconds(seconds); }

    std::chrono::system_clock::duration now_{};
    std::chrono::steady_clock::duration steady_{};
    std::optional<std::string> savedZone_;
    // A lookup in an empty text table loads the language table, which settles the language keys.
    testing_support::WritableDir writable_;
};

// Fractions of a second are cut, so 59.99 shows 00:59, and the leading field may grow past two
// digits. FORM_UNIT shows just the largest unit: 86399 seconds are 23h. The unknown types 11 and
// -2 give that form as well. FORM_SS_HUNDREDTHS drops whole minutes, so 65.25 reads like 5.25.
// FORM_LAP_MILLISECONDS takes milliseconds: 65432 is 1 minute, 5 seconds and 43 hundredths. The
// saturated minutes are the largest long long divided by 60, and NaN counts as 0.
TEST_F(ZubUtilsTimeTest, ConvertNumberToTimeForms) {
    const struct {
        double value;
        ZU::ConvertTimeType type;
        const char* expected;
    } cases[] = {
        {7, ZU::FORM_SS, "07"},
        {125, ZU::FORM_MM_SS, "02:05"},
        {59.99, ZU::FORM_MM_SS, "00:59"},
        {6000, ZU::FORM_MM_SS, "100:00"},
        {3725, ZU::FORM_HH_MM_SS, "01:02:05"},
        {360000, ZU::FORM_HH_MM_SS, "100:00:00"},
        {59.9, ZU::FORM_UNIT, "59s"},
        {60, ZU::FORM_UNIT, "1m"},
        {3599, ZU::FORM_UNIT, "59m"},
        {86399, ZU::FORM_UNIT, "23h"},
        {90000, ZU::FORM_UNIT, "1d"},
        {3599, ZU::FORM_UNIT_ALT, "59m"},
        {60, static_cast<ZU::ConvertTimeType>(11), "1m"},
        {90000, static_cast<ZU::ConvertTimeType>(-2), "1d"},
        {125, ZU::FORM_MINUTES, "2m"},
        {5.25, ZU::FORM_SS_HUNDREDTHS, "05:25"},
        {65.25, ZU::FORM_SS_HUNDREDTHS, "05:25"},
        {65.5, ZU::FORM_STOPWATCH, "01'05'50.00"},
        {0, ZU::FORM_STOPWATCH, "00'00'00.00"},
        {65432, ZU::FORM_LAP_MILLISECONDS, "01'05'43"},
        // Values no clock can show saturate instead of overflowing.
        {1e300, ZU::FORM_MINUTES, "153722867280912930m"},
        {std::nan(""), ZU::FORM_MM_SS, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZU::convertNumberToTime(c.value, c.type), c.expected) << c.value << " type " << c.type;
    }
    // The overload with a bool picks between minutes with seconds and, for true, hours in front of
    // them.
    EXPECT_EQ(ZU::convertNumberToTime(125, false), "02:05");
    EXPECT_EQ(ZU::convertNumberToTime(3725, true), "01:02:05");
}

TEST_F(ZubUtilsTimeTest, TextFormsUseLanguageFormats) {
    Language::SetTextTable(
        10,
        {{"common_114", "%lld시간 %lld분"}, {"common_168", "%lldd %lldh %lldm"}, {"common_2038", "%lld일"}});
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the form has no place for the seconds and
    // drops them. Likewise 90061 is one day, one hour, one minute and one second.
    EXPECT_EQ(ZU::convertNumberToTime(3725, ZU::FORM_TEXT_HOURS_MINUTES), "1시간 2분");
    EXPECT_EQ(ZU::convertNumberToTime(90061, ZU::FORM_TEXT_DAYS_HOURS_MINUTES), "1d 1h 1m");
    EXPECT_EQ(ZU::convertNumberToTime(172800, ZU::FORM_TEXT_DAYS), "2일");
}

// Language texts are downloaded; a broken or hostile one must show as text, never be obeyed.
TEST_F(ZubUtilsTimeTest, MismatchedLanguageFormatsStayAsWritten) {
    Language::SetTextTable(
        0, {{"common_114", "%s%s%n"}, {"common_168", "%d%d%d%d%d"}, {"common_2038", "%s days"}});
    EXPECT_EQ(ZU::convertNumberToTime(3725, ZU::FORM_TEXT_HOURS_MINUTES), "%s%s%n");
    // The three values fill the first three %d, and the two left over stay as text. A %s or %n
    // doesn't fit a number and is shown as it stands.
    EXPECT_EQ(ZU::convertNumberToTime(90061, ZU::FORM_TEXT_DAYS_HOURS_MINUTES), "111%d%d");
    EXPECT_EQ(ZU::convertNumberToTime(172800, ZU::FORM_TEXT_DAYS), "%s days");
    // With the table emptied the key finds no text, and the placeholder appears instead of a time.
    Language::SetTextTable(0, {});
    EXPECT_EQ(ZU::convertNumberToTime(3725, ZU::FORM_TEXT_HOURS_MINUTES), "NONETEXT");
}

// Nine hours are added before dividing by the length of a day: 54000 + 32400 = 86400 seconds,
// which is day 1, while one second earlier still gives 0.
TEST_F(ZubUtilsTimeTest, DayTurnsAtThreePmUtc) {
    const struct {
        std::int64_t now;
        int day;
    } cases[] = {
        {0, 0},
        {53999, 0},  // 1970-01-01 14:59:59 UTC
        {54000, 1},
        {1710082799, 19792},  // 2024-03-10 14:59:59 UTC
        {1710082800, 19793},
    };
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(ZU::Get1970Day(), c.day) << c.now;
    }
}

// The argument names the weekday a week starts on, 0 for Sunday and 1 for Monday. Sunday
// 2024-03-10 is day 19792, and 19792 - 3 = 7 * 2827, so week 0 starts on the first Sunday of 1970,
// 4 January. Counted from Monday, that same Sunday still belongs to week 2826.
TEST_F(ZubUtilsTimeTest, WeekTurnsAtThreePmUtcOnTheDayBeforeItsFirstDay) {
    const struct {
        std::int64_t now;
        int firstWeekday;
        int week;
    } cases[] = {
        {1709996399, 0, 2826},  // Saturday 2024-03-09 14:59:59 UTC
        {1709996400, 0, 2827},  // Sunday 00:00 at UTC+9
        {1710082799, 1, 2826},  // Sunday 2024-03-10 14:59:59 UTC
        {1710082800, 1, 2827},  // Monday 00:00 at UTC+9
    };
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(ZU::Get1970Week(c.firstWeekday), c.week) << c.now << " from " << c.firstWeekday;
    }
}

TEST_F(ZubUtilsTimeTest, TimeDataUsesTheDeviceZone) {
    // The sign in a POSIX zone is reversed: KST-9 lies nine hours ahead of UTC.
    setenv("TZ", "KST-9", 1);
    tzset();
    setNow(1710082799);  // 2024-03-10 23:59:59 local, a Sunday
    // Months and days of the month count from 1, the day of the year and the weekday from 0: 10
    // March 2024 is the 70th day and reads 69. Weeks of the month start on Sunday, so the 10th
    // opens week 2. A field outside the enum gives 0.
    const struct {
        ZU::E_TIME field;
        int sunday;
        int monday;
    } cases[] = {
        {ZU::YEAR, 2024, 2024},    {ZU::MONTH, 3, 3},
        {ZU::WEEK_OF_MONTH, 2, 2}, {ZU::DAY_OF_YEAR, 69, 70},
        {ZU::WEEKDAY, 0, 1},       {ZU::DAY_OF_MONTH, 10, 11},
        {ZU::HOUR, 23, 0},         {ZU::MINUTE, 59, 0},
        {ZU::SECOND, 59, 0},       {static_cast<ZU::E_TIME>(9), 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ZU::GetTimeData(c.field), c.sunday) << c.field;
    // One second later it is Monday 00:00 local time, which moves the fields from minute to
    // weekday together.
    setNow(1710082800);
    for (const auto& c : cases) EXPECT_EQ(ZU::GetTimeData(c.field), c.monday) << c.field;

    setNow(1709251200);  // 2024-03-01 09:00 local, a Friday: before the month's first full week
    EXPECT_EQ(ZU::GetTimeData(ZU::WEEK_OF_MONTH), 0);
}

TEST_F(ZubUtilsTimeTest, StopwatchCountsMillisecondsOnTheDeviceClock) {
    setNow(100);
    steady_ = std::chrono::seconds(100);
    ZU::startCheckTime();
    // 1500 microseconds must read as 1.5, so the result can't be cut to whole milliseconds.
    now_ += std::chrono::microseconds(1500);
    EXPECT_DOUBLE_EQ(ZU::endCheckTime(), 1.5);
    // The monotonic timer (which stops while a phone sleeps) is not what it reads.
    steady_ += std::chrono::hours(5);
    now_ += std::chrono::seconds(2);
    // Reading doesn't restart the count: 1.5 from before and 2000 for the two seconds add up, and
    // the five hours on the steady clock leave no trace.
    EXPECT_DOUBLE_EQ(ZU::endCheckTime(), 2001.5);
}

}  // namespace
