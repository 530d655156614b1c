#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string tag;  // empty for the engine's own log; the Android debug log sets its tag
    std::string text;
};

// The one log sink of the process. Lines go to standard error unless a sink is installed
// (tests capture lines this way). Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void write(LogLevel level, std::string_view tag, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, {}, text); }
    static void info(std::string_view text) { write(LogLevel::Info, {}, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, {}, text); }
    static void error(std::string_view text) { write(LogLevel::Error, {}, text); }

    // An empty sink restores the standard error output.
    static void setSink(Sink sink);
    // Standard error leaves out the lines below `lowest` (all are printed at first); an installed
    // sink still gets every line.
    static void setConsoleLevel(LogLevel lowest);
};

}  // namespace platform
