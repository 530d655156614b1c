#include "features/event/legend_quest_popup.h"

LegendQuestPopup* LegendQuestPopup::create() {
    auto* popup = new LegendQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
