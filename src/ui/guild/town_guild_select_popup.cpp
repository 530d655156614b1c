#include "ui/guild/town_guild_select_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

TownGuildSelectPopup* TownGuildSelectPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildSelectPopup); }
