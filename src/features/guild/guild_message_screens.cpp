// What the guild shop purchase redraws.
#include "features/guild/town_guild_shop_popup.h"
#include "net/messages/packet_manager.h"
#include "scene/hud_popup_of.h"

namespace {

// Installed during static initialisation; the handler does nothing when the HUD holds no shop
// popup.
const bool guildMessageScreensRegistered = [] {
    PacketManager::screens().drawGuildShop = [] {
        if (auto* shop = hudPopupOf<TownGuildShopPopup>()) shop->drawInfo();
    };
    return true;
}();

}  // namespace
