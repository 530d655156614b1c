#pragma once
#include <string>

#include "platform/core/color.h"
#include "toolkit/node_forwards.h"

class PopupBase;
class TextButton;

// The parts the pass offer cards share.
namespace pass_offer {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr float kCardWidth = 660.0f;
inline constexpr float kCardHeight = 780.0f;

// A label centred on the card's middle at `y`; markup is switched on before the text is set.
ZubNode::ZubLabel* cardLabel(platform::Node* card, const std::string& text, float size, const platform::Color3B& colour,
                             float y, bool markup = false);
// The card's text panel with its divider, and the lower line below it.
void textPanel(platform::Scale9Sprite* card, const std::string& screen);
// The price button of 230 by 84 with the product's price text; null for a product the shop lacks.
TextButton* productButton(int product);
// The tall panel of the event passes and the premium offer: the title, the close button, the
// banner placeholder and its two right-aligned texts.
struct TallFrame {
    platform::Scale9Sprite* panel = nullptr;
    platform::Sprite* banner = nullptr;
    float bannerTop = 0.0f;
};
struct BannerLook {
    const char* title;
    const char* upper;
    platform::Color4B upperOutline;
    platform::Color3B mainColour;
    platform::Color4B mainOutline;
};
TallFrame tallFrame(PopupBase* popup, const std::string& screen, const BannerLook& look);

// "common_458" with the seconds left in days, hours and minutes.
std::string leftTimeText(double seconds);

}  // namespace pass_offer
