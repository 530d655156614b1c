#pragma once
#include "scene/popup_base.h"

// The egg pet dungeon's entry window: its levels and entries left.
// Built once by the HUD, hidden until it is shown.
class DungeonEggPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonEggPopup";

    static DungeonEggPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "DungeonEggPopup"; }

protected:
    DungeonEggPopup() = default;
};
