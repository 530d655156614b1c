#pragma once
#include <functional>
#include <span>
#include <string>

#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

// What the lab's and the events' ranking popups share: the frame (the 704 x 1186 background with
// its close button and the 660 x 1056 paper) and the paper tabs over it.
namespace rank_popup_frame {

struct Frame {
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* paper = nullptr;
};
// On `popup`: the close button (named "close") 40 in from the background's top right corner, the
// paper 40 above the background's bottom.
Frame build(platform::Node& popup, const std::string& screen, const std::function<void()>& close);

// Tab `i` (tag i, named "TAB_i") of 150 x 60 with the grey label of `key`, anchored at its bottom
// left; the caller places it.
ZubNode::ZubSpriteButton* tab(int i, const char* key, const ZubNode::ZubButtonItem::Listener& tapped);

// Every tab off with a plain grey label, tab `current` on with a light one, shadowed and outlined.
void drawTabs(std::span<ZubNode::ZubSpriteButton* const> tabs, int current);

}  // namespace rank_popup_frame
