#include "features/town/town_quest_popup.h"

TownQuestPopup* TownQuestPopup::create() {
    auto* popup = new TownQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
