// The battle score of a character record: its stats, abilities and skill levels weighed by the
// record's "battle_power" row, truncated after every term.
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"

namespace {

constexpr int kUnitScore = 1;
constexpr int kPetScore = 2;
constexpr int kZuvuvorScore = 3;
// This hero is always weighed as a tanker.
constexpr int kTankerWeighedHero = 137;

// The abilities weighed by weights 5..17, in the order they are summed.
constexpr E_CHARACTER_ABILITY kWeighedAbilities[] = {
    E_CHARACTER_ABILITY::ATTACK,          E_CHARACTER_ABILITY::MAX_HP,
    E_CHARACTER_ABILITY::DEFENCE_BASE,    E_CHARACTER_ABILITY::MAGIC_DEFENCE_BASE,
    E_CHARACTER_ABILITY::MOVE_SPEED,      E_CHARACTER_ABILITY::ATTACK_INTERVAL,
    E_CHARACTER_ABILITY::CRITICAL_CHANCE, E_CHARACTER_ABILITY::CRITICAL_DAMAGE,
    E_CHARACTER_ABILITY::DEFENCE,         E_CHARACTER_ABILITY::MAGIC_DEFENCE,
    E_CHARACTER_ABILITY::EVASION_NEAR,    E_CHARACTER_ABILITY::EVASION_FAR,
    E_CHARACTER_ABILITY::COOL_TIME,
};

// Cuts toward zero into the score's range: a negative sum is 0, and a sum past the top stays there.
template <class Real>
std::uint32_t truncatedScore(Real sum) {
    if (!(sum > 0)) return 0;
    if (sum >= static_cast<Real>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(sum);
}

std::uint32_t addScoreTerm(std::uint32_t score, double value, float weight) {
    return truncatedScore(value * weight + static_cast<double>(score));
}

std::uint32_t addScoreLevel(std::uint32_t score, int level, float weight) {
    return truncatedScore(static_cast<float>(level) * weight + static_cast<float>(score));
}

}  // namespace

std::uint32_t InfoCharacter::getBattleScore() const {
    const bool creature = isZuvuvor();
    const int kind = creature                                         ? kZuvuvorScore
                     : dynamic_cast<const InfoUnit*>(this) != nullptr ? kUnitScore
                                                                      : kPetScore;
    const int weighedClass = idx == kTankerWeighedHero ? 1 : classType;
    const InfoBattleScore* weights =
        GameManager::getInstance().characters().GetInfoBattleScore(kind, weighedClass);
    if (weights == nullptr) return 0;

    std::uint32_t score = 0;
    const float perLevel = weights->getSkilllevel_value();
    if (kind == kPetScore) {
        // A pet's first skill level is its evolution.
        for (int skill = 1; skill <= 4; ++skill) score = addScoreLevel(score, getSkillLevel(skill), perLevel);
        return score;
    }
    int weight = 1;
    for (int stat = 1; stat <= kStats; ++stat, ++weight) {
        score = addScoreTerm(score, getStat(static_cast<E_CHARACTER_STAT>(stat), nullptr, nullptr, false),
                             weights->getStatValue(weight));
    }
    for (E_CHARACTER_ABILITY ability : kWeighedAbilities) {
        score = addScoreTerm(score, getAbility(ability, nullptr, nullptr, true, true, true, 0, 0),
                             weights->getStatValue(weight));
        ++weight;
    }
    for (int skill = 1; skill <= kSkillSlots; ++skill)
        score = addScoreLevel(score, getSkillLevel(skill), perLevel);
    return score;
}
