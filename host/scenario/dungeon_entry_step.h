#pragma once
#include <string>


// Until the content deck manager hands the entry popups out, the scenarios open the world-map
// dungeon's entry popup themselves: the player walks to the first dungeon's field, and the popup
// is made once, registered in the HUD's popup list as the manager will, and shown.
struct DungeonEntryStep {
    // False without the main scene, its HUD or a dungeon in the tables.
    static bool show();
    // The content deck manager's entry popup of a content that its event or board screen opens
    // where the player stands: "ancient-boss" or "pub-dungeon". False for another name or without
    // the HUD.
    static bool showContentEntry(const std::string& name);
    static bool knownContentEntry(const std::string& name);
};
