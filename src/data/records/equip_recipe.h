#pragma once

// What the equipment core classification reads of one equipment crafting recipe: the equipment it
// makes and its first material, the piece the recipe is built on.
struct EquipRecipe {
    int product = 0;
    int firstMaterial = 0;
};
