#pragma once
#include "scene/popup_base.h"

// The tower's entry window: its floors, the floor reached and the entry to the next one.
// Built once by the HUD, hidden until it is shown.
class DungeonTowerPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonTowerPopup";

    static DungeonTowerPopup* create();
    void initUI() override {}
    using PopupBase::showPopup;
    // Reads the tower state behind the loading popup, then shows; `again` only marks that the
    // popup comes back after a refused clear.
    virtual void showPopup(bool again);
    using PopupBase::hidePopup;
    // With false it only hides; with true the player also leaves the tower field when on it.
    virtual void hidePopup(bool leave);

    const char* getTypeName() const override { return "DungeonTowerPopup"; }

protected:
    DungeonTowerPopup() = default;
};
