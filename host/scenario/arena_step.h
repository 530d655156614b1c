#pragma once

// What the scenarios print of a running arena match: each side's fighters with their team slot,
// board cell and health, both status bars, the clock and, once reached, the finish.
struct ArenaStep {
    // False without an arena scene.
    static bool print();
};
