#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// The makers the screens build their layouts from. A picture or font the resources lack must not
// take a screen down, so none of them hands back null: a missing picture gives an empty sprite and
// a log line naming the screen, a missing font a label in the system font.
namespace ui_nodes {

platform::Sprite* sprite(const std::string& file, const std::string& screen);
platform::Scale9Sprite* panel(const std::string& file, const std::string& screen);
platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size, const std::string& screen);
ZubNode::ZubLabel* label(const std::string& text, const std::string& font, float size, const platform::Color3B& color);

}  // namespace ui_nodes
