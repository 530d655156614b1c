#pragma once
#include <string>

#include "toolkit/node_forwards.h"

class GaugeEffect;

// The progress gauge of the mission rows: a back picture, a bar filling from the left, the
// full-bar overlay (hidden) and a count label with a black outline, centred on the back, and the
// shine (hidden until started) at the back's left middle.
struct ProgressGauge {
    platform::Sprite* back = nullptr;
    ZubNode::ZubSprite* bar = nullptr;
    platform::Sprite* full = nullptr;
    GaugeEffect* shine = nullptr;
    ZubNode::ZubLabel* count = nullptr;

    struct Look {
        const char* back;
        const char* bar;
        const char* full;
        float countSize;
        const char* screen;
    };
    // Never null parts but the shine, which a failed effect leaves out.
    static ProgressGauge make(const Look& look);
    // Percent of count against target, a target of 0 or below counting as met.
    void setProgress(long long count, long long target);
};
