#pragma once
#include "scene/popup_base.h"

// The tower's entry window: its floors, the floor reached and the entry to the next one.
// Built once by the HUD, hidden until it is shown.
class DungeonTowerPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonTowerPopup";

    static DungeonTowerPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "DungeonTowerPopup"; }

protected:
    DungeonTowerPopup() = default;
};
