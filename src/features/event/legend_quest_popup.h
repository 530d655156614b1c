#pragma once
#include "scene/popup_base.h"

class InfoCharacter;

// The legend hero quests (event type 58): the steps that unlock a hero's legend form. Its list is
// built by the event quest screens.
class LegendQuestPopup : public PopupBase {
public:
    // Autoreleased; null when it cannot be initialised.
    static LegendQuestPopup* create();
    void initUI() override {}
    // The hero a finished legend quest gave: revealed by the HUD's summon overlay. Nothing shows
    // without a hero.
    void recvHeroData(InfoCharacter* hero);
    const char* getTypeName() const override { return "LegendQuestPopup"; }

private:
    LegendQuestPopup() = default;
};
