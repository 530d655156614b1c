#pragma once
#include <array>
#include <string>

#include "platform/core/ref.h"

// A reward row paid out by rank or by progress: a season rank bracket, an event raid level, a lab
// or guild raid ranking. Each table fills its own number of the eight reward entries.
class InfoRankReward : public platform::Ref {
public:
    static constexpr int kRewards = 8;

    InfoRankReward() = default;

    int getWeekIdx() const { return weekIdx; }
    int getIdx() const { return idx; }
    int getType() const { return type; }
    int getRankType() const { return rankType; }
    int getHp() const { return hp; }
    // The language key of the title.
    const std::string& getNameKey() const { return name; }
    // The title in the current language.
    std::string getName() const;
    // Entry i from 0; outside the entries, 0.
    int getRewardType(int i) const { return inRange(i) ? rewardType[i] : 0; }
    int getRewardIdx(int i) const { return inRange(i) ? rewardIdx[i] : 0; }
    int getRewardCount(int i) const { return inRange(i) ? rewardCount[i] : 0; }

    void setWeekIdx(int value) { weekIdx = value; }
    void setIdx(int value) { idx = value; }
    void setType(int value) { type = value; }
    void setRankType(int value) { rankType = value; }
    void setHp(int value) { hp = value; }
    void setName(std::string value) { name = std::move(value); }
    // Entry `number` from 1, as the numbered columns give it.
    void setRewardTypeOf(int number, int value) { rewardType[static_cast<std::size_t>(number - 1)] = value; }
    void setRewardIdxOf(int number, int value) { rewardIdx[static_cast<std::size_t>(number - 1)] = value; }
    void setRewardCountOf(int number, int value) {
        rewardCount[static_cast<std::size_t>(number - 1)] = value;
    }

private:
    static bool inRange(int i) { return i >= 0 && i < kRewards; }

    int weekIdx = 0;
    int idx = 0;
    int type = 0;
    int rankType = 0;
    int hp = 0;
    std::string name;
    std::array<int, kRewards> rewardType{};
    std::array<int, kRewards> rewardIdx{};
    std::array<int, kRewards> rewardCount{};
};
