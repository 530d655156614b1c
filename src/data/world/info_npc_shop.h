#pragma once
#include <vector>

#include "data/world/info_npc.h"

// A shop NPC of a town; its slots on sale now come from the shop-list messages.
class InfoNpcShop : public InfoNpc {
public:
    struct ShopData {
        int key = 0;
        int rewardType = 0;
        int rewardIdx = 0;
        int count = 0;  // left to buy; 0 when sold out
        int priceKind = 0;
        int value6 = 0;
        int price = 0;
    };

    // Overwrites the entry of that key in place, or appends one.
    void setShopData(int key, int rewardType, int rewardIdx, int count, int priceKind, int value6, int price);
    // The first entry of that key; none changes nothing.
    void setItemCount(int key, int count);
    // A copy of the first entry of that key; without one, key -1 and zeros.
    ShopData getShopData(int key) const;
    const std::vector<ShopData>& getShopDataList() const { return shopData; }
    // Empties the lines; the timers and the loaded flag stay.
    void clearShopData() { shopData.clear(); }

    // Set once the server's lines arrived.
    bool getIsLoaded() const { return loaded; }
    void setIsLoaded(bool value) { loaded = value; }
    // Seconds until the server replaces the goods, and until the refresh button works again; -1
    // until a reply told.
    int getRefreshTime() const { return refreshTime; }
    void setRefreshTime(int seconds) { refreshTime = seconds; }
    int getRefreshCoolTime() const { return refreshCoolTime; }
    void setRefreshCoolTime(int seconds) { refreshCoolTime = seconds; }

private:
    std::vector<ShopData> shopData;
    bool loaded = false;
    int refreshTime = -1;
    int refreshCoolTime = -1;
};
