/*
 * Works out stage numbering, seal levels and tribe tower progress from maps in the player state. A
 * key missing from a map is a normal case, answered with a fallback that differs by value: 0 for
 * most, the daily entrance setting for free entries. Tribe tower calls combine the stored maximum
 * floor with the selected tribe, day and floor. Hero health is stored by hero id, with 100 as
 * full.
 */
#include <algorithm>

#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/game_manager.h"
#include "state/user_info.h"

namespace {

constexpr int kZuvuvorFloorsPerChapter = 10;
constexpr int kZuvuvorLastChapter = 4;  // counted from 0
constexpr int kTowerNextFloor = 1;
constexpr int kTowerLockedFloor = 0;
constexpr int kTowerClearedFloor = 2;
constexpr int kTowerFullHealth = 100;

bool sealSlotInside(int slot) { return slot >= 0 && slot < UserInfo::kZuvuvorSealSlots; }

int zuvuvorChapterIndex(int stage) {
    // Stages are counted from 1, hence the minus 1: stage 10 gives index 0 and stage 11 gives
    // index 1. The clamp keeps stage 0 at index 0 and stages past 50 at index 4.
    return std::clamp((stage - 1) / kZuvuvorFloorsPerChapter, 0, kZuvuvorLastChapter);
}

int sealStoredOr(const std::map<int, int>& values, int key, int fallback) {
    // Uses find so that a read does not insert a key, which would hide the fallback from later
    // reads.
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

int UserInfo::getZuvuvorChapter(int stage) { return zuvuvorChapterIndex(stage) + 1; }

int UserInfo::getZuvuvorFloor(int stage) {
    // Stage 10 is floor 10 of chapter 1, and stage 11 is 11 - 10 = floor 1 of chapter 2. Stage 51
    // stays in chapter 5, where 51 - 40 = 11 is clamped to floor 10.
    return std::clamp(stage - kZuvuvorFloorsPerChapter * zuvuvorChapterIndex(stage), 1,
                      kZuvuvorFloorsPerChapter);
}

int UserInfo::getDungeonZuvuvorFailCount(int stage) const {
    return sealStoredOr(zuvuvorDungeonFails, stage, 0);
}

void UserInfo::setZuvuvorSealLevel(int zuvuvor, int slot, int level) {
    if (!sealSlotInside(slot)) return;
    // Creates the seal record on the first level written; the slot is checked before this, so a
    // bad slot leaves no empty record behind.
    ZuvuvorSeal& seal = zuvuvorSeals[zuvuvor];
    seal.zuvuvor = zuvuvor;
    seal.level[static_cast<std::size_t>(slot)] = level;
}

int UserInfo::getZuvuvorSealLevel(int zuvuvor, int slot) const {
    const auto found = zuvuvorSeals.find(zuvuvor);
    if (!sealSlotInside(slot) || found == zuvuvorSeals.end()) return 0;
    return found->second.level[static_cast<std::size_t>(slot)];
}

void UserInfo::setZuvuvorSealFail(int zuvuvor, int slot, int count) {
    // Unlike the level setter, this does not create a record: a fail count for a seal without one
    // is dropped, so the level has to be set first.
    const auto found = zuvuvorSeals.find(zuvuvor);
    if (sealSlotInside(slot) && found != zuvuvorSeals.end())
        found->second.fail[static_cast<std::size_t>(slot)] = count;
}

int UserInfo::getZuvuvorSealFail(int zuvuvor, int slot) const {
    const auto found = zuvuvorSeals.find(zuvuvor);
    if (!sealSlotInside(slot) || found == zuvuvorSeals.end()) return 0;
    return found->second.fail[static_cast<std::size_t>(slot)];
}

float UserInfo::getZuvuvorSealPassiveVal(int zuvuvor, int sealValue, int slot) const {
    if (!GameManager::IsUnlockZazidudi(zuvuvor, slot)) return 0.0f;
    const int level = getZuvuvorSealLevel(zuvuvor, slot);
    // Level 0 means no seal level has been stored or reached, and it gives no bonus, so the value
    // table is asked only for levels from 1 up.
    return level < 1 ? 0.0f : GameManager::GetZazidudiValue(sealValue, level);
}

int UserInfo::getTribeTowerMaxFloor(int tribe) const { return sealStoredOr(tribeTowerMaxFloor, tribe, 0); }

int UserInfo::getTribeTowerState(int tribe, int floor) const {
    const int highest = getTribeTowerMaxFloor(tribe);
    // With a highest cleared floor of 5, floor 6 is next (1), floor 7 is locked (0) and floor 5 is
    // cleared (2). A tribe without progress has floor 1 as next.
    if (floor == highest + 1) return kTowerNextFloor;
    return floor > highest ? kTowerLockedFloor : kTowerClearedFloor;
}

int UserInfo::getTribeTowerNextFloor() const {
    const int lastFloor = GameManager::GetSettingInt(E_SETTING::TRIBE_TOWER);
    // Capped at the last floor from the settings: once that floor is cleared, it is returned again
    // instead of one past the end.
    return std::min(getTribeTowerMaxFloor(getSelectedTribeTower()) + 1, lastFloor);
}

InfoTribeTower* UserInfo::GetCurrentTribeTower() const {
    return GameManager::getInstance().dungeons().GetInfoTribeTower(getSelectedTribeTower(), getTribeTowerDay(),
                                                                   getTribeTowerFloor());
}

int UserInfo::getTribeTowerFreeCount(int tribe) const {
    // A tribe without a stored count still has all its daily free entries, so 0 must be stored
    // explicitly once they are used up.
    return sealStoredOr(tribeTowerFreeCount, tribe,
                        GameManager::GetSettingInt(E_SETTING::SEED_DAILY_ENTRANCE));
}

int UserInfo::getTribeTowerPaidCount(int tribe) const { return sealStoredOr(tribeTowerPaidCount, tribe, 0); }

void UserInfo::clearTribeTowerEnterCount() {
    // Erasing the counts is the reset: free entries then read as the daily setting again, and paid
    // ones as 0.
    tribeTowerFreeCount.clear();
    tribeTowerPaidCount.clear();
}

int UserInfo::getTribeTowerDiedList(int heroId) const { return sealStoredOr(tribeTowerDiedList, heroId, 0); }

bool UserInfo::isDieInTribeTower(int heroId) const { return getTribeTowerDiedList(heroId) == 0; }

void UserInfo::clearTribeTowerDiedList() {
    // Refills the heroes already listed and keeps their keys; emptying the map would make each of
    // them read 0, which isDieInTribeTower takes as dead.
    for (auto& [hero, health] : tribeTowerDiedList) health = kTowerFullHealth;
}

std::vector<std::pair<int, int>> UserInfo::getTribeTowerSlotList(int tribe) const {
    std::vector<std::pair<int, int>> slots;
    for (const InfoUnit* hero : firstHeroesOfTribe(tribe)) {
        const int id = hero->getIdx();
        // An id of 0 or below stands for no stored hero, so it is given full health instead of a
        // lookup that would fall back to 0.
        slots.emplace_back(id, id <= 0 ? kTowerFullHealth : getTribeTowerDiedList(id));
    }
    return slots;
}

void UserInfo::clearTribeTowerSlot() {
    // Tribes are numbered from 1, so the last one, kTribes, is included.
    for (int tribe = 1; tribe <= kTribes; ++tribe) {
        for (const InfoUnit* hero : firstHeroesOfTribe(tribe)) setTribeTowerSlot(hero->getIdx(), 0);
    }
}
