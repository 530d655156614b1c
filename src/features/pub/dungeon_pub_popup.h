#pragma once
#include "scene/popup_base.h"

// The pub's dungeon board, from which the player picks the stage to run and opens its entry
// popup. The board's own contents come with the pub screens; this holds its place on the HUD.
class DungeonPubPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonPubPopup";
    static DungeonPubPopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // Hides the board; `leave` also leaves the pub dungeon when the player stands in it.
    void hidePopup(bool leave);
    const char* getTypeName() const override { return kName; }

protected:
    DungeonPubPopup() = default;
};
