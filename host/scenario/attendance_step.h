#pragma once
#include <string>

// The attendance calendar the top menu opened: its reset countdown, one log line.
struct AttendanceStep {
    // The line printed, such as "attendance calendar: reset in 05:12:09 (18729 s)"; empty, with
    // nothing printed, while the HUD shows no calendar.
    static std::string print();
};
