#pragma once

// Until a team screen opens it, the scenarios open the HUD's hero window themselves: on the first
// hero of the main team, stepping through the player's released heroes.
struct HeroWindowStep {
    // False when there is no HUD window or no such hero. The equipment tab stands in for its tab
    // button, whose picture the packaged resources lack.
    static bool show(bool equipmentTab = false);
};
