#pragma once
#include <cstdint>

// The period of a daily quest ("daily_type").
enum class TODO_QUEST_DAILY_TYPE : std::int32_t { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };

// The event a daily quest counts ("quest_type"), compared in 16 bits.
enum class E_Event_Type : std::uint16_t {};
