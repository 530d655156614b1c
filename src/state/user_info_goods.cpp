/*
 * Manages what the player owns and waits for: currencies, buff times, items, account experience
 * and contents timers. Currencies and buffs live in arrays on the player, whereas item counts live
 * on the records of the item table, and the two arena currencies are read from there when they can
 * be. Changes by an amount read the current value, stop at a limit and go through the matching
 * setter, which also has the portrait conditions checked. Unknown kinds read as 0 and are not
 * written.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "platform/core/log.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

// Currencies the HUD shows from item counts while the item table has the item.
constexpr int kArenaBadgeItem = 402;
constexpr int kArenaTicketItem = 401;

// Portrait conditions that watch currencies, buffs and items.
constexpr int kGoodsPortraits[] = {1005, 10015};
constexpr int kGemPortraits[] = {1038, 1039};
constexpr int kBuffPortrait = 1030;
constexpr int kItemPortraits[] = {45, 1001, 1028, 1029};
constexpr int kRuneItemPortrait = 1052;
constexpr int kFirstRuneItem = 7001;
constexpr int kLastRuneItem = 7010;

// Timers whose use count counts down from a daily limit.
constexpr int kGiftBoxTimer = 23;
constexpr int kItemPackTimer = 25;

bool goodsKindInside(int kind) { return kind >= 0 && kind < UserInfo::kGoodsKinds; }
bool buffKindInside(int buff) { return buff >= 0 && buff < UserInfo::kBuffKinds; }

EquipmentTables& goodsTables() { return GameManager::getInstance().equipment(); }

}  // namespace

std::uint32_t UserInfo::getGoods(int kind) const {
    if (!goodsKindInside(kind)) return 0;
    // Arena badges and tickets map to an item, and other kinds map to 0, which means none. While
    // that item has a record its count is the answer; without one the slot in goods is used.
    const int shownItem = kind == static_cast<int>(E_GOODS::ARENA_BADGE)    ? kArenaBadgeItem
                          : kind == static_cast<int>(E_GOODS::ARENA_TICKET) ? kArenaTicketItem
                                                                            : 0;
    if (shownItem != 0) {
        if (const InfoItem* item = getItem(shownItem)) return item->getCount();
    }
    return goods[static_cast<std::size_t>(kind)];
}

void UserInfo::setGoods(int kind, std::uint32_t amount) {
    if (!goodsKindInside(kind)) return;
    goods[static_cast<std::size_t>(kind)] = amount;
    // The amount is stored before these checks, so a condition that reads the currency sees the
    // new value.
    for (int condition : kGoodsPortraits) checkPortrait(condition);
    if (kind == static_cast<int>(E_GOODS::GEM)) {
        for (int condition : kGemPortraits) checkPortrait(condition);
    }
}

void UserInfo::addGoods(int kind, std::uint32_t amount) {
    const std::uint32_t held = getGoods(kind);
    // The room left is compared instead of the sum, because an unsigned sum would wrap round to a
    // small number. Holding 4294967290 leaves room for 5, so adding 10 stores the maximum,
    // 4294967295.
    const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - held;
    setGoods(kind, amount >= room ? std::numeric_limits<std::uint32_t>::max() : held + amount);
}

void UserInfo::subGoods(int kind, std::uint32_t amount) {
    const std::uint32_t held = getGoods(kind);
    // Taking more than is held leaves 0: 30 less 50 would wrap round to a huge unsigned amount.
    setGoods(kind, amount < held ? held - amount : 0);
    if (kind == static_cast<int>(E_GOODS::GEM)) {
        for (int condition : kGemPortraits) checkPortrait(condition);
    }
}

int UserInfo::getBuffTime(int buff) const {
    return buffKindInside(buff) ? buffTimes[static_cast<std::size_t>(buff)] : 0;
}

void UserInfo::setBuffTime(int buff, int seconds) {
    if (!buffKindInside(buff)) return;
    buffTimes[static_cast<std::size_t>(buff)] = seconds;
    checkPortrait(kBuffPortrait);
}

void UserInfo::addBuffTime(int buff, int seconds) {
    // Widened, so that a long buff cannot wrap round to a negative time.
    const long long sum = static_cast<long long>(getBuffTime(buff)) + seconds;
    // Capped at the largest int before narrowing: 2147483000 plus 1000 is stored as 2147483647.
    setBuffTime(buff, static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
}

void UserInfo::subBuffTime(int buff, int seconds) {
    const long long rest = static_cast<long long>(getBuffTime(buff)) - seconds;
    // Never stored below 0: 30 seconds less 45 ends the buff at 0.
    setBuffTime(buff, static_cast<int>(std::max<long long>(rest, 0)));
}

InfoItem* UserInfo::getItem(int itemIdx) const { return goodsTables().GetItemInfo(itemIdx); }

const RecordList<InfoItem>& UserInfo::getItem() const { return goodsTables().GetItemInfo(); }

// An item without a record gets the warning and nothing else: no count changes and no portrait is
// checked. The rune portrait is checked only for items 7001 to 7010, both ends included.
void UserInfo::addItem(int itemIdx, std::uint32_t count) {
    InfoItem* item = getItem(itemIdx);
    if (item == nullptr) return warnUnlistedItem(itemIdx);
    item->addCount(count);
    for (int condition : kItemPortraits) checkPortrait(condition);
    if (itemIdx >= kFirstRuneItem && itemIdx <= kLastRuneItem) checkPortrait(kRuneItemPortrait);
}

void UserInfo::subItem(int itemIdx, std::uint32_t count) {
    if (InfoItem* item = getItem(itemIdx)) return item->subCount(count);
    warnUnlistedItem(itemIdx);
}

void UserInfo::setItem(int itemIdx, std::uint32_t count) {
    if (InfoItem* item = getItem(itemIdx)) return item->setCount(count);
    warnUnlistedItem(itemIdx);
}

// Counts live on the item table's records alone: an item the table lacks has nothing to count on.
void UserInfo::warnUnlistedItem(int itemIdx) {
    platform::Log::warning(ZubUtils::format("item %d has no row in the item table; its count is not kept", itemIdx));
}

// Gives 0 both for an item held zero times and for one the table lacks; getItem tells the two
// apart.
std::uint32_t UserInfo::getItemCount(int itemIdx) const {
    const InfoItem* item = getItem(itemIdx);
    return item == nullptr ? 0 : item->getCount();
}

int UserInfo::getExpNeed() const {
    const InfoAccountData* row = GameManager::getInstance().growth().GetAccountData(accountLevel, true);
    return row == nullptr ? 0 : row->getExp();
}

float UserInfo::getExpPercent() const {
    if (accountExp == 0) return 0.0f;
    const int need = getExpNeed();
    // A level whose row asks for nothing is never reached with experience in hand.
    if (need == 0) return 0.0f;
    // Not capped: 50 of 200 gives 25, and 300 of 200 gives 150.
    return static_cast<float>(accountExp) / static_cast<float>(need) * 100.0f;
}

ContentsTimer* UserInfo::getTimer(int type) const {
    const auto found = std::find_if(contentsTimers.begin(), contentsTimers.end(),
                                    [type](const ContentsTimer* timer) { return timer->getType() == type; });
    return found == contentsTimers.end() ? nullptr : *found;
}

// A missing timer answers kNoTimer, so callers must compare with it before using the result as a
// time.
int UserInfo::getCoolTime(int type) const {
    const ContentsTimer* timer = getTimer(type);
    return timer == nullptr ? kNoTimer : timer->getCoolTime();
}

bool UserInfo::isAvailableCoolTime(int type, int limit) const {
    const ContentsTimer* timer = getTimer(type);
    // Only the use count is tested, not the cool time, and the limit itself is excluded: with a
    // limit of 5, a count of 4 passes and 5 does not. A missing timer is never available.
    return timer != nullptr && timer->getUseCount() < limit;
}

// Changes a timer that is already in the list and never creates one. The cool time is written each
// time, while kKeepTimerValue leaves the total time or the use count as it was.
void UserInfo::setTimer(int type, int coolTime, int totalTime, int useCount) {
    ContentsTimer* timer = getTimer(type);
    if (timer == nullptr) return;
    timer->setCoolTime(coolTime);
    if (totalTime != kKeepTimerValue) timer->setTotalTime(totalTime);
    if (useCount == kKeepTimerValue) return;
    if (type == kGiftBoxTimer || type == kItemPackTimer) {
        const E_SETTING limit =
            type == kGiftBoxTimer ? E_SETTING::ADS_GIFTBOX_DAILY_LIMIT : E_SETTING::ADS_ITEMPACK_DAILY_LIMIT;
        // For these two timers the count passed in is taken off the daily limit: with a limit of
        // 10, a count of 3 is stored as 7. The keep value has to be sorted out before this, or it
        // would be subtracted as well.
        useCount = truncatedInt(GameManager::GetSettingValue(limit) - static_cast<float>(useCount));
    }
    timer->setUseCount(useCount);
}

void UserInfo::addCoolTimer(int type, int seconds) {
    if (ContentsTimer* timer = getTimer(type)) timer->setCoolTime(timer->getCoolTime() + seconds);
}

void UserInfo::subCoolTimer(int type, int seconds) {
    if (ContentsTimer* timer = getTimer(type))
        timer->setCoolTime(std::max(timer->getCoolTime() - seconds, 0));
}

void UserInfo::subTotalTimer(int type, int seconds) {
    if (ContentsTimer* timer = getTimer(type))
        timer->setTotalTime(std::max(timer->getTotalTime() - seconds, 0));
}
