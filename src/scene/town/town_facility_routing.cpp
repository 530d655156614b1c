/*
 * Turns an NPC type number into the facility behind it. A tap comes in through route, which passes
 * the type's content lock and then gives the NPC's type, town and number to open, the switch that
 * picks the screen; a caller that wants no lock check calls open directly. Most facilities are
 * reached through the HUD, but the world map and the exchange go through two function pointers in
 * one shared Openers, so SetOpeners has to run before a boat, portal or exchange can open.
 */
#include "scene/town/town_facility_routing.h"

#include <array>
#include <utility>

#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"

namespace {

// Built on first use, with both pointers null until SetOpeners fills them.
town_facility::Openers& townFacilityOpeners() {
    static town_facility::Openers openers;
    return openers;
}

enum TownFacilityType : int {
    kTownQuestBoard = 1,
    kTownIntegratedShop = 2,
    kTownSecretShop = 3,
    kTownArena = 4,
    kTownBoat = 5,
    kTownPortal = 6,
    kTownExchange = 7,
    kTownShoppingStreet = 8,
    kTownGuild = 9,
    kTownClassLab = 10,
    kTownWarehouse = 11,
    kTownPub = 13,
    kTownCostumeShop = 100,
};

constexpr int kTownSecretShopKind = 1;
constexpr int kTownBoatWorldMap = 6;
constexpr int kTownPortalWorldMap = 0;

// The lock of each NPC type 1 to 13 behind a tap; 0 where the type has none.
constexpr std::array<int, 13> kTownLockOfNpcType = {4, 49, 54, 12, 0, 0, 18, 0, 0, 0, 0, 0, 69};

// Turns the pushed screen into the bool that open returns, so a screen the HUD cannot push counts
// as not opened.
bool townFacilityScreen(GameSceneUI& hud, const char* name) { return hud.pushScreen(name) != nullptr; }

}  // namespace

namespace town_facility {

// Swaps the whole set: a pointer left null in the argument switches that opener off. Passing the
// returned set back later restores the former state.
Openers SetOpeners(Openers openers) { return std::exchange(townFacilityOpeners(), openers); }

void ListHooks(HookSlots& into) {
    Openers& openers = townFacilityOpeners();
    addHookSlot(into, "town_facility", "exchange", openers.exchange);
    addHookSlot(into, "town_facility", "worldMap", openers.worldMap);
}

// Entries start at type 1, so type 3 reads entry 2 and gives lock 54. The range test also catches
// the costume shop's type 100, which gets 0 and so has no lock.
int lockOfNpcType(int npcType) {
    if (npcType < 1 || npcType > static_cast<int>(kTownLockOfNpcType.size())) return 0;
    return kTownLockOfNpcType[static_cast<std::size_t>(npcType - 1)];
}

bool open(int npcType, int townIdx, int npcNum) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    const Openers& openers = townFacilityOpeners();
    switch (npcType) {
        case kTownQuestBoard:
            // The call below gives no result to pass on, so the popup is asked for first and its
            // absence becomes the false.
            if (hud->getPrebuilt("TownQuestPopup") == nullptr) return false;
            hud->showTownQuestPopup(townIdx, npcNum);
            return true;
        case kTownIntegratedShop:
            return townFacilityScreen(*hud, "TownIntergrateShopPopup");
        case kTownSecretShop:
            hud->showTownShopPopup(static_cast<E_NpcShopType>(kTownSecretShopKind), townIdx, npcNum);
            return true;
        case kTownArena:
            return townFacilityScreen(*hud, "TownArenaSelectPopup");
        case kTownBoat:
        case kTownPortal:
            if (openers.worldMap == nullptr) {
                platform::Log::warning("Town: no world map to open");
                return false;
            }
            // A boat in town 3 calls worldMap(6, 3); a portal in the same town calls worldMap(0,
            // 0).
            openers.worldMap(npcType == kTownBoat ? kTownBoatWorldMap : kTownPortalWorldMap,
                             npcType == kTownBoat ? townIdx : 0);
            return true;
        case kTownExchange:
            if (openers.exchange == nullptr) {
                platform::Log::warning("Town: no exchange to open");
                return false;
            }
            openers.exchange(townIdx, npcNum, 0);
            return true;
        case kTownShoppingStreet:
            hud->showTownMultiShopPopup();
            return true;
        case kTownGuild:
            return townFacilityScreen(*hud, "TownGuildSelectPopup");
        case kTownClassLab:
            return townFacilityScreen(*hud, "TownClassLab");
        case kTownWarehouse:
            return townFacilityScreen(*hud, "TownStoragePopup");
        case kTownPub:
            hud->openPubFromShortcut();
            return true;
        case kTownCostumeShop:
            hud->showTownCostumePopup();
            return true;
        default:
            return false;
    }
}

// Call it once per tap, since each call on a closed lock sends the toast again.
bool lockOpen(const InfoNpc& npc) {
    const int lock = lockOfNpcType(npc.getNpcType());
    if (lock == 0 || ContentLocks::CheckContentLockIdx(lock)) return true;
    MessageScreens::call(PacketManager::screens().toast, ContentLocks::GetContentLockMsgIdx(lock));
    return false;
}

void route(const InfoNpc& npc) {
    if (!lockOpen(npc)) return;
    open(npc.getNpcType(), npc.getTownIdx(), npc.getNpcNum());
}

}  // namespace town_facility
