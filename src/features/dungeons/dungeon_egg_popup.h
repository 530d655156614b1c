#pragma once
#include "scene/popup_base.h"

// The egg pet dungeon's entry window: its levels and entries left.
// Built once by the HUD, hidden until it is shown.
class DungeonEggPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonEggPopup";

    static DungeonEggPopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // With false it only hides; leaving the content (true) belongs to the content's own screen.
    virtual void hidePopup(bool leave) {
        (void)leave;
        PopupBase::hidePopup();
    }

    const char* getTypeName() const override { return "DungeonEggPopup"; }

protected:
    DungeonEggPopup() = default;
};
