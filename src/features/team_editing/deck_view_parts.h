#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

// The team editor's building blocks: a missing picture or font leaves an empty part and a log
// line, never a hole the view would have to test for.
namespace deck_view_parts {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline const platform::Color3B kLightText(247, 245, 235);
inline const platform::Color3B kTabOff(169, 178, 193);
inline const platform::Color3B kSortText(208, 216, 230);
inline const platform::Color3B kHighlight(246, 206, 44);
inline const platform::Color3B kScoreFall(255, 106, 73);
inline const platform::Color4B kScoreRise(55, 128, 15, 255);

inline platform::Sprite* sprite(const std::string& file) { return ui_nodes::sprite(file, "team editor"); }

inline platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size) {
    return ui_nodes::panel(file, size, "team editor");
}

inline ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, kFont, size, color);
}

inline void outline(ZubNode::ZubLabel* text, int size = 1) { text->enableOutline(platform::Color4B::BLACK, size); }

}  // namespace deck_view_parts
