#pragma once

// Until the town arena window has its buttons, the scenarios open its ten-hero team editor the way
// its matching button will: no repeated runs, no named opponent.
struct ArenaTeamStep {
    // False without the HUD's team editor.
    static bool show();
};
