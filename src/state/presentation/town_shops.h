#pragma once
#include <cstdint>
#include <string>

class InfoNpcShop;

// The town shop operations that read the player state: the shop state objects, how much of a
// shop's currency the player holds, and the building pictures (the pub's follows its level). The
// pictures and texts that need no player state are GameManager's (GetTownNpcIconPath and others).
// Shop types are E_NpcShopType numbers, NPC types E_NPCTYPE numbers. Main thread.
class TownShops {
public:
    TownShops() = delete;

    // Type 0: the town's integrated shop NPC of that number, null when the town or NPC is missing;
    // types 1..4, 9, 10, 11: the player state's object of the type, made on first call; every
    // other type null. Borrowed: callers do not release it.
    static InfoNpcShop* GetTownShopInfo(int shopType, int townIdx, int npcNum);
    // The shop's currency (an item, or gems) as the player holds it.
    static std::uint32_t GetTownShopPriceExistCount(int shopType);
    static void SetTownShopPriceExistCount(int shopType, std::uint32_t count);
    // The building of an NPC type in a world area, its "off" picture with the flag; empty for a
    // type without a building. The pub's number is the exterior of the player's pub level, and a
    // pub level without a record gives an empty text.
    static std::string GetTownBuildingPath(int npcType, int area, bool off);
};
