#pragma once

// Until the world map's moves draw the fields they reach, the scenarios walk to the world battle
// field next to the first town themselves: the main scene draws it, which builds the team and
// joins the battle, and the battle's sides are printed.
struct BattleFieldStep {
    // False without the main scene, its battle or the field in the tables.
    static bool show();
    // Logs both sides of the battle, one line per fighter, and the battle's state.
    static void printSides();
};
