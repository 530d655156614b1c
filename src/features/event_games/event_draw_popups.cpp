#include "features/event_games/event_draw_popups.h"

#include <new>

#include "ui/hud_shared_popup.h"

RouletteEventPopup* RouletteEventPopup::create() { return initSharedPopup(new (std::nothrow) RouletteEventPopup); }

AdsDrawEventPopup* AdsDrawEventPopup::create() { return initSharedPopup(new (std::nothrow) AdsDrawEventPopup); }
