/*
 * Reads and writes the numbered columns of a field and decides whether a lap-time reward is
 * waiting to be collected. The accessors hand their 1-based number to shared helpers; lap rewards
 * are nested by tier, so the tier is checked here before the helper sees the reward number. The
 * reward check compares the best lap time with one limit per tier, taken from the settings or from
 * the caller.
 */
#include "data/world/info_world_map.h"

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/records/numbered_values.h"

namespace {

bool fieldIsTier(int tier) { return tier >= 1 && tier <= InfoWorldMap::kLapTiers; }

template <class Rewards>
int fieldLapReward(const Rewards& rewards, int tier, int n) {
    // The tier check has to come first, as it keeps the index inside the array: tier 3 reads
    // element 2, while tiers 0 and 4 give 0.
    return fieldIsTier(tier) ? numberedValue(rewards[tier - 1], n) : 0;
}

template <class Rewards>
void setFieldLapReward(Rewards& rewards, int tier, int n, int value) {
    if (fieldIsTier(tier)) setNumberedValue(rewards[tier - 1], n, value);
}

}  // namespace

std::string InfoWorldMap::getFieldName() const { return Language::Lang(nameKey.c_str()); }

bool InfoWorldMap::isRecvLapTimeReward() const {
    // Listed in tier order, because the overload pairs limits[0] with lapRewardReceived[0].
    return isRecvLapTimeReward({GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1),
                                GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2),
                                GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3)});
}

bool InfoWorldMap::isRecvLapTimeReward(const std::array<float, kLapTiers>& limits) const {
    if (lapRewardReceived[0] && lapRewardReceived[1] && lapRewardReceived[2]) return false;
    // A lap time of 0 is what a field starts with, so it earns nothing although it lies below any
    // positive limit.
    if (lapTime == 0) return false;
    // The lap time is in milliseconds and the limits in seconds: 65500 becomes 65.5, which beats a
    // limit of 70 but not one of 65.5, as the comparison below is strict.
    const float seconds = static_cast<float>(lapTime) / 1000.0f;
    for (int tier = 0; tier < kLapTiers; ++tier) {
        if (seconds > 0.0f && !lapRewardReceived[tier] && seconds < limits[tier]) return true;
    }
    return false;
}

int InfoWorldMap::getMonster(int slot) const { return numberedValue(monsters, slot); }
void InfoWorldMap::setMonster(int slot, int monster) { setNumberedValue(monsters, slot, monster); }
int InfoWorldMap::getDropType(int n) const { return numberedValue(dropType, n); }
void InfoWorldMap::setDropType(int n, int type) { setNumberedValue(dropType, n, type); }
int InfoWorldMap::getDropIdx(int n) const { return numberedValue(dropIdx, n); }
void InfoWorldMap::setDropIdx(int n, int index) { setNumberedValue(dropIdx, n, index); }
int InfoWorldMap::getDropCount(int n) const { return numberedValue(dropCount, n); }
void InfoWorldMap::setDropCount(int n, int count) { setNumberedValue(dropCount, n, count); }
float InfoWorldMap::getDropProb(int n) const { return numberedValue(dropProb, n); }
void InfoWorldMap::setDropProb(int n, float prob) { setNumberedValue(dropProb, n, prob); }

int InfoWorldMap::getLapRewardType(int tier, int n) const { return fieldLapReward(lapRewardType, tier, n); }
void InfoWorldMap::setLapRewardType(int tier, int n, int type) { setFieldLapReward(lapRewardType, tier, n, type); }
int InfoWorldMap::getLapRewardIdx(int tier, int n) const { return fieldLapReward(lapRewardIdx, tier, n); }
void InfoWorldMap::setLapRewardIdx(int tier, int n, int index) { setFieldLapReward(lapRewardIdx, tier, n, index); }
int InfoWorldMap::getLapRewardCount(int tier, int n) const { return fieldLapReward(lapRewardCount, tier, n); }
void InfoWorldMap::setLapRewardCount(int tier, int n, int count) { setFieldLapReward(lapRewardCount, tier, n, count); }

bool InfoWorldMap::getLapRewardReceived(int tier) const { return numberedValue(lapRewardReceived, tier); }
void InfoWorldMap::setLapRewardReceived(int tier, bool received) { setNumberedValue(lapRewardReceived, tier, received); }
