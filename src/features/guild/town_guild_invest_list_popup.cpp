#include "features/guild/town_guild_invest_list_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

TownGuildInvestListPopup* TownGuildInvestListPopup::create() {
    return initSharedPopup(new (std::nothrow) TownGuildInvestListPopup);
}

void TownGuildInvestListPopup::showGuildInvestListPopup(InfoGuild* shown) {
    guild = shown;
    if (guild == nullptr) return;
    showPopup();
}
