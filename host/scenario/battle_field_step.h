#pragma once

// Until the world map's moves draw the fields they reach, the scenarios walk to the world battle
// field next to the first town themselves: the main scene draws it, which builds the team and
// joins the battle, and the battle's sides are printed.
struct BattleFieldStep {
    // False without the main scene, its battle or the field in the tables.
    static bool show();
    // Logs both sides of the battle, one line per fighter, and the battle's state.
    static void printSides();
    // The host's fighters trade no blows (their attack animations never reach their hit), so a
    // scenario fells the team itself: each standing hero of the battle's team dies by the first
    // enemy still up, through the death every blow ends in. False without a battle or a hero up.
    static bool wipeTeam();
    // The same for the other side: each shown enemy still up dies by the first hero standing, so
    // the content's own kill path runs. False without a battle or a shown enemy up.
    static bool wipeEnemies();
};
