#pragma once

// Until a team screen opens it, the scenarios open the HUD's hero window themselves: on the first
// hero of the main team, stepping through the player's released heroes.
struct HeroWindowStep {
    // False when there is no HUD window or no such hero.
    static bool show();
};
