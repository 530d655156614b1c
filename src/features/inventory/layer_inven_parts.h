#pragma once
#include <string>

#include "platform/core/color.h"
#include "toolkit/node_forwards.h"

// The pieces the inventory tab is built from. Missing images give empty sprites and a missing font
// null labels, so the tab still lays out.
namespace inven_parts {

inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline constexpr const char* kAlarmImage = "res/ui/common/common_alarm.png";
inline constexpr const char* kTabOff = "res/ui/common/common_tap_off.png";
inline constexpr const char* kTabOn = "res/ui/common/common_tap_on.png";
inline constexpr const char* kTextBg = "res/ui/common/common_text_bg_1.png";
inline constexpr const char* kWarningIcon = "res/ui/common/common_icon_warning_1.png";
inline constexpr const char* kSelectCountName = "selectCount";

inline constexpr platform::Color3B kLightText{247, 245, 235};
inline constexpr platform::Color3B kDimmedText{169, 178, 193};
inline constexpr platform::Color3B kTopRowText{208, 216, 230};
inline constexpr platform::Color3B kHighlight{246, 206, 44};
inline constexpr platform::Color3B kDarkBrown{63, 52, 41};

platform::Sprite* sprite(const std::string& file);
platform::Scale9Sprite* panel(const std::string& file);
// In the common font; null when the font is missing.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color);
// Adds the label at that place when there is one.
void place(platform::Node* parent, ZubNode::ZubLabel* label, float x, float y, int zOrder = 0);
// The press effect of the tab's buttons: 0.1 s, normal scale 1, pressed 0.9.
void pressScale(ZubNode::ZubButtonItem* button);
// A red dot, hidden, anchored at its top right.
platform::Sprite* alarm(platform::Node* parent, float x, float y);

}  // namespace inven_parts
