#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One tile of an Indiana stage's layout ("event_indiana_random"), known by the stage, the layout
// group and the tile number. Kind 2 is a monster battle, 3 a boss battle. The opened flag is the
// player's; a refresh of the table keeps it.
class InfoIndianaRandom : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoIndianaRandom() = default;

    int getStageIdx() const { return stageIdx; }
    void setStageIdx(int value) { stageIdx = value; }
    int getGroup() const { return group; }
    void setGroup(int value) { group = value; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int value) { tileNum = value; }
    int getTileType() const { return tileType; }
    void setTileType(int value) { tileType = value; }
    int getFIdx() const { return fIdx; }
    void setFIdx(int value) { fIdx = value; }
    bool getOpened() const { return opened; }
    void setOpened(bool on) { opened = on; }
    // Rewards 1 to 3; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    int getRewardCount(int n) const { return rewardCount.get(n); }
    void setRewardCount(int n, int value) { rewardCount.set(n, value); }

private:
    int stageIdx = 0;
    int group = 0;
    int tileNum = 0;
    int tileType = 0;
    int fIdx = 0;
    bool opened = false;
    NumberedValues<int, kRewards> rewardType;
    NumberedValues<int, kRewards> rewardIdx;
    NumberedValues<int, kRewards> rewardCount;
};
