#pragma once
#include <optional>
#include <string>

// game_server --port N --data DIR
struct CommandLine {
    int port = 0;  // 0: any free port
    std::string dataDir;

    // Empty, with the reason in error, for a missing or repeated option, a port outside 0 to
    // 65535 or anything else on the line.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};
