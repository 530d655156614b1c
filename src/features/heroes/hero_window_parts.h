#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

// What the hero window's files share: its font, sound and colours, and makers that never hand
// back null, since a picture or font the resources lack must not take the window down.
namespace hero_window {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline constexpr const char* kAlarmImage = "res/ui/common/common_alarm.png";
inline constexpr const char* kLevelUpJson = "res/ui/effect/spine_level_up.json";
inline constexpr const char* kLevelUpAtlas = "res/ui/effect/spine_level_up.atlas";

inline const platform::Color3B kNormalColor(247, 245, 235);
inline const platform::Color3B kGainColor(172, 244, 88);
inline const platform::Color3B kCaptionColor(174, 172, 160);
inline const platform::Color3B kShortageColor(255, 106, 73);
inline const platform::Color3B kHighlightColor(246, 206, 44);

void playButtonSound();
// Pixel art drawn large: nearest-neighbour sampling, clamped at the edges, keeps it sharp.
void sharpen(platform::Sprite* picture);
// The system toast, with no callback.
void toast(const std::string& text);
// The item's name; "NONE" for an index the item table lacks.
std::string itemName(int itemIdx);
// The guide hand plays on this track.
inline constexpr int kHandTrack = 1;
// The image, or an empty sprite when the resources lack it.
platform::Sprite* sprite(const std::string& file);
platform::Scale9Sprite* scale9(const std::string& file);
// A label of the window's font; an empty system-font label when the font is missing.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color);
// The fighters and supporters on the battle field read their heroes again.
void refreshBattleSnapshots();
// A button menu on the panel at z, holding the close button "close" 40 in from its top right
// corner; a press plays the button sound and closes.
ZubNode::ZubButton* addCloseButton(platform::Node* panel, int z, const std::function<void()>& close);

}  // namespace hero_window

// A fixed label of a tab: a TTF label (a system-font one when the font path is empty) placed,
// anchored and coloured, added to the parent at z 0.
ZubNode::ZubLabel* addPopupLabel(platform::Node* parent, const std::string& text, const std::string& font,
                                 int fontSize, const platform::Color3B& color, const platform::Vec2& position,
                                 const platform::Vec2& anchor);
