/*
 * Turns a piece's stored base numbers into the values shown and compared: main value, stats,
 * options, sell price and class score. Main value and stats multiply the base by separate grade,
 * rare and reinforce factors, whose increments come from the game settings. A caller can preview
 * another grade, reinforce or rare level through NextValueType without changing the piece. Results
 * are computed on each call, and bad slots, bad stat numbers or missing rows give 0.
 */
#include <cmath>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The setting of `number` within a numbered run of settings that starts at `first`, or 0 when
// `number` is outside first..last.
float settingInRun(E_SETTING firstSetting, int first, int last, int number) {
    // Keeps the sum below from running into unrelated settings next to the run.
    if (number < first || number > last) return 0.0f;
    return GameManager::GetSettingValue(
        static_cast<E_SETTING>(static_cast<int>(firstSetting) + number - first));
}

// Grade 7 reads the run's first setting and grade 9 the one two places on; grades below 7 or above
// 15 add nothing.
float equipGradeIncrement(int grade) {
    return settingInRun(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 7, 15, grade);
}

float relicGradeIncrement(int grade) {
    return settingInRun(E_SETTING::RELIC_GRADE_INCREMENT12, 12, 15, grade);
}

float rareIncrement(int rare) { return settingInRun(E_SETTING::EQUIP_RARE_INCREMENT1, 1, 5, rare); }

// Grows linearly: with a setting of 0.1, level 5 gives 1.5 and level 0 gives 1.
float reinforceFactor(int reinforce) {
    return 1.0f +
           GameManager::GetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT) * static_cast<float>(reinforce);
}

bool isRelicSubType(int subType) { return subType == 13 || subType == 14; }

constexpr int kRelicBaseGrade = 11;

}  // namespace

// Replaces at most one level. For a piece at grade 8, reinforce 3, rare 1, GRADE with value 9
// gives 9, 3, 1; CURRENT ignores the value.
InfoEquip::Levels InfoEquip::levelsFor(NextValueType type, int value) const {
    Levels levels{grade, reinforceLevel, rareLevel};
    if (type == NextValueType::GRADE) levels.grade = value;
    if (type == NextValueType::REINFORCE) levels.reinforce = value;
    if (type == NextValueType::RARE) levels.rare = value;
    return levels;
}

std::string InfoEquip::getName() const { return Language::Lang(nameKey.c_str()); }

// Tests the piece's own grade, not a previewed one.
float InfoEquip::getStatData(int n) const { return grade >= statStartGrade ? getPureStatData(n) : 0.0f; }

float InfoEquip::getStatValue(int n, NextValueType type, int value) const {
    if (n < 1 || n > kStats) return 0.0f;
    float base = getStatData(n);
    const Levels levels = levelsFor(type, value);
    float gradeFactor = 0.0f;
    if (isRelicSubType(subType)) {
        // At the relics' first grade the stats count even below the start grade.
        if (levels.grade == kRelicBaseGrade) base = getPureStatData(n);
        gradeFactor = relicGradeIncrement(levels.grade);
    } else {
        gradeFactor = equipGradeIncrement(levels.grade);
    }
    // The factors multiply rather than add: base 100 with increments 0.2 and 0.1 and reinforce
    // factor 1.5 gives 100 * 1.2 * 1.1 * 1.5 = 198.
    return base * (1.0f + gradeFactor) * (1.0f + rareIncrement(levels.rare)) *
           reinforceFactor(levels.reinforce);
}

// Uses the equipment grade run for relics too, unlike getStatValue.
float InfoEquip::getMainValue(NextValueType type, int value) const {
    const Levels levels = levelsFor(type, value);
    return mainValue * (1.0f + equipGradeIncrement(levels.grade)) * (1.0f + rareIncrement(levels.rare)) *
           reinforceFactor(levels.reinforce);
}

// A grade of 0 means the piece's own. Slots 0 and 1 follow the grade from kFirstOptionGrade on,
// unless isAddOption says otherwise; the remaining cases read the slot's stored value.
float InfoEquip::getOptionValue(int slot, int grade_) const {
    if (slot < 0 || slot >= kOptionSlots) return 0.0f;
    const int at = grade_ == 0 ? grade : grade_;
    if (slot <= 1 && at >= kFirstOptionGrade && !isAddOption(slot)) {
        const int last = kFirstOptionGrade + kOptionGrades - 1;
        // Grades past the last column use the last one, which keeps the index inside the array.
        const int clamped = at > last ? last : at;
        return getOptionGradeValues(slot)[static_cast<std::size_t>(clamped - kFirstOptionGrade)];
    }
    return getOptionSlotValue(slot);
}

// Slots of the same kind add up, so 3 and 5 give 8.
float InfoEquip::getOptionValueOfKind(int kind, int grade_) const {
    float sum = 0.0f;
    for (int slot = 0; slot < kOptionSlots; ++slot) {
        if (getOptionKind(slot) == kind) sum += getOptionValue(slot, grade_);
    }
    return sum;
}

int InfoEquip::getSellPrice() const {
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    const InfoEquipGrade* gradeRow = tables.GetEquipGrade(grade, true);
    const InfoEquipReinforce* reinforceRow = tables.GetEquipReinforce(reinforceLevel, true);
    if (gradeRow == nullptr || reinforceRow == nullptr) return 0;
    const auto price = static_cast<float>(gradeRow->getPrice());
    // A price of 200 with factor 0.5 sells for 300.
    return truncatedInt(price + price * reinforceRow->getPriceFactor());
}

float InfoEquip::getPoint(int heroClass) const {
    float point = getMainValue(NextValueType::CURRENT, 0);
    if ((subType == 11 || subType == 12) && heroClass >= 1 && heroClass <= 5) {
        // Accessories add the stat the class relies on.
        const int stat = heroClass == 1 ? 1 : (heroClass <= 3 ? 2 : 3);
        // The weight brings small stats up to the main value's scale: a stat of 0.02 adds 1 point.
        point += 50.0f * getStatValue(stat, NextValueType::CURRENT, 0);
    }
    return point;
}

// A high of 0 means a single value, not a range. A negative low gives an empty text without even
// the prefix.
std::string InfoEquip::getStatValueString(const std::string& prefix, float low, float high) const {
    if (low < 0.0f) return {};
    std::string text;
    if (isRelicSubType(subType)) {
        // Relic stats are fractions: 0.125 and 0.25 print as "12.50% ~ 25.00%".
        text = high == 0.0f ? ZubUtils::format("%.2f%%", low * 100.0f)
                            : ZubUtils::format("%.2f%% ~ %.2f%%", low * 100.0f, high * 100.0f);
    } else {
        text = high == 0.0f ? ZubUtils::format("%d", truncatedInt(low))
                            : ZubUtils::format("%d ~ %d", truncatedInt(low), truncatedInt(high));
    }
    return prefix + text;
}
