/*
 * Turns table rows and grade settings into random added options for a piece. Construction reads
 * the passive rows and the count per grade once; after that the const methods only read them, and
 * the random state lives in the caller's engine. Filling a list asks for the grade's count, then
 * draws weighted rows one at a time until the list is that long.
 */
#include "equipment_option_roll.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::int64_t kOptionRollRelic1 = 5;
constexpr std::int64_t kOptionRollRelic2 = 6;

}  // namespace

EquipmentOptionRoll::EquipmentOptionRoll(const DataFolder& data)
    : passives_(TableRows::load(data, "character_passive_skill")) {
    const TableRows settings = TableRows::load(data, "setting");
    // Grade 1 lands in slot 0 and grade 10 in slot 9; a missing or negative setting becomes 0,
    // meaning no added options.
    for (int grade = 1; grade <= kGradedCounts; ++grade) {
        const std::string key = "equip_suboption_count_grade" + std::to_string(grade);
        counts_[static_cast<std::size_t>(grade - 1)] = std::max<std::int64_t>(settings.setting(key.c_str(), 0), 0);
    }
}

EquipmentOptionRoll::Option EquipmentOptionRoll::roll(std::mt19937& engine) const {
    std::vector<const rapidjson::Value*> rows;
    std::vector<double> weights;
    for (const rapidjson::Value& row : passives_.rows()) {
        const double weight = TableRows::number(row, "prob");
        // A weight that is not a finite positive number would make the draw undefined.
        if (!(weight > 0.0) || !std::isfinite(weight) || TableRows::integer(row, "idx") == 0) continue;
        // Both vectors grow together, so the drawn index fits either.
        rows.push_back(&row);
        weights.push_back(weight);
    }
    if (rows.empty()) return {0, 0.0f};
    // Weights are relative: 1 and 3 give chances of 25% and 75%.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    const rapidjson::Value& row = *rows[pick(engine)];
    const double low = TableRows::number(row, "min");
    const double high = TableRows::number(row, "max");
    const double value = low + (high - low) * std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    return {static_cast<std::int32_t>(TableRows::integer(row, "idx")),
            static_cast<float>(std::round(value * kValueScale) / kValueScale)};
}

std::size_t EquipmentOptionRoll::countFor(std::int32_t grade, std::int64_t mainType) const {
    // The grade check also keeps grade - 1 inside the array.
    if (grade < 1 || grade > kGradedCounts || mainType == kOptionRollRelic1 || mainType == kOptionRollRelic2) return 0;
    return static_cast<std::size_t>(
        std::min<std::int64_t>(counts_[static_cast<std::size_t>(grade - 1)], static_cast<std::int64_t>(kMostOptions)));
}

void EquipmentOptionRoll::fillTo(std::vector<Option>& options, std::int32_t grade, std::int64_t mainType,
                                 std::mt19937& engine) const {
    const std::size_t wanted = countFor(grade, mainType);
    // Draws are independent, so the same idx can appear twice.
    while (options.size() < wanted) {
        const Option rolled = roll(engine);
        // A value that rounds to 0 would be dropped by the game, so it is no option at all.
        if (rolled.first == 0 || rolled.second == 0.0f) return;
        options.push_back(rolled);
    }
}
