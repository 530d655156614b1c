#pragma once
#include <string_view>

// The counter kind under which a player's remaining buff seconds are kept, one key per buff (1 to
// 3): the buff items and the gem-bought buff add to it.
inline constexpr std::string_view kBuffSecondsCounter = "buff_seconds";
