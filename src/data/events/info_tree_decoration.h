/*
 * Keeps table values and one piece of player state side by side in the same record. The setters
 * are independent of each other, so the table values can be rewritten while the player's flag
 * stays as it was.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A decoration of the tree-decoration event ("event_tree_decoration"): where it hangs, what
// it costs and its two rewards. The reward-taken flag is the player's, set from the server's event
// state; a refresh keeps it.
class InfoTreeDecoration : public platform::Ref {
public:
    InfoTreeDecoration() = default;

    int getIdx() const { return idx; }
    const std::string& getImg() const { return img; }
    int getPosX() const { return posX; }
    int getPosY() const { return posY; }
    int getCostItemIdx() const { return costItemIdx; }
    int getCostCount() const { return costCount; }
    int getRewardType1() const { return rewardType1; }
    int getRewardIdx1() const { return rewardIdx1; }
    int getRewardCount1() const { return rewardCount1; }
    int getRewardType2() const { return rewardType2; }
    int getRewardIdx2() const { return rewardIdx2; }
    int getRewardCount2() const { return rewardCount2; }
    bool getRewardState() const { return rewardState; }

    void setIdx(int value) { idx = value; }
    void setImg(std::string value) { img = std::move(value); }
    void setPosX(int value) { posX = value; }
    void setPosY(int value) { posY = value; }
    void setCostItemIdx(int value) { costItemIdx = value; }
    void setCostCount(int value) { costCount = value; }
    void setRewardType1(int value) { rewardType1 = value; }
    void setRewardIdx1(int value) { rewardIdx1 = value; }
    void setRewardCount1(int value) { rewardCount1 = value; }
    void setRewardType2(int value) { rewardType2 = value; }
    void setRewardIdx2(int value) { rewardIdx2 = value; }
    void setRewardCount2(int value) { rewardCount2 = value; }
    // The only writer of the flag in this class; setting a new cost or reward does not reset it.
    void setRewardState(bool value) { rewardState = value; }

private:
    int idx = 0;
    std::string img;
    int posX = 0;
    int posY = 0;
    int costItemIdx = 0;
    int costCount = 0;
    // The two rewards are parallel groups of type, index and count. Nothing ties a group's parts
    // together, so a writer that changes one reward has to set all three.
    int rewardType1 = 0;
    int rewardIdx1 = 0;
    int rewardCount1 = 0;
    int rewardType2 = 0;
    int rewardIdx2 = 0;
    int rewardCount2 = 0;
    // A new record starts as not taken, so swapping a record for a fresh one, instead of rewriting
    // it in place, would lose the player's state.
    bool rewardState = false;
};
