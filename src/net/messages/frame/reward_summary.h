#pragma once
#include <map>
#include <utility>
#include <vector>

#include "data/rewards/struct_reward.h"

// The rewards of one reply gathered for the reward toast: one entry per index, whose kind is the
// first reward's of that index and whose count adds up every reward of it, of any kind. Pass points
// of a pass that is off all become the one empty entry (index 0, kind 0), which the toast shows
// without an icon.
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
    // By descending index.
    Lists lists() const;

private:
    // Index to (kind, count).
    std::map<int, std::pair<int, int>> entries;
};
