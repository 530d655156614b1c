#pragma once

// The custom package list opened as the HUD opens its screens, and a choice fixed on it the way a
// player would: the first listed package with choice slots has each slot given its first option,
// then the picks are sent with the selection's fix button.
struct CustomPackageStep {
    // False without the HUD or when the list could not be made.
    static bool show();
    // False without a drawn list, a package with choice slots, or options for one of its slots.
    static bool pickFirst();
};
