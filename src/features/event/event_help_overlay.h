#pragma once
#include <array>
#include <utility>

namespace platform {
class Node;
}  // namespace platform

namespace event_screens {

// The help panel of an event mode: a title and three paragraphs, each with a second key's text
// picked out in the title's colour.
struct HelpOverlay {
    const char* name;
    float panelHeight;
    const char* title;
    float textSize;
    // How much narrower than the panel the texts stay.
    float inset;
    std::array<std::pair<const char*, const char*>, 3> lines;
};

// Over the whole of `screen`, at z 999; a tap anywhere on it, the panel too, removes it.
void showHelpOverlay(platform::Node* screen, const HelpOverlay& help);

}  // namespace event_screens
