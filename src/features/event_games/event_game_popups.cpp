/*
 * Makes the Halloween and ruins popups through initSharedPopup; the ruins popup gets its
 * expedition in the constructor, before that set-up runs.
 */
#include "features/event_games/event_game_popups.h"

#include "ui/hud_shared_popup.h"

HalloweenDungeonPopup* HalloweenDungeonPopup::create() { return initSharedPopup(new HalloweenDungeonPopup); }

RuinsExpeditionEventPopup* RuinsExpeditionEventPopup::create(int expedition) {
    return initSharedPopup(new RuinsExpeditionEventPopup(expedition));
}
