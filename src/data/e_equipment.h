#pragma once

// Equipment kinds as the server numbers them.
enum class E_Equipment : int {
    WEAPON = 1,
    ARMOR = 2,
    RING = 3,
    ACCESSORY = 4,
    RELIC1 = 5,
    RELIC2 = 6,
};

// Equipment slots 1..14: the weapons of classes 1..5, the armour of classes 1..5, then the
// ring, accessory and the two relics. Values are used by number.
enum class E_EQUIPMENTINDEX : int {};

// Crafting categories: 1..14 the equipment slots, 100..103 the item and part recipes.
enum class E_MAKINGTYPE : int {};
