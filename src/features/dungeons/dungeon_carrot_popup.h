#pragma once
#include "scene/popup_base.h"

// The carrot pet dungeon's entry window: its levels and entries left.
// Built once by the HUD, hidden until it is shown.
class DungeonCarrotPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonCarrotPopup";

    static DungeonCarrotPopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // With false it only hides; leaving the content (true) belongs to the content's own screen.
    virtual void hidePopup(bool leave) {
        (void)leave;
        PopupBase::hidePopup();
    }

    const char* getTypeName() const override { return "DungeonCarrotPopup"; }

protected:
    DungeonCarrotPopup() = default;
};
