#pragma once
#include "scene/popup_base.h"

// The quest-list events the event list opens: the hero growth diary (event 45) and the newcomer
// quests (46). Their lists come with the event quest screens; these hold their place on the HUD.
class HeroGrowthDiaryPopup : public PopupBase {
public:
    static constexpr const char* kName = "HeroGrowthDiaryPopup";
    static HeroGrowthDiaryPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    HeroGrowthDiaryPopup() = default;
};

class NewbeeQuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "NewbeeQuestPopup";
    static NewbeeQuestPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    NewbeeQuestPopup() = default;
};
