/*
 * Makes the advert draw popup, handing initSharedPopup a null pointer when the allocation fails.
 */
#include "features/event_games/event_draw_popups.h"

#include <new>

#include "ui/hud_shared_popup.h"

AdsDrawEventPopup* AdsDrawEventPopup::create() { return initSharedPopup(new (std::nothrow) AdsDrawEventPopup); }
