#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

// The label of the equipment popups: that font (a system font when the path is empty), size,
// colour, position and anchor, added to the parent. Null, with a log line, when the font is missing.
ZubNode::ZubLabel* addPopupLabel(platform::Node* parent, const std::string& text, const std::string& font,
                                 float size, const platform::Color3B& color, const platform::Vec2& position,
                                 const platform::Vec2& anchor);

// A sprite of the equipment popups' image; an empty sprite, with a log line, when it is missing.
platform::Sprite* equipPopupSprite(const std::string& file);
