#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/ref.h"

// A grade of one arena kind ("arena").
class InfoArena : public platform::Ref {
public:
    static constexpr int kRewards = 2;

    InfoArena() = default;

    int getIdx() const { return idx; }
    int getIcon() const { return icon; }
    int getScore() const { return score; }
    // arenaType, counted from 0 as the protocol counts.
    int getType() const { return type; }
    // Translated when the row was loaded.
    const std::string& getName() const { return name; }
    // Rewards i from 0: those beside the score, and those of the season list.
    int getCRewardType(int i) const { return at(cRewardType, i); }
    int getCRewardIdx(int i) const { return at(cRewardIdx, i); }
    int getCRewardCount(int i) const { return at(cRewardCount, i); }
    int getSRewardType(int i) const { return at(sRewardType, i); }
    int getSRewardIdx(int i) const { return at(sRewardIdx, i); }
    int getSRewardCount(int i) const { return at(sRewardCount, i); }

    // Written by the table's columns.
    void setIdx(int value) { idx = value; }
    void setIcon(int value) { icon = value; }
    void setScore(int value) { score = value; }
    // The column counts kinds from 1; the lowest number, which has no kind before it, stays no kind.
    static int kindOfColumn(int value) { return value > std::numeric_limits<int>::min() ? value - 1 : value; }
    void setTableType(int value) { type = kindOfColumn(value); }
    void setName(std::string value) { name = std::move(value); }
    void setCRewardType(int number, int value) { slot(cRewardType, number) = value; }
    void setCRewardIdx(int number, int value) { slot(cRewardIdx, number) = value; }
    void setCRewardCount(int number, int value) { slot(cRewardCount, number) = value; }
    void setSRewardType(int number, int value) { slot(sRewardType, number) = value; }
    void setSRewardIdx(int number, int value) { slot(sRewardIdx, number) = value; }
    void setSRewardCount(int number, int value) { slot(sRewardCount, number) = value; }

private:
    using Rewards = std::array<int, kRewards>;
    static int at(const Rewards& values, int i) { return i >= 0 && i < kRewards ? values[i] : 0; }
    // The columns only hand over numbers 1 and 2.
    static int& slot(Rewards& values, int number) { return values[static_cast<std::size_t>(number - 1)]; }

    int idx = 0;
    int icon = 0;
    int score = 0;
    int type = 0;
    std::string name;
    Rewards cRewardType{};
    Rewards cRewardIdx{};
    Rewards cRewardCount{};
    Rewards sRewardType{};
    Rewards sRewardIdx{};
    Rewards sRewardCount{};
};

// A cell of the arena formation grid and the deck slot whose hero stands on it (0: free).
struct StructArenaLocation {
    int location = 0;  // from 1
    int slot = 0;

    // The column and the row of the cell, with the grid's height from "arena_place_count_y".
    int getX() const;
    int getY() const;
};

// A daily quest step of the event boss raid ("event_boss_raid_quest").
class InfoRaidDailyReward : public platform::Ref {
public:
    InfoRaidDailyReward() = default;

    int getLevel() const { return level; }
    int getQuestCount() const { return questCount; }
    // The language text of the title key, with the goal count in its conversion; built at load.
    const std::string& getTitle() const { return title; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    // Written by the table's columns.
    void setLevel(int value) { level = value; }
    void setTitleKey(std::string value) { titleKey = std::move(value); }
    void setQuestCount(int value) { questCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }
    // Builds the title from the key and the count.
    void settleTitle();

private:
    int level = 0;
    int questCount = 0;
    std::string titleKey;
    std::string title;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
