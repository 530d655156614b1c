#pragma once
#include "scene/popup_base.h"

// The advert draw (event 55) board the event list opens. Its board comes with the event mini-game
// screens; this holds its place on the HUD.
class AdsDrawEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "AdsDrawEventPopup";
    static AdsDrawEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    AdsDrawEventPopup() = default;
};
