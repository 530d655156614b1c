#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "state/user_info.h"

namespace {

constexpr int kSealSlotCount = 3;

bool sealSlotInRange(int slot) { return slot >= 0 && slot < kSealSlotCount; }

}  // namespace

void UserInfo::setZuvuvorSealLevel(int zuvuvor, int slot, int level) {
    if (sealSlotInRange(slot)) zuvuvorSeals[zuvuvor].levels[static_cast<std::size_t>(slot)] = level;
}

int UserInfo::getZuvuvorSealLevel(int zuvuvor, int slot) const {
    auto it = zuvuvorSeals.find(zuvuvor);
    return it != zuvuvorSeals.end() && sealSlotInRange(slot)
               ? it->second.levels[static_cast<std::size_t>(slot)]
               : 0;
}

void UserInfo::setZuvuvorSealFail(int zuvuvor, int slot, int count) {
    auto it = zuvuvorSeals.find(zuvuvor);
    if (it != zuvuvorSeals.end() && sealSlotInRange(slot))
        it->second.fails[static_cast<std::size_t>(slot)] = count;
}

int UserInfo::getZuvuvorSealFail(int zuvuvor, int slot) const {
    auto it = zuvuvorSeals.find(zuvuvor);
    return it != zuvuvorSeals.end() && sealSlotInRange(slot)
               ? it->second.fails[static_cast<std::size_t>(slot)]
               : 0;
}

float UserInfo::getZuvuvorSealPassiveVal(int zuvuvor, int sealValue, int slot) const {
    if (!sealSlotInRange(slot)) return 0.0f;
    // The slot opens at the evolution its setting names, for a seal the growth table has.
    const InfoMonster* creature = getZuvuvor(zuvuvor);
    if (creature == nullptr) return 0.0f;
    const GrowthTables& growth = GameManager::getInstance().growth();
    if (growth.GetInfoZuvuvorGroth(creature->getSealIdx(slot + 1)) == nullptr) return 0.0f;
    const auto unlock = static_cast<E_SETTING>(static_cast<int>(E_SETTING::ZAZIDUDI_UNLOCK_1) + slot);
    if (static_cast<float>(creature->getEvolution()) < GameManager::GetSettingValue(unlock)) return 0.0f;
    const int level = getZuvuvorSealLevel(zuvuvor, slot);
    const InfoZuvuvorGroth* seal = growth.GetInfoZuvuvorGroth(sealValue);
    if (level < 1 || seal == nullptr) return 0.0f;
    return seal->getDefaultValue() + seal->getStatAddValue() * static_cast<float>(level - 1);
}
