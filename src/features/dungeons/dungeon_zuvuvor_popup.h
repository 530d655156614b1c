#pragma once
#include "scene/popup_base.h"

// The creature dungeon's entry window: its chapters, stages and the creature team. The runs lead
// back to it when they end.
class DungeonZuvuvorPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonZuvuvorPopup";

    static DungeonZuvuvorPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "DungeonZuvuvorPopup"; }

protected:
    DungeonZuvuvorPopup() = default;
};
