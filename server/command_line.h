#pragma once
#include <cstdint>
#include <optional>
#include <string>

// game_server --port N --data DIR [--clock-start SECONDS|noon]
struct CommandLine {
    int port = 0;  // 0: any free port
    std::string dataDir;
    // The moment the server's clock starts at, in seconds since 1970-01-01 UTC, "noon" being noon
    // UTC of today's date; empty: the wall clock itself.
    std::optional<std::int64_t> clockStart;

    // Empty, with the reason in error, for a missing or repeated option, a port outside 0 to
    // 65535, a clock start before 1970 or after 9999 or anything else on the line.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};
