#pragma once
#include <string>
#include <vector>

// Until the entry popups and the event boards' start buttons enter their contents, the scenarios
// enter one themselves: the content's selection is set to a row of the shipped tables and the main
// scene joins it as the start button will, which draws the field and starts its battle. A scenario
// may pick the row as the content's entry screen does (a raid and its tile, the lab's boss and
// stage, the ruins expedition's field).
struct ContentJoinStep {
    // The contents a scenario can join: the event dungeons ("halloween", "buff-select",
    // "ancient-boss", "mirror-map", "minimap", "ruins", "indiana") and the other runs ("egg",
    // "carrot", "defense", "guild-raid", "gm-raid", "creature-park", "creature-dungeon",
    // "tribe-tower", "lab").
    static bool known(const std::string& name);
    // The names, comma-separated, for messages.
    static std::string names();
    // How many numbers the content's row takes (0 for one entered only by its first row) and, for
    // messages, what they pick.
    static int choices(const std::string& name);
    static std::string picks(const std::string& name);
    // False without the main scene, for a name not known, more numbers than it takes or without
    // the rows it needs. The numbers not given are those of the first row.
    static bool join(const std::string& name, const std::vector<int>& picked = {});
};
