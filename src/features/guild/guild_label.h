#pragma once
#include <string>

#include "platform/core/color.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

// The label of every guild screen: a TTF label of the font file (the system font when the name is
// empty or the file is missing), left and top aligned, placed, anchored, coloured and added to the
// parent at z-order 0.
platform::Label* createGuildLabel(platform::Node* parent, const std::string& text, const std::string& fontFile,
                                  int fontSize, const platform::Color3B& color, float x, float y, float anchorX,
                                  float anchorY);
