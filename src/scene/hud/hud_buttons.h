#pragma once
#include <functional>

#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

namespace platform {
class Size;
}  // namespace platform

// The HUD's popups wear the shared buttons of the cell layer above the HUD, which registers their
// makers once at start. Unset, a maker answers null and the popup takes a plain look of its own.
namespace hud_buttons {

enum class Kind {
    // The green text button.
    GreenText,
    // The purple price button with the gem as its currency.
    GemPrice,
    // The wide advert button.
    WideAdvert,
};

struct Hooks {
    // A button of that kind and size whose tap calls `clicked`; null when none can be made.
    std::function<ZubNode::ZubSpriteButton*(Kind kind, const platform::Size& size, ZubNode::ZubButtonItem::Listener clicked)>
        make;
    // An advert button as the ad-skip pass shows it: free.
    std::function<void(ZubNode::ZubSpriteButton* button)> showAdvertFree;
};
void setHooks(Hooks hooks);
void listHooks(HookSlots& into);

bool canMake();
ZubNode::ZubSpriteButton* make(Kind kind, const platform::Size& size, ZubNode::ZubButtonItem::Listener clicked);
void showAdvertFree(ZubNode::ZubSpriteButton* button);

}  // namespace hud_buttons
