#pragma once
#include <vector>

// Where the hand game's play count stands against its milestones. The one-time milestones (mission
// type 1) count absolute plays; once all are claimed, the repeating ones (type 2) run in cycles
// after the last one-time count, each cycle as long as the last repeating count.
struct HandMilestones {
    enum class Place { Plain, Claimed, Ready };

    bool repeatMode = false;
    // Per place: the count its gauge shows, the play count that reaches it and what it shows.
    std::vector<int> shownCounts;
    std::vector<int> thresholds;
    std::vector<Place> places;
    // The fill in places passed; with one place, 1 once it is reached.
    float fill = 0.0f;

    // once, repeating: the mission counts of the type-1 and type-2 rows in table order; a and b the
    // claimed lists of the read; plays the play count.
    static HandMilestones of(const std::vector<int>& once, const std::vector<int>& repeating,
                             const std::vector<int>& a, const std::vector<int>& b, int plays);
};
