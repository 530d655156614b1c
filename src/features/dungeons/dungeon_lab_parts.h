#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class PopupBase;

// What the lab's popups share: the font, the sound, the palette, the boss icons with their pulsing
// focus, and the tests of the HUD's list their late replies make.
namespace dungeon_lab_parts {

constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kFocusName = "focus";
constexpr int kFirstBoss = 30001;
constexpr int kBosses = 5;

inline const platform::Color3B kLight(247, 245, 235);
inline const platform::Color3B kTitleBrown(63, 52, 41);
inline const platform::Color3B kDarkBrown(94, 72, 50);
inline const platform::Color3B kOrangeBrown(187, 114, 61);
inline const platform::Color3B kGold(230, 201, 150);
inline const platform::Color3B kGrey(174, 172, 160);
inline const platform::Color3B kTabGrey(125, 108, 82);
inline const platform::Color3B kGreen(172, 244, 88);

// Edges of a node in its parent's space.
inline float bottomOf(const platform::Node* node) { return node->getBoundingBox().getMinY(); }
inline float topOf(const platform::Node* node) { return node->getBoundingBox().getMaxY(); }
inline float leftOf(const platform::Node* node) { return node->getBoundingBox().getMinX(); }
inline float rightOf(const platform::Node* node) { return node->getBoundingBox().getMaxX(); }

// A label in the lab's font; `effects` adds the black outline of 1 and, with `shadow`, the drop.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color, bool outline,
                         bool shadow);

// A popup's background of that size, centred in the popup.
platform::Scale9Sprite* background(platform::Node& popup, const std::string& file, const platform::Size& size,
                                   const std::string& screen);
// The popup's close button: the button sound, then `close`.
ZubNode::ZubSpriteButton* closeButton(const std::function<void()>& close);

// Boss button i (0 to 4): the boss's icon drawn 1.575 times its size, sharp.
ZubNode::ZubSpriteButton* bossButton(int i, const ZubNode::ZubButtonItem::Listener& callback);
// Moves the pulsing focus marker onto button `chosen`.
void focusBoss(const std::array<ZubNode::ZubSpriteButton*, kBosses>& buttons, int chosen);

// The deck slot of a lab boss's team: 30001 and anything unknown 11, then 18 to 21.
int slotTypeOf(int boss);

// A ranking row's record button: reads the ranked player's team of deck kind `readKind` under the
// loading cover and shows it in a team popup of slot `viewSlot`, unless the ranking that asked is
// gone by then. `what` names the ranking in the log line when no team popup can be made.
void showRankedTeam(int user, int readKind, int viewSlot, const std::string& name, const PopupBase* owner,
                    const char* what);

}  // namespace dungeon_lab_parts
