#pragma once
#include <gtest/gtest.h>

#include "platform/render/sprite_frame_cache.h"
#include "support/resource_dir.h"

namespace cell_test {

// The cells' sprite frames in one small sheet: the star row's stars (24 × 28) and holes, the seal
// frame and a seal icon, class badges, hero and pet icons, an effect icon and the gauge pictures.
inline void addCellSheet(const testing_support::ResourceDir& resources) {
    resources.writePng("ui/cells.png", 512, 128);
    resources.write("ui/cells.json", R"({"frames": {
        "equip_icon_star_0.png": {"rect": [0, 0, 24, 28]},
        "equip_icon_star_1.png": {"rect": [24, 0, 24, 28]},
        "equip_icon_star_2.png": {"rect": [48, 0, 24, 28]},
        "equip_icon_star_3.png": {"rect": [72, 0, 24, 28]},
        "equip_icon_star_4.png": {"rect": [96, 0, 24, 28]},
        "equip_icon_star_hole_0.png": {"rect": [120, 0, 24, 28]},
        "equip_icon_star_hole_1.png": {"rect": [144, 0, 24, 28]},
        "equip_icon_star_hole_2.png": {"rect": [168, 0, 24, 28]},
        "s_ui_1.png": {"rect": [192, 0, 60, 60]},
        "7005_2.png": {"rect": [252, 0, 30, 30]},
        "i_class_1.png": {"rect": [282, 0, 20, 22]},
        "i_class_3.png": {"rect": [302, 0, 20, 22]},
        "ui0_s.png": {"rect": [322, 0, 30, 30]},
        "ui1_s.png": {"rect": [352, 0, 30, 30]},
        "000.png": {"rect": [382, 0, 10, 10]},
        "gauge.png": {"rect": [392, 0, 20, 40]},
        "gauge_1.png": {"rect": [412, 0, 60, 70]}
    }})");
    ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/cells.json"));
}

}  // namespace cell_test
