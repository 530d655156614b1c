#include "features/town/town_list_popup.h"

#include <new>
#include <utility>

#include "ui/hud_shared_popup.h"

TownListPopup* TownListPopup::create(int type, PickCallback callback) {
    TownListPopup* popup = initSharedPopup(new (std::nothrow) TownListPopup);
    if (popup == nullptr) return nullptr;
    popup->listType = type;
    popup->pick = std::move(callback);
    return popup;
}

void TownListPopup::pickTown(int townIdx) {
    if (pick) pick(townIdx);
}
