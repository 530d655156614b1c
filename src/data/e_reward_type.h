#pragma once

// Reward kinds, by the numbers the server and the tables use. What a reward's index means depends
// on its kind.
enum class E_REWARDTYPE : int {
    NONE = 0,
    GOODS = 1,      // a currency (E_GOODS)
    HERO = 2,       // a hero id
    ITEM = 3,       // an item index
    ITEM_ICON = 4,  // an item shown by its icon alone
    EQUIPMENT = 5,  // an equipment index
    PET = 6,        // a pet id
    COSTUME = 7,    // a costume index
    PORTRAIT = 8,   // a portrait id
    ACCOUNT_EXP = 10,
    WEAPON_BOX = 11,  // a number shown in the weapon box's texts
    HERO_SUMMON = 12,
    CLASS = 13,       // a hero class
    TRIBE = 14,       // a tribe
    ARMOR_BOX = 15,   // a number shown in the armour box's texts
    GUILD = 16,       // 1 guild experience, 2 guild points
    ZUVUVOR = 17,     // a creature id
    PASS_POINT = 18,  // a pass point kind
    DATA_CHIP = 20,   // a data chip index
    ZUVUVOR_MIX = 21,
    PLUS = 22,
};
