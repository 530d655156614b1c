#include "features/event/event_run_popups.h"

#include "ui/hud_shared_popup.h"

AncientBossEventPopup* AncientBossEventPopup::create() { return initSharedPopup(new AncientBossEventPopup); }

BuffSelectEventPopup* BuffSelectEventPopup::create() { return initSharedPopup(new BuffSelectEventPopup); }
