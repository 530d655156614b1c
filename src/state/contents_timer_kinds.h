#pragma once

// The kinds of contents timer the client itself acts on.
namespace contents_timer {

// The daily reset: the server's countdown to the UTC midnight where its day turns. The resync
// takes it from the server's reply, and the main scene turns the client's day when it runs out.
inline constexpr int kDailyResetTimer = 4;

}  // namespace contents_timer
