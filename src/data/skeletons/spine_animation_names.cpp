/*
 * Picks the name of the animation a character's skeleton plays in a combat state.
 * GetSpineAnimationName branches on the record's kind: monsters, bosses and the park centre build
 * the name from a number and a suffix, pets, story objects and eggs look in a small format table
 * first, and the rest use mostly shared names. Nothing is stored here, but the tile boss reads the
 * current battlefield, so its name can differ between two calls with the same record.
 */
#include <cstddef>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "toolkit/zub_utils.h"

namespace {

using State = CombatActor::State;

constexpr int kAnimationSkillMonster = 198;
// Compared with the folded boss number, not the raw id, so boss 215, which folds to 5, counts as
// plain.
constexpr int kAnimationPlainBossLimit = 99;
constexpr int kAnimationTileBoss = 20001;
// The same id as kSpineParkCentre in skeleton_spine_data.cpp; the two must change together, or the
// building's skeleton and animation names no longer match.
constexpr int kAnimationParkCentre = 900001;

// The names every kind falls back on.
std::string sharedAnimation(State state) {
    switch (state) {
        case State::ATTACK:
            return "attack";
        case State::SKILL1:
            return "skill_1";
        case State::SKILL2:
            return "skill_2";
        case State::SKILL3:
            return "skill_3";
        case State::IDLE:
            return "idle";
        case State::MOVE:
            return "run";
        case State::DIE:
            return "death";
        default:
            return {};
    }
}

// States 1..6 by the suffix of their name; empty for the others.
const char* actingSuffix(State state, const char* const (&suffixes)[6]) {
    // The suffix arrays must follow the enum's order from ATTACK to MOVE, because the state's
    // value minus one is the index. Reordering the enum would give wrong names without any error.
    const int n = static_cast<int>(state);
    return n >= static_cast<int>(State::ATTACK) && n <= static_cast<int>(State::MOVE) ? suffixes[n - 1]
                                                                                      : nullptr;
}

// The names use the raw id although the skeleton is shared: monster 120 is drawn with m6 but plays
// "m120_attack".
std::string monsterAnimation(State state, int rid) {
    switch (state) {
        case State::SKILL1:
            // Only this monster has a skill animation of its own; for the others each skill plays
            // the attack.
            if (rid == kAnimationSkillMonster) return ZubUtils::format("m%d_skill_1", rid);
            [[fallthrough]];
        case State::ATTACK:
        case State::SKILL2:
        case State::SKILL3:
            return ZubUtils::format("m%d_attack", rid);
        case State::IDLE:
            return ZubUtils::format("m%d_idle", rid);
        case State::MOVE:
            return ZubUtils::format("m%d_run", rid);
        case State::DIE:
            return "death";
        default:
            return {};
    }
}

std::string bossAnimation(State state, const InfoCharacter& record) {
    const int index = GameManager::GetBossResourceIndex(record.getRid());
    // Comes before the suffix lookup, which has no entry for DIE. Without it a plain boss would
    // get an empty name on death.
    if (state == State::DIE && (index <= kAnimationPlainBossLimit || index == kAnimationTileBoss))
        return "death";
    if (index <= kAnimationPlainBossLimit) {
        static constexpr const char* kSuffixes[6] = {"attack",  "skill_1", "skill_2",
                                                     "skill_3", "idle",    "run"};
        const char* suffix = actingSuffix(state, kSuffixes);
        // The folded number only chose this branch; the name carries the raw id, so boss 215 plays
        // "b215_skill_1" on skeleton b5.
        return suffix == nullptr ? std::string() : ZubUtils::format("b%d_%s", record.getRid(), suffix);
    }
    if (index == kAnimationTileBoss) {
        // Here the skill suffixes have no underscore, unlike those of the plain bosses.
        static constexpr const char* kSuffixes[6] = {"attack", "skill1", "skill2", "skill3", "idle", "run"};
        const char* suffix = actingSuffix(state, kSuffixes);
        if (suffix == nullptr) return sharedAnimation(state);
        // The tile source may be unset and is tested before it is called; tile 0 then stands in.
        // With an even idx the idle name is "tile0_change_idle".
        const auto& tile = GameManager::getInstance().characters().GetBattlefield().guildRaidTile;
        // The even ids are the boss's changed form.
        return ZubUtils::format("tile%d%s_%s", tile ? tile() : 0, record.getIdx() % 2 == 0 ? "_change" : "",
                                suffix);
    }
    return sharedAnimation(state);
}

// A kind's own animation of a state, its format filled with one value.
struct OwnAnimation {
    State state;
    const char* format;
};

// The kind's own name of the state, or the shared one.
template <std::size_t N>
std::string ownOrShared(State state, const OwnAnimation (&own)[N], int value) {
    // A pet of grade 2 gets "idle2" for IDLE, while DIE is not in its table and ends as the shared
    // "death".
    for (const OwnAnimation& animation : own) {
        if (animation.state == state) return ZubUtils::format(animation.format, value);
    }
    return sharedAnimation(state);
}

// Pets by their evolution grade.
constexpr OwnAnimation kPetAnimations[] = {
    {State::SKILL1, "skill%d"}, {State::IDLE, "idle%d"}, {State::MOVE, "run%d"}};
// Story objects and pet eggs by their id.
constexpr OwnAnimation kStoryObjectAnimations[] = {
    {State::ATTACK, "obj_%d_3"}, {State::IDLE, "obj_%d_1"}, {State::MOVE, "obj_%d_2"}};
constexpr OwnAnimation kEggAnimations[] = {{State::IDLE, "p_%d_egg_idle"}};

std::string parkCentreAnimation(State state, int id) {
    static constexpr const char* kSuffixes[6] = {"attack", "skill_1", "skill_2", "skill_3", "idle", "run"};
    if (state == State::DIE) return ZubUtils::format("death_totem_%d", id);
    const char* suffix = actingSuffix(state, kSuffixes);
    return suffix == nullptr ? std::string() : ZubUtils::format("%s_totem_%d", suffix, id);
}

}  // namespace

std::string GameManager::GetSpineAnimationName(CombatActor::State state, const InfoCharacter* record) {
    // Without a record the state still gets its shared name, not an empty one.
    if (record == nullptr) return sharedAnimation(state);
    switch (record->getType()) {
        case E_CHARACTER_TYPE::MONSTER:
            return monsterAnimation(state, record->getRid());
        case E_CHARACTER_TYPE::BOSS:
            return bossAnimation(state, *record);
        case E_CHARACTER_TYPE::PET:
            return ownOrShared(state, kPetAnimations, record->getPetEvolutionGrade());
        case E_CHARACTER_TYPE::NPC:
            return ownOrShared(state, kStoryObjectAnimations, record->getIdx());
        case E_CHARACTER_TYPE::EGG:
            return ownOrShared(state, kEggAnimations, record->getIdx());
        case E_CHARACTER_TYPE::CARROT:
            return state == State::IDLE ? std::string("idle1") : sharedAnimation(state);
        case E_CHARACTER_TYPE::BUILDING:
            // The rid recognises the building, while the idx goes into the name.
            if (record->getRid() == kAnimationParkCentre) return parkCentreAnimation(state, record->getIdx());
            return sharedAnimation(state);
        default:
            return sharedAnimation(state);
    }
}
