#pragma once
#include <cstdint>

// Whether an equipment piece is the first material of an equipment crafting recipe, by the
// numbers screens and the player's switches use.
enum class EQUIP_CORE : std::int32_t {
    NONE = -1,
    MATERIAL = 0,
    // Of grade 5, or of grade 4 and the material of a grade-5 piece that is itself a material.
    HIGH_MATERIAL = 1,
};
