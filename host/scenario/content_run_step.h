#pragma once
#include <string>

// Until the entry popups start their runs, the scenarios put the player into a content run
// themselves: the player stands in the content with a stage of the shipped tables chosen, the
// battle builds that stage's sides, and they are printed. "tribe-tower" is the first tribe's third
// floor, "creature-dungeon" the fourth stage of the third chapter.
struct ContentRunStep {
    static bool isKnown(const std::string& name);
    // Sets the player's selection to the content's stage; false when the tables lack it. The
    // scenarios' content joins enter these two stages too.
    static bool chooseStage(const std::string& name);
    // False without the main scene, its battle or the stage in the tables.
    static bool show(const std::string& name);
};
