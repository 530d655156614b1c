#pragma once
#include <string_view>

namespace platform {

enum class AndroidLogPriority { Verbose, Debug, Info, Warn, Error, Fatal };

// The device's debug log, whose lines carry a tag. Lines go to the process log (platform::Log)
// under their tag, so tests capture them with Log::setSink.
class AndroidLog {
public:
    static void write(AndroidLogPriority priority, std::string_view tag, std::string_view text);
    static void debug(std::string_view tag, std::string_view text) {
        write(AndroidLogPriority::Debug, tag, text);
    }
    static void info(std::string_view tag, std::string_view text) {
        write(AndroidLogPriority::Info, tag, text);
    }
    static void warn(std::string_view tag, std::string_view text) {
        write(AndroidLogPriority::Warn, tag, text);
    }
    static void error(std::string_view tag, std::string_view text) {
        write(AndroidLogPriority::Error, tag, text);
    }
};

}  // namespace platform
