/*
 * Maps game values to numbers, colours and equipment slots by small fixed tables and ranges. Slots
 * run 1 to 5 for weapons and 6 to 10 for armour, one per class, then 11 to 14 for accessories; the
 * slot and class functions both rely on that layout. Out-of-range input gives 0, a fallback value
 * or, for class checks, permission.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/game_manager.h"
#include "data/records/info_equip.h"

namespace {

// Tribes of world areas 1..7; the same pairs read the other way give the area of a tribe.
constexpr std::array<int, 7> kAreaTribes = {1, 6, 3, 4, 5, 2, 7};

constexpr platform::Color3B kActiveSkillColour{255, 106, 73};
constexpr platform::Color3B kPassiveSkillColour{172, 244, 88};
constexpr platform::Color3B kPlainTextColour{247, 245, 235};
constexpr platform::Color3B kHardFightColour{255, 106, 73};

constexpr int kWeaponKind = 1;
constexpr int kArmorKind = 2;
constexpr int kArmorSlots = 5;  // armour slots follow the five weapon slots
constexpr int kFirstAccessorySlot = 11;

}  // namespace

int GameManager::GetCharacterTribeField(int area) {
    // Area 2 gives tribe 6 and area 6 gives tribe 2; the other five areas share their tribe's
    // number.
    return area >= 1 && area <= 7 ? kAreaTribes[static_cast<std::size_t>(area - 1)] : 0;
}

int GameManager::GetCharactetTribeFieldArea(int tribe) {
    // Searches the same table backwards, so the tribes in it must stay distinct for both
    // directions to agree.
    for (std::size_t i = 0; i < kAreaTribes.size(); ++i)
        if (kAreaTribes[i] == tribe) return static_cast<int>(i) + 1;
    return 0;
}

float GameManager::GetShadowScale(int size) {
    switch (size) {
        case 1:
            return 1.0f;
        case 2:
            return 1.8f;
        case 3:
            return 2.5f;
        // Every size outside 1 to 3, 0 included, gets the largest shadow.
        default:
            return 3.5f;
    }
}

platform::Color3B GameManager::GetCharacterSkillTypeColor(E_CHARACTER_SKILL slot) {
    const int n = static_cast<int>(slot);
    return n >= 1 && n <= 3 ? kActiveSkillColour : kPassiveSkillColour;
}

platform::Color3B GameManager::GetPetSkillTypeColor(E_PET_SKILL slot) {
    return slot == E_PET_SKILL::SKILL1 ? kActiveSkillColour : kPassiveSkillColour;
}

platform::Color3B GameManager::GetCharacterSizeColor(int size) {
    return size >= 1 && size <= 3 ? kPlainTextColour : platform::Color3B{245, 165, 254};
}

platform::Color3B GameManager::GetEquipColor(int grade) {
    switch (grade) {
        case 1:
            return kPlainTextColour;
        case 2:
            return {191, 243, 51};
        case 3:
            return {109, 196, 251};
        case 4:
            return {229, 164, 253};
        case 5:
            return {244, 155, 60};
        default:
            return {255, 255, 255};
    }
}

platform::Color3B GameManager::GetBattleDifficultyColor(int a, int b) {
    // With a at 100, a b of 130 is hard, 70 is green and 100 is plain. The factors are doubles, so
    // small powers are not rounded to whole numbers first.
    if (a * 1.2 < b) return kHardFightColour;
    if (a * 0.8 > b) return {0, 255, 0};
    return kPlainTextColour;
}

int GameManager::GetEquipmentIndex(int kind, int classType) {
    const bool classed = classType >= 1 && classType <= 5;
    if (kind == kWeaponKind) return classed ? classType : 0;
    // Class 2 armour goes to slot 7, while an unknown class has no slot and gives 0.
    if (kind == kArmorKind) return classed ? classType + kArmorSlots : 0;
    // Accessories ignore the class: kind 3 takes slot 11 and kind 6 slot 14.
    if (kind >= 3 && kind <= 6) return kFirstAccessorySlot + kind - 3;
    return 0;
}

bool GameManager::IsEquipClassEnable(int slot, int classType) {
    // Accessories, and any number that is no weapon or armour slot, are open to every class.
    if (slot < 1 || slot > 10) return true;
    // Undoes the armour offset, so slots 2 and 7 both belong to class 2.
    const int slotClass = slot > kArmorSlots ? slot - kArmorSlots : slot;
    return classType == 0 || classType == slotClass;
}

InfoEquip* GameManager::GetRecvDataEquipmentInfo(const std::vector<InfoEquip*>& pieces,
                                                 std::uint32_t uniqueIdx) {
    // The returned pointer is the list's own entry, not a copy; null entries are skipped.
    for (InfoEquip* piece : pieces)
        if (piece != nullptr && piece->getUniqueId() == uniqueIdx) return piece;
    return nullptr;
}
