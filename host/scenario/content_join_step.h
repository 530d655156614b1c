#pragma once
#include <string>

// Until the entry popups and the event boards' start buttons enter their contents, the scenarios
// enter one themselves: the content's selection is set to a row of the shipped tables and the main
// scene joins it as the start button will, which draws the field and starts its battle.
struct ContentJoinStep {
    // The contents a scenario can join: the event dungeons ("halloween", "buff-select",
    // "ancient-boss", "mirror-map", "minimap", "ruins", "indiana") and the other runs ("egg",
    // "carrot", "defense", "guild-raid", "gm-raid", "creature-park", "creature-dungeon",
    // "tribe-tower", "lab").
    static bool known(const std::string& name);
    // The names, comma-separated, for messages.
    static std::string names();
    // False without the main scene, for a name not known or without the rows it needs.
    static bool join(const std::string& name);
};
