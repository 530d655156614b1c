#pragma once
#include <cstdint>
#include <functional>

// The server's time in whole seconds since 1970-01-01 UTC. The wall clock unless whoever starts
// the server gives another, as the tests do to turn the day.
using ServerClock = std::function<std::int64_t()>;

namespace server_clock {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;

// The platform's wall clock.
ServerClock system();
// The wall clock set to `start` now and running on from there, so that a run can be held at a
// moment of the day of its choosing.
ServerClock startingAt(std::int64_t start);
// Noon UTC of the day a time falls on: half a day from both of its turns and from the week's.
std::int64_t noonOf(std::int64_t seconds);
// The number of the day a time falls on, counted from 1970-01-01 UTC.
std::int64_t dayOf(std::int64_t seconds);
// Seconds from the time to the next UTC midnight, 1 to a whole day.
std::int64_t secondsToNextDay(std::int64_t seconds);
// Seconds from the time to the next Monday 00:00 UTC, 1 to a whole week: the seasons' end.
std::int64_t secondsToNextWeek(std::int64_t seconds);

// The client's daily reset is the content timer of this kind; it runs to the next UTC midnight,
// where every day this server counts turns.
constexpr std::int32_t kDailyResetTimer = 4;
// The daily reset's countdown as the timer reads carry it: secondsToNextDay.
std::int32_t dailyResetLeft(std::int64_t seconds);

}  // namespace server_clock
