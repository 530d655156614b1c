#include "features/arena/rank_popup.h"

#include "ui/hud_shared_popup.h"

RankPopup* RankPopup::create(int kind) {
    RankPopup* popup = initSharedPopup(new RankPopup);
    if (popup != nullptr) popup->kind = kind;
    return popup;
}
