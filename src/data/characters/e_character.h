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

// zlib's headers, which the HTTP library pulls in, define NEAR and FAR as empty macros.
#ifdef NEAR
#undef NEAR
#endif
#ifdef FAR
#undef FAR
#endif

// Classes 1..3 fight up close, every other class from afar.
enum class E_CHARACTER_ATTACKTYPE : int { NEAR = 1, FAR = 2 };

// The four base stats, "stat1".."stat4".
enum class E_CHARACTER_STAT : int { STAT1 = 1, STAT2 = 2, STAT3 = 3, STAT4 = 4 };

// The five skill slots.
enum class E_CHARACTER_SKILL : int { SKILL1 = 1, SKILL2 = 2, SKILL3 = 3, SKILL4 = 4, SKILL5 = 5 };

// The four pet skills.
enum class E_PET_SKILL : int { SKILL1 = 1, SKILL2 = 2, SKILL3 = 3, SKILL4 = 4 };

// The derived abilities of a character, 0..62: attack, maximum HP, defences, critical chance and
// damage, reductions, evasion, rates and the percentage bonuses. Only the named ones are read by
// name; every number 0..62 is an ability.
enum class E_CHARACTER_ABILITY : int {
    ATTACK = 0,
    MAX_HP = 1,
    DEFENCE_BASE = 2,
    MAGIC_DEFENCE_BASE = 3,
    ATTACK_INTERVAL = 4,
    MOVE_SPEED = 5,
    CRITICAL_BASE = 6,
    CRITICAL_CHANCE = 7,
    CRITICAL_DAMAGE = 8,
    DEFENCE = 9,
    MAGIC_DEFENCE = 10,
    EVASION_NEAR = 11,
    EVASION_FAR = 12,
    HEAL_GIVEN = 13,
    HEAL_TAKEN = 14,
    COOL_TIME = 15,
    LAST = 62,
};

// Where a passive bonus comes from.
enum class FindPassiveType : int {
    SKILL = 0,          // the record's passive skills, slots 4 and 5
    EQUIPMENT = 1,      // options of the worn equipment
    PET = 2,            // a pet's passive skills, slots 2..4
    COSTUME = 3,        // the hero's costumes
    GUILD = 4,          // the guild's skills
    JOB = 5,            // class-lab job passives, first list
    JOB2 = 6,           // class-lab job passives, second list
    DECK = 7,           // deck passives
    ZUVUVOR_SKILL = 8,  // a creature's passive skills, slots 4 and 5
    DATA_CHIP = 9,      // data chips mounted in the worn equipment
    ZUVUVOR_SEAL = 10,  // a creature's seals
};
