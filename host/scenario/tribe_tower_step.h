#pragma once
#include <string>
#include <vector>

// The tribe tower popup the HUD shows: a line for the chosen tower, one a floor of its column with
// the floor's state, and the floor information panel of the floor last tapped.
struct TribeTowerStep {
    // The lines printed, such as "tribe tower floor 1: next, stage type 2"; empty, with nothing
    // printed, while the HUD shows no tribe tower popup on a tower's floors.
    static std::vector<std::string> print();
};
