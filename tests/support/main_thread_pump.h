#pragma once
#include <cstddef>
#include <functional>

namespace support {

// Waits for what must happen: drains the main-thread queue until `done` holds, waiting on the
// queue between drains (a bounded wait, not a sleep), and ends as soon as it holds. It gives up
// only after minutes in which nothing was posted, so that a loaded thread-checked run, which
// takes seconds for what takes milliseconds alone, still gets there. Returns whether `done` held.
bool pumpMainThreadUntil(const std::function<bool()>& done);

// Waits, without draining, until something is posted to the main-thread queue; with the same
// deadline. Returns whether something was.
bool awaitMainThreadPost();

// Waits until nothing more can arrive: drains the main-thread queue until it is empty, the HTTP
// client has nothing in flight and the server the test talks to has answered every request it
// received. `unanswered` counts those of the server (none when empty); `held` the replies it keeps
// back on purpose, which stay out: the client counts them in flight until they are let go. With
// the same deadline as pumpMainThreadUntil; returns whether it settled.
bool settleMainThread(const std::function<std::size_t()>& unanswered = {},
                      const std::function<std::size_t()>& held = {});
// Whether that holds now, without waiting: for a wait of the caller's that also ends there.
bool nothingInFlight(const std::function<std::size_t()>& unanswered = {},
                     const std::function<std::size_t()>& held = {});

}  // namespace support
