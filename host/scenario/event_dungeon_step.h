#pragma once
#include <string>

// Until the event boards' start buttons enter their dungeons, the scenarios enter one themselves:
// the event's selection is set to the shipped tables' first and the main scene joins it, which
// draws the field and starts its battle.
struct EventDungeonStep {
    // "halloween", "buff-select", "ancient-boss" or "mirror-map".
    static bool known(const std::string& name);
    // False without the main scene or for a name not known.
    static bool join(const std::string& name);
};
