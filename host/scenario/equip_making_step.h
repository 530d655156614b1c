#pragma once

// The equipment making popup with cores, which no screen opens yet, opened the way its caller is
// to: on the first recipe of the equipment crafting table whose cores the player holds free,
// preferring one the player can also pay a make of, with the recipe and the record it makes.
struct EquipMakingStep {
    // False without the HUD or without a recipe whose core the player holds free.
    static bool show();
};
