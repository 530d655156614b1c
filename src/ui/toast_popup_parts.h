#pragma once
#include <string>

#include "toolkit/node_forwards.h"

// What the toasts inside the popup manager's toast layer are built from.
namespace toast_popup {

// Children of the toast layer, and theirs.
inline constexpr int kToastTag = 100;
inline constexpr int kToastLabelTag = 101;
inline constexpr int kConversionPanelTag = 120;
inline constexpr int kConversionTitleTag = 121;
inline constexpr int kConversionContentTag = 122;
inline constexpr int kRewardDimTag = 150;
inline constexpr int kRewardPanelTag = 151;
inline constexpr int kRewardTitleTag = 152;
inline constexpr int kRewardHintTag = 153;

inline constexpr const char* kToastImage = "res/ui/common/common_toast_popup_1.png";

// White in the popup font, with a black outline and a black shadow straight down, centred both
// ways; a line width of 0 never wraps. Null when the font is missing.
ZubNode::ZubLabel* createLabel(const std::string& text, float fontSize, float maxLineWidth);
// An empty sprite, with a warning, when the image is missing, so the toast still lays out.
platform::Sprite* createSprite(const std::string& file);
// Puts the child at the middle of the parent's content.
void centreIn(platform::Node* child, const platform::Node* parent);

}  // namespace toast_popup
