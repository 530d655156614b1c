#pragma once
#include "scene/popup_base.h"

// The creature park's entry window: its stages, entries left and the start. A new one is added
// to the HUD whenever a park run's result closes.
class DungeonMonParkPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonMonParkPopup";

    static DungeonMonParkPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "DungeonMonParkPopup"; }

protected:
    DungeonMonParkPopup() = default;
};
