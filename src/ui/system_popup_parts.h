#pragma once
#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class PLayerColor;

// The pieces every system popup is built from: its dim layer, its panel, its texts and its buttons. Missing
// images leave empty sprites, so a popup still lays out and takes its buttons.
namespace system_popup {

inline constexpr int kPanelTag = 100;
inline constexpr int kTitleTag = 1001;
inline constexpr int kBodyTag = 1002;
inline constexpr int kMenuTag = 1003;
inline constexpr int kSubTextTag = 1004;
inline constexpr int kYesTag = 1;
inline constexpr int kNoTag = 2;
// A layer's tag tells whether it was shown sticky.
inline constexpr int kNotSticky = 0;
inline constexpr int kSticky = 1;

// Alpha of the dim behind the edit and selection popups.
inline constexpr std::uint8_t kDim = 100;
// The standard button, and the taller one of the alert and the selections; rows of buttons sit
// this high in their panel.
inline const platform::Size kButtonSize{230.0f, 84.0f};
inline const platform::Size kTallButtonSize{230.0f, 108.0f};
inline constexpr float kButtonY = 120.0f;

inline constexpr platform::Color3B kTextColor{94, 72, 50};
inline constexpr const char* kOpenSound = "sound/ui/ui_popup.mp3";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline constexpr const char* kButtonImage = "res/ui/common/common_btn_1.png";
inline constexpr const char* kButtonOffImage = "res/ui/common/common_btn_1_off.png";

// Full screen, black at that alpha, hidden, over everything else in the scene.
PLayerColor* createLayer(platform::Node* scene, std::uint8_t alpha);
// Centred in the layer. With insets the panel stretches to any size without distorting its frame.
platform::Scale9Sprite* createPanel(PLayerColor* layer, bool insets);
// In the popup font; null when the font is missing.
ZubNode::ZubLabel* createLabel(const std::string& text, float fontSize, const platform::Color3B& color);
// A standard button; the disabled image is the selected one unless given.
ZubNode::ZubButtonItem* createButton(const platform::Size& size, int tag, const std::string& disabledImage,
                                     const ZubNode::ZubButtonItem::Listener& listener);
// Gives a button of any kind the standard look at that size: background, press effect and title.
void styleButton(ZubNode::ZubButtonItem& button, const platform::Size& size);
// Scaled and timed like the standard buttons.
void pressEffect(ZubNode::ZubButtonItem& button);
// Holds the buttons with its origin at the panel's origin, so button positions are panel points.
ZubNode::ZubButton* createMenu(platform::Scale9Sprite* panel);
// The title label of a standard button.
void setButtonText(ZubNode::ZubButtonItem* button, const std::string& text);
// The height a label's lines take in a panel that grows with its texts; 0 without a label.
int textHeight(const ZubNode::ZubLabel* label);

}  // namespace system_popup
