#pragma once

// The town's quick-button row (facility types, right to left) and the shown event buttons under
// the minimap (type, number and title), one log line each.
struct TownButtonsStep {
    // False without the HUD.
    static bool print();
};
