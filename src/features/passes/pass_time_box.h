#pragma once
#include <string>

#include "toolkit/node_forwards.h"

// The season's time box of the creature pass screens: a plate 320 wide holding a right-aligned
// label that shrinks to 310.
struct PassTimeBox {
    platform::Scale9Sprite* box = nullptr;
    ZubNode::ZubLabel* label = nullptr;
};

PassTimeBox makePassTimeBox(const std::string& screen);
// The same box with the offers' light outlined text, 8 in from the right.
PassTimeBox makeOutlinedTimeBox(const std::string& screen);
