#include "command_line.h"

#include <charconv>
#include <string_view>

namespace {

std::optional<int> portOf(std::string_view text) {
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (text.empty() || error != std::errc() || stop != end || port < 0 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv, std::string& error) {
    CommandLine line;
    bool havePort = false;
    bool haveData = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if ((option != "--port" && option != "--data") || i + 1 >= argc) {
            error = "unexpected argument: " + std::string(option);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (option == "--port") {
            const std::optional<int> port = portOf(value);
            if (havePort || !port) {
                error = "--port needs one number from 0 to 65535";
                return std::nullopt;
            }
            line.port = *port;
            havePort = true;
        } else {
            if (haveData || value.empty()) {
                error = "--data needs one folder";
                return std::nullopt;
            }
            line.dataDir = value;
            haveData = true;
        }
    }
    if (!havePort || !haveData) {
        error = "both --port and --data are needed";
        return std::nullopt;
    }
    return line;
}

const char* CommandLine::usage() {
    return "usage: game_server --port N --data DIR   (N = 0 picks a free port)";
}
