#pragma once
#include <string>

#include "data/world/info_npc_shop.h"

// The Santa shop's currency (the item of the "unlucky_event_item" setting) and its lines, read
// from the event shop records of the player state.
namespace santa_shop {

constexpr int kDailyList = 1;
constexpr int kShopList = 0;

int currencyItem();
// The item record's name; empty when the item table lacks it.
std::string currencyName();
int currencyHeld();
std::string currencyIcon();
// The line of that id in the daily record (`daily` 1) or the shop record; null for id -1 or none.
const InfoNpcShop::ShopData* findLine(int lineId, int daily);
// The daily record's first line; null when it has none.
const InfoNpcShop::ShopData* dailyLine();

}  // namespace santa_shop
