#pragma once
#include <cstdint>

// One cell of an arena formation: the grid cell (1..49) and the team slot standing on it, 0 for
// an empty cell.
struct StructArenaLocation {
    std::int32_t location = 0;
    std::int32_t slot = 0;

    // The cell's column and row on the placement grid, whose columns are as tall as the
    // "arena_place_count_y" setting says. 0 and 0 while the setting is not above 0.
    int getX() const;
    int getY() const;

    bool operator==(const StructArenaLocation&) const = default;
};
