#pragma once
// The device's local date and time pinned for a case: the time zone is UTC and the wall clock
// stands at the given second until moved; both come back as they were when it goes.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/wall_clock.h"

namespace support {

class PinnedLocalTime {
public:
    // The test runs start every program in UTC already: the environment is then left alone, as
    // writing it races with reads on the transfer threads.
    explicit PinnedLocalTime(std::int64_t seconds) {
        const char* zone = std::getenv("TZ");
        zoneChanged = zone == nullptr || std::string(zone) != "UTC";
        if (zoneChanged) {
            if (zone) savedZone = zone;
            setenv("TZ", "UTC", 1);
            tzset();
        }
        set(seconds);
    }
    ~PinnedLocalTime() {
        platform::WallClock::setTimeSource({});
        if (!zoneChanged) return;
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    PinnedLocalTime(const PinnedLocalTime&) = delete;
    PinnedLocalTime& operator=(const PinnedLocalTime&) = delete;

    // Seconds since 1970-01-01 UTC.
    static void set(std::int64_t seconds) {
        platform::WallClock::setTimeSource(
            [seconds] { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); });
    }

private:
    std::optional<std::string> savedZone;
    bool zoneChanged = false;
};

}  // namespace support
