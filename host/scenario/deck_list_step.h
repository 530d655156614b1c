#pragma once

// The saved-team list printed as it shows: each shown bar's numbered name and battle score, one
// log line a bar.
struct DeckListStep {
    // False while the list is not on screen.
    static bool print();
};
