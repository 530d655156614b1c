#include <gtest/gtest.h>

#include <string>

#include "data/loader_kit.h"
#include "state/user_info.h"

namespace {

// A loaded ad-draw slot reaches the player's flags once the main thread runs what the load posted.
TEST(UserInfoAdsDrawTest, LoadedSlotsAreOfferedToThePlayer) {
    UserInfo& user = UserInfo::getInstance();
    loader_kit::reset();
    user.clearAdsDrawRewardTaken();
    for (int idx : {2, 4}) {
        ASSERT_TRUE(loader_kit::loadRow(
            "event_ads_draw_reward", false,
            R"({"idx": )" + std::to_string(idx) + R"(, "reward_type": 1, "reward_idx": 2, "reward_count": 50})"));
    }
    EXPECT_FALSE(user.getAdsDrawRewardTaken(1));
    loader_kit::drain();
    EXPECT_FALSE(user.getAdsDrawRewardTaken(0));
    EXPECT_TRUE(user.getAdsDrawRewardTaken(1));
    EXPECT_FALSE(user.getAdsDrawRewardTaken(2));
    user.clearAdsDrawRewardTaken();
    loader_kit::reset();
}

}  // namespace
