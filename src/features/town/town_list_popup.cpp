#include "features/town/town_list_popup.h"

#include <new>
#include <utility>

TownListPopup* TownListPopup::create(int type, PickCallback callback) {
    auto* popup = new (std::nothrow) TownListPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->listType = type;
    popup->pick = std::move(callback);
    popup->setName("TownListPopup");
    return popup;
}

void TownListPopup::pickTown(int townIdx) {
    if (pick) pick(townIdx);
}
