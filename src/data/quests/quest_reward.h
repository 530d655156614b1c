#pragma once
#include <array>
#include <cstddef>
#include <vector>

// A reward: its type (E_REWARDTYPE), index and count.
struct QuestReward {
    int type = 0;
    int idx = 0;
    int count = 0;
};

// A fixed number of reward slots, written by the numbered columns of a row (numbers from 1).
template <std::size_t N>
struct QuestRewardSlots {
    std::array<QuestReward, N> slots{};

    void setType(int number, int value) { slot(number).type = value; }
    void setIdx(int number, int value) { slot(number).idx = value; }
    void setCount(int number, int value) { slot(number).count = value; }
    // Position i from 0; a position outside the slots reads as an empty reward.
    QuestReward at(int i) const { return i >= 0 && i < static_cast<int>(N) ? slots[i] : QuestReward{}; }
    // The slots in order into three lists, leaving out empty ones (index -1).
    void listFilled(std::vector<int>& types, std::vector<int>& idxs, std::vector<int>& counts) const {
        types.clear();
        idxs.clear();
        counts.clear();
        for (const QuestReward& reward : slots) {
            if (reward.idx == -1) continue;
            types.push_back(reward.type);
            idxs.push_back(reward.idx);
            counts.push_back(reward.count);
        }
    }

private:
    // The columns only hand over numbers 1 to N.
    QuestReward& slot(int number) { return slots[static_cast<std::size_t>(number - 1)]; }
};
