#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character_branch.h"
#include "battle_field.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"

// A fighter that records every hit it takes instead of taking it.
class HitCounter : public FixedFighter {
public:
    struct Taken {
        Character* from;
        int skill;
    };

    static HitCounter* make(InfoCharacter* info, bool mine, PLACE place);

    void hit(Character* attacker, int skill, double, bool, bool, bool) override { taken.push_back({attacker, skill}); }
    int hitsOfSkill(int skill) const;

    std::vector<Taken> taken;
};

// A branch that notes the skills its owner is asked to use, and uses none.
class AskedBranch : public CharacterBranch {
public:
    using CharacterBranch::CharacterBranch;
    void skill(int n) override { asked.push_back(n); }
    std::vector<int> asked;
};

// A hero or boss record whose three skills the test shapes.
class SkilledRecord : public InfoMonster {
public:
    using InfoCharacter::setInfoSkill;
};

// The battle field with the skeletons of the hero and boss classes under test: hero records use
// resource 2 (body "u2", skill visuals "u2_effect"), bosses their own resource ("b<rid>"). The
// skill animations carry no events: the tests call the hooks.
class SkillFieldTest : public BattleFieldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A record of the kind with skills 1..3 of range 200 (and the time given) in place.
    SkilledRecord* skilled(E_CHARACTER_TYPE type, int idx, int rid, float skillTime = 0.0f);
    InfoSkill* skillOf(SkilledRecord* record, int n) { return skills[record][static_cast<std::size_t>(n - 1)]; }
    // An actor of the record, bound to its side's lists and put on the field, not started.
    Character* onField(InfoCharacter* record, bool mine, const platform::Vec2& at);
    // A started enemy of the hero's side that records its hits.
    HitCounter* counterAt(const platform::Vec2& at, bool mine = false);
    // Swaps in an asking branch.
    static AskedBranch* askingBranch(Character* actor);
    // Director frames of `dt` until `seconds` have passed.
    static void stepSeconds(float seconds, float dt = 0.05f);
    // How many of the actor's skill-`skill` visuals show and play `playing` on that track.
    static int visibleNodes(const Character* actor, int skill, const std::string& playing, int track = 1);
    // "sound/character/<kind><number>_<suffix>.mp3" for each suffix: kind 'u' for a hero, 'b' for a boss.
    static std::vector<std::string> soundPaths(char kind, int number, const std::vector<std::string>& suffixes);
    // The hero's or boss's sound files are `paths`, cached once the audio runs and dropped with the
    // actor, which this removes.
    template <class Actor>
    static void expectSoundsHeldUntilRemoved(Actor* actor, const std::vector<std::string>& paths) {
        EXPECT_EQ(actor->soundFiles(), paths);
        expectCachedUntilRemoved(actor, paths);
    }
    static void expectCachedUntilRemoved(Character* actor, const std::vector<std::string>& paths);

private:
    std::vector<SkilledRecord*> kept;
    std::map<SkilledRecord*, std::array<InfoSkill*, 3>> skills;
};
