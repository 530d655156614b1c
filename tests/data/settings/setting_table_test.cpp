#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

// The settings are no records: the kit's "record" is the data manager once the row's slot holds
// the row's value.
TEST(SettingTableTest, LoaderKit) {
    loader_kit::checkTable<GameManager>({
        "setting",
        {{"idx", "\"boss_respawn_gem\""}, {"value", "12.5"}},
        [](GameManager& manager) {
            return GameManager::GetSettingValue(E_SETTING::BOSS_RESPAWN_GEM) == 12.5f ? &manager : nullptr;
        },
        [](const GameManager&) {},
    });
}

}  // namespace
