#pragma once
#include "scene/popup_base.h"

// The world-map popup of the HUD: the fields the player reached, their lap times and rewards.
// Tile and lap-time replies ask an open one to redraw.
class WorldMapPopup : public PopupBase {
public:
    static WorldMapPopup* create();
    // The shown world-map popup of the HUD, or null.
    static WorldMapPopup* getShown();

    void initUI() override {}
    // Redraws the popup from the world-map records.
    virtual void drawInfo();
    // Re-tests the lap-time red dot of the selected tile.
    virtual void checkLapTimeRedDot();

    bool getLapTimeRedDot() const { return lapTimeRedDot; }

    const char* getTypeName() const override { return "WorldMapPopup"; }

protected:
    WorldMapPopup() = default;

private:
    bool lapTimeRedDot = false;
};
