#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/core/wall_clock.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Daily and weekly resets follow the game's own time zone, a fixed UTC+9, not the device's.
constexpr std::int64_t kGameZoneOffset = 32400;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 604800;

// Toward zero, saturating instead of overflowing on values no time text can hold.
long long truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0) return LLONG_MAX;
    if (value <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(value);
}

std::atomic<std::int64_t>& stopwatchStart() {
    static std::atomic<std::int64_t> start{0};
    return start;
}

// The device's time of day, not the monotonic timer: that one stops while a phone sleeps, and the
// absence in the background has to count the sleep.
std::int64_t wallMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(platform::WallClock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string ZubUtils::convertNumberToTime(double value, ConvertTimeType type) {
    const long long t = truncated(value);
    switch (type) {
        case FORM_SS:
            return format("%02lld", t);
        case FORM_MM_SS:
            return format("%02lld:%02lld", t / 60, t % 60);
        case FORM_HH_MM_SS:
            return format("%02lld:%02lld:%02lld", t / 3600, (t % 3600) / 60, t % 60);
        case FORM_TEXT_HOURS_MINUTES:
            return format(Language::Lang("common_114").c_str(), t / 3600, (t % 3600) / 60);
        case FORM_TEXT_DAYS_HOURS_MINUTES:
            return format(Language::Lang("common_168").c_str(), t / kDay, (t % kDay) / 3600,
                          ((t % kDay) % 3600) / 60);
        case FORM_TEXT_DAYS:
            return format(Language::Lang("common_2038").c_str(), t / kDay);
        case FORM_MINUTES:
            return format("%lldm", t / 60);
        case FORM_SS_HUNDREDTHS:
            return format("%02lld:%02lld", t % 60, truncated((value - static_cast<double>(t)) * 100));
        case FORM_STOPWATCH: {
            const long long u = truncated((value - static_cast<double>(t)) * 1000000);
            return format("%02lld'%02lld'%02lld.%02lld", t / 60, t % 60, u / 10000, (u % 10000) / 100);
        }
        case FORM_LAP_MILLISECONDS:
            // The value counts milliseconds here: minutes, seconds, hundredths.
            return format("%02ld'%02ld'%02ld", static_cast<long>(truncated(value / 1000 / 60)),
                          static_cast<long>(truncated(value / 1000) % 60),
                          static_cast<long>((t % 1000) / 10));
        default:
            // The unit is chosen from the value itself, so 59.9 still reads in seconds.
            if (value < 60) return format("%llds", t);
            if (value < 3600) return format("%lldm", t / 60);
            if (value < kDay) return format("%lldh", t / 3600);
            return format("%lldd", t / kDay);
    }
}

std::string ZubUtils::convertNumberToTime(double value, bool withHours) {
    return convertNumberToTime(value, withHours ? FORM_HH_MM_SS : FORM_MM_SS);
}

int ZubUtils::GetTimeData(E_TIME field) {
    const std::time_t now = static_cast<std::time_t>(platform::WallClock::nowSeconds());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    switch (field) {
        case YEAR:
            return local.tm_year + 1900;
        case MONTH:
            return local.tm_mon + 1;
        case WEEK_OF_MONTH: {
            const int s = local.tm_mday - local.tm_wday - 1;
            return s < 1 ? 0 : s / 7 + 1;
        }
        case DAY_OF_YEAR:
            return local.tm_yday;
        case WEEKDAY:
            return local.tm_wday;
        case DAY_OF_MONTH:
            return local.tm_mday;
        case HOUR:
            return local.tm_hour;
        case MINUTE:
            return local.tm_min;
        case SECOND:
            return local.tm_sec;
        default:
            return 0;
    }
}

int ZubUtils::Get1970Day() {
    return static_cast<int>((platform::WallClock::nowSeconds() + kGameZoneOffset) / kDay);
}

int ZubUtils::Get1970Week(int firstWeekday) {
    // 1970-01-01 was a Thursday; three days on (259200 s) the weeks start on a Sunday. The
    // start is 32-bit arithmetic that wraps.
    const auto start = static_cast<std::int32_t>(static_cast<std::uint32_t>(firstWeekday) * 86400u + 259200u);
    return static_cast<int>((platform::WallClock::nowSeconds() - start + kGameZoneOffset) / kWeek);
}

void ZubUtils::startCheckTime() { stopwatchStart().store(wallMicroseconds()); }

double ZubUtils::endCheckTime() {
    return static_cast<double>(wallMicroseconds() - stopwatchStart().load()) / 1000.0;
}
