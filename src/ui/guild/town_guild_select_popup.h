#pragma once
#include "scene/popup_base.h"

// The way into a guild for a player without one: joining a guild or the guild raid.
class TownGuildSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildSelectPopup";

    static TownGuildSelectPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "TownGuildSelectPopup"; }

protected:
    TownGuildSelectPopup() = default;
};
