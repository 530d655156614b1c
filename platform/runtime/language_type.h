#pragma once

namespace platform {

// Device languages in the engine's numbering; the gaps are languages the game does not ship.
enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE_TRADITIONAL = 1,
    CHINESE_SIMPLIFIED = 2,
    FRENCH = 4,
    GERMAN = 6,
    SPANISH = 7,
    KOREAN = 10,
    JAPANESE = 11,
};

}  // namespace platform
