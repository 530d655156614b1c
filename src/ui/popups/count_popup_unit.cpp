/*
 * Steps the count popup's slider by one and redraws the extra count when the unit value changes.
 */
#include <utility>

#include "platform/scene/sprite.h"
#include "ui/popups/count_popup.h"

void CountPopup::setUnitValue(long long value) {
    unitValue = value;
    drawExtraCount();
}

void CountPopup::onClick_Plus() {
    const int wanted = getSliderValue() + 1;
    // Runs before the slider moves, so the callback can still read the old value.
    if (plusCallback) plusCallback(wanted);
    setSliderValue(wanted);
}

void CountPopup::onClick_Minus() { setSliderValue(getSliderValue() - 1); }

void CountPopup::setIconFrame(const std::string& frame, float scale) {
    platform::Sprite* icon = getIconSprite();
    icon->setSpriteFrame(frame);
    icon->setScale(scale);
}
