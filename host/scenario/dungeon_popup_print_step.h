#pragma once

// What the dungeon entry screens show, one log line each, for scenarios that print the screens a
// player reads: the HUD's reward popup and the creature park's floor strip with its buttons.
struct DungeonPopupPrintStep {
    // The reward popup's title and text, then each reward; false while it is not shown.
    static bool printRewardPopup();
    // Each floor of the park's strip with its level and look, then the sweep and entry buttons;
    // false while the park popup is not shown.
    static bool printPark();
};
