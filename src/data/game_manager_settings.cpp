#include <cmath>
#include <cstddef>

#include "data/game_manager.h"
#include "data/player_state.h"
#include "platform/core/log.h"
#include "toolkit/checked_number.h"

namespace {

constexpr int kHalfRetryCostEvent = 9;

// The gem costs of retries and their increments, halved while the event of kind 9 runs.
bool halvedDuringEvent(E_SETTING setting) {
    switch (setting) {
        case E_SETTING::BOSS_RESPAWN_GEM:
        case E_SETTING::BOSS_RESPAWN_GEM_INCREMENT:
        case E_SETTING::TOWER_RESPAWN_GEM:
        case E_SETTING::TOWER_RESPAWN_GEM_INCREMENT:
        case E_SETTING::PET_DUNGEON_RESPAWN_GEM:
        case E_SETTING::PET_DUNGEON_RESPAWN_INCREMENT:
        case E_SETTING::DEF_DUNGEON_RESPAWN_GEM:
        case E_SETTING::DEF_DUNGEON_RESPAWN_INCREMENT:
        case E_SETTING::GUILD_RAID_RESPAWN_GEM:
        case E_SETTING::GUILD_RAID_RESPAWN_INCREMENT:
        case E_SETTING::LAB_GEM:
        case E_SETTING::LAB_GEM_INCREMENT:
        case E_SETTING::TOWER_CLEAR_GEM:
        case E_SETTING::TOWER_CLEAR_GEM_INCREMENT:
            return true;
        default:
            return false;
    }
}

bool inStore(E_SETTING setting) {
    const auto number = static_cast<int>(setting);
    return number >= 0 && number < kSettingSlotCount;
}

double computeDamageLimit() {
    double limit = GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT);
    const double number = GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT_NUMBER);
    const double power = GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT_POWER);
    if (number > 0 && power > 0) {
        limit = number * std::pow(10.0, power);
    }
    return limit;
}

}  // namespace

void GameManager::SetSettingValue(E_SETTING setting, float value) {
    if (!inStore(setting)) {
        return;
    }
    getInstance().settings[static_cast<std::size_t>(setting)].store(value, std::memory_order_relaxed);
}

float GameManager::GetSettingValue(E_SETTING setting) {
    if (!inStore(setting)) {
        return 0.0f;
    }
    float value = getInstance().settings[static_cast<std::size_t>(setting)].load(std::memory_order_relaxed);
    // The number is tested first: loaders read settings on the loading thread, which must never reach
    // the player state.
    if (halvedDuringEvent(setting) && PlayerState::get().isEvent(kHalfRetryCostEvent)) {
        value *= 0.5f;
    }
    return value;
}

int GameManager::GetSettingInt(E_SETTING setting) { return truncatedInt(GetSettingValue(setting)); }

double GameManager::GetDamageLimit() {
    std::atomic<double>& cache = getInstance().damageLimit;
    double limit = cache.load(std::memory_order_relaxed);
    // A limit of 0 means "not computed yet", so all-zero settings are computed again on every call.
    if (limit == 0.0) {
        limit = computeDamageLimit();
        cache.store(limit, std::memory_order_relaxed);
    }
    return limit;
}

void GameManager::UpdateDamageLimit() {
    const double limit = computeDamageLimit();
    getInstance().damageLimit.store(limit, std::memory_order_relaxed);
    // A cap of 0 would turn every hit or heal into 0; the fights take it as no cap.
    if (limit <= 0.0) platform::Log::warning("setting: no damage limit, hits are not capped");
    if (GetSettingValue(E_SETTING::HEALING_LIMIT) <= 0.0f)
        platform::Log::warning("setting: no healing_limit, heals are not capped");
}

void GameManager::SetSettingValue(const std::string& key, float value) {
    if (settingKeyMap.empty()) {
        settingKeyMap.fill();
    }
    SetSettingValue(settingKeyMap.resolve(key), value);
}
