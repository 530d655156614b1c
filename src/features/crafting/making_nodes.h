#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

// The pieces the crafting screens build from, each logging a missing picture or font once and
// standing in with an empty node so that a layout never holds null.
namespace making_nodes {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline constexpr platform::Color3B kLightText{247, 245, 235};
inline constexpr platform::Color3B kBrownText{94, 72, 50};
inline constexpr platform::Color3B kTitleBrown{187, 114, 61};
inline constexpr platform::Color3B kHighlightYellow{246, 206, 44};
inline constexpr platform::Color3B kShortageRed{255, 106, 73};

platform::Sprite* sprite(const std::string& file);
platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size);
// Null without the font; callers keep going without the label.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color);
void addTo(platform::Node* parent, platform::Node* child, int zOrder = 0);
// Black, outline 1 and the given shadow offset.
void outlineAndShadow(ZubNode::ZubLabel* label, const platform::Size& shadow);

// A crafting-stone counter of a view's top bar: a frame 250 x 48 whose right edge stands at
// `right` and whose middle at `y`, the stone's icon on its left edge and the count on its right.
struct StoneCounter {
    platform::Scale9Sprite* frame = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* label = nullptr;
};
StoneCounter addStoneCounter(platform::Node* bar, float right, float y);

// A crafting screen's title bar, already sized: hung by its top middle from (x, top) of `parent`
// at z 255, with the title (when there is one) in its middle.
void hangTitleBar(platform::Node* parent, platform::Scale9Sprite* bar, float x, float top, ZubNode::ZubLabel* title);

// The making effect, hidden at `at` of `parent` at that z, telling the screen of its events and
// its end; null without its files.
platform::SkeletonAnimation* addCraftEffect(
    platform::Node* parent, const platform::Vec2& at, int zOrder,
    std::function<void(platform::TrackEntry*, const platform::SkeletonEvent&)> onEvent,
    std::function<void(platform::TrackEntry*)> onComplete);

}  // namespace making_nodes
