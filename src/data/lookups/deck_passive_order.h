#pragma once
#include <vector>

// The team bonuses in the order the deck screens list them: those whose active level for the team
// is 0 or more first, then the inactive ones, each group in table order. levelOf(const Passive&)
// gives a bonus's active level. The records are borrowed, as the table's own lookups hand them out.
template <class Passive, class Level>
std::vector<Passive*> orderByActiveLevel(const std::vector<Passive*>& passives, Level levelOf) {
    std::vector<Passive*> ordered;
    std::vector<Passive*> inactive;
    ordered.reserve(passives.size());
    for (Passive* passive : passives) {
        (levelOf(*passive) >= 0 ? ordered : inactive).push_back(passive);
    }
    ordered.insert(ordered.end(), inactive.begin(), inactive.end());
    return ordered;
}
