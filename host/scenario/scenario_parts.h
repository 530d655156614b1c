#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_step.h"

// Which steps of a scenario a run plays. A whole file plays every step but its parts' set-ups,
// which stand in for the steps before a part; a part alone plays the opening (the steps before the
// first part), then its own set-up and steps. Part lines and set-up lines mark, and never play.
class ScenarioParts {
public:
    ScenarioParts() = delete;

    // The parts' names in file order.
    static std::vector<std::string> names(const std::vector<ScenarioStep>& steps);
    // For each step, whether the run plays it; an empty part plays the whole file. Empty when the
    // file has no part of that name.
    static std::optional<std::vector<bool>> select(const std::vector<ScenarioStep>& steps, std::string_view part);
};
