/*
 * Turns the argument list into a checked CommandLine, or into a reason for refusing it. The parser
 * walks the line once, left to right, taking an option and its value together, and stops at the
 * first fault. Whether both required options came is asked only after the walk, so their order is
 * free.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

#include "platform/core/wall_clock.h"
#include "server_clock.h"

namespace {

// 9999-12-31 23:59:59 UTC: far past any run, and far from overflowing the clock's sums.
constexpr std::int64_t kLatestClockStart = 253402300799;

// The whole of the text as a decimal number from least to most.
template <class Number>
std::optional<Number> numberIn(std::string_view text, Number least, Number most) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The from_chars call takes no leading space or plus sign and stops at the first character it
    // can't use, so the stop != end test is what refuses "80x". A number too big for the type
    // arrives as an error, and 70000 for a port fails the range test.
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

std::optional<std::int64_t> clockStartOf(std::string_view text) {
    if (text == "noon") return server_clock::noonOf(platform::WallClock::nowSeconds());
    return numberIn<std::int64_t>(text, 0, kLatestClockStart);
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv, std::string& error) {
    CommandLine line;
    bool havePort = false;
    bool haveData = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option standing last has no value and is refused here too, which keeps the argv[++i]
        // below inside the array.
        if ((option != "--port" && option != "--data" && option != "--clock-start") || i + 1 >= argc) {
            error = "unexpected argument: " + std::string(option);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (option == "--port") {
            const std::optional<int> port = numberIn(value, 0, 65535);
            if (havePort || !port) {
                error = "--port needs one number from 0 to 65535";
                return std::nullopt;
            }
            line.port = *port;
            havePort = true;
        } else if (option == "--clock-start") {
            const std::optional<std::int64_t> start = clockStartOf(value);
            // An unset clockStart doubles as the mark that the option has not come yet. The port
            // can't do the same, since 0 is a valid value for it.
            if (line.clockStart || !start) {
                error = "--clock-start needs one time in seconds since 1970 (up to 9999) or \"noon\"";
                return std::nullopt;
            }
            line.clockStart = start;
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
    return "usage: game_server --port N --data DIR [--clock-start SECONDS|noon]\n"
           "  N = 0 picks a free port; the clock starts at SECONDS since 1970 UTC, or at noon UTC of today's\n"
           "  date, and runs on (without the option, the wall clock)";
}
