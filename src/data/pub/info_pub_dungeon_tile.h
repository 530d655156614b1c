#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// One tile of a pub dungeon tile group ("piru_pub_dungeon_info"): where it lies, the monster wave
// it starts, the buff choice it offers and the reward sets it holds.
class InfoPubDungeonTile : public platform::Ref {
public:
    static constexpr int kRewards = 5;

    InfoPubDungeonTile() = default;

    int getX() const { return x; }
    void setX(int value) { x = value; }
    int getY() const { return y; }
    void setY(int value) { y = value; }
    int getNum() const { return num; }
    void setNum(int value) { num = value; }
    // The "piru_pub_dungeon_monster" rows of this wave index; 0 starts no wave.
    int getWaveIdx() const { return waveIdx; }
    void setWaveIdx(int value) { waveIdx = value; }
    int getFType() const { return fType; }
    void setFType(int value) { fType = value; }
    // The world-map pattern shown on the tile.
    int getFIdx() const { return fIdx; }
    void setFIdx(int value) { fIdx = value; }
    // The "piru_pub_dungeon_buff" rows of this type.
    int getBuffType() const { return buffType; }
    void setBuffType(int value) { buffType = value; }
    // The reward sets 1 to 5 ("piru_pub_dungeon_reward"); any other number reads 0 and is not
    // written.
    int getRewardIdx(int number) const {
        return number >= 1 && number <= kRewards ? rewardIdx[static_cast<std::size_t>(number - 1)] : 0;
    }
    void setRewardIdx(int number, int reward) {
        if (number >= 1 && number <= kRewards) rewardIdx[static_cast<std::size_t>(number - 1)] = reward;
    }

private:
    int x = 0;
    int y = 0;
    int num = 0;
    int waveIdx = 0;
    int fType = 0;
    int fIdx = 0;
    int buffType = 0;
    std::array<int, kRewards> rewardIdx{};
};
