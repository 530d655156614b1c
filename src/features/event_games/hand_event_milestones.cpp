/*
 * Turns a play count and two claimed lists into the milestone row to show, with its gauge fill and
 * the state of each place. It first settles on one-time or repeating thresholds, then a shared
 * pass derives fill and places from them, so both modes follow the same rules. The result depends
 * on the arguments alone.
 */
#include "features/event_games/hand_event_milestones.h"

#include <algorithm>
#include <cstddef>

namespace {

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

HandMilestones HandMilestones::of(const std::vector<int>& once, const std::vector<int>& repeating,
                                  const std::vector<int>& a, const std::vector<int>& b, int plays) {
    HandMilestones out;
    const std::vector<int>* claimed = &a;
    // With no repeating rows the one-time places stay, all checked.
    out.repeatMode = a.size() == once.size() && !repeating.empty();
    if (out.repeatMode) {
        const int base = once.empty() ? 0 : once.back();
        const std::size_t n = repeating.size();
        std::vector<int> steps(n);
        int cycle = 0;
        for (std::size_t j = 0; j < n; ++j) {
            steps[j] = repeating[j] - (j == 0 ? 0 : repeating[j - 1]);
            cycle += steps[j];
        }
        int term = base;
        int found = 0;
        // Tries one expected threshold per entry of b. With base 100, repeating counts 10, 30, 60
        // and b holding 110, 130, 160 and 170, found is 4.
        for (std::size_t i = 0; i < b.size(); ++i) {
            term += steps[i % n];
            if (contains(b, term)) ++found;
        }
        // Only full cycles move the row on: 4 / 3 = 1, so it starts from 100 + 60 = 160 and shows
        // 170, 190 and 220.
        int threshold = base + (found / static_cast<int>(n)) * cycle;
        for (std::size_t j = 0; j < n; ++j) {
            threshold += steps[j];
            out.thresholds.push_back(threshold);
        }
        out.shownCounts = repeating;
        claimed = &b;
    } else {
        out.thresholds = once;
        out.shownCounts = once;
    }

    const std::size_t n = out.thresholds.size();
    int passed = -1;
    for (std::size_t j = 0; j < n && out.thresholds[j] <= plays; ++j) passed = static_cast<int>(j);
    if (passed < 0) {
        out.fill = 0.0f;
    } else if (static_cast<std::size_t>(passed) + 1 == n) {
        out.fill = static_cast<float>(n == 1 ? 1 : n - 1);
    } else {
        // Between two places the fill is fractional: thresholds 10 and 20 with 15 plays give 0 + 5
        // / 10 = 0.5.
        const auto j = static_cast<std::size_t>(passed);
        out.fill = static_cast<float>(passed);
        // The next threshold lies above the play count, so above this one too.
        if (plays > out.thresholds[j])
            out.fill += static_cast<float>(plays - out.thresholds[j]) /
                        static_cast<float>(out.thresholds[j + 1] - out.thresholds[j]);
    }
    for (int threshold : out.thresholds) {
        if (plays < threshold)
            out.places.push_back(Place::Plain);
        else if (contains(*claimed, threshold))
            out.places.push_back(Place::Claimed);
        else
            out.places.push_back(Place::Ready);
    }
    return out;
}
