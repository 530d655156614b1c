#include "platform/core/wall_clock.h"

#include <mutex>

namespace platform {
namespace {

struct Sources {
    std::mutex mutex;
    WallClock::TimeSource time;
    WallClock::SteadySource steady;
};

Sources& sources() {
    static Sources s;
    return s;
}

}  // namespace

std::chrono::system_clock::time_point WallClock::now() {
    Sources& s = sources();
    std::lock_guard lock(s.mutex);
    return s.time ? s.time() : std::chrono::system_clock::now();
}

std::int64_t WallClock::nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

std::int64_t WallClock::nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

std::chrono::steady_clock::time_point WallClock::steadyNow() {
    Sources& s = sources();
    std::lock_guard lock(s.mutex);
    return s.steady ? s.steady() : std::chrono::steady_clock::now();
}

void WallClock::setTimeSource(TimeSource source) {
    Sources& s = sources();
    std::lock_guard lock(s.mutex);
    s.time = std::move(source);
}

void WallClock::setSteadySource(SteadySource source) {
    Sources& s = sources();
    std::lock_guard lock(s.mutex);
    s.steady = std::move(source);
}

}  // namespace platform
