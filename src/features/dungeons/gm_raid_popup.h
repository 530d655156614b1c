#pragma once
#include "scene/popup_base.h"

// The GM raid's entry window: the day's stages and the start. A new one is added to the HUD
// whenever a GM raid run ends.
class GmRaidPopup : public PopupBase {
public:
    static constexpr const char* kName = "GmRaidPopup";

    static GmRaidPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "GmRaidPopup"; }

protected:
    GmRaidPopup() = default;
};
