#pragma once
#include <string>

#include "platform/core/color.h"

namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode
namespace platform {
class Node;
class Scale9Sprite;
}  // namespace platform
class TextButton;

// The parts the pass offer cards share.
namespace pass_offer {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr float kCardWidth = 660.0f;
inline constexpr float kCardHeight = 780.0f;

// A label centred on the card's middle at `y`; markup is switched on before the text is set.
ZubNode::ZubLabel* cardLabel(platform::Node* card, const std::string& text, float size, const platform::Color3B& colour,
                             float y, bool markup = false);
// The card's text panel with its divider, and the lower line below it.
void textPanel(platform::Scale9Sprite* card, const std::string& screen);
// The price button of 230 by 84 with the product's price text; null for a product the shop lacks.
TextButton* productButton(int product);
// "common_458" with the seconds left in days, hours and minutes.
std::string leftTimeText(double seconds);

}  // namespace pass_offer
