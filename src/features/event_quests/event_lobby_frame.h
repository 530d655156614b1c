#pragma once
#include <functional>
#include <string>

class PopupBase;
class TextButton;
namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The frame the two event lobbies share: the panel with its title and close button, the event
// image under its divider, the best-record badge over its plate, the time panel with its caption
// and rest time, and the bottom bar with the rank and join buttons.
namespace event_lobby_frame {

struct Look {
    const char* title = "";
    const char* image = "";
    const char* timeCaption = "";
    float badgeScale = 1.8f;
    float badgeDrop = 105.0f;
    bool sharpBadge = true;
    // The join button's place on the bar, as a share of its width.
    float joinAt = 0.5f;
    std::function<void()> close;
    std::function<void()> rank;
    std::function<void()> join;
};

struct Parts {
    platform::Scale9Sprite* panel = nullptr;
    platform::Sprite* eventImage = nullptr;
    platform::Sprite* badge = nullptr;
    platform::Scale9Sprite* plate = nullptr;
    ZubNode::ZubLabel* restTime = nullptr;
    platform::Scale9Sprite* bar = nullptr;
    ZubNode::ZubSpriteButton* rank = nullptr;
    TextButton* join = nullptr;
};

// Builds the frame on the popup, its panel 30 below the middle.
Parts build(PopupBase& popup, const Look& look, const std::string& screen);

}  // namespace event_lobby_frame
