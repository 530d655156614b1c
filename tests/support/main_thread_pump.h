#pragma once
#include <chrono>
#include <functional>

namespace support {

// Drains the main-thread queue until `done` holds, waiting between drains for other threads to
// post (a bounded wait on the queue, not a sleep). Gives up after `rounds` waits of `perRound` in
// which nothing was posted (or after many posts that never made `done` hold); returns whether
// `done` held.
bool pumpMainThreadUntil(const std::function<bool()>& done, int rounds = 100,
                         std::chrono::milliseconds perRound = std::chrono::milliseconds(100));

}  // namespace support
