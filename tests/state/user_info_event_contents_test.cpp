/*
 * Checks the state kept for several event contents: mirror map rewards and fought tiles, Indiana
 * tile flags, and Halloween stage, scores and draw count. The mirror reward check is a static
 * function over the lists it is given, and the last chosen positions and stage start from defaults
 * on a fresh device store. The rest lives in the UserInfo singleton, so those tests clear or
 * restore what they touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/event_battles/info_mirror_map_reward.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

// Owns the reference each reward is created with and releases it in the destructor; the reward
// check only borrows the pointers.
struct MirrorRewards {
    explicit MirrorRewards(std::initializer_list<std::pair<int, int>> indexAndPoint) {
        for (const auto& [idx, point] : indexAndPoint) {
            auto* reward = new InfoMirrorMapReward();
            reward->setIdx(idx);
            reward->setPoint(point);
            list.push_back(reward);
        }
    }
    ~MirrorRewards() {
        for (InfoMirrorMapReward* reward : list) reward->release();
    }
    std::vector<InfoMirrorMapReward*> list;
};

TEST(UserInfoEventContentsTest, MirrorRewardWalkStopsAtTheFirstUntakenRewardWithinThePoints) {
    const MirrorRewards rewards{{1, 10}, {2, 20}, {3, 30}};
    // The walk goes in list order and compares inclusively, so 10 points are enough for reward 1.
    // With {2} received and 15 points, reward 1 is still untaken and within reach, which makes the
    // answer true even though a later reward is taken.
    const struct {
        std::vector<int> received;
        int points;
        bool takeable;
    } cases[] = {
        {{1}, 25, true},      // reward 2 is within the points and not taken
        {{1, 2}, 25, false},  // reward 3 is past the points
        {{}, 5, false},      {{}, 10, true}, {{1, 2, 3}, 40, false}, {{2}, 15, true},  // reward 1 not taken
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserInfo::canGetMirrorMapReward(rewards.list, c.received, c.points), c.takeable)
            << c.received.size() << " taken, " << c.points << " points";
    }
    EXPECT_FALSE(UserInfo::canGetMirrorMapReward(std::vector<InfoMirrorMapReward*>{}, {}, 100));
}

TEST(UserInfoEventContentsTest, DeviceKeptChoicesStartAtTheirDefaultsAndKeepWhatWasSet) {
    testing_support::WritableDir writable;
    EXPECT_EQ(UserInfo::getLastEnterMirrorMap(2), platform::Vec2(20, 20));
    EXPECT_EQ(UserInfo::getSelectHalloweenDungeonStage(), 1);
    UserInfo::setLastEnterMirrorMap(2, 7, 9);
    UserInfo::setSelectHalloweenDungeonStage(4);
    EXPECT_EQ(UserInfo::getLastEnterMirrorMap(2), platform::Vec2(7, 9));
    // The position is kept per number passed in, so setting 2 leaves 1 at the default.
    EXPECT_EQ(UserInfo::getLastEnterMirrorMap(1), platform::Vec2(20, 20));
    EXPECT_EQ(UserInfo::getSelectHalloweenDungeonStage(), 4);
}

TEST(UserInfoEventContentsTest, FoughtTilesAreCutBackToAChosenTile) {
    UserInfo& info = UserInfo::getInstance();
    // The list belongs to the singleton, so it starts cleared to make the indices below match the
    // loop counter.
    info.mirrorMapBattleXY.clear();
    for (int n = 0; n < 5; ++n) info.pushMirrorMapBattleXY(n, 10 + n);
    EXPECT_EQ(info.getIdxInMirrorMapBattleXY(2, 12), 2);
    // Both coordinates must match: tile (2, 12) exists, but (2, 13) does not.
    EXPECT_EQ(info.getIdxInMirrorMapBattleXY(2, 13), -1);

    // Five entries have indices 0 to 4, so 5 and -1 are out of range and remove nothing.
    EXPECT_TRUE(info.removeAllMirrorMapBattleXYAfterIdx(5).empty());
    EXPECT_TRUE(info.removeAllMirrorMapBattleXYAfterIdx(-1).empty());
    EXPECT_EQ(info.getMirrorMapBattleXYTotalCount(), 5);
    // The chosen entry is removed as well: index 3 cuts entries 3 and 4, returns them in order and
    // leaves three.
    const std::vector<platform::Vec2> cut = info.removeAllMirrorMapBattleXYAfterIdx(3);
    EXPECT_EQ(cut, (std::vector<platform::Vec2>{{3, 13}, {4, 14}}));
    EXPECT_EQ(info.getMirrorMapBattleXYTotalCount(), 3);
    info.mirrorMapBattleXY.clear();
}

TEST(UserInfoEventContentsTest, IndianaFlagsAreIndependentAndOnlyTheBoardsTilesAreKept) {
    UserInfo& info = UserInfo::getInstance();
    info.setIndianaTileUnlocked(24, true);
    // Tile 24 is the last one, so writes to -1 and 25 are ignored and reading them gives false.
    info.setIndianaTileCleared(-1, true);
    info.setIndianaTileCleared(25, true);
    EXPECT_TRUE(info.getIndianaTileUnlocked(24));
    EXPECT_FALSE(info.getIndianaTileCleared(24));
    EXPECT_FALSE(info.getIndianaTileOpened(24));
    EXPECT_FALSE(info.getIndianaTileClosed(24));
    EXPECT_FALSE(info.getIndianaTileCleared(25));
    EXPECT_FALSE(info.getIndianaTileCleared(-1));
    // Stops short of tile 24, which was unlocked above, to show that no other tile changed with
    // it.
    for (int tile = 0; tile < UserInfo::kIndianaTiles - 1; ++tile)
        EXPECT_FALSE(info.getIndianaTileUnlocked(tile));
    info.setIndianaTileUnlocked(24, false);
}

TEST(UserInfoEventContentsTest, HalloweenScoresAndDrawCount) {
    UserInfo& info = UserInfo::getInstance();
    info.initHalloweenDungeonScore();
    EXPECT_EQ(info.getHalloweenDungeonWaveAndScore(3), (std::pair<int, int>{0, 0}));
    info.setHalloweenDungeonWaveAndScore(3, 4, 900);
    // A later result replaces the stored pair, and clearing brings it back to zeros.
    info.setHalloweenDungeonWaveAndScore(3, 5, 1200);
    EXPECT_EQ(info.getHalloweenDungeonWaveAndScore(3), (std::pair<int, int>{5, 1200}));
    info.initHalloweenDungeonScore();
    EXPECT_EQ(info.getHalloweenDungeonWaveAndScore(3), (std::pair<int, int>{0, 0}));

    // The count may not start at zero, so the test compares with the value it found and puts that
    // back afterwards.
    const std::uint32_t before = info.getADSDrawCount();
    info.addDrawCount();
    EXPECT_EQ(info.getADSDrawCount(), before + 1);
    info.setADSDrawCount(before);
}

}  // namespace
