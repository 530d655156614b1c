// The free and gem sweep buttons the creature escape and creature park popups share: with free
// sweeps left the free button counts them, else the gem button shows the price and takes it only
// while the player holds the gems.
#pragma once
#include <functional>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class PriceButton;
class TextButton;

namespace sweep_buttons {

// `used` of `total` free sweeps are spent; `price` is the gem sweep's (below 0: none is sold).
void draw(TextButton& freeButton, PriceButton& gemButton, int used, int total, int price);

// The gem sweep button ("CLEARGEM") of that size at `at` of `parent`, hidden until the free
// sweeps run out; null when it cannot be made.
PriceButton* addGemButton(platform::Node* parent, const platform::Size& size, const platform::Vec2& at,
                          std::function<void(ZubNode::ZubButtonItem*)> tapped);

}  // namespace sweep_buttons
