#pragma once
#include "scene/popup_base.h"

// The event coin shops. So far it only counts its redraws.
class EventCoinShopPopup : public PopupBase {
public:
    static EventCoinShopPopup* create();

    // keepScroll: the list stays where the player scrolled it.
    void drawInfo(bool /*keepScroll*/) { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    void initUI() override {}
    const char* getTypeName() const override { return "EventCoinShopPopup"; }

protected:
    EventCoinShopPopup() = default;

private:
    int infoDraws = 0;
};
