#pragma once
#include <cstdint>

// The popup an event opens with.
enum class E_EVENTPOPUPTYPE : std::int32_t {};
