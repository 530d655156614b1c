/*
 * Forwards tagged device log lines to the process log, folding six priorities into four levels.
 * Verbose is merged with Debug and Fatal with Error, so those distinctions are lost in the process
 * log.
 */
#include "platform/android/android_log.h"

#include "platform/core/log.h"

namespace platform {

void AndroidLog::write(AndroidLogPriority priority, std::string_view tag, std::string_view text) {
    // A priority outside the enum's named values matches no case and keeps this level.
    LogLevel level = LogLevel::Debug;
    switch (priority) {
        case AndroidLogPriority::Verbose:
        case AndroidLogPriority::Debug:
            level = LogLevel::Debug;
            break;
        case AndroidLogPriority::Info:
            level = LogLevel::Info;
            break;
        case AndroidLogPriority::Warn:
            level = LogLevel::Warning;
            break;
        case AndroidLogPriority::Error:
        case AndroidLogPriority::Fatal:
            level = LogLevel::Error;
            break;
    }
    // An untagged line would read as the engine's own log.
    Log::write(level, tag.empty() ? std::string_view("native") : tag, text);
}

}  // namespace platform
