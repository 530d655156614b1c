#pragma once
#include <string>

namespace skeleton_test {

// The small skeleton every test here plays: "attack" (1 s; "sound" at 0.25 with "swing", "hit" at
// 0.5 with 2, 1.5 and "slash") and "idle" (0.5 s, "blink" at 0); bones root > hip > head > hat;
// slots body, face, weapon; skins "basic" and "gold"; 80 × 120.
inline std::string heroJsonPath() {
    return std::string(ZUB_SOURCE_DIR) + "/tests/platform/skeleton/hero.json";
}
inline constexpr const char* kHeroAtlas = "hero.atlas";

}  // namespace skeleton_test
