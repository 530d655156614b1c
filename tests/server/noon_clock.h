#pragma once
#include "platform/core/wall_clock.h"
#include "server_clock.h"

namespace server_testing {

// The clock the tests run the local server on unless a case sets its own: noon UTC of the day the
// wall clock reads now, running on from there, so that no case meets the day's turn at midnight or
// the week's on Monday for the time of day it happens to run at.
inline ServerClock noonClock() {
    return server_clock::startingAt(server_clock::noonOf(platform::WallClock::nowSeconds()));
}

}  // namespace server_testing
