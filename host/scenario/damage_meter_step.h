#pragma once

// The field HUD's damage meter opened as its battle-support button opens it; from then on the
// host prints the meter's rows once a second, as the meter redraws them.
struct DamageMeterStep {
    // False without the HUD or its meter.
    static bool show();
    // Prints the five records the player state keeps for the device (saved under the "meter_*"
    // keys): the hero each follows and its tallies.
    static void printKept();
};
