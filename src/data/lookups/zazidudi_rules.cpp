/*
 * Turns seal values, seal levels and game settings into what the game needs to know of a
 * creature's three seals: whether a slot is open, what its level gives, how likely growth is, and
 * which frame and icon to draw. A slot is counted from 0 here and leads through the creature
 * record to a seal value, which in turn picks the growth row; the level comes separately, from the
 * player state. The grade functions build on one another, from level to grade to frame to file
 * name. Nothing is stored, so a changed setting or level shows at the next call.
 */
#include <array>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/player_state.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

// Bounds the slot check, the unlock array and the search in getZazidudiIdx, so these stay in step.
constexpr int kZazidudiSlots = 3;
// In slot order: entry 0 holds the evolution setting for slot 0.
constexpr std::array<E_SETTING, kZazidudiSlots> kZazidudiUnlock = {
    E_SETTING::ZAZIDUDI_UNLOCK_1, E_SETTING::ZAZIDUDI_UNLOCK_2, E_SETTING::ZAZIDUDI_UNLOCK_3};
constexpr const char* kZazidudiNoIcon = "7001_1.png";

// Has to pass before a slot is used as an index into kZazidudiUnlock.
bool zazidudiSlotInside(int slot) { return slot >= 0 && slot < kZazidudiSlots; }

const InfoZuvuvorGroth* zazidudiGrowth(int sealValue) {
    return GameManager::getInstance().growth().GetInfoZuvuvorGroth(sealValue);
}

// Seal values sit in the creature records' seals 1..3.
int sealValueOf(const InfoMonster& zuvuvor, int slot) { return zuvuvor.getSealIdx(slot + 1); }

// A slot outside 0..2 counts as level 0, so the grade functions treat it like an unlevelled seal.
int zazidudiLevel(int zuvuvorId, int slot) {
    return zazidudiSlotInside(slot) ? PlayerState::get().getZuvuvorSealLevel(zuvuvorId, slot) : 0;
}

}  // namespace

bool GameManager::IsUnlockZazidudi(int zuvuvorId, int slot) {
    if (!zazidudiSlotInside(slot)) return false;
    const InfoMonster* zuvuvor = getInstance().characters().GetPlayerZuvuvor(zuvuvorId);
    // A seal value without a growth row keeps the slot locked, whatever the evolution.
    if (zuvuvor == nullptr || zazidudiGrowth(sealValueOf(*zuvuvor, slot)) == nullptr) return false;
    return zuvuvor->getEvolution() >= GetSettingInt(kZazidudiUnlock[static_cast<std::size_t>(slot)]);
}

// Gives the slot counted from 0, as the other functions take it, or -1 for an unknown creature or
// a value it does not carry. If two slots hold the same value, the lower one is returned.
int GameManager::getZazidudiIdx(int zuvuvorId, int sealValue) {
    const InfoMonster* zuvuvor = getInstance().characters().GetZuvuvorInfo(zuvuvorId);
    if (zuvuvor == nullptr) return -1;
    for (int slot = 0; slot < kZazidudiSlots; ++slot) {
        if (sealValueOf(*zuvuvor, slot) == sealValue) return slot;
    }
    return -1;
}

float GameManager::GetZazidudiValue(int sealValue, int level) {
    const InfoZuvuvorGroth* growth = zazidudiGrowth(sealValue);
    if (growth == nullptr || level < 1) return 0.0f;
    // Level 1 gives the bare default, hence level - 1: with a default of 5 and a step of 2, level
    // 4 gives 5 + 2 * 3 = 11.
    return growth->getDefaultValue() + growth->getStatAddValue() * static_cast<float>(level - 1);
}

float GameManager::GetZazidudiGrothProb(int sealValue, int level) {
    const InfoZuvuvorGroth* growth = zazidudiGrowth(sealValue);
    if (growth == nullptr) return 0.0f;
    // Levels 0 and 1 both give the full starting value; the decrease begins at level 2. With 100
    // and a decrease of 10, level 3 gives 80.
    if (level < 1) return growth->getRDefaultValue();
    return growth->getRDefaultValue() - growth->getRDecreaseValue() * static_cast<float>(level - 1);
}

int GameManager::GetZazidudiGrothAddProb(int foodCount) {
    // The settings are fractions; the screens show percent points.
    const int perItem = truncatedInt(GetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP) * 100.0f);
    const int cap = truncatedInt(GetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP_MAX) * 100.0f);
    // Multiplied in 64 bits, so a large food count cannot overflow before the cap is applied. With
    // settings of 0.25 and 0.5, three items make 75, which is cut to 50.
    const long long added = static_cast<long long>(foodCount) * perItem;
    return added > cap ? cap : static_cast<int>(added);
}

int GameManager::GetMaxZazidudiUseBreadCount() {
    const float perItem = GetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP);
    // A zero divisor would give an infinity or NaN, which has no int value.
    if (perItem == 0.0f) return 0;
    return truncatedInt(GetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP_MAX) / perItem);
}

// Grades run from 1 to 4, and each condition is the first level of the next grade: with conditions
// 10 and 20, level 9 is grade 2, level 10 is grade 3 and level 20 is grade 4.
int GameManager::GetZazidudiGrade(int zuvuvorId, int slot) {
    const int level = zazidudiLevel(zuvuvorId, slot);
    if (level <= 0) return 1;
    if (level < GetSettingInt(E_SETTING::ZAZIDUDI_ANI_CONDITION_1)) return 2;
    if (level < GetSettingInt(E_SETTING::ZAZIDUDI_ANI_CONDITION_2)) return 3;
    return 4;
}

// Grades 1, 2, 3 and 4 become frames 1, 1, 2 and 3, so only three frame images are needed.
int GameManager::GetZazidudiFrameGrade(int zuvuvorId, int slot) {
    const int grade = GetZazidudiGrade(zuvuvorId, slot);
    // An unlevelled seal shows the frame of the first grade.
    return grade == 1 ? 1 : grade - 1;
}

std::string GameManager::GetZazidudiGradePath(int zuvuvorId, int slot) {
    return ZubUtils::format("s_ui_%d.png", GetZazidudiFrameGrade(zuvuvorId, slot));
}

std::string GameManager::GetZazidudiIconPath(int first, int second) {
    // Both numbers are needed for a name, as 12 and 3 give 12_3.png; a 0 in either place selects
    // the fixed image.
    if (first == 0 || second == 0) return kZazidudiNoIcon;
    return ZubUtils::format("%d_%d.png", first, second);
}
