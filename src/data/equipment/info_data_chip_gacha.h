#pragma once
#include "platform/core/ref.h"

// One data-chip summon ("equipment_data_chip_summon"): what it costs, once and ten times, and its
// discounted prices for the first summons. The player's use of the discount is player state.
class InfoDataChipGacha : public platform::Ref {
public:
    InfoDataChipGacha() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    // The item paid for the summon.
    int getItemIdx() const { return itemIdx; }
    void setItemIdx(int item) { itemIdx = item; }
    int getPriceOne() const { return priceOne; }
    void setPriceOne(int price) { priceOne = price; }
    int getPriceTen() const { return priceTen; }
    void setPriceTen(int price) { priceTen = price; }
    int getEventPriceOne() const { return eventPriceOne; }
    void setEventPriceOne(int price) { eventPriceOne = price; }
    int getEventPriceTen() const { return eventPriceTen; }
    void setEventPriceTen(int price) { eventPriceTen = price; }
    // How many summons get the discounted price.
    int getEventCountOne() const { return eventCountOne; }
    void setEventCountOne(int count) { eventCountOne = count; }
    int getEventCountTen() const { return eventCountTen; }
    void setEventCountTen(int count) { eventCountTen = count; }

private:
    int idx = 0;
    int type = 0;
    int itemIdx = 0;
    int priceOne = 0;
    int priceTen = 0;
    int eventPriceOne = 0;
    int eventPriceTen = 0;
    int eventCountOne = 0;
    int eventCountTen = 0;
};
