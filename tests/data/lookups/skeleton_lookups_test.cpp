/*
 * Checks that a skeleton loaded through the manager outlives its source: the file exists just
 * inside the inner scope, and the same pointer must come back once that scope has ended and the
 * tables were reset.
 */
#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/box_skeleton.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using SkeletonLookupsTest = support::PlatformTest;

TEST_F(SkeletonLookupsTest, BoxEffectIsReadOnceAndKept) {
    GameManager& manager = GameManager::getInstance();
    platform::SkeletonData* box = nullptr;
    {
        testing_support::ResourceDir resources;
        resources.write("res/ui/effect/box.json", testing_support::kBoxSkeleton);
        box = manager.GetBoxOpenPieceSpineData();
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->findAnimation("wait_pick"), nullptr);
    }
    // Its file is gone, and the table reset leaves it too.
    GameManager::InitAllData();
    EXPECT_EQ(manager.GetBoxOpenPieceSpineData(), box);
}

}  // namespace
