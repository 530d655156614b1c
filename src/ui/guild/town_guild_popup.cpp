/*
 * Makes the guild window, finds the HUD's instance, queues donation kinds in call order and opens
 * the window on a given tab.
 */
#include "ui/guild/town_guild_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

TownGuildPopup* TownGuildPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildPopup); }

TownGuildPopup* TownGuildPopup::shared() { return hudSharedPopup<TownGuildPopup>(); }

void TownGuildPopup::sendGuildDonate(int kind) { donateKinds.push_back(kind); }

void TownGuildPopup::showPopup(int tab) {
    shownTab = tab;
    PopupBase::showPopup();
}
