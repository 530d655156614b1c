#pragma once
#include "scene/popup_base.h"

// The tower's entry window: its floors, the floor reached and the entry to the next one.
// Built once by the HUD, hidden until it is shown.
class DungeonTowerPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonTowerPopup";

    static DungeonTowerPopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // With false it only hides; leaving the content (true) belongs to the content's own screen.
    virtual void hidePopup(bool leave) {
        (void)leave;
        PopupBase::hidePopup();
    }

    const char* getTypeName() const override { return "DungeonTowerPopup"; }

protected:
    DungeonTowerPopup() = default;
};
