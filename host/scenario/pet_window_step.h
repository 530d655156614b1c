#pragma once

// The HUD's pet window: the pet it shows, its evolution and skill levels, and the player's gold
// and pet food, one log line.
struct PetWindowStep {
    // False, with nothing printed, while the window is not shown.
    static bool print();
};
