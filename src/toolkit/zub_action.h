#pragma once
#include "toolkit/node_forwards.h"

// Show and close steps of popup panels. The on-parent flag means the panel's parent (the dim
// layer) is what becomes visible or hidden.
class ZubAction {
public:
    enum ACT_STYLE : int {
        ACT_SCALE_IN = 1,  // a plain scale to full size
        ACT_BOUNCE = 2,    // overshoot, undershoot, settle
    };

    ZubAction() = delete;

    static void ShowPopup(platform::Node* node, bool onParent);
    static void HidePopup(platform::Node* node, bool onParent);
    // Any other style value does nothing.
    static void ActionPopup(platform::Node* node, ACT_STYLE style);
};
