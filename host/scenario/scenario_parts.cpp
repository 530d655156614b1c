#include "scenario_parts.h"

namespace {

using StepKind = ScenarioStep::Kind;

}  // namespace

std::vector<std::string> ScenarioParts::names(const std::vector<ScenarioStep>& steps) {
    std::vector<std::string> found;
    for (const ScenarioStep& step : steps) {
        if (step.kind == StepKind::Part) found.push_back(step.text);
    }
    return found;
}

std::optional<std::vector<bool>> ScenarioParts::select(const std::vector<ScenarioStep>& steps, std::string_view part) {
    std::vector<bool> played(steps.size(), false);
    bool found = part.empty();
    // Whether the steps under way belong to the run: the opening always does.
    bool inRun = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScenarioStep& step = steps[i];
        if (step.kind == StepKind::Part) {
            inRun = part.empty() || step.text == part;
            found = found || step.text == part;
            continue;
        }
        if (step.kind == StepKind::Setup) {
            // Its end is the set-up's own mark; the steps inside play only for the part alone.
            if (inRun && !part.empty()) {
                for (std::size_t k = i + 1; k < step.blockEnd; ++k) played[k] = true;
            }
            i = step.blockEnd;
            continue;
        }
        played[i] = inRun;
    }
    if (!found) return std::nullopt;
    return played;
}
