#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

// The makers the screens build their layouts from. A picture or font the resources lack must not
// take a screen down, so none of them hands back null: a missing picture gives an empty sprite and
// a log line naming the screen, a missing font a label in the system font.
namespace ui_nodes {

platform::Sprite* sprite(const std::string& file, const std::string& screen);
// A horizontal progress bar of the picture, from the left, full until set.
ZubNode::ZubSprite* progressBar(const std::string& file, const std::string& screen);
platform::Scale9Sprite* panel(const std::string& file, const std::string& screen);
platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size, const std::string& screen);
ZubNode::ZubLabel* label(const std::string& text, const std::string& font, float size, const platform::Color3B& color);
// A sprite of a cached sprite frame; an empty sprite and a log line when no sheet holds it.
platform::Sprite* frameSprite(const std::string& name, const std::string& screen);
// The same as a 9-slice panel of that size.
platform::Scale9Sprite* framePanel(const std::string& name, const platform::Size& size, const std::string& screen);
// Small pictures drawn at twice their size stay sharp: nearest-neighbour, clamped at the edges.
void nearestClamped(platform::Sprite* sprite);
// The cells' common text: the game font with a black outline of 1 and a black drop of 2 below.
ZubNode::ZubLabel* outlinedLabel(const std::string& text, float size, const platform::Color3B& color);

}  // namespace ui_nodes
