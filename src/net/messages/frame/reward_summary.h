#pragma once
#include <map>
#include <utility>
#include <vector>

#include "data/rewards/struct_reward.h"

// The rewards of one reply gathered for the reward toast: one entry per index and kind, so two
// kinds sharing an index keep their own icons and counts. Pass points of a pass that is off all
// become the one empty entry (index 0, kind 0), which the toast shows without an icon.
class RewardSummary {
public:
    struct Lists {
        std::vector<int> kinds;
        std::vector<int> indexes;
        std::vector<int> counts;
    };

    void add(const StructReward& reward);
    // Pass points whose pass is off: shown as the empty entry, though they are still kept.
    static bool isHiddenPassPoint(const StructReward& reward);
    // By descending index; equal indexes by descending kind.
    Lists lists() const;

private:
    // (index, kind) to count.
    std::map<std::pair<int, int>, int> entries;
};
