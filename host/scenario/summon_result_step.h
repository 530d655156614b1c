#pragma once

// The rewards the last summon reply brought, as the player state lists them for the box and
// reward popups: one log line each.
struct SummonResultStep {
    // False, with nothing printed, while the list is empty.
    static bool print();
};
