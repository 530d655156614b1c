/*
 * Creates the board and passes it through the shared HUD popup helper.
 */
#include "features/event/event_run_popups.h"

#include "ui/hud_shared_popup.h"

BuffSelectEventPopup* BuffSelectEventPopup::create() { return initSharedPopup(new BuffSelectEventPopup); }
