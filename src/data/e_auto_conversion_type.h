#pragma once

// The automatic conversion kinds, each a switch on the device: 1 and 2 break grade-5 pieces into
// pieces, 101 to 104 feed equipment and 105 and 106 items into the part recipe.
enum class E_AUTO_CONVERSION_TYPE : int {
    PIECE_GEAR = 1,
    PIECE_ACCESSORY = 2,
    PART_GEAR = 101,
    PART_GEAR_MATERIAL = 102,
    PART_ACCESSORY = 103,
    PART_ACCESSORY_MATERIAL = 104,
    PART_ITEM_PIECE = 105,
    PART_ITEM_STONE = 106,
};
