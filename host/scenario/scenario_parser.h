#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_step.h"

// Reads a scenario: one step a line, blank lines skipped. Outside quotes, a '#' first on its line
// or followed by a space or the line's end starts a comment; elsewhere it is part of a word, as
// in the tag part "#7" of a node path. Texts are in double quotes, with \", \\ and \n inside;
// numbers are plain decimals.
class ScenarioParser {
public:
    ScenarioParser() = delete;

    // A scenario file is at most this long.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    // Waits, drags and limits are at most this long, in stepped seconds.
    static constexpr double kMaxSeconds = 3600.0;
    // A drag that names no time takes this long.
    static constexpr double kDragSeconds = 0.25;

    // Empty, with "line N: reason" in error, at the first line that is not a step.
    static std::optional<std::vector<ScenarioStep>> parse(std::string_view text, std::string& error);
    // The steps as --help lists them.
    static std::string help();
};
