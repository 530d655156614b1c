#pragma once
#include <string>

#include "scenario_step.h"
#include "state_keys.h"

// What the expect and until steps test: whether a check holds now, and what was found instead.
class ScenarioChecks {
public:
    ScenarioChecks() = delete;

    struct Result {
        bool holds = false;
        std::string found;  // when it does not hold
    };

    static Result test(const ScenarioCheck& check, const HostState& host);
    // The check in words, as a failure states what was expected.
    static std::string describe(const ScenarioCheck& check);
    // The texts on screen, a few of them, for messages.
    static std::string shownTexts();
    // Where the path leads: no node, a hidden node or a shown one.
    static std::string nodeState(const std::string& path);
};
