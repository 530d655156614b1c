// The free and gem sweep buttons the creature escape and creature park popups share: with free
// sweeps left the free button counts them, else the gem button shows the price and takes it only
// while the player holds the gems.
#pragma once

class PriceButton;
class TextButton;

namespace sweep_buttons {

// `used` of `total` free sweeps are spent; `price` is the gem sweep's (below 0: none is sold).
void draw(TextButton& freeButton, PriceButton& gemButton, int used, int total, int price);

}  // namespace sweep_buttons
