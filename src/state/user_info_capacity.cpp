/*
 * Answers how many pieces the equipment bag and the storage hold, whether more fit, what a storage
 * expansion costs and how long the secret shop time runs, and keeps the damage meter's values by
 * position. Bag and storage share the one equips list, split by each piece's storage flag, so the
 * counts are taken anew on each call and no counter has to be kept in step.
 */
#include <algorithm>

#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/world/info_npc_shop.h"
#include "platform/core/log.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Storage expansions get dearer in steps of capacity.
constexpr int kStorageFirstStep = 200;
constexpr int kStorageSecondStep = 300;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecretShopType = 1;

int settingOf(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

bool meterPositionKnown(int position) {
    // The warning spells out the range, so its text has to change together with kMeterPositions.
    if (position >= 0 && position < UserInfo::kMeterPositions) return true;
    platform::Log::warning(ZubUtils::format("damage meter position %d is not one of 0 to 4", position));
    return false;
}

}  // namespace

const UserInfo::MeterData& UserInfo::getMeterData(int position) const {
    // Reading outside the range gives this shared blank record without a warning, whereas the
    // setters warn and change nothing. Being static, it stays valid behind the returned reference.
    static const MeterData empty;
    return position >= 0 && position < kMeterPositions ? meterData[static_cast<std::size_t>(position)]
                                                       : empty;
}

void UserInfo::initMeterData(int position) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)] = MeterData{};
}

void UserInfo::setMeterIndex(int position, int index) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].index = index;
}

void UserInfo::setMeterSendDamage(int position, double value) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].sendDamage = value;
}

void UserInfo::setMeterRecvDamage(int position, double value) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].recvDamage = value;
}

void UserInfo::setMeterSendHeal(int position, double value) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].sendHeal = value;
}

void UserInfo::setMeterRecvHeal(int position, double value) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].recvHeal = value;
}

void UserInfo::setMeterTime(int position, float seconds) {
    if (meterPositionKnown(position)) meterData[static_cast<std::size_t>(position)].time = seconds;
}

int UserInfo::getInventoryCount() const {
    return static_cast<int>(std::count_if(equips.begin(), equips.end(),
                                          [](const InfoEquip* piece) { return !piece->getStorage(); }));
}

bool UserInfo::isInventoryEnough(int pieces) const {
    // The limit itself still fits: with 98 pieces and a limit of 100, asking for 2 gives true and
    // for 3 false.
    return getInventoryCount() + pieces <= inventoryBase + inventoryExtra;
}

int UserInfo::getStorageCount() const {
    return static_cast<int>(std::count_if(equips.begin(), equips.end(),
                                          [](const InfoEquip* piece) { return piece->getStorage(); }));
}

// Storage has a single limit, with no extra part added as there is for the bag.
bool UserInfo::isStorageEnough(int pieces) const { return getStorageCount() + pieces <= storageBase; }

int UserInfo::getStoragePrice() const {
    // Below 200 the price grows with the expansions already counted: with storageExtraCount at 2
    // it is the base price plus two increments. From 200 to 299 one flat price holds, and from 300
    // on another.
    if (storageBase < kStorageFirstStep)
        return settingOf(E_SETTING::STORE_EXTRA_GEM) +
               storageExtraCount * settingOf(E_SETTING::STORE_INCREMENT_GEM);
    if (storageBase < kStorageSecondStep) return settingOf(E_SETTING::STORE_INCREMENT_GEM_MAX);
    return settingOf(E_SETTING::STORE_INCREMENT_GEM_MAX2);
}

// The shop's part is the refresh time its messages stored; a shop no reply has told yet adds 0.
int UserInfo::getSecretShopCurTime() const {
    // Both settings are taken as minutes and their difference is turned into seconds, so the
    // refresh time added below has to be in seconds. Settings of 60 and 50 would give 600.
    const int shown = (settingOf(E_SETTING::SECRETSHOP_VIEW_TIME) - settingOf(E_SETTING::SECRETSHOP_TIME)) *
                      kSecondsPerMinute;
    const InfoNpcShop* shop = TownShops::GetTownShopInfo(kSecretShopType, 0, 0);
    // A negative refresh time counts as 0, so it can't shorten the shown time.
    return shown + (shop != nullptr ? std::max(shop->getRefreshTime(), 0) : 0);
}
