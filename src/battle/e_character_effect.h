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
};

// The two ranges the buff and debuff questions cover.
inline bool isBuffEffect(int kind) { return kind >= 100 && kind <= 139; }
inline bool isDebuffEffect(int kind) { return kind >= 200 && kind <= 225; }
