#pragma once
#include "scene/popup_base.h"

// The roulette (event 48) and advert draw (event 55) boards the event list opens. Their boards come
// with the event mini-game screens; these hold their place on the HUD.
class RouletteEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "RouletteEventPopup";
    static RouletteEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    RouletteEventPopup() = default;
};

class AdsDrawEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "AdsDrawEventPopup";
    static AdsDrawEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    AdsDrawEventPopup() = default;
};
