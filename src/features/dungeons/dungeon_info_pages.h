#pragma once
#include <functional>
#include <span>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"

// The pages of the relic defence's and the creature park's information panels: a titled page, and
// the rules page of highlighted sentences in a text box under the statue.
namespace dungeon_info_pages {

struct RulesLine {
    // A language key whose text takes the highlight's text for its "%s".
    const char* sentence;
    const char* highlight;
    // Extra space above the line, past the one before it.
    float gap;
};

// The hidden panel over a dimming layer, both children of the popup; its close button hides them
// (playing the button sound first when `closeSounds`), and its two page tabs (tags 0 and 1, tab 0
// disabled as the shown one) play the button sound and call `showPage` with their tag.
struct Panel {
    platform::LayerColor* dim = nullptr;
    platform::Node* panel = nullptr;
    platform::RefVector<ZubNode::ZubSpriteButton> tabs;
};
Panel panel(platform::Node* popup, const std::string& screen, const std::function<void(int)>& showPage,
            bool closeSounds = false);

// A plain node of `size` with the title and the line under it.
platform::Node* page(const platform::Size& size, const char* titleKey, const std::string& screen);
// The text box with the lines, the statue above it and its two captions.
void buildRules(platform::Node* page, std::span<const RulesLine> lines, const std::string& screen);

}  // namespace dungeon_info_pages
