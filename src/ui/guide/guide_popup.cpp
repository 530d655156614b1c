/*
 * Builds a help popup in two steps, allocation then init, returning null if either fails;
 * guideType stays 0 until init has succeeded.
 */
#include "ui/guide/guide_popup.h"

#include <new>

GuidePopup* GuidePopup::create(int guideTypeIn) {
    auto* popup = new (std::nothrow) GuidePopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->guideType = guideTypeIn;
    popup->setName("GuidePopup");
    popup->autorelease();
    return popup;
}

void GuidePopup::initUI() {}
