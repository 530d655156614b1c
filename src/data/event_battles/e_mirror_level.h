#pragma once

// The four difficulties of the mirror map, 0 to 3.
enum MIRROR_LEVEL : int {
    MIRROR_LEVEL_0 = 0,
    MIRROR_LEVEL_1 = 1,
    MIRROR_LEVEL_2 = 2,
    MIRROR_LEVEL_3 = 3,
};

inline constexpr int kMirrorLevels = 4;
