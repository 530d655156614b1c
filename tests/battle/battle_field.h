#pragma once
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

// A battle that counts the deaths it is told of.
class CountingBattle : public Battle {
public:
    static CountingBattle* make();

    void killMy(Character* actor) override { myDeaths.push_back(actor); }
    void killEnemy(Character* actor) override { enemyDeaths.push_back(actor); }

    std::vector<Character*> myDeaths;
    std::vector<Character*> enemyDeaths;
};

// Whether a node of the kind shows on the actor, in force or only as a marker.
bool showsEffect(const Character* actor, E_CHARACTER_EFFECT kind);

// A fighter whose hooks record what they were called on.
class HookFighter : public Character {
public:
    // Set up as the factory sets up every actor.
    static HookFighter* make(InfoCharacter* info, bool mine, PLACE place);

    bool attack_Start() override { return startAllowed; }
    void attack_Hit() override { hits.push_back(getActionTarget()); }
    void attack_End() override { ++attackEnds; }
    void skill3_Start(int skill) override { skillStarts.push_back(skill); }
    void skill3_Hit(int skill) override { skillHits.push_back(skill); }

    bool startAllowed = true;
    std::vector<Character*> hits;
    int attackEnds = 0;
    std::vector<int> skillStarts;
    std::vector<int> skillHits;
};

// The main scene with a 1000 × 1000 field, a counting battle, and the body skeleton every test
// record uses ("attack" lasts 1 s and hits at 0.5 s).
class BattleFieldTest : public support::PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A hero (kind 0) or monster record, kept by the fixture.
    InfoUnit* hero(int idx);
    InfoMonster* monster(int idx);
    // On the battle's lists for its side, started, at the point.
    Character* place(Character* actor, bool mine, const platform::Vec2& at);

    testing_support::ResourceDir resources;
    CountingBattle* battle = nullptr;

private:
    template <typename Record>
    Record* record(E_CHARACTER_TYPE type, int idx);

    std::vector<InfoCharacter*> records;
};
