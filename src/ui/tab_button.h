#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_sprite_button.h"

// One button of a tab bar: the off/on pictures at the tab's size, anchored at its left middle, a
// hidden red dot in its top-right corner and its name centred on it.
namespace tab_button {

struct Parts {
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* alarm = nullptr;
    ZubNode::ZubLabel* label = nullptr;
};

// Null parts when the button cannot be made.
Parts make(const std::string& text, const platform::Size& size, int tag, const platform::Color3B& textColour,
           const std::string& screen, const ZubNode::ZubButtonItem::Listener& onPress);

}  // namespace tab_button
