#pragma once
#include <string>
#include <vector>

// The pass popup the HUD shows (the season, event or premium pass): one log line a row, with its
// order, progress and the state of both rewards.
struct PassStep {
    // The lines printed, such as "pass 1 order 2: 20/20 free claimed, pass locked"; empty, with
    // nothing printed, while the HUD shows no pass.
    static std::vector<std::string> print();
};
