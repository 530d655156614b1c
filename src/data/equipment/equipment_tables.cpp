/*
 * Answers the lookups over the loaded equipment, item and crafting tables. Single lookups search a
 * record list by the fields that identify a row, and the plural ones gather every match. Some take
 * a fallback flag that returns the last or first record when nothing matches; the table
 * descriptors pass false so that a missing row stays missing. The records belong to the lists, so
 * callers get pointers to shared data, and results are empty or null until the tables are loaded.
 */
#include "data/equipment/equipment_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/equipment/info_data_chip_gacha.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/skill_tables.h"
#include "toolkit/checked_number.h"

namespace {

constexpr int kHeroClasses = 5;
// Sub types 1 to 5 are the weapons of classes 1 to 5, 6 to 10 their armour.
constexpr int kLastArmourSubType = 10;
// Grades with an option count setting, 1 to 10.
constexpr int kAddOptionGrades = 10;

// Callers that need to know whether a record really exists must ask without the fallback.
Fallback lastIf(bool fallback) { return fallback ? Fallback::Last : Fallback::None; }

}  // namespace

InfoEquip* EquipmentTables::GetEquip(int index) const {
    return equipList.find([index](const InfoEquip& record) { return record.getIndex() == index; });
}

// Options with a probability of 0 are left out, as they can't be drawn. The passives come from the
// skill tables, which must be loaded first.
std::vector<InfoCharacterPassive*> EquipmentTables::GetAvailableEquipOption() const {
    std::vector<InfoCharacterPassive*> options = GameManager::getInstance().skills().GetCharacterPassive().findAll(
        [](const InfoCharacterPassive& passive) { return passive.getProb() > 0.0f; });
    // Highest idx first. Only the returned list of pointers is sorted; the passive table keeps its
    // order.
    std::sort(options.begin(), options.end(), [](const InfoCharacterPassive* a, const InfoCharacterPassive* b) {
        return a->getIdx() > b->getIdx();
    });
    return options;
}

std::vector<InfoEquip*> EquipmentTables::GetEquipByGrade(int grade) const {
    return equipList.findAll([grade](const InfoEquip& record) { return record.getGrade() == grade; });
}

std::vector<InfoEquip*> EquipmentTables::GetEquipByEquipType(int type) const {
    // Only the low byte of the type counts, on both sides: 0x102 and 0x002 both match pieces whose
    // main type ends in 02.
    const int lowByte = type & 0xFF;
    return equipList.findAll(
        [lowByte](const InfoEquip& record) { return (record.getMainType() & 0xFF) == lowByte; });
}

std::vector<InfoEquip*> EquipmentTables::GetEquipByCoreType(EQUIP_CORE core) const {
    return equipList.findAll([core](const InfoEquip& record) { return record.getCoreType() == core; });
}

// A piece matches when the hero class is among those its sub type allows, so pieces open to all
// classes turn up for each class from 1 to 5.
std::vector<InfoEquip*> EquipmentTables::GetEquipByClassType(int heroClass) const {
    return equipList.findAll([heroClass](const InfoEquip& record) {
        const std::vector<int> classes = GetEquipClass(record.getSubType());
        return std::find(classes.begin(), classes.end(), heroClass) != classes.end();
    });
}

std::vector<int> EquipmentTables::GetEquipClass(int subType) {
    // Weapons and armour repeat the classes in the same order: sub type 2 gives (2 - 1) % 5 + 1 =
    // 2, and 7 gives (7 - 1) % 5 + 1 = 2 as well, while 10 gives 5.
    if (subType >= 1 && subType <= kLastArmourSubType) return {(subType - 1) % kHeroClasses + 1};
    // Any other sub type, including 0 and negative numbers, is open to every class.
    return {1, 2, 3, 4, 5};
}

int EquipmentTables::GetEquipAddOption(int grade) {
    // Outside this range there is no setting to read. The 0 also lets IsEquipAddOption ask for the
    // grade below 1.
    if (grade < 1 || grade > kAddOptionGrades) return 0;
    // The ten settings must stay consecutive in E_SETTING, since the grade is an offset from the
    // first: grade 3 reads first + 2.
    const int first = static_cast<int>(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE1);
    return GameManager::GetSettingInt(static_cast<E_SETTING>(first + grade - 1));
}

// Relics carry no additional options whatever their grade, and no piece at all counts the same
// way.
int EquipmentTables::GetEquipAddOption(const InfoEquip* piece) {
    if (piece == nullptr || piece->isRelic()) return 0;
    return GetEquipAddOption(piece->getGrade());
}

// True for a grade that adds an option over the one below. With counts 0, 0, 1, 1, 2 for grades 1
// to 5, it holds for 3 and 5. Grade 1 is compared with 0.
bool EquipmentTables::IsEquipAddOption(int grade) {
    return GetEquipAddOption(grade) > GetEquipAddOption(grade - 1);
}

InfoEquipGrade* EquipmentTables::GetEquipGrade(int grade, bool fallback) const {
    const int key = std::max(grade, 1);
    return equipGradeList.find([key](const InfoEquipGrade& record) { return record.getGrade() == key; },
                               lastIf(fallback));
}

// The number of records stands for the highest grade, which holds as long as the table lists
// grades from 1 without gaps.
int EquipmentTables::GetEquipGradeMax() const { return static_cast<int>(equipGradeList.size()); }

// Level 0 is a valid key here, unlike in the grade and drop lookups, which start at 1. With the
// fallback, a level past the table's end gets the last record.
InfoEquipReinforce* EquipmentTables::GetEquipReinforce(int level, bool fallback) const {
    const int key = std::max(level, 0);
    return equipReinforceList.find(
        [key](const InfoEquipReinforce& record) { return record.getReinforceLevel() == key; },
        lastIf(fallback));
}

int EquipmentTables::GetEquipReinforceMax() const {
    // The setting converts as an unsigned count: a negative one would be no limit at all, so it
    // is taken as 0 rather than wrapped.
    const std::uint64_t cap = checked_number::clampedValue<std::uint32_t>(
        GameManager::GetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT));
    // The smaller of the two wins: 20 records with a limit of 15 give 15, and 20 records with a
    // limit of 30 give 20.
    return checked_number::clampedValue<int>(std::min<std::uint64_t>(equipReinforceList.size(), cap));
}

InfoEquipDrop* EquipmentTables::GetEquipDrop(int index, bool fallback) const {
    const int key = std::max(index, 1);
    return equipDropList.find([key](const InfoEquipDrop& record) { return record.getIndex() == key; },
                              lastIf(fallback));
}

// Both fields must match and there is no fallback, so the loader can use this to tell a new row
// from one it already has.
InfoEquipExp* EquipmentTables::GetInfoEquipExp(int typeMain, int grade) const {
    return equipExpList.find([typeMain, grade](const InfoEquipExp& record) {
        return record.getTypeMain() == typeMain && record.getGrade() == grade;
    });
}

InfoEquipChangeEssence* EquipmentTables::GetInfoEquipChangeEssence(int typeMain, int grade) const {
    return equipChangeEssenceList.find([typeMain, grade](const InfoEquipChangeEssence& record) {
        return record.getTypeMain() == typeMain && record.getGrade() == grade;
    });
}

InfoEquipDataChip* EquipmentTables::GetInfoEquipDataChip(int index) const {
    return equipDataChipList.find(
        [index](const InfoEquipDataChip& record) { return record.getIdx() == index; });
}

// Falls back to the first record, not the last as the grade, reinforce and drop lookups do.
InfoDataChipGacha* EquipmentTables::GetInfoDataChipGacha(int index, bool fallback) const {
    return dataChipGachaList.find(
        [index](const InfoDataChipGacha& record) { return record.getIdx() == index; },
        fallback ? Fallback::First : Fallback::None);
}

InfoItem* EquipmentTables::GetItemInfo(int index) const {
    return itemList.find([index](const InfoItem& record) { return record.getIdx() == index; });
}

std::vector<InfoItem*> EquipmentTables::GetItemInfo(E_ITEMTYPE type) const {
    const int kind = static_cast<int>(type);
    return itemList.findAll([kind](const InfoItem& record) { return record.getType() == kind; });
}

// An unknown item counts as 0, so callers need no null check.
unsigned int EquipmentTables::GetItemCount(int index) const {
    const InfoItem* item = GetItemInfo(index);
    return item != nullptr ? item->getCount() : 0;
}

InfoMaking* EquipmentTables::GetMakingItem(int resultIdx) const {
    return makingItemList.find(
        [resultIdx](const InfoMaking& record) { return record.getResultIdx() == resultIdx; });
}

// Several item recipes can share a result, so the first material tells them apart. Material slots
// are numbered from 1.
InfoMaking* EquipmentTables::GetMakingItem(int resultIdx, int firstMaterial) const {
    return makingItemList.find([resultIdx, firstMaterial](const InfoMaking& record) {
        return record.getResultIdx() == resultIdx && record.getMaterialIdx(1) == firstMaterial;
    });
}

std::vector<InfoMaking*> EquipmentTables::GetMakingItemList(int resultIdx) const {
    return makingItemList.findAll(
        [resultIdx](const InfoMaking& record) { return record.getResultIdx() == resultIdx; });
}

std::vector<InfoMaking*> EquipmentTables::GetMakingItemFromMakingType(int type) const {
    return makingItemList.findAll(
        [type](const InfoMaking& record) { return record.getMakingType() == type; });
}

InfoMaking* EquipmentTables::GetMakingEquip(int resultIdx) const {
    return makingEquipList.find(
        [resultIdx](const InfoMaking& record) { return record.getResultIdx() == resultIdx; });
}

// The first material matters only for item recipes; an equipment recipe is found by its result
// alone, and firstMaterial is then ignored.
InfoMaking* EquipmentTables::GetMakingRecipe(int makingType, int resultIdx, int firstMaterial) const {
    return InfoMaking::isItemMaking(makingType) ? GetMakingItem(resultIdx, firstMaterial) : GetMakingEquip(resultIdx);
}

std::vector<InfoMaking*> EquipmentTables::GetMakingEquipFromMakingType(int type) const {
    return makingEquipList.findAll(
        [type](const InfoMaking& record) { return record.getMakingType() == type; });
}

// Searches the equipment recipes backwards, from the first material to the piece it makes. Returns
// 0 when no recipe starts with that material.
int EquipmentTables::GetMakingEquipIdx(int firstMaterial) const {
    const InfoMaking* recipe = makingEquipList.find(
        [firstMaterial](const InfoMaking& record) { return record.getMaterialIdx(1) == firstMaterial; });
    return recipe != nullptr ? recipe->getResultIdx() : 0;
}

// Upgrade recipes have their own list, in which one result may appear once per grade, so both are
// needed.
InfoMaking* EquipmentTables::GetMakingEquipUpgrade(int resultIdx, int grade) const {
    return makingEquipUpgradeList.find([resultIdx, grade](const InfoMaking& record) {
        return record.getResultIdx() == resultIdx && record.getGrade() == grade;
    });
}

// ownedPieces is a callback that may not be set; the list is then empty, as for a player who owns
// no such piece.
std::vector<InfoEquip*> EquipmentTables::GetOwnedPieces(int index) const {
    return ownedPieces ? ownedPieces(index) : std::vector<InfoEquip*>{};
}

// A typeMain of 0 means any main type: (5, 0) returns all grade 5 chips, (5, 2) only those of main
// type 2. The grade has no such wildcard.
platform::RefVector<InfoEquipDataChip> EquipmentTables::GetInfoEquipDataChipGrade(int grade, int typeMain) const {
    return equipDataChipList.findAllRetained([grade, typeMain](const InfoEquipDataChip& record) {
        return record.getGrade() == grade && (typeMain == 0 || record.getTypeMain() == typeMain);
    });
}
