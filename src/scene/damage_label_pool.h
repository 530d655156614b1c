#pragma once
#include <array>

#include "toolkit/node_forwards.h"

// The floating-number labels of a scene: made once on its field and reused, so that hits create
// no nodes. A label is busy while visible; hiding it gives it back.
class DamageLabelPool {
public:
    static constexpr int kLabels = 50;

    // Makes the labels on the field (z 2005, kept by the field clean-up) unless already made;
    // labels the font cannot make stay absent.
    void build(platform::Node* field);
    // The first hidden label, the last one when all are busy; null when none was made.
    platform::Label* getDmgLabel() const;
    void hideAll() const;
    // Forgets the labels (their field is going).
    void clear() { labels.fill(nullptr); built = false; }

private:
    std::array<platform::Label*, kLabels> labels{};
    bool built = false;
};
