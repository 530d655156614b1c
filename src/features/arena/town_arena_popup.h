#pragma once
#include "scene/popup_base.h"

// The town's arena window: the arena kinds, the player's standing and the entry.
// Built once by the HUD, hidden until it is shown.
class TownArenaPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownArenaPopup";

    static TownArenaPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "TownArenaPopup"; }

protected:
    TownArenaPopup() = default;
};
