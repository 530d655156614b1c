/*
 * Answers questions about the shop's currency and lines afresh from the settings, item table and
 * player state on each call, keeping nothing of its own. Line lookups return pointers into the
 * player's shop record, so callers should copy what they need and not hold on to them.
 */
#include "features/event/santa_shop.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "state/user_info.h"

namespace santa_shop {

int currencyItem() { return GameManager::GetSettingInt(E_SETTING::UNLUCKY_EVENT_ITEM); }

std::string currencyName() {
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(currencyItem());
    return item != nullptr ? item->getName() : std::string();
}

int currencyHeld() {
    const std::uint32_t held = UserInfo::getInstance().getItemCount(currencyItem());
    // The count is unsigned and is capped before the cast: 3000000000 becomes 2147483647 instead
    // of turning negative.
    return static_cast<int>(std::min<std::uint32_t>(held, std::numeric_limits<int>::max()));
}

std::string currencyIcon() { return GameManager::GetItemIconPath(currencyItem(), false); }

const InfoNpcShop::ShopData* findLine(int lineId, int daily) {
    if (lineId == -1) return nullptr;
    // Only a `daily` of exactly 1 selects the daily record; other values read the shop record.
    const InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(daily == 1 ? kDailyList : kShopList);
    if (shop == nullptr) return nullptr;
    const std::vector<InfoNpcShop::ShopData>& lines = shop->getShopDataList();
    const auto found = std::find_if(lines.begin(), lines.end(), [lineId](const auto& line) { return line.key == lineId; });
    return found != lines.end() ? &*found : nullptr;
}

const InfoNpcShop::ShopData* dailyLine() {
    const InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(kDailyList);
    // The empty check must come before front(), which is undefined on an empty vector.
    if (shop == nullptr || shop->getShopDataList().empty()) return nullptr;
    return &shop->getShopDataList().front();
}

}  // namespace santa_shop
