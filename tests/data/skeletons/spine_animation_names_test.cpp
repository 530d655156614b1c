/*
 * Checks the animation name that GameManager::GetSpineAnimationName gives for a character record
 * in a given state. nameOf turns a table row into a temporary record and asks for its name, which
 * the test compares with the text in that row. The fixture swaps the battlefield settings on the
 * shared character tables for a copy with a fixed guild raid tile, and TearDown puts the saved
 * settings back because the game manager singleton outlives the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"

namespace {

using State = CombatActor::State;

struct NameCase {
    E_CHARACTER_TYPE kind;
    int id;
    int rid;
    int evolution;
    State state;
    const char* name;
};

class SpineAnimationNamesTest : public testing::Test {
protected:
    void SetUp() override {
        CharacterTables& tables = GameManager::getInstance().characters();
        saved = tables.GetBattlefield();
        CharacterTables::Battlefield field = saved;
        // The tile3_ names in the table come from this 3. The rest of the copied struct stays as
        // it was saved.
        field.guildRaidTile = [] { return 3; };
        tables.SetBattlefield(field);
    }
    void TearDown() override { GameManager::getInstance().characters().SetBattlefield(saved); }

    // The record is released only after its name has been copied into a std::string, so the
    // returned name doesn't depend on the record's lifetime.
    static std::string nameOf(const NameCase& c) {
        auto* record = new InfoUnit();
        record->setType(c.kind);
        record->setIdx(c.id);
        record->setRid(c.rid);
        record->setEvolution(c.evolution);
        std::string name = GameManager::GetSpineAnimationName(c.state, record);
        static_cast<platform::Ref*>(record)->release();
        return name;
    }

    CharacterTables::Battlefield saved;
};

TEST_F(SpineAnimationNamesTest, NamesByKindAndState) {
    constexpr auto HERO = E_CHARACTER_TYPE::HERO;
    constexpr auto MONSTER = E_CHARACTER_TYPE::MONSTER;
    constexpr auto BOSS = E_CHARACTER_TYPE::BOSS;
    constexpr auto PET = E_CHARACTER_TYPE::PET;
    constexpr auto NPC = E_CHARACTER_TYPE::NPC;
    constexpr auto BUILDING = E_CHARACTER_TYPE::BUILDING;
    // An empty name means the state has no animation for that kind. Monster and boss names carry
    // the rid, so id 1 with rid 198 gives m198_skill_1, while a totem's name carries the id, so id
    // 2 with rid 900001 ends in totem_2. A pet's suffix follows its evolution: 5 gives idle2 and 0
    // gives run1.
    const NameCase cases[] = {
        {HERO, 101, 101, 0, State::IDLE, "idle"},
        {HERO, 101, 101, 0, State::MOVE, "run"},
        {HERO, 101, 101, 0, State::DIE, "death"},
        {HERO, 101, 101, 0, State::RESPAWN, ""},
        {MONSTER, 1, 198, 0, State::SKILL1, "m198_skill_1"},
        {MONSTER, 1, 150, 0, State::SKILL1, "m150_attack"},
        {MONSTER, 1, 150, 0, State::SKILL3, "m150_attack"},
        {MONSTER, 1, 150, 0, State::IDLE, "m150_idle"},
        {MONSTER, 1, 150, 0, State::MOVE, "m150_run"},
        {MONSTER, 1, 150, 0, State::DIE, "death"},
        {MONSTER, 1, 150, 0, State::FOLLOW, ""},
        {BOSS, 1, 215, 0, State::SKILL2, "b215_skill_2"},
        {BOSS, 1, 215, 0, State::DIE, "death"},
        {BOSS, 1, 215, 0, State::NONE, ""},
        // Resource index 20001 is the guild raid's tile boss; even ids are its changed form.
        {BOSS, 7, 20001, 0, State::ATTACK, "tile3_attack"},
        {BOSS, 8, 20001, 0, State::ATTACK, "tile3_change_attack"},
        {BOSS, 8, 20001, 0, State::SKILL1, "tile3_change_skill1"},
        {BOSS, 7, 20001, 0, State::DIE, "death"},
        {BOSS, 1, 500, 0, State::IDLE, "idle"},
        {PET, 1, 1, 5, State::IDLE, "idle2"},
        {PET, 1, 1, 5, State::SKILL1, "skill2"},
        {PET, 1, 1, 5, State::SKILL2, "skill_2"},
        {PET, 1, 1, 0, State::MOVE, "run1"},
        {NPC, 12, 12, 0, State::ATTACK, "obj_12_3"},
        {NPC, 12, 12, 0, State::IDLE, "obj_12_1"},
        {NPC, 12, 12, 0, State::MOVE, "obj_12_2"},
        {NPC, 12, 12, 0, State::SKILL1, "skill_1"},
        {E_CHARACTER_TYPE::EGG, 4, 4, 0, State::IDLE, "p_4_egg_idle"},
        {E_CHARACTER_TYPE::EGG, 4, 4, 0, State::ATTACK, "attack"},
        {E_CHARACTER_TYPE::CARROT, 1, 1, 0, State::IDLE, "idle1"},
        {BUILDING, 2, 900001, 0, State::SKILL3, "skill_3_totem_2"},
        {BUILDING, 2, 900001, 0, State::DIE, "death_totem_2"},
        {BUILDING, 2, 900001, 0, State::RESPAWN, ""},
        {BUILDING, 2, 5, 0, State::IDLE, "idle"},
        {E_CHARACTER_TYPE::STONE_STATUE, 1, 1, 0, State::ATTACK, "attack"},
    };
    for (const NameCase& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so the message has to identify the row by
        // itself.
        EXPECT_EQ(nameOf(c), c.name) << "kind " << static_cast<int>(c.kind) << " id " << c.id << " rid "
                                     << c.rid << " state " << static_cast<int>(c.state);
    }
}

}  // namespace
