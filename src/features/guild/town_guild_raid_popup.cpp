#include "features/guild/town_guild_raid_popup.h"

#include "ui/hud_shared_popup.h"

TownGuildRaidPopup* TownGuildRaidPopup::create() { return initSharedPopup(new TownGuildRaidPopup); }

void TownGuildRaidPopup::hidePopup(bool /*leave*/) { PopupBase::hidePopup(); }
