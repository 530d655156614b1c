#pragma once
#include <cstdint>
#include <string>

// What a row of the list filter tests.
enum E_FILTER_TYPE : std::int32_t {
    FILTER_TYPE_GRADE = 0,
    // 0 is levels 0..5, n levels 5n+1..5n+5.
    FILTER_TYPE_EVOLUTION_RANGE = 1,
    FILTER_TYPE_REINFORCE = 2,
    // 0 is levels 0..50, n levels 50n+1..50n+50.
    FILTER_TYPE_LEVEL_RANGE = 3,
    FILTER_TYPE_TRIBE = 4,
    FILTER_TYPE_CLASS = 5,
    FILTER_TYPE_RARITY = 6,
    // Equipment 1..6 (5 and 6 relics), data chips 0..6.
    FILTER_TYPE_EQUIP_TYPE = 7,
    // -1 no core, 0 and 1 the two core kinds.
    FILTER_TYPE_CORE = 8,
};

// How a record's value x is compared with a row's value.
enum E_FILTER_CONDITION : std::int32_t {
    FILTER_CONDITION_EQUAL = 0,
    FILTER_CONDITION_GREATER = 1,
    FILTER_CONDITION_LESS = 2,
    FILTER_CONDITION_AT_LEAST = 3,
    FILTER_CONDITION_AT_MOST = 4,
};

// The kind of a filter popup: the list it narrows.
enum E_FILFTER : std::int32_t {
    FILFTER_EQUIPMENT = 0,
    FILFTER_UNIT = 1,
    FILFTER_SUPPORTER = 2,
    FILFTER_ZUVUVOR = 3,
    FILFTER_DATACHIP = 4,
};

// One condition row of the list filter, a plain value.
struct FilterData {
    // A blank cell completing the last grid row.
    static constexpr std::int32_t kBlankValue = -255;

    // The cell's label; a core section's icon path.
    std::string text;
    E_FILTER_TYPE type = FILTER_TYPE_GRADE;
    E_FILTER_CONDITION condition = FILTER_CONDITION_EQUAL;
    std::int32_t value = 0;
    bool checked = false;

    bool isBlank() const { return value == kBlankValue; }
    bool operator==(const FilterData&) const = default;
};
