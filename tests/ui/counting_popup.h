/*
 * Gives tests a popup with an empty interface that records how many touches the popup base class
 * accepted.
 */
#pragma once
#include "platform/input/touch.h"
#include "scene/popup_base.h"

namespace popup_testing {

// A game popup that counts the touches it claims.
class CountingPopup : public PopupBase {
public:
    static CountingPopup* create() {
        auto* popup = new CountingPopup;
        popup->init();
        popup->autorelease();
        return popup;
    }
    void initUI() override {}
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override {
        // The base class decides; its answer is passed on unchanged, so counting does not alter
        // touch handling.
        const bool claimed = PopupBase::onTouchBegan(touch, event);
        if (claimed) ++touches;
        return claimed;
    }
    int touches = 0;
};

}  // namespace popup_testing
