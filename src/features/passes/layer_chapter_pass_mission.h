#pragma once
#include "scene/menu/menu_layer.h"

// The chapter pass's mission screen: a tab-like layer of the HUD that the chapter pass button
// opens over the field, outside the bottom menu.
class LayerChapterPassMission : public MenuLayer {
public:
    // The menu type the chapter pass button asks the HUD's layer popups for.
    static constexpr int kMenuType = 7;

    static LayerChapterPassMission* create();
    bool init() override;

    const char* getTypeName() const override { return "LayerChapterPassMission"; }

protected:
    LayerChapterPassMission() = default;
};
