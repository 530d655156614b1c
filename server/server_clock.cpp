#include "server_clock.h"

#include "platform/core/wall_clock.h"

namespace server_clock {

ServerClock system() {
    return [] { return platform::WallClock::nowSeconds(); };
}

ServerClock startingAt(std::int64_t start) {
    const std::int64_t offset = start - platform::WallClock::nowSeconds();
    return [offset] { return platform::WallClock::nowSeconds() + offset; };
}

std::int64_t noonOf(std::int64_t seconds) { return dayOf(seconds) * kDaySeconds + kDaySeconds / 2; }

std::int64_t dayOf(std::int64_t seconds) {
    // Rounded down, so a time before 1970 still falls on the day it belongs to.
    const std::int64_t day = seconds / kDaySeconds;
    return seconds % kDaySeconds < 0 ? day - 1 : day;
}

std::int64_t secondsToNextDay(std::int64_t seconds) { return (dayOf(seconds) + 1) * kDaySeconds - seconds; }

std::int32_t dailyResetLeft(std::int64_t seconds) { return static_cast<std::int32_t>(secondsToNextDay(seconds)); }

std::int64_t secondsToNextWeek(std::int64_t seconds) {
    // 1970-01-01 was a Thursday: the week turns at Monday 00:00 UTC, 4 days after.
    constexpr std::int64_t kFirstMonday = 4 * kDaySeconds;
    const std::int64_t into = ((seconds - kFirstMonday) % kWeekSeconds + kWeekSeconds) % kWeekSeconds;
    return kWeekSeconds - into;
}

}  // namespace server_clock
