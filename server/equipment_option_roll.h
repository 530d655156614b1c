#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "data_folder.h"
#include "table_rows.h"

// The added options of owned pieces as the local server rolls them. A candidate comes from the
// "character_passive_skill" rows of positive "prob", drawn by those weights, its value uniform
// between the row's "min" and "max" and kept to millionths; how many a piece carries follows the
// settings "equip_suboption_count_grade1" to "equip_suboption_count_grade10".
class EquipmentOptionRoll {
public:
    using Option = std::pair<std::int32_t, float>;
    static constexpr std::size_t kMostOptions = 6;
    static constexpr double kValueScale = 1000000.0;

    EquipmentOptionRoll() = default;
    explicit EquipmentOptionRoll(const DataFolder& data);

    // (0, 0) when no row can be rolled.
    Option roll(std::mt19937& engine) const;
    // The added options a piece of the grade carries: 0 outside grades 1 to 10 and for a relic
    // (main type 5 or 6).
    std::size_t countFor(std::int32_t grade, std::int64_t mainType) const;
    // Rolls options onto the list until it holds as many as the grade carries (never more than six);
    // the options it held stay as they are.
    void fillTo(std::vector<Option>& options, std::int32_t grade, std::int64_t mainType, std::mt19937& engine) const;

private:
    static constexpr int kGradedCounts = 10;
    TableRows passives_;
    std::array<std::int64_t, kGradedCounts> counts_{};
};
