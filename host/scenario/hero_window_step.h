#pragma once

// Until a team screen opens it, the scenarios open the HUD's hero window themselves: on the first
// hero of the main team, stepping through the player's released heroes.
struct HeroWindowStep {
    // False when there is no HUD window or no such hero. A tab other than -1 is opened as its tab
    // button would open it, whose picture the packaged resources lack; so is a growth page other
    // than -1 (level, evolution, reinforce) on the growth tab.
    static bool show(int tab = -1, int growPage = -1);
    // The same on the player's first creature, paging through the creatures it holds; false when
    // it holds none.
    static bool showCreature(int tab);
};
