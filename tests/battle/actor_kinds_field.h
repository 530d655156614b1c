#pragma once
#include <vector>

#include "battle_field.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"

// A fighter that keeps the hits and heals it is given instead of taking them.
class RecordingFighter : public FixedFighter {
public:
    struct Taken {
        Character* from;
        int skill;
        double amount;
    };

    static RecordingFighter* make(InfoCharacter* info, bool mine, PLACE place) {
        return static_cast<RecordingFighter*>(setUpCreated(new RecordingFighter, info, mine, place, false));
    }

    void hit(Character* from, int skill, double damage, bool, bool, bool) override { hits.push_back({from, skill, damage}); }
    void heal(Character* from, int skill, double amount, bool) override { heals.push_back({from, skill, amount}); }

    std::vector<Taken> hits;
    std::vector<Taken> heals;
};

// The battle field with the skeletons of the eggs, carrots, stones, summons and pets, and records
// for the kinds made from a record of their own.
class ActorKindsTest : public BattleFieldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A monster-table record of the kind, kept by the fixture; the actor made from it takes a
    // reference of its own.
    InfoMonster* ownedRecord(E_CHARACTER_TYPE type, int idx);
    // A monster record of the class holding one skill in slot 1 of the range.
    SkilledMonster* skilledMonster(int idx, int classType, float range, bool targetSkill);
    // A recording fighter of the side, placed and given the HP.
    RecordingFighter* recorder(bool mine, const platform::Vec2& at, std::int64_t hp);
    // Takes every actor of both sides off the field and out of the battle's lists.
    void clearSides();

private:
    std::vector<InfoSkill*> skills;
    std::vector<InfoCharacter*> kept;
};
