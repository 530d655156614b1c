#pragma once

// The package shop opened on its daily tab, the way a town shop's package button opens it.
struct PackageShopStep {
    // False without the HUD or when the shop could not be made.
    static bool show();
};
