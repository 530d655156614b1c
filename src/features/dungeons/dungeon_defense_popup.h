#pragma once
#include "scene/popup_base.h"

// The defense dungeon's entry window: its levels, waves and entries left.
// Built once by the HUD, hidden until it is shown.
class DungeonDefensePopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonDefensePopup";

    static DungeonDefensePopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // With false it only hides; leaving the content (true) belongs to the content's own screen.
    virtual void hidePopup(bool leave) {
        (void)leave;
        PopupBase::hidePopup();
    }

    const char* getTypeName() const override { return "DungeonDefensePopup"; }

protected:
    DungeonDefensePopup() = default;
};
