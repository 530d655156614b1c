#pragma once
#include "features/event_games/minimap_event_popup.h"
#include "features/event_games/mirror_map_popup.h"
#include "scene/popup_base.h"

// The boards of the event mini-games that their battles lead back to: the Halloween stages and the
// ruins expeditions (the mirror map and the minimap have their own headers). The boards' drawing
// comes with the event screens; these keep what the battles hand them.
class HalloweenDungeonPopup : public PopupBase {
public:
    static constexpr const char* kName = "HalloweenDungeonPopup";
    static HalloweenDungeonPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonPopup() = default;
};

class RuinsExpeditionEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "RuinsExpeditionEventPopup";
    // 0 opens the default view.
    static RuinsExpeditionEventPopup* create(int expedition);
    void initUI() override {}
    int getExpedition() const { return expedition; }
    const char* getTypeName() const override { return kName; }

protected:
    explicit RuinsExpeditionEventPopup(int expedition) : expedition(expedition) {}

private:
    int expedition = 0;
};
