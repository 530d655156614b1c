#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace support {

// The texts of the log lines written while it lives; it takes the process's one sink and gives
// the standard error output back when it goes.
class LoggedLines {
public:
    LoggedLines() {
        platform::Log::setSink([this](const platform::LogLine& line) {
            const std::lock_guard<std::mutex> lock(mutex);
            lines.emplace_back(line.text);
        });
    }
    ~LoggedLines() { platform::Log::setSink({}); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    // How many lines hold `part`.
    int count(const std::string& part) const {
        const std::lock_guard<std::mutex> lock(mutex);
        int found = 0;
        for (const std::string& line : lines) found += line.find(part) != std::string::npos ? 1 : 0;
        return found;
    }
    void clear() {
        const std::lock_guard<std::mutex> lock(mutex);
        lines.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace support
