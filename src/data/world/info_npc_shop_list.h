#pragma once
#include <cstdint>
#include <vector>

#include "data/world/info_npc.h"

// Shop kinds of the total shops ("town_total_shop"); 0 is an NPC's own shop ("town_shop").
enum class E_NpcShopType : std::uint8_t {
    NONE = 0,
};

// The slots a town shop NPC or a total shop can offer. The NPC's town and number are those of its
// "town_shop" row, 0 for a total shop.
class InfoNpcShopList : public InfoNpc {
public:
    struct ShopListItem {
        int rewardType = 0;
        int rewardIdx = 0;
        int count = 0;
        int priceIdx = 0;   // the goods that pay: a goods kind or an item index
        int priceType = 0;  // 1 currency, 3 item
        int price = 0;
        float per = 0.0f;
    };

    E_NpcShopType getShopType() const { return shopType; }
    void setShopType(int type) { shopType = static_cast<E_NpcShopType>(type); }
    const std::vector<ShopListItem>& getItems() const { return items; }

    // Sets slot `index`; an index equal to the number of slots appends a zeroed slot first, a
    // larger one is ignored.
    void setDataList(int index, int rewardType, int rewardIdx, int count, int priceIdx, int priceType, int price,
                     float per);

    // The table's columns, slot n (1-based) each. The type opens the slot; the others write an
    // open slot only.
    void setSlotType(int n, int type);
    void setSlotIdx(int n, int index);
    void setSlotCount(int n, int count);
    void setSlotPriceIdx(int n, int index);
    void setSlotPrice(int n, int price);
    void setSlotPer(int n, float per);
    // Once the row is written: the price of every slot by the pay rules of the kind (a total shop,
    // of any kind), or paid in currency (an NPC's shop, whose "i_pricetype" gives the price index).
    void settlePrices(bool totalShop);

private:
    ShopListItem* slot(int n);

    E_NpcShopType shopType = E_NpcShopType::NONE;
    std::vector<ShopListItem> items;
};
