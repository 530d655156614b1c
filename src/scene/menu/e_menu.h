#pragma once

// The bottom-menu tabs of the HUD, in the order of its menu buttons.
enum class E_MENU : int {
    NONE = 0,
    HEROES = 1,
    CRAFTING = 2,
    INVENTORY = 3,
    MISSIONS = 4,
    SHOP = 5,
};
