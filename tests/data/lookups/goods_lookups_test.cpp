/*
 * Checks the icon path chosen for a currency and size, with no tables involved.
 */
#include <gtest/gtest.h>

#include "data/game_manager.h"

namespace {

// Small icons take "_s" before the extension. UNUSED shares the gold icon, while NONE and the
// value 5 give an empty path; for 5 this holds even with small set, so no lone suffix appears.
TEST(GoodsLookupsTest, IconPathBySizeAndCurrency) {
    const struct {
        E_GOODS goods;
        bool small;
        const char* path;
    } cases[] = {
        {E_GOODS::UNUSED, false, "res/icon/goods/gold.png"},
        {E_GOODS::GOLD, false, "res/icon/goods/gold.png"},
        {E_GOODS::GOLD, true, "res/icon/goods/gold_s.png"},
        {E_GOODS::GEM, false, "res/icon/goods/crystal.png"},
        {E_GOODS::ARENA_BADGE, true, "res/icon/goods/arena_badge_s.png"},
        {E_GOODS::ARENA_TICKET, false, "res/icon/goods/arena_ticket.png"},
        {E_GOODS::NONE, false, ""},
        {static_cast<E_GOODS>(5), true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::GetGoodsIconPath(c.goods, c.small), c.path)
            << static_cast<int>(c.goods) << (c.small ? " small" : "");
    }
}

}  // namespace
