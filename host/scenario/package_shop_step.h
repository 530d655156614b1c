#pragma once

// The package shop opened on one of its tabs, as the shop's shortage question opens it; its
// special-event tabs, which only their running events lead to, are reached this way too.
struct PackageShopStep {
    static constexpr int kLastTab = 10;
    // False without the HUD or when the shop could not be made.
    static bool show(int tab);
};
