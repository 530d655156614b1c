/*
 * Sends each log line to the installed sink or, without one, to standard error. The sink and the
 * console level live in one state object, and its mutex is held for each write and each change of
 * setting.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel consoleLevel = LogLevel::Debug;
};

LogState& state() {
    // Built on first use, so logging works even from other static initialisers.
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void Log::write(LogLevel level, std::string_view tag, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        // Runs with the mutex held, so a sink must not call back into Log: the mutex is not
        // recursive.
        s.sink(LogLine{level, std::string(tag), std::string(text)});
        return;
    }
    if (level < s.consoleLevel) return;
    if (tag.empty()) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    } else {
        std::fprintf(stderr, "[%s/%.*s] %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

void Log::setSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::setConsoleLevel(LogLevel lowest) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = lowest;
}

}  // namespace platform
