#pragma once
#include "ui/cells/progress_gauge.h"

namespace platform {
class Node;
class SkeletonAnimation;
}  // namespace platform

// The progress of a town-quest or guild-quest row: the normal quest gauge across the row and the
// complete effect at its top right. The two rows share them.
struct QuestRowProgress {
    ProgressGauge gauge;
    // Null when its files are missing.
    platform::SkeletonAnimation* completeEffect = nullptr;

    // On the background of a row of that size: the gauge at 132 counting "0 / 0", the effect
    // hidden; missing pictures logged under `screen`.
    static QuestRowProgress make(platform::Node* background, float width, float height, const char* screen);
    // Count against target on the gauge and its label, the shine stopped.
    void showCount(int shown, int target);
    // The full gauge and the playing effect while complete, the shine started; cleared otherwise.
    void showComplete(bool complete);
};
