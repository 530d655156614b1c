/*
 * Creates and initialises the two summon popups; each init names its node only after the base init
 * has succeeded.
 */
#include "features/summons/gacha_popup.h"
#include "features/summons/pickup_gacha_popup.h"
#include "scene/initialised_node.h"

PickupGachaPopup* PickupGachaPopup::create() { return initialisedNode(new PickupGachaPopup); }

bool PickupGachaPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

GachaPopup* GachaPopup::create(GACHA_TYPE type) {
    auto* popup = new GachaPopup(type);
    // A popup whose init fails is deleted here and never reaches the autorelease pool.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool GachaPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}
