#pragma once
#include <cstdint>

// Kinds of status effects and markers an actor can carry: markers 1..11, buffs 100..139, debuffs
// 200..225, specials 301..304 and 401..406, tribe-tower gimmicks 501 and 502. Only the kinds the
// actors' own behaviour reads are named here; every number of those ranges is a kind.
enum E_CHARACTER_EFFECT : std::int32_t {
    EFFECT_NONE = 0,
    EFFECT_MARK_DASH_HIT = 2,
    EFFECT_MARK_DEATH = 4,
    EFFECT_SHIELD = 108,
    EFFECT_GROWING_SHIELD = 125,
    EFFECT_STUN = 206,
    EFFECT_FROZEN = 208,
    EFFECT_BLIND = 213,
    EFFECT_CONFUSION = 214,
    EFFECT_SUMMON_COPY = 406,
    // The kinds hits, heals, stats and target searches read.
    EFFECT_MARK_HEAL = 3,
    EFFECT_ATTACK_UP = 101,
    EFFECT_MAGIC_UP = 102,
    EFFECT_ATTACK_SPEED_UP = 103,
    EFFECT_MOVE_SPEED_UP = 104,
    EFFECT_HEAL_UP = 105,
    EFFECT_DAMAGE_TAKEN_DOWN = 106,
    EFFECT_INVINCIBLE = 109,
    EFFECT_SHIELD_MAX_HP = 111,
    EFFECT_ALL_ATTACK_UP = 112,
    EFFECT_REFLECT = 113,
    EFFECT_CRITICAL_UP = 115,
    EFFECT_CRITICAL_DAMAGE_UP = 116,
    EFFECT_DAMAGE_SHARE = 118,
    EFFECT_SPLASH_ATTACK = 120,
    EFFECT_DODGE = 122,
    EFFECT_MAX_HP_UP = 126,
    EFFECT_DODGE_2 = 127,
    EFFECT_HERO155_ATTACK = 131,
    EFFECT_HERO155_CRITICAL = 132,
    EFFECT_ONE_DAMAGE_SHIELD = 137,
    EFFECT_BIG_HIT_GUARD = 138,
    EFFECT_ATTACK_DOWN = 201,
    EFFECT_MAGIC_DOWN = 202,
    EFFECT_ATTACK_SPEED_DOWN = 203,
    EFFECT_MOVE_SPEED_DOWN = 204,
    EFFECT_FETTER = 207,
    EFFECT_SILENCE = 209,
    EFFECT_DAMAGE_TAKEN_UP = 210,
    EFFECT_ATTACK_DAMAGE_TAKEN_UP = 211,
    EFFECT_MAGIC_DAMAGE_TAKEN_UP = 212,
    EFFECT_CRITICAL_DOWN = 215,
    EFFECT_CRITICAL_DAMAGE_DOWN = 216,
    EFFECT_ALL_ATTACK_DOWN = 217,
    EFFECT_COOLTIME_DOWN = 218,
    EFFECT_WOUND = 219,
    EFFECT_POISON = 222,
    EFFECT_HEAL_DOWN = 223,
    EFFECT_HEAL_DOWN_2 = 224,
    EFFECT_TAUNT = 301,
    EFFECT_CLASS_COUNTER = 501,
    EFFECT_PROVOKE_GUARD = 502,
};

// The two ranges the buff and debuff questions cover.
inline bool isBuffEffect(int kind) { return kind >= 100 && kind <= 139; }
inline bool isDebuffEffect(int kind) { return kind >= 200 && kind <= 225; }
