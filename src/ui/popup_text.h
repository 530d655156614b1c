#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

namespace popup_text {

// A label in the popups' font, or in the system font while that file is missing; never null.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& colour);
// The same with the black outline of 1 and, when asked, the black shadow one point down-left of
// none: (0, -2) without blur.
ZubNode::ZubLabel* outlinedLabel(const std::string& text, float size, const platform::Color3B& colour,
                                 bool shadow);

}  // namespace popup_text
