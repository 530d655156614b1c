#pragma once
#include <set>
#include <string>

namespace platform {
class Node;
}  // namespace platform

// The screens a run has shown: every scene it ran and every game window opened over the main
// scene, by name (by class for one without a name). Main thread.
class ScreenTally {
public:
    // Takes note of what the running scene shows now.
    void look();

    std::size_t count() const { return names.size(); }
    // The names, sorted, joined by ", ".
    std::string joined() const;

private:
    std::set<std::string> names;
};
