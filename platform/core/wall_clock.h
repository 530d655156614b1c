#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

// The one place in the process that reads the system's time of day and its monotonic timer.
// Everything else asks here, so tests can pin both to exact instants.
class WallClock {
public:
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;
    using SteadySource = std::function<std::chrono::steady_clock::time_point()>;

    static std::chrono::system_clock::time_point now();
    static std::int64_t nowSeconds();       // seconds since 1970-01-01 UTC
    static std::int64_t nowMilliseconds();  // milliseconds since 1970-01-01 UTC
    static std::chrono::steady_clock::time_point steadyNow();

    // An empty source restores the system's own clock.
    static void setTimeSource(TimeSource source);
    static void setSteadySource(SteadySource source);
};

}  // namespace platform
