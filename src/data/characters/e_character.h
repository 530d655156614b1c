#pragma once

// Kinds of character record, as the tables and the server number them.
enum class E_CHARACTER_TYPE : int {
    HERO = 0,
    MONSTER = 1,
    BOSS = 2,
    SUMMON = 3,
    PET = 4,
    NPC = 5,
    EGG = 6,
    CARROT = 7,
    BUILDING = 8,
    STONE_STATUE = 10,
};

enum class E_CHARACTER_CLASS : int { TANKER = 1, DEALER = 2, RANGER = 3, CASTER = 4, HEALER = 5 };

// Classes 1..3 fight up close, every other class from afar.
enum class E_CHARACTER_ATTACKTYPE : int { NEAR = 1, FAR = 2 };

// The four base stats, "stat1".."stat4".
enum class E_CHARACTER_STAT : int { STAT1 = 1, STAT2 = 2, STAT3 = 3, STAT4 = 4 };

// The five skill slots.
enum class E_CHARACTER_SKILL : int { SKILL1 = 1, SKILL2 = 2, SKILL3 = 3, SKILL4 = 4, SKILL5 = 5 };

// The four pet skills.
enum class E_PET_SKILL : int { SKILL1 = 1, SKILL2 = 2, SKILL3 = 3, SKILL4 = 4 };
