#pragma once
#include <vector>

#include "data/loading/column.h"
#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// A record of the event battles that carries N rewards, each a type, an index and a count.
template <int N, class Count = int>
class EventRewardSlots : public platform::Ref {
public:
    static constexpr int kRewards = N;

    // Rewards 1 to N; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    Count getRewardCount(int n) const { return rewardCount.get(n); }
    void setRewardCount(int n, Count value) { rewardCount.set(n, value); }

    // The reward columns of `Record` in reading order: each reward's type, index and count in
    // turn, named by the three patterns ("reward_type%d" or "reward%d_type").
    template <class Record>
    static std::vector<Column<Record>> columns(const char* type, const char* idx, const char* count,
                                               ColumnRule rule = ColumnRule::Required) {
        std::vector<Column<Record>> all;
        for (const Column<EventRewardSlots>& reward : interleaved<EventRewardSlots>({
                 columnFamily<&EventRewardSlots::setRewardType>(type, 1, N, rule),
                 columnFamily<&EventRewardSlots::setRewardIdx>(idx, 1, N, rule),
                 columnFamily<&EventRewardSlots::setRewardCount>(count, 1, N, rule),
             })) {
            all.push_back(reward);
        }
        return all;
    }

protected:
    EventRewardSlots() = default;

private:
    NumberedValues<int, N> rewardType;
    NumberedValues<int, N> rewardIdx;
    NumberedValues<Count, N> rewardCount;
};
